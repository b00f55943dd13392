#include "ui/in_game_review.h"

#include "analytics/analytics_controller.h"
#include "core/globals.h"
#include "core/save/user_preferences.h"
#include "levels/level_flow_rules.h"
#include "platform/log/log.h"

namespace pw {

PW_REGISTER_COMPONENT(InGameReview)

void InGameReview::Declare(TypeBuilder<InGameReview>& t) {
    t.field("launchDelay", &InGameReview::launchDelay);
}

bool InGameReview::IsReviewDue(int completedLevels, int firstAfterLevel, int frequency) {
    return IsRatePanelDue(completedLevels, firstAfterLevel, frequency);
}

void InGameReview::Start() {
    const Globals* g = Globals::instance();
    const int c = UserPreferences::instance()->playerData.completedLevels;
    if (!IsReviewDue(c, g->rateAppPanelFirstAppearAfterLevel, g->rateAppPanelShowFrequency)) return;
    StartCoroutine(RequestFlowOperationRoutine());
}

Routine InGameReview::RequestFlowOperationRoutine() {
    Log::Info("requestFlowOperationRoutine");
    reviewManager = &ReviewService::Get().client();
    std::shared_ptr<ReviewOperation> op = reviewManager->RequestReviewFlow();
    // The local keeps the operation alive; the predicate only looks at it. GCC 12 destroys
    // a temporary holding a shared_ptr inside a co_await expression twice.
    const ReviewOperation* pending = op.get();
    co_await Wait::until([pending] { return pending->done; });
    if (op->error != kReviewNoError || !op->ticket) {
        AnalyticsController::OnInGameReviewError(
            op->error != kReviewNoError ? op->error : kReviewErrorRequestFlow);
        co_return;
    }
    reviewInfo = op->ticket;
    StartCoroutine(LaunchFlowOperationRoutine());
}

Routine InGameReview::LaunchFlowOperationRoutine() {
    Log::Info("launchFlowOperationRoutine");
    co_await Wait::seconds(launchDelay);
    std::shared_ptr<ReviewOperation> op = reviewManager->LaunchReviewFlow(*reviewInfo);
    const ReviewOperation* pending = op.get();
    co_await Wait::until([pending] { return pending->done; });
    reviewInfo.reset();
    if (op->error != kReviewNoError) AnalyticsController::OnInGameReviewError(op->error);
}

}  // namespace pw
