#pragma once
// The one way game code reports to the analytics services: each call goes to every
// service's listener (built at the first call and kept for the run).
#include <memory>

#include "analytics/analytics_listener.h"

namespace pw {

class AnalyticsController {
public:
    static void OnLevelStarted(int levelId);
    static void OnLevelCompleted(int levelId);
    static void OnBuyHint(int hintLevel, int levelId);
    static void OnHintNotEnoughMoney(int hintLevel, int levelId);
    static void OnInGameReviewError(int errorType);
    static void OnGameCompleted();
    static void OnSkipLevelDenied(int levelId);
    static void OnSkipLevelGranted(int levelId);

    // The fan-out in use.
    static IAnalyticsListener& listener();
    // Replaces it (tests); nullptr goes back to the factory's.
    static void SetListener(std::unique_ptr<IAnalyticsListener> listener);
};

}  // namespace pw
