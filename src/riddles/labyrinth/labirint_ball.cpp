/*
 * Turns the ball's trigger contacts into a scene event, whichever collider it enters.
 */
#include "riddles/labyrinth/labirint_ball.h"

#include "platform/log/log.h"

namespace pw {

void LabirintBall::OnTriggerEnter(Collider* other) {
    Log::Info("trigger");
    OnMetaTrigger.Invoke();
}

PW_REGISTER_COMPONENT(LabirintBall)

}  // namespace pw
