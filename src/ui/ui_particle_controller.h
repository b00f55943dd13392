#pragma once
// A developer tool: a draggable window over the game showing the state of the particle
// system on this object, with buttons to play, pause and stop it (and the systems below
// it while includeChildren is on).
#include <vector>

#include "platform/render/particle_system.h"
#include "platform/scene/registry.h"
#include "platform/ui/immediate_gui.h"

namespace pw {

class UIParticleController : public Component {
public:
    // The particle system on this object, looked up once at creation.
    Handle<ParticleSystem> particle;
    GuiRect windowRect{0, 0, 800, 300};
    bool includeChildren = true;

    void Awake() override { particle = GetComponent<ParticleSystem>(); }
    void OnEnable() override;
    void OnDisable() override { drawer_.reset(); }
    // One pass of the window.
    void OnGUI(ImmediateGui& gui);

    static void Declare(TypeBuilder<UIParticleController>& t) {
        t.field("windowRect", &UIParticleController::windowRect)
            .field("includeChildren", &UIParticleController::includeChildren);
    }

private:
    // The system, and those below it while includeChildren is on.
    std::vector<ParticleSystem*> Targets(ParticleSystem& system) const;
    Subscription drawer_;
};

}  // namespace pw
