// The lamp socket built by hand: the right bulb, a wrong one that flickers and bursts, and
// a bulb swapped in while another flickers.
#include <gtest/gtest.h>

#include "platform/render/particle_system.h"
#include "riddles/bulbs_hexagons/bulb_manager.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class BulbManagerTest : public EngineTest {
protected:
    BulbManagerTest() {
        GameObject* lamp = GameObject::Create("Lamp");
        lampLight = lamp->AddComponent<Light>();
        lampLight->type = LightType::Point;
        lampLight->intensity = 0;
        bulbs = lamp->AddComponent<BulbManager>();
        bulbs->light = lampLight;
        right = GameObject::Create("Right");
        wrong = GameObject::Create("Wrong");
        other = GameObject::Create("Other");
        bulbs->CorrectBulb = right.get();
        for (auto [event, name] : {std::pair{&bulbs->OnCorrect, "correct"},
                                   {&bulbs->OnStartExplosion, "start"},
                                   {&bulbs->OnExplode, "explode"},
                                   {&bulbs->OnIsBulb, "bulb"},
                                   {&bulbs->OnNoBulb, "none"}})
            subs.push_back(event->Listen([this, n = std::string(name)] { trace.push_back(n); }));
        Frames(1);
    }
    Light* lampLight = nullptr;
    BulbManager* bulbs = nullptr;
    Handle<GameObject> right, wrong, other;
    std::vector<std::string> trace;
    std::vector<Subscription> subs;
};

TEST_F(BulbManagerTest, TheRightBulbLightsAndAnEmptySocketDoesNothing) {
    bulbs->TurnOnLight();
    bulbs->CheckIsBulb();
    EXPECT_EQ(trace, std::vector<std::string>{"none"});
    EXPECT_FLOAT_EQ(lampLight->intensity, 0);
    bulbs->AddBulb(right.get());
    bulbs->TurnOnLight();
    EXPECT_EQ(trace, (std::vector<std::string>{"none", "correct"}));
    EXPECT_FLOAT_EQ(lampLight->intensity, 0.6f);
    EXPECT_FLOAT_EQ(bulbs->value, 0.6f);
    bulbs->TurnOffLight();
    EXPECT_FLOAT_EQ(lampLight->intensity, 0);
}

TEST_F(BulbManagerTest, AWrongBulbFlickersAndBurstsAboutOneSecondLater) {
    bulbs->AddBulb(wrong.get());
    bulbs->TurnOnLight();
    EXPECT_EQ(trace, std::vector<std::string>{"start"});
    Frames(30);  // half a second: the light goes up and down
    EXPECT_GT(lampLight->intensity, 0.15f);
    bulbs->TurnOnLight();  // the switch again, mid-flicker
    Frames(30);
    EXPECT_EQ(trace, std::vector<std::string>{"start"}) << "ignored, and not burst yet at 1 s";
    EXPECT_TRUE(wrong);
    Frames(8);  // 1.08 s and a frame
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "explode"}));
    EXPECT_FALSE(wrong);
    bulbs->CheckIsBulb();
    EXPECT_EQ(trace.back(), "none");
    EXPECT_FALSE(bulbs->flickering());
}

TEST_F(BulbManagerTest, TheFlickeringBulbBurstsNotTheOneSwappedIn) {
    bulbs->AddBulb(wrong.get());
    bulbs->TurnOnLight();
    Frames(20);
    bulbs->AddBulb(other.get());  // unscrewed and another screwed in meanwhile
    Frames(60);
    EXPECT_FALSE(wrong) << "the bulb that flickered burst";
    EXPECT_TRUE(other) << "the bulb now in the socket is left whole";
    bulbs->CheckIsBulb();
    EXPECT_EQ(trace.back(), "bulb");
    // And the switch works again: the swapped-in bulb is wrong too.
    bulbs->TurnOnLight();
    EXPECT_EQ(trace.back(), "start");
}

}  // namespace
}  // namespace pw
