#pragma once
// What the consent plug-in reports; its status numbers mean the same.
namespace pw {

enum class ConsentStatus { UNKNOWN = 0, NOT_REQUIRED = 1, REQUIRED = 2, OBTAINED = 3 };

}  // namespace pw
