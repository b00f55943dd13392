#pragma once
// Temple balls: balls roll on ramps into slots; solved when every ball lies in a slot.
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/registry.h"
#include "riddles/cups_scales/cups_scales_rules.h"

namespace pw {

struct TempleBallData {
    Handle<Transform> ball;
    Handle<Transform> ghostBall;
    Vector3 ballStartPosition;
    bool inSlot = false;
    // Slot triggers the ball is inside now: slots may overlap, so leaving one is not
    // leaving them all.
    riddles::BallSlotContacts contacts;
    static void Declare(RecordBuilder<TempleBallData>& r) {
        r.field("ball", &TempleBallData::ball)
            .field("ghostBall", &TempleBallData::ghostBall)
            .field("ballStartPosition", &TempleBallData::ballStartPosition)
            .field("inSlot", &TempleBallData::inSlot);
    }
};

class TempleBallToSlotMechanic : public Component {
public:
    std::vector<TempleBallData> templeBallsData;
    std::string ballTag = "Ball";
    SceneEvent<> OnSolvedEvent;
    SceneEvent<> OnNotSolvedEvent;

    void ResetBallsToStartPosition();
    void SetBallsTrailEmission(bool on);
    void CheckIfRiddleSolved();
    void CheckIfBallInSlot(Collider* collider);
    void CheckIfBallOutOfSlot(Collider* collider);

    static void Declare(TypeBuilder<TempleBallToSlotMechanic>& t);

private:
    TempleBallData* BallOf(Collider* collider);
};

// The ramps carry no behaviour of their own; the component marks them in the scene.
class TempleRampController : public Component {};

}  // namespace pw
