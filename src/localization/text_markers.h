#pragma once
// The markers that localized values use for characters the file form cannot hold.
#include <string>
#include <string_view>

namespace pw {

// Every "#" becomes a line break ("\n").
std::string ReplaceNewLineMarkers(std::string_view text);
// Every "^" becomes a blank.
std::string ReplaceSpaceMarkers(std::string_view text);
// Both of the above, "#" first.
std::string ReplaceNewLineAndSpaceMarkers(std::string_view text);
// Every "<br>" (exactly, lower case) becomes a line break, for rich texts.
std::string ReplaceRichLineBreaks(std::string_view text);

}  // namespace pw
