#pragma once
// Switchable debug lines; silent in the shipped game.
#include <string_view>

namespace pw {

struct DebugUtil {
    static inline bool IsDebug = false;
    static void Log(std::string_view message);
    static void OnThrowException(std::string_view message);
};

}  // namespace pw
