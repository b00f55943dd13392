#pragma once
// The install-attribution service, and the engine's way to it. The game reaches it through
// AttributionService::Get(); a frontend or a test may put its own client in.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace pw {

class AttributionClient {
public:
    virtual ~AttributionClient() = default;
    // Binds the client to the game's key (the real service refuses work without one).
    virtual void SetApiKey(const std::string& key) = 0;
    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
    // Sends what the service collected, unless opted out.
    virtual void Connect() = 0;
};

// The desktop client: logs and records each call ("[Attribution] ..."), never the key, and
// counts what a real connect would have sent.
class DesktopAttribution final : public AttributionClient {
public:
    void SetApiKey(const std::string& key) override;
    void OptIn() override;
    void OptOut() override;
    void Connect() override;

    const std::vector<std::string>& calls() const { return calls_; }
    // Connects made while opted in: each would have sent data.
    int sends() const { return sends_; }
    bool optedIn() const { return optedIn_; }
    bool hasKey() const { return hasKey_; }

private:
    void Record(const std::string& call);
    std::vector<std::string> calls_;
    int sends_ = 0;
    bool optedIn_ = false;
    bool hasKey_ = false;
};

class AttributionService final : public EngineService {
public:
    explicit AttributionService(Engine& engine);
    static AttributionService& Get() { return Engine::Current().Service<AttributionService>(); }
    AttributionClient& client() { return *client_; }
    void SetClient(std::unique_ptr<AttributionClient> client);

private:
    std::unique_ptr<AttributionClient> client_;
};

}  // namespace pw
