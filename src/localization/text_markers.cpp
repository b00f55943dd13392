/*
 * Copies a text while exchanging fixed markers for line breaks or blanks.
 */
#include "localization/text_markers.h"

namespace pw {
namespace {

// The marker must not be empty, or the search would never move on. "a#b" gives "a", a line break,
// then the tail "b"; inserted text is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view marker, std::string_view with) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(marker, start)) != std::string_view::npos;
         start = at + marker.size())
        out.append(text.substr(start, at - start)).append(with);
    out.append(text.substr(start));
    return out;
}

}  // namespace

std::string ReplaceNewLineMarkers(std::string_view text) {
    return ReplaceAll(text, "#", "\n");
}

std::string ReplaceSpaceMarkers(std::string_view text) {
    return ReplaceAll(text, "^", " ");
}

std::string ReplaceNewLineAndSpaceMarkers(std::string_view text) {
    return ReplaceSpaceMarkers(ReplaceNewLineMarkers(text));
}

std::string ReplaceRichLineBreaks(std::string_view text) {
    return ReplaceAll(text, "<br>", "\n");
}

}  // namespace pw
