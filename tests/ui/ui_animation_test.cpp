#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"
#include "ui/animation/ui_animation_groups.h"
#include "ui/animation/ui_hex.h"
#include "ui/animation/ui_punch_animations.h"
#include "ui/animation/ui_value_animations.h"

namespace pw {
namespace {

class UIAnimationTest : public EngineTest {
protected:
    // A move animation with PositionAtCreation (0, -300) and step 1 to (0, 0) after 0.2 s
    // over 0.5 s; `trace` records the events.
    UI_Rect_Move* MakeMove(GameObject* go) {
        go->SetActive(false);
        go->AddComponent<RectTransform>();
        auto* m = go->AddComponent<UI_Rect_Move>();
        m->rest = {0, -300};
        m->animationData.resize(2);
        m->animationData[1].targetPosition = {0, 0};
        m->animationData[1].animationDelay = 0.2f;
        m->animationData[1].animationDuration = 0.5f;
        go->SetActive(true);
        subs.push_back(m->OnAnyEventCalled.Listen([this] { Mark("called"); }));
        subs.push_back(m->OnAnyEventStarted.Listen([this] { Mark("started"); }));
        subs.push_back(m->OnAnyEventCompleted.Listen([this] { Mark("completed"); }));
        return m;
    }
    void Mark(const char* what) {
        trace.push_back(std::string(what) + "@" + std::to_string(Time::frameCount()));
    }
    std::vector<std::string> trace;
    std::vector<Subscription> subs;
};

TEST_F(UIAnimationTest, MoveStartsAtRestAndRaisesItsEventsOnTime) {
    UI_Rect_Move* m = MakeMove(GameObject::Create("Panel"));
    EXPECT_EQ(m->value(), (Vector2{0, -300}));
    Frames(1);
    const int64_t f0 = Time::frameCount();
    m->CallAnimation(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"called@" + std::to_string(f0)}));
    Frames(11);  // 0.183 s
    EXPECT_EQ(trace.size(), 1u);
    Frames(2);
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[1].substr(0, 8), "started@");
    Frames(27);  // 0.67 s: not yet
    EXPECT_EQ(trace.size(), 2u);
    Frames(3);
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[2].substr(0, 10), "completed@");
    EXPECT_EQ(m->value(), (Vector2{0, 0}));
}

TEST_F(UIAnimationTest, DestroyingThePanelStopsItsMove) {
    GameObject* go = GameObject::Create("Panel");
    UI_Rect_Move* m = MakeMove(go);
    m->CallAnimation(1);
    Frames(20);
    Object::Destroy(go);
    Frames(60);
    EXPECT_EQ(trace.size(), 2u);  // called and started, never completed
}

TEST_F(UIAnimationTest, MissingTargetIsLogged) {
    GameObject* go = GameObject::Create("NoGroup");
    go->AddComponent<UI_CanvasGroupAlpha>();
    EXPECT_TRUE(log.contains(LogLevel::Error, "CanvasGroup is null"));
    go->AddComponent<UI_Text_Fade>();
    EXPECT_TRUE(log.contains(LogLevel::Error, "Image is null"));
}

TEST_F(UIAnimationTest, StepOutsideTheListIsAnErrorNotACrash) {
    UI_Rect_Move* m = MakeMove(GameObject::Create("Panel"));
    m->CallAnimation(7);
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "Animation step 7 does not exist on Panel (2 steps)"));
    EXPECT_TRUE(trace.empty());
}

TEST_F(UIAnimationTest, SingleActiveInGroupCyclesThroughThree) {
    struct Probe : UIComponentAnimationBase {
        std::vector<int>* calls;
        int index;
        void CallAnimation(int id) override { calls->push_back(index * 10 + id); }
    };
    std::vector<int> calls;
    GameObject* go = GameObject::Create("Group");
    auto* group = go->AddComponent<UI_ComponentAnimation_SingleActiveInGroup>();
    group->setActiveAnimationId = 0;
    group->setInactiveAnimationId = 1;
    for (int i = 0; i < 3; ++i) {
        auto* p = GameObject::Create("Toggle" + std::to_string(i))->AddComponent<Probe>();
        p->calls = &calls, p->index = i;
        group->componentsInGroup.push_back(Handle<UIComponentAnimationBase>(p));
    }
    group->SetNextToActive();
    EXPECT_EQ(calls, (std::vector<int>{1, 10}));  // 0 inactive, 1 active
    group->SetNextToActive();
    group->SetNextToActive();
    EXPECT_EQ(group->activeId, 0);
    EXPECT_EQ(calls.back(), 0);
}

TEST_F(UIAnimationTest, SecondPunchStartsWhereTheFirstWasStopped) {
    GameObject* go = GameObject::Create("Coin");
    auto* punch = go->AddComponent<PunchAnimation>();
    punch->animationData.resize(1);
    auto& step = punch->animationData[0];
    step.punch = {0, 1, 0};
    step.punchType = PunchType::punchPosition;
    step.animationDuration = 1;
    punch->CallAnimation(0);
    Frames(5);
    const Tween first = punch->currentTween;
    const Vector3 at = go->transform()->position();
    punch->CallAnimation(0);
    EXPECT_FALSE(first.IsActive());
    EXPECT_NE(punch->currentTween, first);
    EXPECT_EQ(go->transform()->position(), at);
    Frames(70);
    EXPECT_NEAR(go->transform()->position().y, at.y, 1e-4f);  // punches come back to the start
}

TEST_F(UIAnimationTest, HexFlashOfFourRaisesLoopCompleteTwice) {
    GameObject* go = GameObject::Create("Hex");
    go->SetActive(false);
    auto* hex = go->AddComponent<UIHex>();
    hex->stick = GameObject::Create("Stick")->AddComponent<Image>();
    hex->colorChangeTime = 0.1f;
    go->SetActive(true);
    int loops = 0;
    Subscription s = hex->FlashLoopComplete.Listen([&] { ++loops; });
    Frames(10);
    hex->Flash(4);
    Frames(60);
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(hex->SetWaitTime(3), 0.1f * 3 + 0.3f);
}

}  // namespace
}  // namespace pw
