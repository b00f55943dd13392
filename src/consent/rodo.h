#pragma once
// The game's own consent panels for the European Union, and the region test.
#include <array>
#include <string_view>

#include "platform/sdk/eu_regions.h"

namespace pw {

inline constexpr const char* kRodoInfoTemplate = "UI/RODO_Info";
inline constexpr const char* kRodoCancelConsentTemplate = "UI/RODO_CancelConsent_Sucessfully";
inline constexpr const char* kRodoPrivacyMenuTemplate = "UI/RODO_PrivacyMenu";

struct RODO {
    static constexpr const std::array<std::string_view, 27>& europeanUnionRegionCodes =
        kEuropeanUnionRegionCodes;
    // The device region, upper-cased ("pl" counts), against the list.
    static bool IsInEuropeanUnion();
    // The information panel when the player has not agreed in the EU, else acceptance now.
    static void TryOpenRODOPanel();
};

}  // namespace pw
