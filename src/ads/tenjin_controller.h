#pragma once
// Install attribution, switched on and off with the player's consent. Nothing else of the
// game talks to the attribution service.
#include "core/game_links.h"
#include "core/singleton.h"
#include "platform/scene/registry.h"

namespace pw {

class TenjinController : public Singleton<TenjinController>, public IAttributionLifecycle {
public:
    void Awake() override;
    // Opt in, then connect.
    void Initialize() override;
    // Opt out, then connect (which then sends nothing).
    void Deinitialize() override;

    static void Declare(TypeBuilder<TenjinController>& t);

private:
    void BindKey();
};

}  // namespace pw
