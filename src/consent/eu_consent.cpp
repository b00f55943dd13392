/*
 * Forwards each call to the plug-in, fetched anew from its service every time, so no answer is
 * cached here.
 */
#include "consent/eu_consent.h"

#include "platform/sdk/consent_plugin.h"

namespace pw {

void EU_consent::showConsentFirstTime() {
    ConsentPluginService::Get().plugin().ShowConsentFirstTime();
}
void EU_consent::requestConsent() {
    ConsentPluginService::Get().plugin().RequestConsent();
}
bool EU_consent::CheckIfConsentAvailable() {
    return ConsentPluginService::Get().plugin().CheckIfConsentAvailable();
}
int EU_consent::GetConsentStatus() {
    // Passed on as a plain number because it may lie outside ConsentStatus.
    return ConsentPluginService::Get().plugin().getStatus();
}
int EU_consent::GetConsentType() {
    return ConsentPluginService::Get().plugin().getType();
}
void EU_consent::WithdrawConsent() {
    ConsentPluginService::Get().plugin().WithdrawConsent();
}

}  // namespace pw
