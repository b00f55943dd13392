/*
 * Answers consent queries from one of two sources. With scripted statuses, getStatus steps through
 * them; without, the status follows from the region and the player's agreement, which the
 * constructor loads from memory and PlayerAgreed and WithdrawConsent update. An empty status list
 * is what marks a run as unscripted.
 */
#include "platform/sdk/consent_desktop.h"

#include "platform/log/log.h"

namespace pw {

DesktopConsent::DesktopConsent(ConsentScript script, std::function<bool()> inEu,
                               std::function<void()> showForm,
                               std::function<void()> showRequestedForm,
                               std::optional<ConsentMemory> memory)
    : script_(std::move(script)),
      inEu_(std::move(inEu)),
      showForm_(std::move(showForm)),
      showRequestedForm_(std::move(showRequestedForm)) {
    // A scripted run neither hears nor changes what real runs remember.
    if (!script_.statuses.empty() || !memory) return;
    // Set only for unscripted runs, so the later `if (memory_)` checks also keep scripted runs
    // from writing.
    memory_ = std::move(memory);
    const StoredConsent stored = memory_->Read();
    agreed_ = stored.agreed;
    if (agreed_)
        type_ = stored.personalised ? kConsentTypePersonalised : kConsentTypeNonPersonalised;
}

void DesktopConsent::Record(const std::string& call) {
    calls_.push_back(call);
    Log::Info("[Consent] " + call);
}

int DesktopConsent::Unscripted() const {
    // The region is asked first, so outside the EU even a remembered agreement reports "not
    // required".
    if (!inEu_()) return kConsentNotRequired;
    return agreed_ ? kConsentObtained : kConsentRequired;
}

void DesktopConsent::ShowConsentFirstTime() {
    Record("ShowConsentFirstTime");
    if (script_.statuses.empty() && Unscripted() == kConsentRequired && showForm_) showForm_();
}

void DesktopConsent::RequestConsent() {
    Record("RequestConsent");
    if (showRequestedForm_) showRequestedForm_();
}

bool DesktopConsent::CheckIfConsentAvailable() {
    Record("CheckIfConsentAvailable");
    // Agreement plays no part here, so the form still counts as available after the player has
    // agreed.
    return script_.statuses.empty() && inEu_();
}

int DesktopConsent::getStatus() {
    int status;
    if (script_.statuses.empty()) {
        status = Unscripted();
    } else {
        // Past the end the last status repeats: with two entries, polls 0, 1, 2 and 3 read entries
        // 0, 1, 1 and 1.
        const size_t i = std::min<size_t>(static_cast<size_t>(polls_), script_.statuses.size() - 1);
        status = script_.statuses[i];
    }
    ++polls_;
    // A scripted agreement is a full one.
    if (status == kConsentObtained && type_ == kConsentTypeUnknown)
        type_ = kConsentTypePersonalised;
    Record("getStatus " + std::to_string(status));
    return status;
}

int DesktopConsent::getType() {
    Record("getType " + std::to_string(type_));
    return type_;
}

void DesktopConsent::WithdrawConsent() {
    Record("WithdrawConsent");
    agreed_ = false;
    type_ = kConsentTypeUnknown;
    if (memory_) memory_->Write({});
    // A scripted run reports "required" from now on.
    if (!script_.statuses.empty()) {
        // The list must stay non-empty, or the run would turn into an unscripted one.
        script_.statuses = {kConsentRequired};
        polls_ = 0;
    }
}

void DesktopConsent::PlayerAgreed(bool personalised) {
    Record(std::string("PlayerAgreed ") + (personalised ? "personalised" : "non-personalised"));
    agreed_ = true;
    // In a scripted run this changes the type but not the status. getStatus fills in a type only
    // while it is unknown, so a non-personalised choice survives.
    type_ = personalised ? kConsentTypePersonalised : kConsentTypeNonPersonalised;
    if (memory_) memory_->Write({true, personalised});
}

}  // namespace pw
