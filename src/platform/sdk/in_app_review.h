#pragma once
// The store's in-app review client, and the engine's way to it. Both steps are asynchronous
// and end with an error code: 0 none, 1 requesting the flow failed, 2 launching it failed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/engine.h"

namespace pw {

inline constexpr int kReviewNoError = 0;
inline constexpr int kReviewErrorRequestFlow = 1;
inline constexpr int kReviewErrorLaunchFlow = 2;

// The ticket of a granted request.
struct ReviewTicket {
    int serial = 0;
};

// A pending store operation; the routine that awaits it polls done().
struct ReviewOperation {
    bool done = false;
    int error = kReviewNoError;
    std::optional<ReviewTicket> ticket;
};

class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewTicket& ticket) = 0;
};

// The desktop client: answers at once with the scripted codes and records each call.
class DesktopReview final : public ReviewClient {
public:
    int requestError = kReviewNoError;
    int launchError = kReviewNoError;

    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewTicket& ticket) override;

    const std::vector<std::string>& calls() const { return calls_; }

private:
    std::vector<std::string> calls_;
    int serial_ = 0;
};

class ReviewService final : public EngineService {
public:
    explicit ReviewService(Engine& engine);
    static ReviewService& Get() { return Engine::Current().Service<ReviewService>(); }
    ReviewClient& client() { return *client_; }
    void SetClient(std::unique_ptr<ReviewClient> client);

private:
    std::unique_ptr<ReviewClient> client_;
};

}  // namespace pw
