#pragma once
// Players in Poland watch interstitials where others watch rewarded videos.
#include "platform/device/device.h"

namespace pw {

inline bool InPoland() {
    return Device::regionCode() == "PL";
}

}  // namespace pw
