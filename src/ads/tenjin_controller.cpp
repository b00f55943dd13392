/*
 * Connects the attribution client under the player's current choice and offers itself to the game
 * through GameLinks. Both entry points set the API key first, then the choice, then connect, so
 * neither relies on the other having run.
 */
#include "ads/tenjin_controller.h"

#include "ads/service_settings.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/attribution.h"

namespace pw {
namespace {

// Runs during static initialisation. Only the lookup is stored, so the instance is found at each
// call and not at start-up.
[[maybe_unused]] const bool linked = [] {
    GameLinks::attribution = []() -> IAttributionLifecycle* {
        return TenjinController::instance();
    };
    return true;
}();

}  // namespace

PW_REGISTER_COMPONENT(TenjinController)

void TenjinController::Declare(TypeBuilder<TenjinController>& t) {
    t.op("Initialize", &TenjinController::Initialize)
        .op("Deinitialize", &TenjinController::Deinitialize);
}

void TenjinController::Awake() {
    GameObject::DontDestroyOnLoad(gameObject());
}

void TenjinController::BindKey() {
    // The key comes from the build's settings; it is never logged.
    AttributionService::Get().client().SetApiKey(ServiceSettings::Get().attributionApiKey);
}

void TenjinController::Initialize() {
    BindKey();
    AttributionClient& c = AttributionService::Get().client();
    c.OptIn();
    c.Connect();
}

void TenjinController::Deinitialize() {
    BindKey();
    AttributionClient& c = AttributionService::Get().client();
    c.OptOut();
    c.Connect();
}

}  // namespace pw
