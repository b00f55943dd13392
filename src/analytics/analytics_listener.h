/*
 * Declares one interface for all reports and the classes behind it. The fan-out implements the
 * same interface as the services it calls, so AnalyticsController holds a single listener and need
 * not know how many there are. The factory assembles the default set. A service with no use for a
 * report overrides it with an empty body.
 */
#pragma once
// What the game reports to the analytics services, one listener per service, and the
// fan-out that passes each call to all of them in order.
#include <memory>
#include <vector>

namespace pw {

// The reports are pure virtual, so adding one makes each listener class decide what to do with it
// before the code compiles.
class IAnalyticsListener {
public:
    // Listeners are destroyed through pointers to this interface, which needs a virtual
    // destructor.
    virtual ~IAnalyticsListener() = default;
    virtual void OnLevelStarted(int levelId) = 0;
    virtual void OnLevelCompleted(int levelId) = 0;
    // Both arguments are plain ints: swapping them compiles and reports wrong numbers.
    virtual void OnBuyHint(int hintLevel, int levelId) = 0;
    virtual void OnHintNotEnoughMoney(int hintLevel, int levelId) = 0;
    // Facebook and GameAnalytics put the number into the event name, so renumbering the errors
    // would change those names.
    virtual void OnInGameReviewError(int errorType) = 0;
    virtual void OnGameCompleted() = 0;
    virtual void OnSkipLevelDenied(int levelId) = 0;
    virtual void OnSkipLevelGranted(int levelId) = 0;
};

class AnalyticsListenersCompact final : public IAnalyticsListener {
public:
    // Appends; a missing listener is ignored.
    void AddListener(std::unique_ptr<IAnalyticsListener> listener);
    // Counts the direct listeners; a nested fan-out counts as one.
    size_t size() const { return analyticsListeners.size(); }

    void OnLevelStarted(int levelId) override;
    void OnLevelCompleted(int levelId) override;
    void OnBuyHint(int hintLevel, int levelId) override;
    void OnHintNotEnoughMoney(int hintLevel, int levelId) override;
    void OnInGameReviewError(int errorType) override;
    void OnGameCompleted() override;
    void OnSkipLevelDenied(int levelId) override;
    void OnSkipLevelGranted(int levelId) override;

private:
    // Owned here and called in order of insertion; AddListener() keeps null out.
    std::vector<std::unique_ptr<IAnalyticsListener>> analyticsListeners;
};

// One listener per service; they hold no state and send to the current engine's clients.
class FacebookAnalyticsListener final : public IAnalyticsListener {
public:
    void OnLevelStarted(int levelId) override;
    void OnLevelCompleted(int levelId) override;
    void OnBuyHint(int hintLevel, int levelId) override;
    void OnHintNotEnoughMoney(int hintLevel, int levelId) override;
    void OnInGameReviewError(int errorType) override;
    void OnGameCompleted() override;
    void OnSkipLevelDenied(int levelId) override;
    void OnSkipLevelGranted(int levelId) override;
};

// Uses three kinds of event: progression for level start and completion, error for review errors,
// design for the rest.
class GAAnaliticsListener final : public IAnalyticsListener {
public:
    void OnLevelStarted(int levelId) override;
    void OnLevelCompleted(int levelId) override;
    void OnBuyHint(int hintLevel, int levelId) override;
    void OnHintNotEnoughMoney(int hintLevel, int levelId) override;
    void OnInGameReviewError(int errorType) override;
    void OnGameCompleted() override;
    void OnSkipLevelDenied(int levelId) override;
    void OnSkipLevelGranted(int levelId) override;
};

// Passes on level start and completion only.
class BrevikAnalyticsListener final : public IAnalyticsListener {
public:
    void OnLevelStarted(int levelId) override;
    void OnLevelCompleted(int levelId) override;
    void OnBuyHint(int, int) override {}
    void OnHintNotEnoughMoney(int, int) override {}
    void OnInGameReviewError(int) override {}
    void OnGameCompleted() override {}
    void OnSkipLevelDenied(int) override {}
    void OnSkipLevelGranted(int) override {}
};

// Passes on level start, level completion and bought hints; the other five reports are dropped.
class AppMetricaAnalyticsListener final : public IAnalyticsListener {
public:
    void OnLevelStarted(int levelId) override;
    void OnLevelCompleted(int levelId) override;
    void OnBuyHint(int hintLevel, int levelId) override;
    void OnHintNotEnoughMoney(int, int) override {}
    void OnInGameReviewError(int) override {}
    void OnGameCompleted() override {}
    void OnSkipLevelDenied(int) override {}
    void OnSkipLevelGranted(int) override {}
};

struct AnalyticsListenerFactory {
    // Facebook, GameAnalytics, publisher SDK, AppMetrica, in this order.
    static std::unique_ptr<IAnalyticsListener> Create();
};

}  // namespace pw
