/*
 * Runs each marker function over short texts through one table of function pointers, checking that
 * it replaces every occurrence of its own marker and leaves the others.
 */
#include "localization/text_markers.h"

#include <gtest/gtest.h>

#include <string>

namespace pw {
namespace {

TEST(TextMarkers, Replacements) {
    struct Case {
        std::string (*replace)(std::string_view);
        const char* in;
        const char* out;
    };
    // <br> must match exactly, in lower case and without a slash. In "<br<br>>" only the inner,
    // complete marker is replaced, which leaves "<br\n>".
    const Case cases[] = {
        {ReplaceNewLineMarkers, "one#two", "one\ntwo"},
        {ReplaceNewLineMarkers, "##a^b#", "\n\na^b\n"},
        {ReplaceSpaceMarkers, "a^b#c^", "a b#c "},
        {ReplaceNewLineAndSpaceMarkers, "^a#b^^", " a\nb  "},
        {ReplaceRichLineBreaks, "a<br>b<br><br>", "a\nb\n\n"},
        {ReplaceRichLineBreaks, "a<BR>b<br/>#", "a<BR>b<br/>#"},
        {ReplaceRichLineBreaks, "<br<br>>", "<br\n>"},
        {ReplaceNewLineMarkers, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.replace(c.in), c.out);
    }
}

}  // namespace
}  // namespace pw
