// The shipped cup shuffle: over several seeds the die ends under the cup it fell into, on the
// place the swaps predict, and only that cup solves; a re-shuffle during an opening forgets
// the choice; broken data is reported, not crashed on.
#include <gtest/gtest.h>

#include <set>

#include "platform/device/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "riddles/cups_scales/cups_scales_rules.h"
#include "riddles/cups_scales/cups_shuffle.h"
#include "support/scene_edit.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

// The shuffles and places of the levels' animations (scripts/levels/cups.py).
const std::vector<riddles::CupSwap> kSwaps = {{0, 1}, {1, 2}, {0, 2}, {0, 1}, {1, 2}, {0, 1}};
const std::vector<float> kPlaces = {-1.8f, 0.0f, 1.8f};
const std::vector<riddles::CupSwap> kSwaps55 = {{0, 1}, {2, 3}, {1, 2}, {0, 3},
                                                {1, 3}, {0, 2}, {2, 3}, {0, 1}};
const std::vector<float> kPlaces55 = {-2.25f, -0.75f, 0.75f, 2.25f};
constexpr float kDieY = -0.625f;

class CupsLevel : public ShippedGameTest {
protected:
    void SetUp() override { Open("Lvl53"); }
    void Open(const std::string& level) {
        subs.clear();
        PlayScene(level);
        cups = ObjectAt("Cups")->GetComponent<CupsShuffleMechanic>();
        ASSERT_TRUE(cups);
        subs.push_back(cups->OnCorrectCupOpened.Listen([this] { trace.push_back("correct"); }));
        subs.push_back(cups->OnWrongCupOpened.Listen([this] { trace.push_back("wrong"); }));
    }
    // Runs until the cups stand still and take a tap; false if they never do.
    bool UntilSelectable() {
        for (int i = 0; i < 600 && !cups->canSelectCup; ++i) Frames(1);
        return cups->canSelectCup;
    }
    Transform* Cup(int id) { return cups->cupsStartData[id].cup.get(); }
    CupsShuffleMechanic* cups = nullptr;
    std::vector<std::string> trace;
    std::vector<Subscription> subs;
};

TEST_F(CupsLevel, OverSeedsTheDieEndsUnderItsCupWhereTheSwapsPutIt) {
    struct Case {
        std::string level;
        const std::vector<float>& places;
        const std::vector<riddles::CupSwap>& swaps;
    } cases[] = {{"Lvl53", kPlaces, kSwaps}, {"Lvl55", kPlaces55, kSwaps55}};
    for (const Case& c : cases) {
        Open(c.level);
        const int n = static_cast<int>(c.places.size());
        std::set<int> chosen;
        for (int seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(c.level + " seed " + std::to_string(seed));
            Random::InitState(seed);
            cups->InitializeCupsShuffling();
            ASSERT_TRUE(UntilSelectable());
            const int id = cups->randomCupId;
            chosen.insert(id);
            Transform* die = cups->dice.get();
            EXPECT_EQ(die->parent(), Cup(id)) << "the die rode with its cup";
            const int place = riddles::CupPlaceAfterShuffle(id, c.swaps);
            EXPECT_EQ(riddles::CupAtPlaceAfterShuffle(place, c.swaps), id);
            EXPECT_NEAR(die->position().x, c.places[place], 1e-3);
            EXPECT_NEAR(Cup(id)->position().x, c.places[place], 1e-3);
            // A wrong cup first (not the last seed), which the player may shuffle again after.
            const bool last = seed == 10;
            cups->OnCupSelected(last ? id : (id + 1) % n);
            cups->OnCupSelected(id);  // a second tap is not taken
            Frames(60);
            EXPECT_EQ(trace, std::vector<std::string>{last ? "correct" : "wrong"});
            trace.clear();
        }
        EXPECT_EQ(static_cast<int>(chosen.size()), n) << "every cup can hide the die";
    }
}

TEST_F(CupsLevel, AReShuffleDuringAnOpeningForgetsTheChoice) {
    cups->OnCupSelected(0);  // before any shuffle: not taken
    EXPECT_FALSE(cups->pendingCupId());
    cups->InitializeCupsShuffling();
    ASSERT_TRUE(UntilSelectable());
    cups->InitializeCupsShuffling();  // again while the die still rides on its cup
    ASSERT_TRUE(UntilSelectable());
    const int right = cups->randomCupId;
    EXPECT_NEAR(cups->dice->position().x, kPlaces[riddles::CupPlaceAfterShuffle(right, kSwaps)],
                1e-3);
    EXPECT_NEAR(cups->dice->position().y, kDieY, 1e-3) << "on the table, not inside the cup";
    cups->OnCupSelected((right + 1) % 3);
    Frames(10);  // the wrong cup is half way up
    cups->InitializeCupsShuffling();
    ASSERT_TRUE(UntilSelectable());
    EXPECT_TRUE(trace.empty()) << "the cut-short opening reported nothing";
    cups->OnCupSelected(cups->randomCupId);
    Frames(60);
    EXPECT_EQ(trace, std::vector<std::string>{"correct"});
}

TEST_F(CupsLevel, MissingCupsOrAnimatorAreErrorsNotCrashes) {
    auto errors = [](const std::function<void(CupsShuffleMechanic&)>& change) {
        return ErrorMessages(ChecksOfChangedLevel("Lvl53", [&](Scene& s) {
            change(*s.FindByPath("Cups")->GetComponent<CupsShuffleMechanic>());
        }));
    };
    EXPECT_EQ(errors([](CupsShuffleMechanic&) {}), "");
    EXPECT_NE(
        errors([](CupsShuffleMechanic& c) { c.cupsStartData.clear(); }).find("there are no cups"),
        std::string::npos);
    EXPECT_NE(errors([](CupsShuffleMechanic& c) {
                  c.gameObject()->GetComponent<Animator>()->parameters.pop_back();
              }).find("the Animator has no trigger Cup3_Opening"),
              std::string::npos);

    cups->cupsStartData.clear();
    cups->InitializeCupsShuffling();
    EXPECT_EQ(log.texts().back(), "Cups shuffle 'Cups' cannot start: there are no cups");
    Engine::Current().DestroyImmediate(cups->gameObject()->GetComponent<Animator>());
    cups->animator = nullptr;
    cups->cupsStartData.resize(1);
    cups->InitializeCupsShuffling();
    EXPECT_EQ(log.texts().back(), "Cups shuffle 'Cups' cannot start: there is no animator");
}

}  // namespace
}  // namespace pw
