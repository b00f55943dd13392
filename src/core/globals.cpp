/*
 * Holds the game's tuning values and links, and carries consent changes to ads and attribution.
 * Awake sets up the display and the random seed, then picks the links for the running platform.
 * The consent calls reach the subsystems through GameLinks, so this code depends only on their
 * interfaces.
 */
#include "core/globals.h"

#include "core/game_links.h"
#include "core/utilities.h"
#include "platform/device/device.h"
#include "platform/device/random.h"
#include "platform/log/log.h"

namespace pw {
namespace {
Handle<Globals> gInstance;
}  // namespace

PW_REGISTER_COMPONENT(Globals)

void Globals::Declare(TypeBuilder<Globals>& t) {
    // ourGamesLink and rateAppLink are not declared here, because Awake overwrites both from the
    // platform fields.
    t.field("showAdAfterFirstLevel", &Globals::showAdAfterFirstLevel)
        .field("adsIntervalInSeconds", &Globals::adsIntervalInSeconds)
        .field("standardLevelReward", &Globals::standardLevelReward)
        .field("rewardedLevelReward", &Globals::rewardedLevelReward)
        .field("watchAdReward", &Globals::watchAdReward)
        .field("hintPrice", &Globals::hintPrice)
        .field("levelsPerWorld", &Globals::levelsPerWorld)
        .field("privacyPolicyLocalized", &Globals::privacyPolicyLocalized)
        .field("ourGamesLink_Android", &Globals::ourGamesLink_Android)
        .field("ourGamesLink_IOS", &Globals::ourGamesLink_IOS)
        .field("rateAppLink_Android", &Globals::rateAppLink_Android)
        .field("rateAppLink_iOS", &Globals::rateAppLink_iOS)
        .field("rateAppPanelFirstAppearAfterLevel", &Globals::rateAppPanelFirstAppearAfterLevel)
        .field("rateAppPanelShowFrequency", &Globals::rateAppPanelShowFrequency)
        .op("OnRodoAccepted", &Globals::OnRodoAccepted)
        .op("OnRodoConsentWithhold", &Globals::OnRodoConsentWithhold);
}

Globals* Globals::instance() {
    return UtilitiesInstance(gInstance);
}

void Globals::Awake() {
    // Awake comes after scene data has set the fields, so overridden links count.
    Device::SetVSyncCount(0);
    Device::SetTargetFrameRate(60);
    Device::SetSleepTimeout(SleepTimeout::NeverSleep);
    Random::InitState(Device::startSeed());
    const bool ios = Device::platform() == RuntimePlatform::IPhonePlayer;
    // Every platform but iOS, the desktop included, takes the Android links. The choice is copied
    // once, so later changes to the platform fields do not reach rateAppLink or ourGamesLink.
    rateAppLink = ios ? rateAppLink_iOS : rateAppLink_Android;
    ourGamesLink = ios ? ourGamesLink_IOS : ourGamesLink_Android;
}

void Globals::OnRodoAccepted() {
    // Two checks are needed: calling an empty std::function throws, and a linked one may still
    // return null.
    if (GameLinks::ads)
        if (IAdsLifecycle* ads = GameLinks::ads()) ads->InitializeAds();
    if (GameLinks::attribution)
        if (IAttributionLifecycle* a = GameLinks::attribution()) a->Initialize();
}

void Globals::OnRodoConsentWithhold() {
    // Ads are not shut down but switched to non-personalised; only attribution is stopped.
    if (GameLinks::ads)
        if (IAdsLifecycle* ads = GameLinks::ads()) ads->Reconfigure(false);
    if (GameLinks::attribution)
        if (IAttributionLifecycle* a = GameLinks::attribution()) a->Deinitialize();
}

std::string Globals::GetLocalizedPrivacyPolicy(SystemLanguage language) const {
    int english = -1;
    // One pass looks for the language and remembers an English fallback. With entries English A,
    // Polish P and English B, a request for German returns B, while one for English returns A at
    // the first match.
    for (size_t i = 0; i < privacyPolicyLocalized.size(); ++i) {
        if (privacyPolicyLocalized[i].language == language)
            return privacyPolicyLocalized[i].privacyPolicyLink;
        if (privacyPolicyLocalized[i].language == SystemLanguage::English)
            english = static_cast<int>(i);
    }
    // Still -1 only when the whole list, possibly empty, held neither the language nor English.
    if (english < 0) {
        Log::Warning("No privacy policy link for " + std::string(SystemLanguageName(language)) +
                     " and no English one to fall back on");
        return "";
    }
    return privacyPolicyLocalized[english].privacyPolicyLink;
}

}  // namespace pw
