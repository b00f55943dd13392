// The consent flow as a player's run meets it: what reaches the ad network and the
// attribution service, and when.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/service_settings.h"
#include "consent/consent_flow.h"
#include "consent/zarnox_consent_handler.h"
#include "platform/device/device.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/consent_desktop.h"
#include "platform/sdk/eu_regions.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

using ShippedConsent = ShippedGameTest;

int Count(const std::vector<std::string>& v, const std::string& prefix) {
    return static_cast<int>(std::count_if(
        v.begin(), v.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
}

DesktopConsent& Plugin() {
    // Unchecked cast: it holds only while the desktop plug-in is installed. It gives access to the
    // recorded calls and to PlayerAgreed.
    return static_cast<DesktopConsent&>(ConsentPluginService::Get().plugin());
}
DesktopAttribution& Attribution() {
    return static_cast<DesktopAttribution&>(AttributionService::Get().client());
}
const std::vector<std::string>& AdRequests() {
    // This is the live list, which grows as the game runs, so do not keep references to its
    // elements across Frames.
    return SimulatedAdNetwork::Get().requests();
}

TEST(EuropeanUnionRegion, ListedCodesInAnyCaseOthersNot) {
    struct Case {
        const char* region;
        bool inEu;
    };
    // Case is ignored, but the whole code must match: "PLX" is not accepted for beginning with
    // "PL".
    for (const Case c :
         {Case{"PL", true}, Case{"GR", true}, Case{"pl", true}, Case{"De", true}, Case{"GB", false},
          Case{"CH", false}, Case{"NO", false}, Case{"", false}, Case{"PLX", false}}) {
        SCOPED_TRACE(c.region);
        EXPECT_EQ(IsEuropeanUnionRegion(c.region), c.inEu);
    }
}

TEST(ConsentScriptOption, NamesInLowerCaseSeparatedByCommas) {
    const auto script = ConsentPluginService::ParseScript("unknown,required,obtained,not_required");
    ASSERT_TRUE(script);
    // The numbers follow the order of the names given: unknown is 0, required 2, obtained 3 and
    // not_required 1.
    EXPECT_EQ(script->statuses, (std::vector<int>{0, 2, 3, 1}));
    // One bad name rejects the whole script. A trailing or doubled comma counts as an empty name.
    for (const char* bad : {"", "OBTAINED", "obtained,", "granted", "required,,obtained"})
        EXPECT_FALSE(ConsentPluginService::ParseScript(bad)) << bad;
}

TEST_F(ShippedConsent, InTheEuNothingReachesAdsOrAttributionUntilConsentIsObtained) {
    Device::SetRegionCode("DE");
    // One status for each poll: unknown at about 2 s, required at 4 s, obtained at 6 s.
    ConsentPluginService::SetDefaultScript({{kConsentUnknown, kConsentRequired, kConsentObtained}});
    PlayFromStart(5.9f);
    EXPECT_EQ(Plugin().calls().front(), "ShowConsentFirstTime");
    EXPECT_EQ(Plugin().polls(), 2);
    // The message is evaluated only on failure, when the list has a first element.
    EXPECT_TRUE(AdRequests().empty()) << AdRequests().front();
    EXPECT_TRUE(Attribution().calls().empty());

    Frames(60);  // the third poll, about 6 s after the handler was made
    EXPECT_EQ(Plugin().polls(), 3);
    EXPECT_EQ(Count(AdRequests(), "initialize"), 1);
    EXPECT_EQ(Count(AdRequests(), "load Interstitial"), 1);
    EXPECT_EQ(Count(AdRequests(), "load Rewarded"), 1);
    // The level asked for its banner before consent, so the request has to be kept and sent later,
    // not dropped.
    EXPECT_EQ(Count(AdRequests(), "load Banner"), 1) << "the level's banner, held until now";
    // The whole list is compared, so the order counts too: the key and the opt-in come before the
    // connection that sends.
    EXPECT_EQ(Attribution().calls(),
              (std::vector<std::string>{"key set", "opt in", "connect (sent)"}));

    Frames(60 * 10);  // settled: no more polls, nothing started again
    EXPECT_EQ(Plugin().polls(), 3);
    EXPECT_FALSE(ZarnoxConsentHandler::instance()->polling());
    EXPECT_EQ(Count(AdRequests(), "initialize"), 1);
    EXPECT_EQ(Attribution().sends(), 1);
}

TEST_F(ShippedConsent, OutsideTheEuAdsStartAtTheFirstPoll) {
    Device::SetRegionCode("US");
    PlayFromStart(1.9f);
    // Even where no consent is required, ads wait for the first poll to say so.
    EXPECT_TRUE(AdRequests().empty());
    Frames(30);
    EXPECT_EQ(Count(AdRequests(), "initialize"), 1);
    // Status 1 is not_required, which lets ads start without an answer from the player.
    EXPECT_EQ(Plugin().calls().back(), "getStatus 1");
    EXPECT_TRUE(Attribution().optedIn());
}

TEST_F(ShippedConsent, AStatusThatNeverSettlesStartsNothing) {
    struct Case {
        int status;
        int minPolls, maxPolls;  // unknown keeps polling; a number out of range stops at once
    };
    // A poll every 2 s makes about 30 in 61 s, and 29 allows for timing at the edge. The status 7
    // is none of the known ones and ends polling after one.
    for (const Case c : {Case{kConsentUnknown, 29, 30}, Case{7, 1, 1}}) {
        SCOPED_TRACE(c.status);
        ConsentPluginService::SetDefaultScript({{c.status}});
        auto run = StartRun(61.0f);
        EXPECT_GE(Plugin().polls(), c.minPolls);
        EXPECT_LE(Plugin().polls(), c.maxPolls);
        EXPECT_TRUE(AdRequests().empty());
        EXPECT_TRUE(Attribution().calls().empty());
    }
}

TEST_F(ShippedConsent, DecliningPersonalisedAdsGivesPlainAdsAndNoAttribution) {
    Device::SetRegionCode("PL");
    PlayFromStart(1.0f);
    // Answered at 1 s, before the first poll, so that poll already finds the player's choice.
    Plugin().PlayerAgreed(false);
    Frames(60 * 3);
    EXPECT_EQ(Count(AdRequests(), "initialize"), 1);
    // The prefix runs on to the word after the ad unit, so a personalised request would not be
    // counted.
    EXPECT_EQ(
        Count(AdRequests(), "load Interstitial " + ServiceSettings::Get().interstitialAdUnitId +
                                " non-personalised"),
        1);
    // No calls at all, not even an opt-out: attribution is left alone when personalised ads are
    // declined.
    EXPECT_TRUE(Attribution().calls().empty());
}

TEST_F(ShippedConsent, WithdrawalDropsLoadedAdsOptsOutAndAsksAgain) {
    Device::SetRegionCode("PL");
    PlayFromStart(1.0f);
    Plugin().PlayerAgreed(true);
    Frames(60 * 4);
    // An ad must be loaded first, or the withdrawal would have nothing to destroy.
    ASSERT_TRUE(AdsController::instance()->InterstitialAdLoaded());

    ConsentFlow::Get().Withdraw();
    Frames(60 * 3);
    EXPECT_EQ(Count(AdRequests(), "destroy Interstitial"), 1);
    EXPECT_EQ(Count(AdRequests(), "destroy Rewarded"), 1);
    // The ad loaded under the agreement was personalised, so this one request is its replacement
    // after the withdrawal.
    EXPECT_EQ(
        Count(AdRequests(), "load Interstitial " + ServiceSettings::Get().interstitialAdUnitId +
                                " non-personalised"),
        1);
    EXPECT_EQ(Attribution().calls().back(), "connect (nothing sent)");
    // Still the one send from the first agreement; the connect after the withdrawal sent nothing.
    EXPECT_EQ(Attribution().sends(), 1);
    EXPECT_EQ(Plugin().calls().back().rfind("WithdrawConsent", 0), 0u);
    EXPECT_EQ(Plugin().getStatus(), kConsentRequired);

    // Agreeing again starts things once more, once.
    Plugin().PlayerAgreed(true);
    ConsentFlow::Get().Accept(true);
    // A repeated acceptance with no withdrawal in between must add nothing: initialize goes from 1
    // to 2, not to 3.
    ConsentFlow::Get().Accept(true);
    EXPECT_EQ(Count(AdRequests(), "initialize"), 2);
    EXPECT_EQ(Attribution().sends(), 2);
}

TEST_F(ShippedConsent, AnAnswerGivenInTheFormOfThePrivacyButtonIsPolledAndApplied) {
    Device::SetRegionCode("PL");
    PlayFromStart(1.0f);
    Plugin().PlayerAgreed(true);
    Frames(60 * 3);
    ConsentFlow::Get().Withdraw();
    // Polling ended with the first answer and the withdrawal does not restart it, so the poll that
    // finds the new answer must come from the privacy button.
    ASSERT_FALSE(ZarnoxConsentHandler::instance()->polling());

    ButtonAt("UI_GameOverlay/Content/OptionsButton")->Press();
    Frames(30);
    ButtonAt("UI_OptionsCanvas/Panel/PrivacyButton")->Press();
    EXPECT_EQ(Plugin().calls().back(), "RequestConsent");
    // The form's answer reaches the game only through the plug-in's status.
    Plugin().PlayerAgreed(false);
    Frames(60 * 3);
    EXPECT_EQ(Count(AdRequests(), "initialize"), 2);
    EXPECT_EQ(
        Count(AdRequests(), "load Interstitial " + ServiceSettings::Get().interstitialAdUnitId +
                                " non-personalised"),
        2)
        << "after the withdrawal, and after the new answer";
    // The new answer declines personalised ads, so ads start a second time but attribution does
    // not send again.
    EXPECT_EQ(Attribution().sends(), 1);
    EXPECT_FALSE(ZarnoxConsentHandler::instance()->polling());
}

TEST_F(ShippedConsent, OneHandlerAndOneCountdownPerRunAcrossLevels) {
    PlayFromStart(5.0f);
    ButtonAt("UI_GameOverlay/Content/SkipButton")->Press();
    Frames(240);
    ASSERT_EQ(activeScene(), build()[2]);
    EXPECT_EQ(engine.FindObjectsOfType<ZarnoxConsentHandler>().size(), 1u);
    int timers = 0;
    // Counts by name, as the list can hold other timers. A second countdown started by the next
    // level would make this 2.
    for (const TimerTask& t : PersistentTimer::instance()->timerInstancesData)
        timers += t->TimerTaskName == kConsentTimerName;
    EXPECT_EQ(timers, 1);
    EXPECT_EQ(ConsentFlow::Get().acceptances(), 1);
    EXPECT_EQ(Count(AdRequests(), "initialize"), 1);
}

}  // namespace
}  // namespace pw
