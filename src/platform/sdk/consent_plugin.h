#pragma once
// The consent plug-in of the app's activity, and the engine's way to it. The game reaches
// it through ConsentPluginService::Get(); a frontend or a test may put its own in.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/engine.h"

namespace pw {

// The plug-in's status numbers.
inline constexpr int kConsentUnknown = 0;
inline constexpr int kConsentNotRequired = 1;
inline constexpr int kConsentRequired = 2;
inline constexpr int kConsentObtained = 3;

// The plug-in's consent types: what the player agreed to.
inline constexpr int kConsentTypeUnknown = 0;
inline constexpr int kConsentTypePersonalised = 1;
inline constexpr int kConsentTypeNonPersonalised = 2;

class ConsentPlugin {
public:
    virtual ~ConsentPlugin() = default;
    // Shows the consent form when the plug-in needs an answer.
    virtual void ShowConsentFirstTime() = 0;
    // Shows the form again (the options screen's privacy button).
    virtual void RequestConsent() = 0;
    virtual bool CheckIfConsentAvailable() = 0;
    virtual int getStatus() = 0;
    virtual int getType() = 0;
    // Forgets the answer: the status returns to "required" where consent is needed.
    virtual void WithdrawConsent() = 0;
    // The player answered in the game's own consent panel (the desktop form).
    virtual void PlayerAgreed(bool personalised) = 0;
};

// What `--consent` scripts: the statuses reported, one per poll, the last one repeating.
struct ConsentScript {
    std::vector<int> statuses;
};

class ConsentPluginService final : public EngineService {
public:
    explicit ConsentPluginService(Engine& engine);
    static ConsentPluginService& Get() { return Engine::Current().Service<ConsentPluginService>(); }

    // What every new desktop plug-in starts with (the command line sets it).
    static void SetDefaultScript(const ConsentScript& script);
    static const ConsentScript& defaultScript();
    // Parses "unknown,required,obtained" (names as the statuses, lower case); nothing when a
    // name is none of them.
    static std::optional<ConsentScript> ParseScript(const std::string& text);

    ConsentPlugin& plugin() { return *plugin_; }
    void SetPlugin(std::unique_ptr<ConsentPlugin> plugin);

    // How the desktop plug-in shows its forms: the first-time form and the one asked for
    // again (the game's own panels link themselves).
    static inline std::function<void()> showFirstForm;
    static inline std::function<void()> showRequestedForm;

private:
    std::unique_ptr<ConsentPlugin> plugin_;
};

}  // namespace pw
