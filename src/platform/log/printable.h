#pragma once
// Text from data made safe to print on a terminal: a name in a scene file must not be
// able to move the cursor, clear the screen or hide the lines around it.
#include <string>
#include <string_view>

namespace pw {

// The text with every control byte (below 0x20, and 0x7f) written as \u00XX.
std::string Printable(std::string_view text);

}  // namespace pw
