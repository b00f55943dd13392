/*
 * Calls the static event methods of AnalyticsController and compares what the four client
 * singletons recorded, and in places the log, with the form each service should get. Level starts
 * and completions reach all four services, the hint purchase tried here reaches three, and the
 * operations in the table reach Facebook and GameAnalytics alone. The fixture holds references to
 * the clients, so a test makes one call and then reads their lists. The last test needs no engine:
 * it gives AnalyticsListenersCompact small recording listeners and checks forwarding order and a
 * null entry.
 */
#include <gtest/gtest.h>

#include "analytics/analytics_controller.h"
#include "platform/sdk/analytics_clients.h"
#include "support/engine_fixture.h"

namespace pw {
namespace {

class AnalyticsTest : public EngineTest {
protected:
    // These members are set up after the EngineTest base is built, so the clients are first
    // fetched with the engine already there.
    FacebookClient& fb = FacebookClient::Get();
    GameAnalyticsClient& ga = GameAnalyticsClient::Get();
    AppMetricaClient& am = AppMetricaClient::Get();
    BrevikClient& brevik = BrevikClient::Get();
};

// The whole Info log is compared as one list, so an extra line, a missing line or a swapped pair
// of services fails the test.
TEST_F(AnalyticsTest, LevelCompletedGoesToEveryServiceInListOrder) {
    AnalyticsController::OnLevelCompleted(7);
    EXPECT_EQ(
        log.texts(LogLevel::Info),
        (std::vector<std::string>{"[Facebook] LogAppEvent LevelCompleted valueToSum=7 levelId=7",
                                  "[GameAnalytics] NewProgressionEvent Complete \"7\"",
                                  "[Brevik] CompleteStage levelSize=1 score=-1 stage=-1",
                                  "[AppMetrica] ReportEvent level_finish {\"level_number\": \"7\"}",
                                  "[AppMetrica] SendEventsBuffer (1 events)"}));
    // ASSERT rather than EXPECT: the test must stop here if the list is empty, because the next
    // line indexes it.
    ASSERT_EQ(fb.events().size(), 1u);
    EXPECT_EQ(fb.events()[0], (FacebookClient::AppEvent{"LevelCompleted", 7.0f, {{"levelId", 7}}}));
    ASSERT_EQ(ga.events().size(), 1u);
    EXPECT_EQ(ga.events()[0].kind, GameAnalyticsClient::Kind::Progression);
    EXPECT_EQ(ga.events()[0].progression, GAProgressionStatus::Complete);
    EXPECT_EQ(ga.events()[0].text, "7");
    // Brevik gets no level number: for level 7 the call still carries only 1 and the two -1
    // values.
    EXPECT_EQ(
        brevik.calls(),
        (std::vector<BrevikClient::Call>{{BrevikClient::Call::Kind::CompleteStage, -1, 1, -1}}));
    EXPECT_EQ(am.events(),
              (std::vector<AppMetricaClient::Event>{{"level_finish", {{"level_number", "7"}}}}));
    // The event was sent at once, as the SendEventsBuffer line in the log also shows, so nothing
    // waits in the buffer.
    EXPECT_EQ(am.buffered(), 0u);
}

// The same level 3 appears as a float sum with an integer parameter, as plain text and as a
// JSON-like string value, depending on the service. at(0) throws on an empty list, so a lost event
// fails cleanly.
TEST_F(AnalyticsTest, LevelStartedInEachVocabulary) {
    AnalyticsController::OnLevelStarted(3);
    EXPECT_EQ(fb.events().at(0),
              (FacebookClient::AppEvent{"LevelStarted", 3.0f, {{"levelId", 3}}}));
    EXPECT_EQ(ga.events().at(0).progression, GAProgressionStatus::Start);
    EXPECT_EQ(ga.events().at(0).text, "3");
    EXPECT_EQ(brevik.calls(),
              (std::vector<BrevikClient::Call>{{BrevikClient::Call::Kind::StartStage, -1}}));
    EXPECT_EQ(am.events(),
              (std::vector<AppMetricaClient::Event>{{"level_start", {{"level_number", "3"}}}}));
}

// The arguments are hint level first, then level: OnBuyHint(2, 7) puts 2 into the Facebook event
// name and 7 into its value.
TEST_F(AnalyticsTest, SecondHintOnLevelSevenSkipsThePublisher) {
    AnalyticsController::OnBuyHint(2, 7);
    EXPECT_EQ(fb.events().at(0),
              (FacebookClient::AppEvent{"BuyHint_2", 7.0f, {{"hintLevel", 2}, {"levelId", 7}}}));
    EXPECT_EQ(ga.events().at(0).kind, GameAnalyticsClient::Kind::Design);
    EXPECT_EQ(ga.events().at(0).text, "Hint:Hint2:ID_7");
    // AppMetrica lists the level before the hint, the reverse of the argument order, and sends
    // both as strings.
    EXPECT_EQ(am.events(), (std::vector<AppMetricaClient::Event>{
                               {"hint_bought", {{"level_number", "7"}, {"hint_level", "2"}}}}));
    EXPECT_TRUE(brevik.calls().empty());
}

// The operations only Facebook and GameAnalytics hear of.
struct TwoServiceCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*call)();
    // The middle value is optional: std::nullopt stands for an event without a value to sum, as
    // for the review error, whose type travels only in the name and the parameters.
    FacebookClient::AppEvent facebook;
    GameAnalyticsClient::Kind gaKind;
    const char* gaText;
};

