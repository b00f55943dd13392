#pragma once
// Game-wide tuning values and store links; sets up display and randomness at start.
#include <string>
#include <vector>

#include "platform/device/system_language.h"
#include "platform/scene/registry.h"

namespace pw {

class MoneyManager;

// The privacy-policy link of one language.
struct PrivacyPolicyLocalized {
    SystemLanguage language = SystemLanguage::English;
    std::string privacyPolicyLink;
    static void Declare(RecordBuilder<PrivacyPolicyLocalized>& r) {
        r.field("language", &PrivacyPolicyLocalized::language)
            .field("privacyPolicyLink", &PrivacyPolicyLocalized::privacyPolicyLink);
    }
};

class Globals : public Component {
public:
    bool showAdAfterFirstLevel = true;
    float adsIntervalInSeconds = 60;
    int standardLevelReward = 30;
    int rewardedLevelReward = 150;
    int watchAdReward = 100;
    int hintPrice = 10;
    int levelsPerWorld = 6;
    // Set by the money manager when it is created.
    Handle<MoneyManager> moneyManager;
    std::vector<PrivacyPolicyLocalized> privacyPolicyLocalized;
    std::string ourGamesLink_Android = kDefaultDeveloperPage;
    std::string ourGamesLink_IOS;
    std::string ourGamesLink;
    std::string rateAppLink_Android = kDefaultGamePage;
    std::string rateAppLink_iOS;
    std::string rateAppLink;
    int rateAppPanelFirstAppearAfterLevel = 5;
    int rateAppPanelShowFrequency = 10;

    // Store pages; scene data may set others.
    static constexpr const char* kDefaultDeveloperPage =
        "https://play.google.com/store/apps/developer?id=Puzzlewright+Studio";
    static constexpr const char* kDefaultGamePage =
        "https://play.google.com/store/apps/details?id=com.puzzlewright.game";

    // The one Globals, found or made on the Utilities object.
    static Globals* instance();

    // Display, random seed and platform links.
    void Awake() override;
    // Consent given: start the ads, then install attribution.
    void OnRodoAccepted();
    // Consent withdrawn: tell the ads, stop attribution.
    void OnRodoConsentWithhold();
    // The link of the first entry for the language, else of the last English entry, else
    // "" with a warning (the list lacks English).
    std::string GetLocalizedPrivacyPolicy(SystemLanguage language) const;

    static void Declare(TypeBuilder<Globals>& t);
};

}  // namespace pw
