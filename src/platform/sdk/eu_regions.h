#pragma once
// The regions of the European Union, where ads and attribution wait for consent.
#include <array>
#include <string>
#include <string_view>

namespace pw {

inline constexpr std::array<std::string_view, 27> kEuropeanUnionRegionCodes = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "GR", "ES", "NL", "IE",
    "LT", "LU", "LV", "MT", "DE", "PL", "PT", "RO", "SK", "SI", "SE", "HU", "IT"};

// Upper-cases the code first: a device may report "pl".
bool IsEuropeanUnionRegion(std::string_view region);

}  // namespace pw
