/*
 * Turns one consent answer into calls on ads and the global services, with a flag that lets only
 * the first answer through until a withdrawal.
 */
#include "consent/consent_flow.h"

#include "consent/eu_consent.h"
#include "core/game_links.h"
#include "core/globals.h"
#include "platform/log/log.h"

namespace pw {

void ConsentFlow::Accept(bool personalised) {
    if (accepted_) return;
    // Set before the calls below, so an acceptance arriving during them returns at once.
    accepted_ = true;
    ++acceptances_;
    Log::Info(std::string("[Consent] accepted, ") +
              (personalised ? "personalised" : "non-personalised"));
    if (personalised) {
        if (GameLinks::ads)
            if (IAdsLifecycle* ads = GameLinks::ads()) ads->Reconfigure(true);
        Globals::instance()->OnRodoAccepted();
        return;
    }
    // Personalised ads declined: ads only, never attribution.
    if (GameLinks::ads)
        if (IAdsLifecycle* ads = GameLinks::ads()) {
            ads->Reconfigure(false);
            // This path skips OnRodoAccepted, so it starts the ads itself.
            ads->InitializeAds();
        }
}

void ConsentFlow::Withdraw() {
    accepted_ = false;
    Log::Info("[Consent] withdrawn");
    Globals::instance()->OnRodoConsentWithhold();
    EU_consent::WithdrawConsent();
}

}  // namespace pw
