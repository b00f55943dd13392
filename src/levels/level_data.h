#pragma once
// The hint and goal files: one entry per level, found by position (element i belongs to the
// level whose id is i). Read from JSON with member names matched ignoring letter case.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

// One level's hints, in the order they unlock.
struct HintsData {
    std::string id;  // for the authors; the game finds entries by position
    std::vector<std::string> hints;
    bool valid = true;  // false: the element had the wrong shape
};

struct HintDataRoot {
    std::vector<pw::HintsData> HintsData;
};

// One level's task line.
struct GoalsData {
    std::string id;
    std::string goal;
    bool valid = true;
};

struct GoalDataRoot {
    std::vector<pw::GoalsData> GoalsData;
};

// A parsed file and what was wrong with it. A file that is not JSON, or whose root is not
// an object with the list, gives an empty list and an error; an element of the wrong shape
// keeps its position, is marked invalid and noted in elementErrors.
// A fault in a level data file: its JSON path ("/" for the whole file) and what is wrong.
struct LevelDataError {
    std::string path;
    std::string message;
    bool operator==(const LevelDataError&) const = default;
    // "/HintsData: expected a list, found an object".
    friend std::ostream& operator<<(std::ostream& out, const LevelDataError& e) {
        return out << e.path << ": " << e.message;
    }
};

template <class Root>
struct LevelDataFile {
    Root root;
    std::optional<LevelDataError> error;        // {"/", "malformed JSON: ..."}
    std::vector<LevelDataError> elementErrors;  // {"/HintsData/3", "expected ..."}
};

LevelDataFile<HintDataRoot> ParseHintsFile(std::string_view text);
LevelDataFile<GoalDataRoot> ParseGoalsFile(std::string_view text);

// The hints of element id, or an empty list when id lies outside the array (or the element
// was damaged).
std::vector<std::string> HintsAt(const HintDataRoot& root, int id);
// The goal of element id, or the empty text.
std::string GoalAt(const GoalDataRoot& root, int id);

}  // namespace pw
