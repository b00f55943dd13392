// The property animations: colour steps that replace each other, blend-shape steps, turns
// that can be blocked, a scale that follows progress, and what each does once destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "motion/blend_shapes_tweening.h"
#include "motion/continuous_rotations.h"
#include "motion/material_color_animation.h"
#include "motion/position_memory.h"
#include "motion/rotating_object.h"
#include "motion/small_property_animations.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

// Records events by name in the order they are raised. The subscriptions are declared after the
// trace they write to, so they are destroyed before it.
class PropertyAnimations : public EngineTest {
protected:
    std::vector<std::string> trace;
    std::vector<Subscription> subs;
    void Trace(SceneEvent<>& e, std::string what) {
        // The name is captured by value because the listener runs long after this call has
        // returned.
        subs.push_back(e.Listen([this, what] { trace.push_back(what); }));
    }
};

TEST_F(PropertyAnimations, AColourStepStopsTheOneBeforeWhereItIs) {
    GameObject* tile = GameObject::Create("Tile");
    auto* renderer = tile->AddComponent<MeshRenderer>();
    renderer->materials.push_back(std::make_shared<Material>());
    auto* anim = tile->AddComponent<MaterialColorAnimation>();
    anim->colorAtCreation = Color::black();
    for (Color c : {Color::red(), Color::green()}) {
        auto& step = anim->animationData.Add();
        step.color = c;
        step.animationDuration = 1;
        step.easeType = Ease::Linear;
    }
    Trace(anim->animationData[0].OnEventCompleted, "completed0");
    Trace(anim->animationData[1].OnEventCompleted, "completed1");
    Trace(anim->OnAnyEventCalled, "any");
    // One frame lets the component start and get its material, which the next line requires.
    Frames(1);
    ASSERT_TRUE(anim->material());
    anim->CallAnimation(0);
    Frames(30);
    // Green falls from 1 to 0 on the way from white to red. Had the step begun at the black of
    // colorAtCreation, green would have been 0 throughout.
    EXPECT_NEAR(anim->material()->color().g, 0.5f, 0.05f) << "half way from white to red";
    // Called while the first step is half done. That step is stopped, so "completed0" never
    // appears, and 70 frames are enough for the 60 of the new one.
    anim->CallAnimation(1);
    Frames(70);
    EXPECT_EQ(trace, (std::vector<std::string>{"any", "any", "completed1"}));
    EXPECT_NEAR(anim->material()->color().g, 1, 1e-4f);
    EXPECT_NEAR(anim->material()->color().r, 0, 1e-4f);

    // A step that does not exist: logged after the every-step event, nothing else.
    trace.clear();
    anim->CallAnimation(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"any"}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Animation step 5 does not exist on Tile (2 steps)"));

    // Destroyed mid-step: the colour stops changing.
    anim->CallAnimation(0);
    Frames(10);
    // Keeps its own hold on the material, as the component can no longer be asked once it is
    // destroyed.
    auto material = anim->material();
    Object::Destroy(anim);
    Frames(1);  // destruction comes at the end of the frame
    // Read only after the frame that destroys the component, since the step may still change the
    // colour during that frame.
    const Color at = material->color();
    Frames(30);
    EXPECT_EQ(material->color(), at);
}

TEST_F(PropertyAnimations, BlendShapeStepsTweenTheirWeightAndStopWithTheSequence) {
    GameObject* bellows = GameObject::Create("Bellows");
    auto* mesh = bellows->AddComponent<SkinnedMeshRenderer>();
    // Two shapes but one step: the step's id in the sequence is 0, while blendShapeId 1 picks
    // "Squash".
    mesh->blendShapeNames = {"Open", "Squash"};
    mesh->blendShapeWeights = {0, 0};
    auto* seq = bellows->AddComponent<BlendShapesTweening>();
    auto& squash = seq->tweeningBlendShapesEvent.Add();
    squash.blendShapeId = 1;
    squash.blendTargetValue = 100;
    squash.blendTime = 1;
    squash.blendEaseType = Ease::Linear;
    Trace(seq->OnAnyEventCalled, "any");
    Trace(squash.OnEventCompleted, "completed");
    Frames(1);
    seq->CallNextEvent();
    Frames(30);
    EXPECT_NEAR(mesh->GetBlendShapeWeight(1), 50, 2);
    // Together with the 30 frames before, 61 frames, just past the end of the one-second tween.
    Frames(31);
    EXPECT_NEAR(mesh->GetBlendShapeWeight(1), 100, 1e-3f);
    EXPECT_EQ(trace, (std::vector<std::string>{"any", "completed"}));

    // An id outside the list is logged before anything is raised.
    trace.clear();
    // The colour animation differs here: it raises its every-step event even for a step that does
    // not exist.
    seq->CallEventWithId(3);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "BlendShapesTweening on 'Bellows': step id 3 is outside the 1 steps"));

    squash.blendTargetValue = 0;
    seq->CallEventWithId(0);
    // A quarter of the way from 100 down to 0, so the weight is still well above 1 and a tween
    // left running would visibly move it.
    Frames(15);
    Object::Destroy(seq);
    Frames(1);
    const float at = mesh->GetBlendShapeWeight(1);
    EXPECT_GT(at, 1);
    Frames(60);
    EXPECT_EQ(mesh->GetBlendShapeWeight(1), at) << "the tween ended with its sequence";
}

