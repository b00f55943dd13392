#pragma once
// The consent plug-in of the desktop build. Scripted (`--consent`), it reports the scripted
// statuses; otherwise consent is "not required" outside the European Union and "required"
// inside it until the player agrees in the game's consent panel, an answer it remembers
// between runs until it is withdrawn. Every call is recorded and logged ("[Consent] ...").
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/consent_memory.h"
#include "platform/sdk/consent_plugin.h"

namespace pw {

class DesktopConsent final : public ConsentPlugin {
public:
    // `inEu` answers whether the device region needs consent; `showForm` opens the form.
    // Unscripted, the player's answer is kept in `memory` between runs (none: forgotten).
    DesktopConsent(ConsentScript script, std::function<bool()> inEu, std::function<void()> showForm,
                   std::function<void()> showRequestedForm = {},
                   std::optional<ConsentMemory> memory = std::nullopt);

    void ShowConsentFirstTime() override;
    void RequestConsent() override;
    bool CheckIfConsentAvailable() override;
    int getStatus() override;
    int getType() override;
    void WithdrawConsent() override;
    void PlayerAgreed(bool personalised) override;

    const std::vector<std::string>& calls() const { return calls_; }
    int polls() const { return polls_; }

private:
    void Record(const std::string& call);
    int Unscripted() const;

    ConsentScript script_;
    std::function<bool()> inEu_;
    std::function<void()> showForm_, showRequestedForm_;
    std::optional<ConsentMemory> memory_;
    std::vector<std::string> calls_;
    int polls_ = 0;
    bool agreed_ = false;
    int type_ = kConsentTypeUnknown;
};

}  // namespace pw
