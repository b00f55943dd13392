// The shipped calendar turned by a finger: a swipe down at the very start lets the page fall
// back without losing the calendar, short swipes snap back, and the last page completes.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "riddles/calendar_vending/calendar_animation_controller.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

class CalendarLevel : public ShippedGameTest {
protected:
    void SetUp() override {
        PlayScene("Lvl63", 10);
        calendar = ObjectAt("Calendar")->GetComponent<CalendarAnimationController>();
        animator = ObjectAt("Calendar")->GetComponent<Animator>();
        ASSERT_TRUE(calendar && animator);
        subs.push_back(calendar->OnLastPagesOpenedEvent.Listen([this] { ++last; }));
    }
    // A finger dragged `rise` units up (down when negative) over `frames` frames, then
    // lifted, and time for the page to settle.
    void Swipe(float rise, int frames = 20) {
        const float y0 = rise > 0 ? -2.5f : 0.5f;
        auto screen = [](float y) {
            const Vector3 p = Camera::main()->WorldToScreenPoint({0, y, 0});
            return Vector2{p.x, p.y};
        };
        InputFeed& in = Input::Get().feed();
        in.FingerDown(0, screen(y0));
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            in.FingerMove(0, screen(y0 + rise * i / frames));
            Frames(1);
        }
        in.FingerUp(0);
        Frames(90);
    }
    std::string State() { return std::string(animator->currentStateName()); }

    CalendarAnimationController* calendar = nullptr;
    Animator* animator = nullptr;
    int last = 0;
    std::vector<Subscription> subs;
};

TEST_F(CalendarLevel, StartsOnTheFirstPageSlightlyLifted) {
    EXPECT_EQ(State(), "Open1");
    EXPECT_NEAR(animator->normalizedTime(), 0.3f, 1e-4f);
    EXPECT_EQ(calendar->CurrentPage(), 1);
}

TEST_F(CalendarLevel, ASwipeDownAtTheStartDoesNotLockTheCalendar) {
    Swipe(-2.5f);
    EXPECT_EQ(calendar->CurrentPage(), 1) << "there is no page before the first";
    EXPECT_EQ(State(), "Close1");
    // The calendar still turns.
    Swipe(4);
    EXPECT_EQ(calendar->CurrentPage(), 2);
    EXPECT_EQ(State(), "Open2");
}

TEST_F(CalendarLevel, AShortSwipeSnapsBackAndTheLastPageCompletesOnce) {
    Swipe(4);
    ASSERT_EQ(calendar->CurrentPage(), 2);
    Swipe(0.6f, 30);
    // Fallen back: the second page shows again, as the first page's closing at its start.
    EXPECT_EQ(State(), "Close1");
    EXPECT_EQ(animator->normalizedTime(), 0);
    Swipe(4);
    EXPECT_EQ(calendar->CurrentPage(), 3);
    EXPECT_EQ(last, 0);
    Swipe(4);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(calendar->CurrentPage(), 3) << "no page past the last";
    Swipe(4);
    EXPECT_EQ(last, 1);
}

TEST_F(CalendarLevel, ACalendarWithoutItsFirstClipIsACheckError) {
    const auto errors = ComponentCheckErrors(
        "Lvl63", EditedShippedScene(
                     "Lvl63", {{"Calendar", "CalendarAnimationController", "currentPage", "4"}}));
    EXPECT_NE(::testing::PrintToString(errors).find("no clip 'Open4'"), std::string::npos)
        << ::testing::PrintToString(errors);
}

}  // namespace
}  // namespace pw
