/*
 * Tracks which temple balls lie in a slot and answers on request whether all of them do.
 * CheckIfBallInSlot and CheckIfBallOutOfSlot take the collider that entered or left, find its ball
 * through BallOf and update that ball's contact count and inSlot flag. Neither raises an event:
 * CheckIfRiddleSolved has to be called for that, and it reads the flags as they stand at that
 * moment. ResetBallsToStartPosition puts the balls back and clears both count and flag.
 */
#include "riddles/cups_scales/temple_balls.h"

#include <algorithm>

#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"

namespace pw {

PW_REGISTER_COMPONENT(TempleBallToSlotMechanic)
PW_REGISTER_COMPONENT(TempleRampController)

void TempleBallToSlotMechanic::Declare(TypeBuilder<TempleBallToSlotMechanic>& t) {
    t.field("templeBallsData", &TempleBallToSlotMechanic::templeBallsData)
        .field("ballTag", &TempleBallToSlotMechanic::ballTag)
        .event("OnSolvedEvent", &TempleBallToSlotMechanic::OnSolvedEvent)
        .event("OnNotSolvedEvent", &TempleBallToSlotMechanic::OnNotSolvedEvent)
        .op("ResetBallsToStartPosition", &TempleBallToSlotMechanic::ResetBallsToStartPosition)
        .op("SetBallsTrailEmission", &TempleBallToSlotMechanic::SetBallsTrailEmission)
        .op("CheckIfRiddleSolved", &TempleBallToSlotMechanic::CheckIfRiddleSolved)
        .op("CheckIfBallInSlot", &TempleBallToSlotMechanic::CheckIfBallInSlot)
        .op("CheckIfBallOutOfSlot", &TempleBallToSlotMechanic::CheckIfBallOutOfSlot)
        .check([](const TempleBallToSlotMechanic& m, CheckReport& r) {
            // With no balls "every ball is in a slot" holds at once.
            if (m.templeBallsData.empty()) r.Error("there are no balls");
            for (size_t i = 0; i < m.templeBallsData.size(); ++i) {
                const Transform* b = m.templeBallsData[i].ball.get();
                if (!b) {
                    r.Error("ball " + std::to_string(i) + " has no transform");
                    continue;
                }
                if (!b->gameObject()->CompareTag(m.ballTag))
                    r.Error("ball '" + b->gameObject()->name + "' is not tagged '" + m.ballTag +
                            "', so no slot will count it");
            }
        });
}

// Matches by game object, so the collider must sit on the ball's own object, not on a child.
// Anything untagged or not listed gives nullptr, and the callers then do nothing.
TempleBallData* TempleBallToSlotMechanic::BallOf(Collider* collider) {
    if (!collider || !collider->gameObject()->CompareTag(ballTag)) return nullptr;
    for (TempleBallData& d : templeBallsData)
        if (Transform* b = d.ball.get(); b && b->gameObject() == collider->gameObject()) return &d;
    return nullptr;
}

void TempleBallToSlotMechanic::CheckIfBallInSlot(Collider* collider) {
    if (TempleBallData* d = BallOf(collider)) {
        d->contacts.Enter();
        // The flag follows the count: entering two overlapping slots and leaving one goes 1, 2, 1,
        // so the ball is still in a slot.
        d->inSlot = d->contacts.inSlot();
    }
}

void TempleBallToSlotMechanic::CheckIfBallOutOfSlot(Collider* collider) {
    if (TempleBallData* d = BallOf(collider)) {
        // An exit that arrives after a reset finds the count at 0 and leaves it there.
        d->contacts.Exit();
        d->inSlot = d->contacts.inSlot();
    }
}

void TempleBallToSlotMechanic::CheckIfRiddleSolved() {
    // std::all_of is true for an empty range, so the list is tested first to keep a riddle without
    // balls unsolved.
    const bool all =
        !templeBallsData.empty() && std::all_of(templeBallsData.begin(), templeBallsData.end(),
                                                [](const TempleBallData& d) { return d.inSlot; });
    if (all)
        OnSolvedEvent.Invoke();
    else
        OnNotSolvedEvent.Invoke();
}

void TempleBallToSlotMechanic::ResetBallsToStartPosition() {
    for (TempleBallData& d : templeBallsData) {
        Transform* b = d.ball.get();
        if (!b) continue;
        // The ghost takes the ball's place before the ball moves; in the other order it would land
        // at the start position.
        if (Transform* g = d.ghostBall.get()) g->SetPosition(b->position());
        b->SetLocalPosition(d.ballStartPosition);
        b->SetLocalRotation(Quaternion::identity());
        if (auto* body = b->gameObject()->GetComponent<Rigidbody>()) {
            // Without this the ball would carry its old speed and spin away from the start.
            body->SetVelocity({});
            body->SetAngularVelocity({});
        }
        d.inSlot = false;
        // Moved out of every slot at once; their exits may never come.
        d.contacts = {};
    }
}

void TempleBallToSlotMechanic::SetBallsTrailEmission(bool on) {
    // Balls without a transform or a TrailRenderer are passed over.
    for (TempleBallData& d : templeBallsData)
        if (Transform* b = d.ball.get())
            if (auto* trail = b->gameObject()->GetComponent<TrailRenderer>()) trail->emitting = on;
}

}  // namespace pw
