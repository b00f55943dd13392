/*
 * Supplies the version as a literal, so the returned view stays valid.
 */
#include "core/game_info.h"

namespace pw {

std::string_view GameVersion() {
    return "0.1.0";
}

}  // namespace pw
