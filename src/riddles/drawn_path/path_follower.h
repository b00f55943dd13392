#pragma once
// The checker of a drawn path: a drawn line is right when it passes near every key point,
// in their order when asked to.
#include <vector>

#include "platform/render/line_renderer.h"
#include "platform/scene/registry.h"
#include "riddles/drawn_path/drawn_path_rules.h"

namespace pw {

class TrailDrawPath;

class PathFollower : public Component {
public:
    std::vector<Handle<Transform>> keyPathPoints;
    float maxDistance = 0.5f;  // world units
    bool keepPathOrder = true;
    bool simplifyOnCheck = false;
    float simplifyTolerance = 0.05f;
    Handle<TrailDrawPath> trailDrawPath;
    SceneEvent<> OnCorrectPath, OnWrongPath, OnDrawingPathEnabled;

    // Lets the surface draw and raises OnDrawingPathEnabled.
    void EnableDrawingPath();
    // Raises OnCorrectPath or OnWrongPath and answers which (the line may be simplified).
    bool CheckIfLineFollowsPath(LineRenderer* line);
    std::vector<Vector3> KeyPoints() const;

    static void Declare(TypeBuilder<PathFollower>& t);
};

}  // namespace pw
