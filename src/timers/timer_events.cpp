/*
 * Gives a scene object its own countdown by passing itself to the shared countdown templates,
 * which use its fields by name. StartTimer loads the full time, and Update ticks once a frame.
 */
#include "timers/timer_events.h"

#include "platform/time/time.h"
#include "timers/countdown.h"

namespace pw {

PW_REGISTER_COMPONENT(TimerEvents)

void TimerEvents::Declare(TypeBuilder<TimerEvents>& t) {
    t.field("countdownTime", &TimerEvents::countdownTime)
        .field("timeRemaining", &TimerEvents::timeRemaining)
        .field("timerIsRunning", &TimerEvents::timerIsRunning)
        .event("OnTimerStarted", &TimerEvents::OnTimerStarted)
        .event("OnTimerFinished", &TimerEvents::OnTimerFinished)
        .op("StartTimer", &TimerEvents::StartTimer)
        .op("StopTimer", &TimerEvents::StopTimer)
        .op("ResumeTimer", &TimerEvents::ResumeTimer)
        .op("ForceTimerToZero", &TimerEvents::ForceTimerToZero);
}

void TimerEvents::StartTimer() {
    StartCountdown(*this);
}

void TimerEvents::Update() {
    // The tick has already stopped the timer when the event is raised, so a listener may call
    // StartTimer to repeat it.
    if (TickCountdown(*this, Time::deltaTime()) == CountdownTick::Finished)
        OnTimerFinished.Invoke();
}

}  // namespace pw
