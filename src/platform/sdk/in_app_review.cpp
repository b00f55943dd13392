/*
 * Answers review requests on the desktop with operations already done when returned, so a caller
 * polling them has nothing to wait for. The service falls back to this client when given null,
 * which keeps client() valid to dereference.
 */
#include "platform/sdk/in_app_review.h"

#include "platform/log/log.h"

namespace pw {

std::shared_ptr<ReviewOperation> DesktopReview::RequestReviewFlow() {
    calls_.push_back("request");
    Log::Info("[Review] request flow");
    auto op = std::make_shared<ReviewOperation>();
    op->done = true;
    op->error = requestError;
    // A failed request carries no ticket and uses up no serial: the first granted one is 1, and
    // launching it records "launch 1".
    if (requestError == kReviewNoError) op->ticket = ReviewTicket{++serial_};
    return op;
}

std::shared_ptr<ReviewOperation> DesktopReview::LaunchReviewFlow(const ReviewTicket& ticket) {
    calls_.push_back("launch " + std::to_string(ticket.serial));
    Log::Info("[Review] launch flow");
    auto op = std::make_shared<ReviewOperation>();
    op->done = true;
    op->error = launchError;
    return op;
}

ReviewService::ReviewService(Engine&) : client_(std::make_unique<DesktopReview>()) {}

void ReviewService::SetClient(std::unique_ptr<ReviewClient> client) {
    client_ = client ? std::move(client) : std::make_unique<DesktopReview>();
}

}  // namespace pw
