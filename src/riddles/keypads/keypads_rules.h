#pragma once
// The code keypad's rules: one field per character of the code, a cursor that fills them
// left to right, a comparison that ignores case, and the right-to-left clear-down after a
// wrong code. Texts are UTF-8; lengths count characters, not bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw::riddles {

// Characters (code points) in UTF-8 text; a broken byte counts as one.
size_t CharacterCount(std::string_view utf8);
// Lower case for the game's languages: ASCII, the Latin-1 and Latin Extended-A letters
// (German, French, Portuguese, Spanish, Polish) and Cyrillic.
std::string LowerCase(std::string_view utf8);
// The entered text against a code: equal once both are lower-cased.
bool CodesMatch(std::string_view entered, std::string_view code);
// The first code of the list the entry matches, in list order.
std::optional<size_t> MatchingCode(std::string_view entered, const std::vector<std::string>& codes);

struct KeypadEntry {
    // The text of each field, index 0 first; an empty field shows its start character.
    std::vector<std::string> fields;
    // The field that takes the next character; fields.size() when all are filled.
    int cursor = 0;
    bool blocked = false;
};

// A fresh entry of `fieldCount` fields showing `startCharacter`, cursor on field 0.
KeypadEntry StartEntry(size_t fieldCount, const std::string& startCharacter);
// Fills the cursor's field with `key` (a key's text fills one field, however long) and
// moves on. Ignored while blocked. True when this filled the last field: time to compare.
bool EnterCharacter(KeypadEntry& entry, const std::string& key);
// Delete key: clears the field before the cursor and moves onto it. Works while blocked.
void RemoveLastCharacter(KeypadEntry& entry, const std::string& startCharacter);
// The fields' texts joined in index order.
std::string EntryText(const KeypadEntry& entry);

// After a wrong code field `index` of `fieldCount` empties this many seconds later: the
// last field after one stagger, field 0 after fieldCount staggers.
float ClearDownDelay(size_t index, size_t fieldCount, float stagger);

// What is wrong with the codes a keypad accepts: none, an empty one, or (when several)
// codes of different lengths, which the fields of the first could never take.
std::vector<std::string> TargetCodeErrors(const std::vector<std::string>& codes);

// Typed text as the device keyboard's answer is compared: lower-cased, white space trimmed
// at both ends.
std::string NormalisedAnswer(std::string_view typed);
// What is wrong with an answer typed text is compared with as it is: empty, or not in the
// form typed text takes after lower-casing and trimming (so it could never match).
std::vector<std::string> ExpectedAnswerErrors(std::string_view expected);

// Where key `index` of `count` keys sits, as the pivot offset from the panel's centre: keys
// flow left to right in rows of as many as fit `panelWidth`, each row centred, rows from
// the top of a block that is centred in the panel.
struct KeyGrid {
    float keyWidth = 100, keyHeight = 100, spacing = 0, panelWidth = 1000;
};
int KeysPerRow(const KeyGrid& grid);
struct KeyPosition {
    float x = 0, y = 0;
};
KeyPosition KeyPlace(size_t index, size_t count, const KeyGrid& grid);

}  // namespace pw::riddles
