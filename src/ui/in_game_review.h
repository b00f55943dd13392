#pragma once
// Asks the store for its review dialog at the counts where the rate panel would appear
// (5, 15, 25, ... completed levels with the defaults). Decided once, at its start.
#include <memory>
#include <optional>

#include "platform/scene/registry.h"
#include "platform/sdk/in_app_review.h"
#include "platform/time/routine.h"

namespace pw {

class InGameReview : public Component {
public:
    float launchDelay = 0;

    // Whether `completedLevels` asks for a review (the rate panel's rule).
    static bool IsReviewDue(int completedLevels, int firstAfterLevel, int frequency);

    void Start() override;
    static void Declare(TypeBuilder<InGameReview>& t);

private:
    Routine RequestFlowOperationRoutine();
    Routine LaunchFlowOperationRoutine();

    ReviewClient* reviewManager = nullptr;
    std::optional<ReviewTicket> reviewInfo;
};

}  // namespace pw
