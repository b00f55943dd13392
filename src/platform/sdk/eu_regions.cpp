/*
 * Tells whether a region code, in either letter case, is in the header's table.
 */
#include "platform/sdk/eu_regions.h"

#include <algorithm>
#include <cctype>

namespace pw {

bool IsEuropeanUnionRegion(std::string_view region) {
    std::string upper(region);
    // toupper is undefined for negative values, hence the unsigned char.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return std::find(kEuropeanUnionRegionCodes.begin(), kEuropeanUnionRegionCodes.end(), upper) !=
           kEuropeanUnionRegionCodes.end();
}

}  // namespace pw
