#pragma once
// The start and tick of a countdown, shared by the persistent timers and the in-level TimerEvents.
// A running countdown with time left loses the frame's duration (it may go below zero);
// one found at or below zero is set to zero, stops, and reports that it finished. So it
// finishes one tick after the subtraction that got it there.
namespace pw {

enum class CountdownTick { Stopped, Counted, Finished };

// C has countdownTime, timeRemaining, timerIsRunning and the event OnTimerStarted.
// Runs from countdownTime again (also when running), then raises OnTimerStarted.
template <class C>
void StartCountdown(C& c) {
    c.timerIsRunning = true;
    c.timeRemaining = c.countdownTime;
    c.OnTimerStarted.Invoke();
}

template <class C>
CountdownTick TickCountdown(C& c, float dt) {
    if (!c.timerIsRunning) return CountdownTick::Stopped;
    if (c.timeRemaining > 0) {
        c.timeRemaining -= dt;
        return CountdownTick::Counted;
    }
    c.timeRemaining = 0;
    c.timerIsRunning = false;
    return CountdownTick::Finished;
}

}  // namespace pw
