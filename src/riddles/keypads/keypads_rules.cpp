/*
 * These are functions over plain values that keep no state between calls. An entry starts in
 * StartEntry and is filled by EnterCharacter, whose true result is the moment to join the fields
 * with EntryText and compare the text. Comparisons go through LowerCase, and the data checks reuse
 * the same counting and normalising, so they judge a code by the rules it meets in play. KeyPlace
 * builds on KeysPerRow to lay out the keys.
 */
#include "riddles/keypads/keypads_rules.h"

#include "platform/serialization/utf8.h"
#include "platform/ui/font_metrics.h"

namespace pw::riddles {
namespace {

char32_t LowerCodePoint(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    // Latin-1 capitals, but not the multiplication sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    // Latin Extended-A pairs capital/small: even/odd, except for two odd/even runs and
    // the dotless i (U+0130, whose small form is plain i).
    if (c == 0x130) return U'i';
    // These runs have to be tested before the general even/odd rule, whose parity is the opposite.
    // U+0141 is odd and becomes U+0142 here; the general rule would leave it alone and turn the
    // small U+0142 into U+0143.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
    if (c >= 0x100 && c <= 0x17F && c != 0x138 && c != 0x149 && c != 0x17F)
        return (c % 2 == 0) ? c + 1 : c;
    if (c == 0x178) return 0xFF;
    // Cyrillic: Ѐ..Џ and А..Я.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    // This run shifts by less than the one before it: U+0410 becomes U+0430, while U+0401 becomes
    // U+0451.
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    return c;
}

}  // namespace

size_t CharacterCount(std::string_view utf8) {
    size_t n = 0;
    // NextCodePoint moves i past what it read, so the loop counts calls, not bytes: two Cyrillic
    // letters take four bytes and count as 2.
    for (size_t i = 0; i < utf8.size(); ++n) NextCodePoint(utf8, i);
    return n;
}

std::string LowerCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();)
        out += nrbf::EncodeUtf8(LowerCodePoint(NextCodePoint(utf8, i)));
    return out;
}

bool CodesMatch(std::string_view entered, std::string_view code) {
    return LowerCase(entered) == LowerCase(code);
}

std::optional<size_t> MatchingCode(std::string_view entered,
                                   const std::vector<std::string>& codes) {
    for (size_t i = 0; i < codes.size(); ++i)
        if (CodesMatch(entered, codes[i])) return i;
    return std::nullopt;
}

KeypadEntry StartEntry(size_t fieldCount, const std::string& startCharacter) {
    KeypadEntry e;
    e.fields.assign(fieldCount, startCharacter);
    return e;
}

bool EnterCharacter(KeypadEntry& entry, const std::string& key) {
    if (entry.blocked) return false;
    const int count = static_cast<int>(entry.fields.size());
    // A full entry has its cursor at count, so further keys are dropped until a field is cleared.
    // With no fields, every key is refused.
    if (entry.cursor < 0 || entry.cursor >= count) return false;
    entry.fields[entry.cursor] = key;
    ++entry.cursor;
    return entry.cursor == count;
}

void RemoveLastCharacter(KeypadEntry& entry, const std::string& startCharacter) {
    const int count = static_cast<int>(entry.fields.size());
    if (entry.cursor <= 0 || count == 0) return;
    // With 4 fields, cursor 4 steps back to 3 and clears the last one. A cursor beyond the end,
    // say 6, also lands on 3, which keeps the index below in range.
    entry.cursor = entry.cursor > count ? count - 1 : entry.cursor - 1;
    entry.fields[entry.cursor] = startCharacter;
}

std::string EntryText(const KeypadEntry& entry) {
    std::string text;
    // Unfilled fields add their start character, so a partial entry yields more than the typed
    // keys unless that character is empty.
    for (const std::string& f : entry.fields) text += f;
    return text;
}

