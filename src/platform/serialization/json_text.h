#pragma once
// Text written as a JSON string: quotes, backslashes and control bytes escaped, everything
// else (UTF-8 included) as it is.
#include <string>
#include <string_view>

namespace pw {

void AppendJsonString(std::string& out, std::string_view text);
std::string JsonString(std::string_view text);

}  // namespace pw
