#pragma once
// A countdown inside one level: scene events start, stop, resume or zero it, and it raises
// OnTimerFinished when it runs out.
#include "platform/scene/registry.h"
#include "platform/scene/scene_event.h"

namespace pw {

class TimerEvents : public Component {
public:
    float countdownTime = 0;
    float timeRemaining = 0;
    bool timerIsRunning = false;
    SceneEvent<> OnTimerStarted;
    SceneEvent<> OnTimerFinished;

    void StartTimer();
    void StopTimer() { timerIsRunning = false; }
    void ResumeTimer() { timerIsRunning = true; }
    void ForceTimerToZero() { timeRemaining = 0; }

    void Update() override;

    static void Declare(TypeBuilder<TimerEvents>& t);
};

}  // namespace pw