TEST_F(AnalyticsTest, OperationsForFacebookAndGameAnalyticsOnly) {
    const TwoServiceCase cases[] = {
        {"not enough money",
         [] { AnalyticsController::OnHintNotEnoughMoney(1, 4); },
         {"HintNotEnoughMoney_1", 4.0f, {{"hintLevel", 1}, {"levelId", 4}}},
         GameAnalyticsClient::Kind::Design,
         "HintNotEnoughMoney:Hint1:ID_4"},
        {"review error",
         [] { AnalyticsController::OnInGameReviewError(2); },
         {"InGameReviewError_2", std::nullopt, {{"errorType", 2}}},
         GameAnalyticsClient::Kind::Error,
         "InGameReviewError:ErrorType2"},
        {"game completed",
         [] { AnalyticsController::OnGameCompleted(); },
         {"GameCompleted", std::nullopt, {}},
         GameAnalyticsClient::Kind::Design,
         "Game_Completed"},
        {"skip denied",
         [] { AnalyticsController::OnSkipLevelDenied(9); },
         {"SkipLevelDenied", 9.0f, {{"levelId", 9}}},
         GameAnalyticsClient::Kind::Design,
         "Skip_Denied:9"},
        {"skip granted",
         [] { AnalyticsController::OnSkipLevelGranted(9); },
         {"SkipLevelGranted", 9.0f, {{"levelId", 9}}},
         GameAnalyticsClient::Kind::Design,
         "Skip_Granted:9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run in one test against the same clients. Without clearing them, the second
        // case would already find two Facebook events where exactly one is expected.
        fb.Clear(), ga.Clear(), am.Clear(), brevik.Clear();
        c.call();
        ASSERT_EQ(fb.events().size(), 1u);
        EXPECT_EQ(fb.events()[0], c.facebook);
        ASSERT_EQ(ga.events().size(), 1u);
        EXPECT_EQ(ga.events()[0].kind, c.gaKind);
        EXPECT_EQ(ga.events()[0].text, c.gaText);
        EXPECT_TRUE(am.events().empty());
        EXPECT_TRUE(brevik.calls().empty());
    }
    // Five cases ran, but each pass cleared the list first, so only the event of the last one is
    // left.
    EXPECT_EQ(ga.events().size(), 1u);
}

TEST_F(AnalyticsTest, ReviewErrorIsAWarning) {
    AnalyticsController::OnInGameReviewError(2);
    EXPECT_EQ(ga.events().at(0).severity, GAErrorSeverity::Warning);
    EXPECT_TRUE(
        log.contains("[GameAnalytics] NewErrorEvent Warning \"InGameReviewError:ErrorType2\""));
}

TEST(AnalyticsCompact, IgnoresAMissingListenerAndKeepsOrder) {
    struct Recorder : IAnalyticsListener {
        // Not owned: the vector must outlive the recorder. The tag tells two recorders apart in
        // the shared list.
        std::vector<std::string>* out;
        std::string tag;
        Recorder(std::vector<std::string>* o, std::string t) : out(o), tag(std::move(t)) {}
        // The only call that is recorded; level 5 with tag "a" becomes "a5".
        void OnLevelStarted(int id) override { out->push_back(tag + std::to_string(id)); }
        void OnLevelCompleted(int) override {}
        void OnBuyHint(int, int) override {}
        void OnHintNotEnoughMoney(int, int) override {}
        void OnInGameReviewError(int) override {}
        void OnGameCompleted() override {}
        void OnSkipLevelDenied(int) override {}
        void OnSkipLevelGranted(int) override {}
    };
    // Declared before the listener list and therefore destroyed after it, so the recorders never
    // hold a pointer to a dead vector.
    std::vector<std::string> calls;
    AnalyticsListenersCompact compact;
    compact.AddListener(std::make_unique<Recorder>(&calls, "a"));
    compact.AddListener(nullptr);
    compact.AddListener(std::make_unique<Recorder>(&calls, "b"));
    // Three were added, but the null one is dropped on adding and not counted, so forwarding has
    // no empty slot to step over.
    EXPECT_EQ(compact.size(), 2u);
    compact.OnLevelStarted(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a5", "b5"}));
}

}  // namespace
}  // namespace pw