float ClearDownDelay(size_t index, size_t fieldCount, float stagger) {
    if (index >= fieldCount) return 0;
    // With 4 fields and a stagger of 0.15, index 3 gives 0.15 and index 0 gives 0.6. The guard
    // above keeps the unsigned subtraction from wrapping.
    return stagger * static_cast<float>(fieldCount - index);
}

std::vector<std::string> TargetCodeErrors(const std::vector<std::string>& codes) {
    std::vector<std::string> errors;
    if (codes.empty()) {
        errors.push_back("Target code number has to be greater than 0");
        return errors;
    }
    // The first code sets the length for the rest. If it is empty that length is 0, and every
    // non-empty code after it is reported too.
    const size_t length = CharacterCount(codes.front());
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i].empty())
            errors.push_back("code " + std::to_string(i) + " is empty: nothing could be entered");
        else if (CharacterCount(codes[i]) != length)
            errors.push_back("code " + std::to_string(i) + " (\"" + codes[i] + "\") has " +
                             std::to_string(CharacterCount(codes[i])) +
                             " characters but the fields take " + std::to_string(length) +
                             ": it could never be entered");
    }
    return errors;
}

namespace {
bool IsWhiteSpace(char32_t c) {
    return c == U' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}
}  // namespace

std::string NormalisedAnswer(std::string_view typed) {
    // Positions of the first and past the last character that is not white space.
    size_t begin = typed.size(), end = 0;
    for (size_t i = 0; i < typed.size();) {
        const size_t at = i;
        if (!IsWhiteSpace(NextCodePoint(typed, i))) {
            // begin still at typed.size() means nothing but white space so far. For "  Ab c "
            // begin becomes 2 and end 6, giving "ab c" with the inner space kept; all white space
            // leaves begin past end and gives an empty answer.
            if (begin == typed.size()) begin = at;
            end = i;
        }
    }
    if (begin >= end) return {};
    return LowerCase(typed.substr(begin, end - begin));
}

std::vector<std::string> ExpectedAnswerErrors(std::string_view expected) {
    std::vector<std::string> errors;
    if (expected.empty()) {
        errors.push_back("the expected answer is empty: an empty entry would solve the riddle");
        return errors;
    }
    const std::string normal = NormalisedAnswer(expected);
    if (normal != expected)
        errors.push_back("the expected answer \"" + std::string(expected) +
                         "\" is compared with lower-cased, trimmed input: write it as \"" + normal +
                         "\" or it can never match");
    return errors;
}

int KeysPerRow(const KeyGrid& grid) {
    const float step = grid.keyWidth + grid.spacing;
    if (step <= 0) return 1;
    // A row of n keys has n - 1 gaps, so one spacing is added to the panel before dividing. Width
    // 100, spacing 8 and panel 316 give 324 / 108 = 3; without it only 2 would fit.
    const int n = static_cast<int>((grid.panelWidth + grid.spacing) / step);
    return n < 1 ? 1 : n;
}

KeyPosition KeyPlace(size_t index, size_t count, const KeyGrid& grid) {
    if (count == 0 || index >= count) return {};
    const size_t perRow = static_cast<size_t>(KeysPerRow(grid));
    const size_t rows = (count + perRow - 1) / perRow;
    const size_t row = index / perRow, column = index % perRow;
    // The last row may be short and is centred on its own count: 10 keys at 4 per row make 3 rows,
    // the last holding 2.
    const size_t inRow = row + 1 < rows ? perRow : count - row * perRow;
    const float stepX = grid.keyWidth + grid.spacing, stepY = grid.keyHeight + grid.spacing;
    KeyPosition p;
    // Offsets are measured from the middle of the row, so a row of 2 sits at -0.5 and +0.5 steps.
    // In y, 3 rows sit at +1, 0 and -1 steps, the first row highest.
    p.x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) * stepX;
    p.y = (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * stepY;
    return p;
}

}  // namespace pw::riddles
