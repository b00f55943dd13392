#pragma once
// The bridge to the consent plug-in of the app's activity: one call per operation.
namespace pw {

struct EU_consent {
    static void showConsentFirstTime();
    static void requestConsent();
    static bool CheckIfConsentAvailable();
    // A ConsentStatus number, or another number the plug-in made up.
    static int GetConsentStatus();
    // The plug-in's consent type (personalised or not).
    static int GetConsentType();
    // Forgets the plug-in's answer, so the next start asks again.
    static void WithdrawConsent();
};

}  // namespace pw
