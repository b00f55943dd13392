// The balance scale built by hand: two arms of two places each, weights added, moved and
// taken off, the tilt and the solved event, and the data check.
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_checks.h"
#include "platform/scene/transform.h"
#include "riddles/cups_scales/weigth_scale.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

// Drives the arms and their controller directly, without input. An arm's AddWeigth and
// RemoveWeigth keep its total and hand out its places, while the controller's RemoveFromSlot finds
// the arm through the slot a weight sits in. The rotation methods turn the two totals into a tilt
// and raise OnSameWeigth when they match. The tests therefore ask for a new rotation after
// changing weights, before they read any angle.
class WeigthScaleTest : public EngineTest {
protected:
    WeigthScaleTest() {
        GameObject* root = GameObject::Create("Scale");
        scale = root->AddComponent<WeigthScaleController>();
        scale->maxWeigth = 10;
        scale->maxArmRotation = 20;
        left = Arm("Left", -2, root);
        right = Arm("Right", 2, root);
        scale->leftArm = left;
        scale->rightArm = right;
        subs_ = scale->OnSameWeigth.Listen([this] { ++same; });
        Frames(1);  // the scale's opening tilt starts
    }
    // Places lie one unit apart from x upwards: -2 and -1 on the left arm, 2 and 3 on the right.
    // The tests tell places apart by these positions.
    WeigthScaleArmController* Arm(const std::string& name, float x, GameObject* root) {
        GameObject* arm = GameObject::Create(name);
        arm->transform()->SetParent(root->transform());
        auto* c = arm->AddComponent<WeigthScaleArmController>();
        GameObject* slot = GameObject::Create(name + "Slot");
        slot->transform()->SetParent(arm->transform());
        slot->AddComponent<BoxCollider>();
        c->slotPlace = slot->AddComponent<Slot>();
        for (int i = 0; i < 2; ++i) {
            GameObject* p = GameObject::Create(name + "Place" + std::to_string(i));
            p->transform()->SetParent(arm->transform());
            p->transform()->SetPosition({x + static_cast<float>(i), 1, 0});
            c->places.push_back(p->AddComponent<WeigthScalePlace>());
        }
        return c;
    }
    // The weight stays at the origin until something moves it, so x 0 later means it was not
    // moved. The SlotTarget is what RemoveFromSlot tests use to say which slot holds it.
    Weigth* Weight(float w) {
        GameObject* o = GameObject::Create("W" + std::to_string(++count_));
        o->AddComponent<SlotTarget>();
        auto* c = o->AddComponent<Weigth>();
        c->weigth = w;
        return c;
    }
    WeigthScaleController* scale = nullptr;
    WeigthScaleArmController *left = nullptr, *right = nullptr;
    int same = 0, count_ = 0;
    Subscription subs_;
};

TEST_F(WeigthScaleTest, AFullArmRefusesAndEachWeightKeepsItsPlace) {
    Weigth *a = Weight(2), *b = Weight(3), *c = Weight(1);
    ASSERT_TRUE(left->AddWeigth(a));
    ASSERT_TRUE(left->AddWeigth(b));
    EXPECT_EQ(a->place.get(), left->places[0].get());
    EXPECT_EQ(b->place.get(), left->places[1].get());
    EXPECT_FALSE(left->AddWeigth(c));
    EXPECT_FALSE(left->AddWeigth(a)) << "a weight is counted once";
    // The refused weight stays where it was dropped.
    left->MoveObjectToPlace(c->gameObject());
    Frames(30);
    EXPECT_NEAR(c->transform()->position().x, 0, 1e-4);
    EXPECT_FLOAT_EQ(left->weigth, 5);
    EXPECT_TRUE(c->place.empty());

    // a moves to its own place although b was added after it.
    left->MoveObjectToPlace(a->gameObject());
    Frames(30);
    EXPECT_LT(a->transform()->position().x, -1.5f) << "at place 0 (x -2), not place 1 (x -1)";

    left->RemoveWeigth(a);
    EXPECT_FALSE(left->places[0]->placed);
    EXPECT_TRUE(left->places[1]->placed);
    EXPECT_EQ(b->place.get(), left->places[1].get());
    // The arm gives out the first free place, not the one after the last weight: b still holds
    // place 1, so c gets place 0. The total becomes 3 + 1 = 4.
    ASSERT_TRUE(left->AddWeigth(c));
    EXPECT_EQ(c->place.get(), left->places[0].get());
    EXPECT_FLOAT_EQ(left->weigth, 4);
}

