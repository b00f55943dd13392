/*
 * Parses the hint and goal files and looks up their entries by level id. Both parsers take the
 * list from the root through RootList, which ends the work with one error if the file as a whole
 * is unusable, and size the result to the list before filling it. A bad element therefore keeps
 * its slot, and the entries after it still match their level ids. HintsAt and GoalAt rely on that
 * and turn an id outside the list into an empty result.
 */
#include "levels/level_data.h"

#include <cctype>

#include "platform/scene/data_node.h"

namespace pw {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
    // the casts. Letters are folded byte by byte.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The member whose name matches ignoring case (the first one), or a missing node.
DataNode Member(const DataNode& object, std::string_view name) {
    for (const std::string& key : object.keys())
        if (SameIgnoringCase(key, name)) return object[key];
    return {};
}

// "/HintsData/3" without asking the document (paths are worked out by search).
std::string ElementPath(std::string_view list, size_t i) {
    return "/" + std::string(list) + "/" + std::to_string(i);
}

// The root's list, or the error that stops reading the file.
std::optional<LevelDataError> RootList(std::string_view text, std::string_view list,
                                       DataNode& out) {
    std::string err;
    DataNode root = DataNode::Parse(text, &err);
    if (!root.exists()) return LevelDataError{"/", "malformed JSON: " + err};
    if (!root.isObject())
        return LevelDataError{"/", "expected an object, found " + std::string(root.kindName())};
    out = Member(root, list);
    if (!out.exists()) return LevelDataError{"/", "no member '" + std::string(list) + "'"};
    if (!out.isArray())
        return LevelDataError{"/" + std::string(list),
                              "expected a list, found " + std::string(out.kindName())};
    return std::nullopt;
}

// An integer id is turned into text, so 3 and "3" read the same. A missing id, or one of another
// kind, gives an empty text and is not noted as an error.
std::string IdOf(const DataNode& element) {
    DataNode id = Member(element, "id");
    if (id.isString()) return id.asString();
    if (id.kind() == DataNode::Kind::Integer) return std::to_string(id.asInt());
    return {};
}

}  // namespace

LevelDataFile<HintDataRoot> ParseHintsFile(std::string_view text) {
    LevelDataFile<HintDataRoot> out;
    DataNode list;
    // The assignment is meant: it stores the error and tests whether there is one.
    if ((out.error = RootList(text, "HintsData", list))) return out;
    out.root.HintsData.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        HintsData& entry = out.root.HintsData[i];
        DataNode element = list.at(i);
        DataNode hints = element.isObject() ? Member(element, "hints") : DataNode{};
        bool ok = hints.isArray();
        if (ok) {
            entry.id = IdOf(element);
            for (size_t h = 0; h < hints.size() && ok; ++h) {
                if (!hints.at(h).isString())
                    ok = false;
                else
                    entry.hints.push_back(hints.at(h).asString());
            }
        }
        if (!ok) {
            // Drops the id and the hints read before the bad one: ["a", 5] leaves an entry with no
            // hints at all. An empty list, by contrast, is accepted.
            entry = HintsData{};
            entry.valid = false;
            out.elementErrors.push_back(
                {ElementPath("HintsData", i), "expected an object with a list of texts 'hints'"});
        }
    }
    return out;
}

LevelDataFile<GoalDataRoot> ParseGoalsFile(std::string_view text) {
    LevelDataFile<GoalDataRoot> out;
    DataNode list;
    if ((out.error = RootList(text, "GoalsData", list))) return out;
    out.root.GoalsData.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        GoalsData& entry = out.root.GoalsData[i];
        DataNode element = list.at(i);
        DataNode goal = element.isObject() ? Member(element, "goal") : DataNode{};
        if (goal.isString()) {
            entry.id = IdOf(element);
            entry.goal = goal.asString();
        } else {
            // Nothing to clear here: id and goal are filled only once the goal is known to be a
            // text.
            entry.valid = false;
            out.elementErrors.push_back(
                {ElementPath("GoalsData", i), "expected an object with a text 'goal'"});
        }
    }
    return out;
}

std::vector<std::string> HintsAt(const HintDataRoot& root, int id) {
    if (id < 0 || static_cast<size_t>(id) >= root.HintsData.size()) return {};
    return root.HintsData[id].hints;
}

std::string GoalAt(const GoalDataRoot& root, int id) {
    if (id < 0 || static_cast<size_t>(id) >= root.GoalsData.size()) return {};
    return root.GoalsData[id].goal;
}

}  // namespace pw