TEST_F(PropertyAnimations, BlockedTurnsDoNothingAndATurnDuringATurnAddsToIt) {
    GameObject* dial = GameObject::Create("Dial");
    auto* turn = dial->AddComponent<RotatingObject>();
    turn->rotation = {0, 0, 90};
    turn->rotationTime = 0.5f;
    Trace(turn->OnRotationCalled, "called");
    Trace(turn->OnRotationCompleted, "completed");
    // Both calls below are blocked, so the flag is not used up by the first one; it holds until it
    // is cleared.
    turn->blockNext = true;
    turn->RotateDegrees();
    turn->RotateDegreesFast();
    // Longer than the 30 frames a turn takes, so a turn that had slipped through would have ended
    // and shown up.
    Frames(40);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(Approximately(dial->transform()->localEulerAngles(), {0, 0, 0}));
    turn->blockNext = false;
    // The fast turn is done at once, with no frame in between.
    turn->RotateDegreesFast();
    EXPECT_NEAR(dial->transform()->localEulerAngles().z, 90, 1e-3f);
    turn->RotateDegrees();
    Frames(15);  // half way: 135 degrees
    turn->RotateDegrees();
    Frames(40);
    // The second call's end was taken from where the first had got to.
    const float z = dial->transform()->localEulerAngles().z;
    // The turn starts again at about 135 and adds 90, ending near 225. Had it waited for the first
    // to finish, the dial would stand at 270; had it been ignored, at 180.
    EXPECT_GT(z, 200);
    EXPECT_LT(z, 270);
}

TEST_F(PropertyAnimations, ScaleFollowsProgressUnclampedAndFollowersGuardAMissingObject) {
    GameObject* bar = GameObject::Create("Bar");
    auto* scale = bar->AddComponent<ScaleBasedOnProgress>();
    scale->zeroProgressScale = {0, 0, 0};
    scale->oneProgressScale = {2, 2, 2};
    // The scale is a blend of the two ends: 0.25 of the way from 0 to 2 is 0.5. Progress above 1
    // goes on past the end, so 1.5 gives 3.
    scale->FitToProgress(0.25f);
    EXPECT_TRUE(Approximately(bar->transform()->localScale(), {0.5f, 0.5f, 0.5f}));
    scale->FitToProgress(1.5f);
    EXPECT_TRUE(Approximately(bar->transform()->localScale(), {3, 3, 3}));

    GameObject* leader = GameObject::Create("Leader");
    auto* follow = bar->AddComponent<FollowAnotherObjectRotation>();
    follow->objectToFollow = leader->transform();
    leader->transform()->SetLocalEulerAngles({0, 30, 0});
    Frames(1);
    EXPECT_NEAR(bar->transform()->localEulerAngles().y, 30, 1e-3f);
    Object::Destroy(leader);
    // Three frames without a leader: the last rotation is kept and the message comes once, not
    // once a frame.
    Frames(3);
    EXPECT_NEAR(bar->transform()->localEulerAngles().y, 30, 1e-3f);
    EXPECT_EQ(log.count("FollowAnotherObjectRotation on 'Bar' has no object to follow"), 1);
}

TEST_F(PropertyAnimations, ReturnGoesBackToTheSavedPositionAndStopsWithItsComponent) {
    GameObject* piece = GameObject::Create("Piece");
    auto* ret = piece->AddComponent<SavePositionToReturn>();
    ret->returnTime = 0.5f;
    Trace(ret->OnReturnEndEvent, "end");
    Frames(1);  // saves the start
    piece->transform()->SetPosition({4, 0, 0});
    ret->ReturnToSavedPosition();
    // One frame more than the half second the return takes.
    Frames(31);
    EXPECT_TRUE(Approximately(piece->transform()->position(), {0, 0, 0}));
    EXPECT_EQ(trace, (std::vector<std::string>{"end"}));
    piece->transform()->SetPosition({4, 0, 0});
    ret->ReturnToSavedPosition();
    // A third of the way back, so a return that survived its component would keep moving the
    // piece.
    Frames(10);
    Object::Destroy(ret);
    Frames(1);
    const Vector3 at = piece->transform()->position();
    Frames(30);
    EXPECT_EQ(piece->transform()->position(), at);
}

}  // namespace
}  // namespace pw
