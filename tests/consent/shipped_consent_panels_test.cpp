// The game's own consent panels in the European Union, as the player answers them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "consent/rodo.h"
#include "consent/rodo_panels.h"
#include "platform/device/device.h"
#include "platform/scene/scene_loader.h"
#include "platform/sdk/attribution.h"
#include "support/shipped_game.h"

namespace pw {
namespace {

// Answers the game's consent panels by pressing their buttons in full runs, with the region set to
// Poland before the game starts. The tests then compare what the player sees with two records: the
// requests made to the simulated ad network and the calls made to the desktop attribution client.
// An agreement is kept in two places, the player file and the plug-in's own answer file, and some
// tests rewrite one of them between runs to show what the next start makes of it.
class ShippedConsentPanels : public ShippedGameTest {
protected:
    ShippedConsentPanels() { Device::SetRegionCode("PL"); }
    static int Initializes() {
        const auto& r = SimulatedAdNetwork::Get().requests();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        return static_cast<int>(std::count_if(r.begin(), r.end(), [](const std::string& s) {
            return s.rfind("initialize", 0) == 0;
        }));
    }
    static DesktopAttribution& Attribution() {
        // The cast is unchecked and holds only while the desktop client is the one installed.
        return static_cast<DesktopAttribution&>(AttributionService::Get().client());
    }
    RODOInfoPanelController* Info() { return engine.FindObjectOfType<RODOInfoPanelController>(); }
    // Two presses turn pages and the third agrees. The 30 frames let each slide end, since a press
    // during a slide is ignored.
    void AgreeOnEveryPage() {
        for (int page = 0; page < 3; ++page) {
            ButtonAt("RODO_Info/Panel/AgreeButton")->Press();
            Frames(30);
        }
    }
};

TEST_F(ShippedConsentPanels, PagesThenAgreementStoredAndAdsStartOnce) {
    PlayFromStart(2.5f);
    RODOInfoPanelController* info = Info();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(TextAt("RODO_Info/Panel/Counter"), "1 / 3");
    EXPECT_NE(TextAt("RODO_Info/Panel/MainTextField"), "");
    EXPECT_EQ(Initializes(), 0);

    // The button and the page group belong to the panel, so use these pointers only until the
    // third agreement, after which the panel is no longer found.
    Button* agree = ButtonAt("RODO_Info/Panel/AgreeButton");
    auto* pages =
        ObjectAt("RODO_Info/Panel/Pages/AgreementTextGroup")->GetComponent<RectTransform>();
    agree->Press();
    Frames(2);
    // Without a slide under way the next press would prove nothing.
    ASSERT_TRUE(info->sliding());
    agree->Press();  // during the slide: nothing
    Frames(30);
    // Had the press during the slide counted, this would already read "3 / 3".
    EXPECT_EQ(TextAt("RODO_Info/Panel/Counter"), "2 / 3");
    EXPECT_FLOAT_EQ(pages->anchoredPosition.x, -523.5f);
    agree->Press();
    Frames(30);
    EXPECT_EQ(TextAt("RODO_Info/Panel/Counter"), "3 / 3");
    // Reaching the last page is not yet an agreement; it takes the press on that page.
    EXPECT_FALSE(record().RODOAccepted);
    agree->Press();
    Frames(2);
    EXPECT_EQ(ObjectAt("RODO_Info"), nullptr);
    // Loads the preferences again, so that the check concerns what was stored and not just what
    // was set in memory.
    UserPreferences::instance()->Load();
    EXPECT_TRUE(record().RODOAccepted);
    Frames(60 * 6);  // the plug-in's poll now says obtained: nothing starts twice
    EXPECT_EQ(Initializes(), 1);
    EXPECT_EQ(Attribution().sends(), 1);
}

TEST_F(ShippedConsentPanels, DisagreeingQuitsAndLeavesThePlayerFileAsItWas) {
    SetPlayerFile({"money=77"});
    const std::string file = (dataDir() / "userPreferences.dat").string();
    // Binary mode keeps line endings as they are, so the comparison sees any changed byte.
    auto bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Read before the game starts, so a write during startup would show up as well as one made by
    // the button.
    const std::string before = bytes();
    PlayFromStart(2.5f);
    ButtonAt("RODO_Info/Panel/DisagreeButton")->Press();
    Frames(1);
    EXPECT_TRUE(Device::quitRequested());
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(Initializes(), 0);
}

TEST_F(ShippedConsentPanels, WithdrawingFromThePrivacyMenuShowsTheInformationPanelAgain) {
    PlayFromStart(2.5f);
    AgreeOnEveryPage();
    Frames(60 * 3);
    ASSERT_EQ(Initializes(), 1);

    // Options, then privacy: the plug-in's form here is the privacy menu.
    ButtonAt("UI_GameOverlay/Content/OptionsButton")->Press();
    Frames(30);
    ButtonAt("UI_OptionsCanvas/Panel/PrivacyButton")->Press();
    Frames(5);
    ButtonAt("RODO_PrivacyMenu/Panel/WithdrawButton")->Press();
    Frames(5);
    EXPECT_EQ(ObjectAt("RODO_PrivacyMenu"), nullptr);
    UserPreferences::instance()->Load();
    EXPECT_FALSE(record().RODOAccepted);
    EXPECT_FALSE(Attribution().optedIn());
    EXPECT_EQ(Attribution().calls().back(), "connect (nothing sent)");
    // Five frames after the withdrawal the panel must still be absent; it returns only after its
    // delay.
    EXPECT_EQ(ObjectAt("RODO_Info"), nullptr);
    Frames(60);  // the information panel is back after a second
    ASSERT_NE(ObjectAt("RODO_Info"), nullptr);
    EXPECT_EQ(ObjectAt("RODO_CancelConsent_Sucessfully"), nullptr);

    AgreeOnEveryPage();
    Frames(60 * 5);
    // One start for each agreement; the withdrawal between them adds none.
    EXPECT_EQ(Initializes(), 2);
    EXPECT_EQ(Attribution().sends(), 2);
}

TEST_F(ShippedConsentPanels, ARestartAfterAWithdrawalAsksAgainAndStartsNothing) {
    {
        // The inner scope ends this run before the next one starts, as closing the game would.
        auto run = StartRun(2.5f);
        auto frames = [&](int n) { run->Run(n, 1.0f / 60.0f); };
        for (int page = 0; page < 3; ++page) {
            ButtonAt("RODO_Info/Panel/AgreeButton")->Press();
            frames(30);
        }
        frames(60 * 3);
        ASSERT_EQ(Initializes(), 1);
        // Opens the privacy menu straight from its template, without going through the options.
        Instantiate(kRodoPrivacyMenuTemplate);
        frames(5);
        ButtonAt("RODO_PrivacyMenu/Panel/WithdrawButton")->Press();
        // Ten frames are less than the second after which the panel would return, so the run ends
        // in between.
        frames(10);
    }
    auto again = StartRun(6.0f);
    EXPECT_NE(ObjectAt("RODO_Info"), nullptr);
    // The first run counted 1, so the list of requests begins empty in a new run.
    EXPECT_EQ(Initializes(), 0);
    EXPECT_TRUE(Attribution().calls().empty());
}

// The plug-in keeps its own answer, apart from the player file's: these runs clear the
// player file's agreement before each start.
TEST_F(ShippedConsentPanels, ThePluginRemembersAnAgreementAndTheNextStartAsksNothing) {
    {
        auto run = StartRun(2.5f);
        for (int page = 0; page < 3; ++page) {
            ButtonAt("RODO_Info/Panel/AgreeButton")->Press();
            run->Run(30, 1.0f / 60.0f);
        }
    }
    // Takes the agreement out of the player file, leaving only the plug-in's answer to decide.
    SetPlayerFile({"RODOAccepted=false"});
    // Stops just before the first poll at 2 s: no panel is shown, but ads have not started either.
    auto again = StartRun(1.9f);
    EXPECT_EQ(ObjectAt("RODO_Info"), nullptr);
    EXPECT_EQ(Initializes(), 0);
    again->Run(30, 1.0f / 60.0f);  // the first poll, 2 s after the handler was made
    EXPECT_EQ(Initializes(), 1);
    EXPECT_TRUE(Attribution().optedIn());
    again->Run(60 * 3, 1.0f / 60.0f);
    EXPECT_EQ(ObjectAt("RODO_Info"), nullptr);
}

TEST_F(ShippedConsentPanels, ADamagedAnswerFileIsReportedAndThePlayerIsAskedAgain) {
    const std::filesystem::path file = dataDir() / "consent.txt";
    // An unknown word, an empty file, bytes that are not plain text, and one long line.
    for (const std::string& damaged :
         {std::string("agreed maybe\n"), std::string(""), std::string("\x89PNG\r\n\x1a\n", 8),
          std::string(500, 'a')}) {
        // The size names the failing case without printing its bytes: 13, 0, 8 or 500.
        SCOPED_TRACE(damaged.size());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the run reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        SetPlayerFile({"RODOAccepted=false"});
        // Otherwise the error logged for the previous case could satisfy the check below.
        log.clear();
        {
            auto run = StartRun(6.0f);
            EXPECT_NE(ObjectAt("RODO_Info"), nullptr);
            EXPECT_EQ(Initializes(), 0);
            EXPECT_TRUE(log.contains(LogLevel::Error,
                                     "[Consent] The stored consent answer " + file.string() +
                                         " is damaged; consent will be asked again"));
            for (int page = 0; page < 3; ++page) {
                ButtonAt("RODO_Info/Panel/AgreeButton")->Press();
                run->Run(30, 1.0f / 60.0f);
            }
        }
        // The new answer replaced the damaged one.
        SetPlayerFile({"RODOAccepted=false"});
        // Long enough to pass the first poll at 2 s, where the stored answer starts the ads
        // without a panel.
        auto again = StartRun(2.5f);
        EXPECT_EQ(ObjectAt("RODO_Info"), nullptr);
        EXPECT_EQ(Initializes(), 1);
    }
}

}  // namespace
}  // namespace pw
