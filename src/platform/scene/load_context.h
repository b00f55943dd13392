#pragma once
// State of one scene or template load: where we are, what went wrong, what is still to
// resolve once every object exists.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/data_node.h"

namespace pw {

class GameObject;
class Component;
class Scene;
struct TypeInfo;

// "scenes/Lvl1.json: /objects/0/components/1/targetTransform: <message>".
struct LoadError {
    std::string file;
    std::string path;
    std::string message;
    std::string text() const { return file + ": " + (path.empty() ? "/" : path) + ": " + message; }
};

class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    void Error(const std::string& path, std::string message) {
        errors_.push_back({file_, path, std::move(message)});
    }
    void Error(const DataNode& at, std::string message) { Error(at.path(), std::move(message)); }
    const std::vector<LoadError>& errors() const { return errors_; }
    bool ok() const { return errors_.empty(); }

    // A reference to resolve later: the object at `path` (and, when `component` is set,
    // its index-th component of that type). `assign` answers an error text or "".
    struct PendingRef {
        std::string path;
        std::string component;
        int index = 0;
        DataNode where;  // its path is worked out only for an error
        std::function<std::string(GameObject*, Component*)> assign;
    };
    void AddRef(PendingRef ref) { refs_.push_back(std::move(ref)); }
    std::vector<PendingRef>& refs() { return refs_; }

private:
    std::string file_;
    std::vector<LoadError> errors_;
    std::vector<PendingRef> refs_;
};

}  // namespace pw
