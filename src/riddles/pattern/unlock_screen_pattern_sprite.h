#pragma once
// UnlockScreenPatternSprite: one line of a drawn pattern, a rectangle on its own
// world-space canvas whose pivot is its start (left edge, middle) and whose width and turn
// make it reach a target. Points are in the pad's local space.
#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/scene/registry.h"

namespace pw {

class Image;

class UnlockScreenPatternSprite : public Component {
public:
    // The resource the segments are made from.
    static constexpr const char* kTemplate = "UnlockScreenPatternSprite";

    Vector3 originPoint;
    Handle<Image> image;

    // A new segment from the template under `parent`, reaching from origin to target;
    // nullptr (logged) when the template cannot be made.
    static UnlockScreenPatternSprite* AddUnlockScreenPatternSprite(Transform* parent,
                                                                   Vector3 originPoint,
                                                                   Vector3 targetPoint);
    // Width = the 2D distance from originPoint, turn about z towards the target; the
    // height (thickness) stays.
    void UpdateTargetPoint(Vector3 targetPoint);
    void SetColor(Color c);

    void Awake() override;

    static void Declare(TypeBuilder<UnlockScreenPatternSprite>& t);
};

}  // namespace pw