TEST_F(WeigthScaleTest, RemovingFromTheWrongArmOrSlotChangesNothing) {
    Weigth* a = Weight(2);
    ASSERT_TRUE(left->AddWeigth(a));
    // An arm may only let go of a weight it holds. Otherwise the right total would fall to -2 and
    // the weight would lose its place on the left.
    right->RemoveWeigth(a);
    EXPECT_FLOAT_EQ(left->weigth, 2);
    EXPECT_FLOAT_EQ(right->weigth, 0);
    EXPECT_TRUE(left->places[0]->placed);
    EXPECT_EQ(a->place.get(), left->places[0].get());

    // Off the table, nothing is removed and nothing is wrong.
    scale->RemoveFromSlot(a->gameObject());
    EXPECT_TRUE(log.texts().empty());
    // In a slot that names neither arm.
    a->GetComponent<SlotTarget>()->inSlot = true;
    // inSlot is now true but no slot is set, so the controller cannot match it to an arm. It logs
    // the error and leaves totals and places alone.
    scale->RemoveFromSlot(a->gameObject());
    EXPECT_FLOAT_EQ(left->weigth, 2);
    EXPECT_EQ(log.texts().back(), "Wrong with scale arms!");
    // Through the slot it was put in, it comes off.
    a->GetComponent<SlotTarget>()->slot = left->slotPlace;
    scale->RemoveFromSlot(a->gameObject());
    EXPECT_FLOAT_EQ(left->weigth, 0);
    EXPECT_FALSE(left->places[0]->placed);
}

TEST_F(WeigthScaleTest, ArmsTiltByTheDifferenceAndLevelRaisesTheEvent) {
    Weigth *a = Weight(3), *b = Weight(5), *c = Weight(2);
    left->AddWeigth(a);
    scale->SetWeightScaleRotation();
    // The full 20 degrees come from the empty right arm, not from the weight of 3.
    EXPECT_NEAR(left->transform()->localEulerAngles().y, 20, 1e-3) << "one arm empty";
    right->AddWeigth(b);
    scale->SetWeightScaleRotation();
    // (3 - 5) / 10 * 20 = -4 degrees, which Euler angles in the range 0 to 360 report as 356. Both
    // arms turn by the same angle.
    EXPECT_NEAR(left->transform()->localEulerAngles().y, 360 - 4, 1e-3);
    EXPECT_NEAR(right->transform()->localEulerAngles().y, 360 - 4, 1e-3);
    EXPECT_EQ(same, 0);
    left->AddWeigth(c);
    scale->TweenSetWeightScaleRotation(0.2f);
    // 3 + 2 meets 5 on the other arm. The event is raised during the call itself, before any frame
    // of the tween has run.
    EXPECT_EQ(same, 1);
    Frames(40);
    EXPECT_NEAR(left->transform()->localEulerAngles().y, 0, 1e-3);
    // The slot stays level while its arm tilts.
    right->RemoveWeigth(b);
    // With the right arm empty again the left one tilts fully, so a slot that merely followed its
    // parent would not read 0 in world angles. The frame below lets the slot be levelled.
    scale->SetWeightScaleRotation();
    Frames(1);
    EXPECT_NEAR(left->slotPlace->transform()->eulerAngles().y, 0, 1e-3);
}

TEST_F(WeigthScaleTest, TheCheckProvesAPlacementOrNamesWhatIsWrong) {
    Weight(1);
    Weight(2);
    Weight(3);
    auto errors = [](const CheckReport& r) {
        std::string s;
        for (auto& e : r.errors()) s += e.message + "; ";
        return s;
    };
    // Two places per arm are enough for 1 + 2 against 3, so the check can prove a balance. Proofs
    // are searched by component name, since the report covers the whole scene.
    CheckReport ok = RunComponentChecks(*scene);
    bool proven = false;
    for (auto& p : ok.proofs()) proven |= p.component == "WeigthScaleController";
    EXPECT_TRUE(proven) << errors(ok);

    scale->maxWeigth = 0;
    CheckReport zero = RunComponentChecks(*scene);
    EXPECT_NE(errors(zero).find("maxWeigth must be above 0"), std::string::npos);
    // With broken data the check must not claim a proof, even though the same weights balanced a
    // moment ago.
    EXPECT_TRUE(zero.proofs().empty());

    // A special weight whose place is on no arm.
    scale->maxWeigth = 10;
    Weigth* lost = Weight(6);
    lost->specialWeigth = true;
    lost->place = GameObject::Create("Nowhere")->AddComponent<WeigthScalePlace>();
    EXPECT_NE(errors(RunComponentChecks(*scene)).find("has a place on neither arm"),
              std::string::npos);
    // Back to an ordinary weight, so it joins the search as the fourth one and no longer needs a
    // place of its own.
    lost->specialWeigth = false;

    // 1 + 2 = 3 needs two places on one arm (the 6 has none left).
    lost->weigth = 60;
    left->places.resize(1);
    right->places.resize(1);
    // One place per arm leaves only single weights to set against each other, and 1, 2, 3 and 60
    // all differ.
    CheckReport tight = RunComponentChecks(*scene);
    EXPECT_NE(errors(tight).find("no placement of the 4 weights balances the scale"),
              std::string::npos);
}

}  // namespace
}  // namespace pw
