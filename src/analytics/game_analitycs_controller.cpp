/*
 * Initialises the GameAnalytics client from Start, passing no settings and keeping no state of its
 * own.
 */
#include "analytics/game_analitycs_controller.h"

#include "platform/sdk/analytics_clients.h"

namespace pw {

PW_REGISTER_COMPONENT(GameAnalitycsController)

void GameAnalitycsController::Declare(TypeBuilder<GameAnalitycsController>& t) {}

void GameAnalitycsController::Start() {
    GameAnalyticsClient::Get().Initialize();
}

}  // namespace pw
