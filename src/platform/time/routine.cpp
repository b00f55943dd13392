/*
 * Builds the wait descriptions that routines co_await and, at the moment of suspension, stamps
 * them with the current frame and clock before storing them in the coroutine's promise.
 */
#include "platform/time/routine.h"

#include "platform/time/time.h"

namespace pw {

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    wait.frame = Time::frameCount();
    if (wait.kind == RoutineWait::Kind::Seconds) wait.start = Time::timeAsDouble();
    if (wait.kind == RoutineWait::Kind::RealSeconds) wait.start = Time::unscaledTimeAsDouble();
    // Moving empties the awaiter's predicate, so an awaiter serves for one co_await.
    h.promise().wait = std::move(wait);
}

namespace Wait {

detail::WaitAwaiter seconds(float s) {
    // The start time stays zero here; counting begins at the co_await, not at this call.
    RoutineWait w;
    w.kind = RoutineWait::Kind::Seconds;
    w.duration = s;
    return {std::move(w)};
}

detail::WaitAwaiter secondsRealtime(float s) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.duration = s;
    return {std::move(w)};
}

detail::WaitAwaiter nextFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::NextFrame;
    return {std::move(w)};
}

detail::WaitAwaiter until(std::function<bool()> predicate) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

}  // namespace Wait
}  // namespace pw
