/*
 * Covers countdowns from the bare tick function up to the persistent timer that holds named tasks.
 * One rule runs through the frame counts: a tick looks for zero before it subtracts, so a
 * countdown finishes on the tick after the one that uses it up. Tests that wait for a finish
 * therefore run a frame or more past the nominal time. Frames are 1/60 s, so 60 of them make a
 * second.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/globals.h"
#include "core/save/user_preferences.h"
#include "levels/level_manager.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene_manager.h"
#include "support/engine_fixture.h"
#include "timers/countdown.h"
#include "timers/persistent_timer.h"
#include "timers/timer_events.h"

namespace pw {
namespace {

namespace fs = std::filesystem;

// TickCountdown works on these field names, so a plain struct will do, without engine or
// component. The field order matters to the brace initialisation in the test.
struct Plain {
    float countdownTime = 0, timeRemaining = 0;
    bool timerIsRunning = false;
};

TEST(Countdown, TickTable) {
    struct Case {
        float remaining;
        bool running;
        CountdownTick result;
        float after;
        bool runningAfter;
    };
    // With a step of 0.25, 0.1 goes to -0.15 and still counts as Counted; only a row that begins
    // at or below zero is Finished, which sets the time to exactly 0 and clears the running flag.
    const Case cases[] = {
        {1.0f, true, CountdownTick::Counted, 0.75f, true},
        {0.1f, true, CountdownTick::Counted, -0.15f, true},  // below zero, finishes next tick
        {0.0f, true, CountdownTick::Finished, 0.0f, false},
        {-0.2f, true, CountdownTick::Finished, 0.0f, false},
        {1.0f, false, CountdownTick::Stopped, 1.0f, false},
        {0.0f, false, CountdownTick::Stopped, 0.0f, false},  // forced to zero while stopped
    };
    for (const Case& c : cases) {
        Plain p{5, c.remaining, c.running};
        EXPECT_EQ(TickCountdown(p, 0.25f), c.result) << c.remaining;
        EXPECT_FLOAT_EQ(p.timeRemaining, c.after) << c.remaining;
        EXPECT_EQ(p.timerIsRunning, c.runningAfter) << c.remaining;
    }
}

class TimerTest : public EngineTest {
protected:
    TimerTest() { Resources::SetRoot(PW_SOURCE_DIR "/assets"); }
};

TEST_F(TimerTest, StopResumeAndForceToZero) {
    TimerEvents* t = GameObject::Create("T")->AddComponent<TimerEvents>();
    t->countdownTime = 20;
    int finished = 0, started = 0;
    t->OnTimerFinished.AddListener([&] { ++finished; });
    // Added before the first StartTimer so that this start is counted too.
    t->OnTimerStarted.AddListener([&] { ++started; });
    t->StartTimer();
    Frames(600);  // 10 s
    t->StopTimer();
    Frames(600);
    EXPECT_NEAR(t->timeRemaining, 10, 0.05);
    t->ResumeTimer();
    // 599 frames take about 9.98 s off the 10 s left, so roughly one frame's worth remains and
    // nothing may have fired yet.
    Frames(599);
    EXPECT_EQ(finished, 0);
    Frames(3);  // reaches zero, then finishes one tick later
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(t->timeRemaining, 0);
    // Forced to zero while stopped: nothing until resumed.
    t->StartTimer();
    t->StopTimer();
    t->ForceTimerToZero();
    Frames(5);
    EXPECT_EQ(finished, 1);
    t->ResumeTimer();
    // One frame is enough here, because the time is already zero when the tick looks at it.
    Frames(1);
    EXPECT_EQ(finished, 2);
    // Two StartTimer calls and two ResumeTimer calls give 2: resuming does not raise
    // OnTimerStarted.
    EXPECT_EQ(started, 2);
}

TEST_F(TimerTest, BackgroundTimeDoesNotCount) {
    TimerEvents* t = GameObject::Create("T")->AddComponent<TimerEvents>();
    t->countdownTime = 1;
    t->StartTimer();
    Frames(30);
    engine.SetPaused(true);
    // Ten seconds of frames would end the one-second countdown many times over if paused frames
    // counted.
    Frames(600);
    engine.SetPaused(false);
    EXPECT_NEAR(t->timeRemaining, 0.5f, 0.01f);
}

TEST_F(TimerTest, AdsTimerMakesTheFirstLevelEndDue) {
    PersistentTimer* timer = PersistentTimer::instance();
    EXPECT_EQ(timer->gameObject()->name, "Utilities");
    Frames(1);  // Start adds it; the same frame's tick finds it at zero
    TimerTask ads = timer->GetTimerForTask("AdsTimer");
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->countdownTime, 60);
    // The timer has finished and does not restart itself.
    EXPECT_FALSE(ads->timerIsRunning);
    EXPECT_TRUE(LevelManager::instance()->showAdOnLevelEnd);
}

TEST_F(TimerTest, AdsTimerWithoutTheFirstLevelAdWaitsItsInterval) {
    // Must be set before the first frame, when Start adds the ads timer.
    Globals::instance()->showAdAfterFirstLevel = false;
    PersistentTimer* timer = PersistentTimer::instance();
    // 3600 frames are the full 60 s, yet the ad is not due until the finishing tick, which falls
    // in the two frames below.
    Frames(60 * 60);
    EXPECT_FALSE(LevelManager::instance()->showAdOnLevelEnd);
    Frames(2);
    EXPECT_TRUE(LevelManager::instance()->showAdOnLevelEnd);
    // Restarted after an interstitial: due again after another interval.
    LevelManager::instance()->showAdOnLevelEnd = false;
    timer->GetTimerForTask("AdsTimer")->StartTimer();
    // Half of the new interval.
    Frames(30 * 60);
    EXPECT_FALSE(LevelManager::instance()->showAdOnLevelEnd);
}

TEST_F(TimerTest, NoAdsTimerWhenAdsAreBought) {
    UserPreferences::instance()->playerData.adsDisabled_IAP = true;
    PersistentTimer* timer = PersistentTimer::instance();
    Frames(2);
    EXPECT_EQ(timer->GetTimerForTask("AdsTimer"), nullptr);
    EXPECT_EQ(log.count("Task \"AdsTimer\" for persistent timer not found"), 1);
    EXPECT_EQ(timer->GetTimerForTask("AdsTimer"), nullptr);
    // Each failed lookup logs its own line, so the count goes up with every call.
    EXPECT_EQ(log.count("Task \"AdsTimer\" for persistent timer not found"), 2);
}

TEST_F(TimerTest, FirstOfTwoNamesAndAddingWhileTicking) {
    // Keeps the ads timer out of the list, so that the sizes checked below count only the tasks
    // added here.
    UserPreferences::instance()->playerData.adsDisabled_IAP = true;
    PersistentTimer* timer = PersistentTimer::instance();
    TimerTask first = MakeTimerTask(kConsentTimerName, kConsentTimerSeconds);
    TimerTask second = MakeTimerTask(kConsentTimerName, 5);
    timer->AddNewTask(first);
    timer->AddNewTask(second);
    EXPECT_EQ(timer->GetTimerForTask("ConsentTimer"), first);
    // A finishing countdown restarts itself and adds new ones from its listener.
    int polls = 0;
    // The listener runs inside the timer's tick, so the task list grows while it is being worked
    // through. Adding fifty at once makes it likely that a growing container has to move its
    // storage.
    first->OnTimerFinished.AddListener([&] {
        ++polls;
        first->StartTimer();
        for (int i = 0; i < 50; ++i) timer->AddNewTask(MakeTimerTask("Extra", 1));
    });
    first->StartTimer();
    Frames(2 * 60 + 2);
    EXPECT_EQ(polls, 1);
    // The two consent tasks plus the first fifty extras; the second poll brings it to 102.
    EXPECT_EQ(timer->timerInstancesData.size(), 52u);
    Frames(2 * 60 + 5);
    EXPECT_EQ(polls, 2);
    EXPECT_EQ(timer->timerInstancesData.size(), 102u);
}

TEST_F(TimerTest, TimersSurviveSceneChanges) {
    PersistentTimer* timer = PersistentTimer::instance();
    Frames(1);
    // The fixture does not load the build list, and loading a scene by index needs it.
    ASSERT_TRUE(engine.sceneManager().LoadBuildList());
    engine.sceneManager().LoadScene(1);  // the first level
    Frames(1);
    // The same pointer shows that the old timer was kept, where a new one could also have had an
    // AdsTimer.
    EXPECT_EQ(PersistentTimer::instance(), timer);
    EXPECT_NE(timer->GetTimerForTask("AdsTimer"), nullptr);
}

}  // namespace
}  // namespace pw
