#pragma once
// What a component's data check reports: errors that would make its riddle unsolvable or
// crash, warnings, and proofs that the riddle can be solved from the scene data.
#include <string>
#include <vector>

namespace pw {

class CheckReport {
public:
    struct Entry {
        std::string object;  // path of the checked object from the scene root
        std::string component;
        std::string message;
    };

    // Set by the checker before each component's checks run.
    void SetSubject(std::string objectPath, std::string componentType) {
        object_ = std::move(objectPath);
        component_ = std::move(componentType);
    }

    void Error(std::string message) {
        errors_.push_back({object_, component_, std::move(message)});
    }
    void Warning(std::string message) {
        warnings_.push_back({object_, component_, std::move(message)});
    }
    // The riddle's solver found a solution from the scene data; `how` says what it found
    // ("7 moves"). A level proven this way needs no solve replay.
    void Proven(std::string how) { proofs_.push_back({object_, component_, std::move(how)}); }

    const std::vector<Entry>& errors() const { return errors_; }
    const std::vector<Entry>& warnings() const { return warnings_; }
    const std::vector<Entry>& proofs() const { return proofs_; }

private:
    std::string object_;
    std::string component_;
    std::vector<Entry> errors_;
    std::vector<Entry> warnings_;
    std::vector<Entry> proofs_;
};

}  // namespace pw
