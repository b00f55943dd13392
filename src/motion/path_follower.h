#pragma once
// PathFollower: decides whether a drawn line follows the level's key points, and lets the
// drawing surface start taking lines.
#include <vector>

#include "motion/path_follower_rules.h"
#include "platform/scene/registry.h"

namespace pw {

class PathFollower : public Component {
public:
    std::vector<Handle<Transform>> keyPathPoints;
    float maxDistance = 0.5f;
    bool keepPathOrder = true;
    bool simplifyOnCheck = false;
    float simplifyTolerance = 0.05f;
    // The drawing surface; it takes its permission through its "SetCanDraw" operation.
    Handle<Component> trailDrawPath;
    SceneEvent<> OnCorrectPath;
    SceneEvent<> OnWrongPath;
    SceneEvent<> OnDrawingPathEnabled;

    void EnableDrawingPath();
    // The drawn line in world points; simplified in place when simplifyOnCheck is set.
    bool CheckIfLineFollowsPath(std::vector<Vector3>& line);

    static void Declare(TypeBuilder<PathFollower>& t);
};

}  // namespace pw
