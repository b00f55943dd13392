/*
 * Keeps one component alive across scenes to initialise the Facebook client and report activations
 * to it. Awake either claims gInstance or destroys itself when another component already holds it.
 * The holder then activates at once if the client is ready, or from the Init callback if not.
 * OnApplicationPause reports again on a return to the foreground.
 */
#include "analytics/facebook_analytics_controller.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/analytics_clients.h"

namespace pw {

PW_REGISTER_COMPONENT(FacebookAnalyticsController)

void FacebookAnalyticsController::Declare(TypeBuilder<FacebookAnalyticsController>& t) {}

namespace {
Handle<FacebookAnalyticsController> gInstance;
}  // namespace

FacebookAnalyticsController* FacebookAnalyticsController::instance() {
    if (FacebookAnalyticsController* cached = gInstance.get()) return cached;
    FacebookAnalyticsController* found =
        Engine::Current().FindObjectOfType<FacebookAnalyticsController>();
    if (!found)
        found =
            GameObject::Create("FacebookController")->AddComponent<FacebookAnalyticsController>();
    gInstance = found;
    return found;
}

void FacebookAnalyticsController::Awake() {
    FacebookAnalyticsController* existing = gInstance.get();
    if (existing && existing != this) {
        // One per run: a later scene's copy steps aside, so activations are reported once.
        Object::Destroy(this);
        return;
    }
    gInstance = this;
    GameObject::DontDestroyOnLoad(gameObject());
    FacebookClient& facebook = FacebookClient::Get();
    if (facebook.IsInitialized())
        facebook.ActivateApp();
    else
        facebook.Init([] { FacebookClient::Get().ActivateApp(); });
}

void FacebookAnalyticsController::OnApplicationPause(bool paused) {
    // destroyRequested() keeps a copy that Awake has just given up from reporting the same return
    // a second time.
    if (paused || destroyRequested()) return;
    FacebookClient& facebook = FacebookClient::Get();
    // Before Init has finished nothing is sent from here, since its callback makes the activation
    // call itself.
    if (facebook.IsInitialized()) facebook.ActivateApp();
}

}  // namespace pw
