// The swipe-scrubbed clips as tables: the clip a swipe plays and from where, the page it
// turns to, the snap of a released swipe, and where a torn-off page flies.
#include "riddles/calendar_vending/calendar_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace pw::riddles {
namespace {

// A calendar of three pages: Open1..3 and Close1..3.
bool ThreePages(std::string_view c) {
    // The std::less<> comparator lets count() look a string_view up directly, without building a
    // std::string.
    static const std::set<std::string, std::less<>> clips{"Open1",  "Open2",  "Open3",
                                                          "Close1", "Close2", "Close3"};
    return clips.count(c) > 0;
}

TEST(CalendarRules, ASwipeScrubsTheClipOfItsDirection) {
    // The first four values after the label are the clip playing, its normalized time, the page
    // and the signed swipe, positive for up. The wanted step holds the swipe without its sign, the
    // clip to start, if one is needed, and the resulting page.
    struct Row {
        const char* what;
        std::string current;
        float time;
        int page;
        float s;
        ScrubStep want;
    };
    // Turning back mid-clip starts the opposite clip at 1 - time, so Open1 at 0.3 becomes Close1
    // at 0.7 and the page looks the same. At time 0 there is nothing left to turn back, so the
    // neighbouring page's clip starts at 0 instead. Where that page has no clip, the mirrored
    // point is used after all: Open1 at 0 becomes Close1 at 1.
    const Row rows[] = {
        {"no movement stops the clip", "Open1", 0.4f, 1, 0, {0, std::nullopt, 1}},
        {"up on the opening clip goes on", "Open1", 0.4f, 1, 0.3f, {0.3f, std::nullopt, 1}},
        {"down on an opening clip turns back from the mirrored point",
         "Open1",
         0.3f,
         1,
         -0.2f,
         {0.2f, ClipPlay{"Close1", 0.7f}, 1}},
        {"up on a closing clip at its end", "Close2", 1, 2, 0.5f, {0.5f, ClipPlay{"Open2", 0}, 2}},
        {"down before the opening began closes the previous page",
         "Open2",
         0,
         2,
         -0.1f,
         {0.1f, ClipPlay{"Close1", 0}, 1}},
        {"up before the closing began opens the next page",
         "Close1",
         0,
         1,
         0.1f,
         {0.1f, ClipPlay{"Open2", 0}, 2}},
        // The page turns only to a page that has a clip: the first page cannot close past.
        {"down before the first opening began stays on the first page",
         "Open1",
         0,
         1,
         -0.1f,
         {0.1f, ClipPlay{"Close1", 1}, 1}},
        {"up before the last closing began stays on the last page",
         "Close3",
         0,
         3,
         0.1f,
         {0.1f, ClipPlay{"Open3", 1}, 3}},
        {"a page without clips plays nothing", "Open0", 0.5f, 0, 0.2f, {0.2f, std::nullopt, 0}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ScrubSwipe(r.current, r.time, r.page, r.s, ThreePages), r.want) << r.what;
}

TEST(CalendarRules, TheLetterHasOneClipEachWay) {
    // The letter's clips carry no number and its page is -1, which must come back unchanged. With
    // no neighbouring page, a swipe against the clip mirrors the time even at 0.
    auto letter = [](std::string_view c) { return c == "Open" || c == "Close"; };
    EXPECT_EQ(ScrubSwipe("Open", 0, -1, -0.2f, letter),
              (ScrubStep{0.2f, ClipPlay{"Close", 1}, -1}));
    EXPECT_EQ(ScrubSwipe("Close", 0.25f, -1, 0.2f, letter),
              (ScrubStep{0.2f, ClipPlay{"Open", 0.75f}, -1}));
}

TEST(CalendarRules, AReleaseSnapsBackBelowTheThreshold) {
    // The rows snap while time is below 1 - minProgress, so a larger minProgress snaps less. With
    // 0.1 the limit is 0.9 and a clip at 0.75 still goes back; with 1 the limit is 0 and even 0.05
    // stays. Exactly on the limit, as 0.5 with 0.5, nothing snaps.
    struct Row {
        std::string current;
        float time, minProgress;
        std::optional<ClipPlay> want;
    };
    const Row rows[] = {
        {"Open1", 0.3f, 0.5f, ClipPlay{"Close1", 0.7f}},
        {"Open1", 0.5f, 0.5f, std::nullopt},
        {"Open1", 0.8f, 0.5f, std::nullopt},
        {"Close1", 0.1f, 0.5f, ClipPlay{"Open1", 0.9f}},
        {"Open1", 0.05f, 1, std::nullopt},
        {"Open1", 0.75f, 0.1f, ClipPlay{"Close1", 0.25f}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(SnapOnRelease(r.current, r.time, 1, r.minProgress), r.want)
            << r.current << " at " << r.time;
}

TEST(CalendarRules, AFinishedClipTurnsOnlyToAnExistingPage) {
    // The flag is true for a finished opening, which leads to the next page's opening, and false
    // for a finished closing, which leads to the previous page's closing. Past page 3 or before
    // page 1 there is no clip, so no turn is returned.
    EXPECT_EQ(TurnPage(true, 1, ThreePages), (PageTurn{2, {"Open2", 0}}));
    EXPECT_EQ(TurnPage(false, 2, ThreePages), (PageTurn{1, {"Close1", 0}}));
    EXPECT_EQ(TurnPage(true, 3, ThreePages), std::nullopt);
    EXPECT_EQ(TurnPage(false, 1, ThreePages), std::nullopt);
}

TEST(CalendarRules, ATornPageFliesOnlyWhenSwipedSideways) {
    struct Row {
        float x, y;
        int side;
    };
    // The result's sign is opposite to the swipe: rightwards gives -1. A swipe of (1, 0.5) is
    // about 27 degrees off the horizontal and still counts, (1, 1) at 45 degrees does not, and a
    // swipe of no length has no side.
    const Row rows[] = {{1, 0, -1},     {1, 0.5f, -1}, {0, 1, 0},  {-1, 0, 1},
                        {-1, -0.5f, 1}, {1, 1, 0},     {0, -1, 0}, {0, 0, 0}};
    for (const Row& r : rows)
        EXPECT_EQ(TearOffSide(r.x, r.y, 1, 0, 30), r.side) << r.x << "," << r.y;
}

}  // namespace
}  // namespace pw::riddles
