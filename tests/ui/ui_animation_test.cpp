/*
 * Drives the UI animation components frame by frame and checks what they raise, log and leave
 * behind. Animations advance when the fixture's Frames runs, at 60 frames per second, so the frame
 * counts are chosen to land just before or just after a delay or an end time. Objects that read
 * their settings on activation are built inactive, filled in and then switched on. Move events are
 * collected in a trace on the fixture, while group calls are recorded by small probe components
 * that share one vector.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"
#include "ui/animation/slider_texts.h"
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
        // Stays inactive until rest and the step list are filled in, so activation already sees
        // them; the first test reads the rest position without running a frame.
        go->SetActive(false);
        go->AddComponent<RectTransform>();
        auto* m = go->AddComponent<UI_Rect_Move>();
        m->rest = {0, -300};
        // Step 0 keeps its defaults; the tests play step 1.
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
    // Stores the event with the frame it came in, such as "called@12", so a test can check both
    // order and timing.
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
    // No frame has run since the call, so the called event must be raised inside CallAnimation
    // itself, before the delay.
    EXPECT_EQ(trace, (std::vector<std::string>{"called@" + std::to_string(f0)}));
    Frames(11);  // 0.183 s
    EXPECT_EQ(trace.size(), 1u);
    // 13 frames make 0.217 s, just past the 0.2 s delay.
    Frames(2);
    ASSERT_EQ(trace.size(), 2u);
    // Compares only the prefix, because the exact frame of the start is left open.
    EXPECT_EQ(trace[1].substr(0, 8), "started@");
    Frames(27);  // 0.67 s: not yet
    EXPECT_EQ(trace.size(), 2u);
    // Delay plus duration is 0.7 s, or 42 frames; this brings the total to 43.
    Frames(3);
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[2].substr(0, 10), "completed@");
    EXPECT_EQ(m->value(), (Vector2{0, 0}));
}

TEST_F(UIAnimationTest, DestroyingThePanelStopsItsMove) {
    GameObject* go = GameObject::Create("Panel");
    UI_Rect_Move* m = MakeMove(go);
    m->CallAnimation(1);
    // 0.33 s is after the 0.2 s delay and before the end at 0.7 s, so the panel is destroyed in
    // mid-move. The 60 frames that follow would be ample for the move to complete if it were still
    // running.
    Frames(20);
    Object::Destroy(go);
    Frames(60);
    EXPECT_EQ(trace.size(), 2u);  // called and started, never completed
}

TEST_F(UIAnimationTest, MissingTargetIsLogged) {
    GameObject* go = GameObject::Create("NoGroup");
    // The object is active and no frame is run, so the error has to be logged while the component
    // is being added.
    go->AddComponent<UI_CanvasGroupAlpha>();
    EXPECT_TRUE(log.contains(LogLevel::Error, "CanvasGroup is null"));
    go->AddComponent<UI_Text_Fade>();
    EXPECT_TRUE(log.contains(LogLevel::Error, "Image is null"));
}

TEST_F(UIAnimationTest, StepOutsideTheListIsAnErrorNotACrash) {
    UI_Rect_Move* m = MakeMove(GameObject::Create("Panel"));
    // Valid steps are 0 and 1. The empty trace shows that the index is rejected before the called
    // event is raised.
    m->CallAnimation(7);
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "Animation step 7 does not exist on Panel (2 steps)"));
    EXPECT_TRUE(trace.empty());
}

TEST_F(UIAnimationTest, SingleActiveInGroupCyclesThroughThree) {
    // Packs member and step into one number: member 1 playing step 0 records 10, member 0 playing
    // step 1 records 1. This stays unambiguous while step ids are below 10.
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
    // The active member goes from 1 to 2 and then wraps to 0. The last recorded call is 0, meaning
    // member 0 plays step 0, so the new active member is called after the one being switched off.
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
    // Keeps its own handle to the first tween, since the second call replaces currentTween.
    const Tween first = punch->currentTween;
    const Vector3 at = go->transform()->position();
    // No frame separates this call from the position check, so the first punch must be stopped
    // where it is, neither finished nor rewound.
    punch->CallAnimation(0);
    EXPECT_FALSE(first.IsActive());
    EXPECT_NE(punch->currentTween, first);
    EXPECT_EQ(go->transform()->position(), at);
    // 70 frames are 1.17 s, longer than the 1 s punch. The resting place is where the second punch
    // began, not where the coin stood before the first.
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
    // Two flashes make one loop, so four raise the event twice.
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(hex->SetWaitTime(3), 0.1f * 3 + 0.3f);
}

TEST_F(UIAnimationTest, GroupCallRunsTheStepOnEveryMemberInListOrder) {
    struct Probe : UIComponentAnimationBase {
        std::vector<int>* calls;
        int index;
        void CallAnimation(int id) override { calls->push_back(index * 10 + id); }
    };
    std::vector<int> calls;
    auto* group = GameObject::Create("Toggles")->AddComponent<UI_ComponentAnimation_GroupCall>();
    // The order is deliberately not sorted, so 23, 3, 13 can only come from walking the list as
    // filled, not from ordering by index or name.
    for (int i : {2, 0, 1}) {
        auto* p = GameObject::Create("Toggle" + std::to_string(i))->AddComponent<Probe>();
        p->calls = &calls, p->index = i;
        group->animationComponents.push_back(Handle<UIComponentAnimationBase>(p));
    }
    group->CallAnimationForAll(3);
    EXPECT_EQ(calls, (std::vector<int>{23, 3, 13}));
}

TEST_F(UIAnimationTest, HexHideWaitsThenFadesAllThreePartsKeepingTheirColours) {
    GameObject* go = GameObject::Create("Hex");
    go->SetActive(false);
    auto* hex = go->AddComponent<UIHex>();
    Image* parts[] = {GameObject::Create("Hexagon")->AddComponent<Image>(),
                      GameObject::Create("Stick")->AddComponent<Image>(),
                      GameObject::Create("Dot")->AddComponent<Image>()};
    hex->hexagon = parts[0], hex->stick = parts[1], hex->dot = parts[2];
    hex->normalColor = {1, 0, 0, 1};
    hex->fadeTime = 0.2f;
    go->SetActive(true);
    Frames(12);  // the stick and dot have taken the normal colour
    // Gives the hexagon a blue of its own while the others are red, so the final checks can tell
    // that the fade changes alpha and leaves each part's colour alone.
    parts[0]->color = {0, 0, 1, 1};
    hex->waitTime = 0.5f;
    hex->Hide();
    // Hide should wait 0.5 s and then fade for 0.2 s, ending at 0.7 s. The three checks fall in
    // the wait, in the fade and after it.
    Frames(28);  // 0.47 s
    for (Image* p : parts) EXPECT_EQ(p->color.a, 1.0f) << p->gameObject()->name;
    Frames(6);  // 0.57 s
    for (Image* p : parts) {
        EXPECT_GT(p->color.a, 0.0f) << p->gameObject()->name;
        EXPECT_LT(p->color.a, 1.0f) << p->gameObject()->name;
    }
    Frames(10);  // 0.73 s
    for (Image* p : parts) EXPECT_EQ(p->color.a, 0.0f) << p->gameObject()->name;
    EXPECT_EQ(parts[0]->color.b, 1.0f);
    EXPECT_EQ(parts[1]->color.r, 1.0f);
}

TEST_F(UIAnimationTest, SliderValueTextIsWrittenAsTheDeviceCultureWritesNumbers) {
    struct Case {
        const char* culture;
        float value;
        const char* text;
    };
    // Covers point and comma decimals, a whole number without decimals, a negative, a thousand
    // without a group separator, and an unknown culture, xx-YY, that gets the point.
    const Case cases[] = {
        {"en-US", 0.5f, "0.5"},     {"en-GB", 2.25f, "2.25"}, {"de-DE", 0.5f, "0,5"},
        {"ru-RU", 2.25f, "2,25"},   {"pl-PL", 3, "3"},        {"fr-FR", 1234.5f, "1234,5"},
        {"pt-BR", -0.75f, "-0,75"}, {"", 0.5f, "0.5"},        {"xx-YY", 0.5f, "0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culture);
        Device::SetCultureName(c.culture);
        GameObject* go = GameObject::Create("Value");
        go->SetActive(false);
        Text* text = go->AddComponent<Text>();
        auto* slider = GameObject::Create("Slider")->AddComponent<Slider>();
        // The range is wide enough to hold every case, from -0.75 to 1234.5.
        slider->minValue = -10, slider->maxValue = 2000;
        go->AddComponent<ChangeTextOnSliderValue>()->slider = slider;
        go->SetActive(true);
        Frames(1);
        // The text is compared without another frame, so it must be updated during SetValue.
        slider->SetValue(c.value);
        EXPECT_EQ(text->text, c.text);
    }
}

TEST_F(UIAnimationTest, PunchesShakeOnlyTheirOwnPropertyAndComeBack) {
    struct Case {
        const char* name;
        PunchType type;
        bool rect;  // UI_Rect_PunchScale instead of PunchAnimation
        int moved;  // 0 position, 1 rotation, 2 scale
    };
    const Case cases[] = {
        {"position", PunchType::punchPosition, false, 0},
        {"rotation", PunchType::punchRotation, false, 1},
        {"scale", PunchType::punchScale, false, 2},
        {"rect scale", PunchType::punchScale, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create("Coin");
        Transform* t = go->transform();
        // None of the position, the z angle or the scale starts at zero, so a punch that ended at
        // zero instead of its start would be noticed.
        t->SetLocalPosition({1, 2, 3});
        t->SetLocalEulerAngles({0, 0, 10});
        t->SetLocalScale({1, 1, 1});
        if (c.rect) {
            go->AddComponent<RectTransform>();
            auto* punch = go->AddComponent<UI_Rect_PunchScale>();
            punch->animationData.resize(1);
            punch->animationData[0].punchScale = {0.5f, 0.5f, 0.5f};
            punch->animationData[0].animationDuration = 1;
            punch->CallAnimation(0);
        } else {
            auto* punch = go->AddComponent<PunchAnimation>();
            punch->animationData.resize(1);
            // Rotation turns about z only, because that is the angle measured below; the other
            // types get half a unit on each axis.
            punch->animationData[0].punch = {0, 0, 30};
            if (c.type != PunchType::punchRotation)
                punch->animationData[0].punch = {0.5f, 0.5f, 0.5f};
            punch->animationData[0].punchType = c.type;
            punch->animationData[0].animationDuration = 1;
            punch->CallAnimation(0);
        }
        // 0.12 s into a 1 s punch, the property should be visibly displaced.
        Frames(7);
        const bool moved[] = {Vector3::Distance(t->localPosition(), {1, 2, 3}) > 0.01f,
                              std::fabs(t->localEulerAngles().z - 10) > 0.1f,
                              Vector3::Distance(t->localScale(), {1, 1, 1}) > 0.01f};
        // Exactly one flag may be set: for the rotation case the expected flags are false, true,
        // false.
        for (int p = 0; p < 3; ++p) EXPECT_EQ(moved[p], p == c.moved) << "property " << p;
        // 67 frames in total, or 1.12 s, take the punch past its end.
        Frames(60);
        EXPECT_LT(Vector3::Distance(t->localPosition(), {1, 2, 3}), 1e-4f);
        EXPECT_NEAR(t->localEulerAngles().z, 10, 1e-2f);
        EXPECT_LT(Vector3::Distance(t->localScale(), {1, 1, 1}), 1e-4f);
        Object::Destroy(go);
        Frames(1);
    }
}

}  // namespace
}  // namespace pw
