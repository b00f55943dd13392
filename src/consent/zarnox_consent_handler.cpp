/*
 * Waits for the consent plug-in's answer with a timer that calls CheckConsent each time it
 * finishes. An open answer restarts the timer; a settled one goes to ConsentFlow and leaves it
 * stopped until Repoll. The first live handler claims gInstance and persists across scenes, while
 * the timer itself belongs to PersistentTimer and is found there by name.
 */
#include "consent/zarnox_consent_handler.h"

#include "consent/consent_flow.h"
#include "consent/eu_consent.h"
#include "core/utilities.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/consent_plugin.h"

namespace pw {
namespace {
Handle<ZarnoxConsentHandler> gInstance;
}  // namespace

PW_REGISTER_COMPONENT(ZarnoxConsentHandler)

void ZarnoxConsentHandler::Declare(TypeBuilder<ZarnoxConsentHandler>& t) {
    t.op("CheckConsent", &ZarnoxConsentHandler::CheckConsent);
}

ZarnoxConsentHandler* ZarnoxConsentHandler::instance() {
    return UtilitiesInstance(gInstance);
}

void ZarnoxConsentHandler::Awake() {
    // An idle handler keeps active_ false and has no timer or listener, so CheckConsent and Repoll
    // return at once, polling() is false and OnDestroy has nothing to remove.
    if (ZarnoxConsentHandler* live = gInstance.get(); live && live != this) {
        Log::Info("[Consent] A consent handler already runs; this one stays idle");
        return;
    }
    gInstance = this;
    active_ = true;
    GameObject::DontDestroyOnLoad(gameObject());
    PersistentTimer* timers = PersistentTimer::instance();
    // Reused by name, so a handler made again does not add a second countdown.
    for (const TimerTask& t : timers->timerInstancesData)
        if (t && t->TimerTaskName == kConsentTimerName) timer_ = t;
    if (!timer_) {
        timer_ = MakeTimerTask(kConsentTimerName, kConsentTimerSeconds);
        timers->AddNewTask(timer_);
    }
    // The callback captures this, and the timer is also held by PersistentTimer. The listener id
    // is kept so that OnDestroy can detach the callback before the timer could call a destroyed
    // handler.
    listener_ = timer_->OnTimerFinished.AddListener([this] { CheckConsent(); });
    // The first check comes when the timer finishes, not during Awake.
    timer_->StartTimer();
}

void ZarnoxConsentHandler::OnDestroy() {
    if (timer_ && listener_) timer_->OnTimerFinished.RemoveListener(listener_);
    listener_ = 0;
}

bool ZarnoxConsentHandler::polling() const {
    return timer_ && timer_->timerIsRunning;
}

void ZarnoxConsentHandler::Repoll() {
    if (active_ && timer_) timer_->StartTimer();
}

void ZarnoxConsentHandler::CheckConsent() {
    if (!active_) return;
    const int status = EU_consent::GetConsentStatus();
    switch (status) {
        case static_cast<int>(ConsentStatus::UNKNOWN):
        case static_cast<int>(ConsentStatus::REQUIRED):
            // The only branch that starts the timer again; without it polling would end after one
            // open answer.
            timer_->StartTimer();
            return;
        case static_cast<int>(ConsentStatus::NOT_REQUIRED):
            ConsentFlow::Get().Accept(true);
            return;
        case static_cast<int>(ConsentStatus::OBTAINED):
            // An agreement that declined personalised ads gives plain ads only.
            ConsentFlow::Get().Accept(EU_consent::GetConsentType() != kConsentTypeNonPersonalised);
            return;
        default:
            // An unexpected answer: stay stopped, start nothing.
            return;
    }
}

}  // namespace pw
