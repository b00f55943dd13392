/*
 * Registers an immediate-mode drawer while enabled and rebuilds the whole window on each pass.
 * Buttons act in the same pass that draws them, on the systems Targets returns, while the readouts
 * describe just the one system on this object. Dropping the subscription in OnDisable ends the
 * drawing.
 */
#include "ui/ui_particle_controller.h"

#include <sstream>

#include "platform/scene/game_object.h"

namespace pw {

PW_REGISTER_COMPONENT(UIParticleController)

namespace {
std::string Number(float v) {
    std::ostringstream out;
    // Stream output drops trailing zeros and keeps six significant digits by default, so 1.5 reads
    // 1.5 where std::to_string would give 1.500000.
    out << v;
    return out.str();
}
}  // namespace

void UIParticleController::OnEnable() {
    drawer_ = ImmediateGui::Get().AddDrawer([this](ImmediateGui& gui) { OnGUI(gui); });
}

std::vector<ParticleSystem*> UIParticleController::Targets(ParticleSystem& system) const {
    if (!includeChildren) return {&system};
    return system.gameObject()->GetComponentsInChildren<ParticleSystem>();
}

void UIParticleController::OnGUI(ImmediateGui& gui) {
    ParticleSystem* system = particle.get();
    const std::string title = system ? system->gameObject()->name : gameObject()->name;
    // The returned rectangle is kept for the next pass; without this a dragged window would jump
    // back.
    windowRect = gui.Window(windowRect, title, [&] {
        if (!system) {
            gui.Label("No Particle System found");
            return;
        }
        // Read-only: what the player would see of the system's state.
        gui.Toggle(system->isPlaying(), "Playing");
        gui.Toggle(system->isEmitting(), "Emitting");
        gui.Toggle(system->isPaused(), "Paused");
        if (gui.Button("Play"))
            for (ParticleSystem* p : Targets(*system)) p->Play();
        if (gui.Button("Pause"))
            for (ParticleSystem* p : Targets(*system)) p->Pause();
        if (gui.Button("Stop Emitting"))
            for (ParticleSystem* p : Targets(*system)) p->Stop(false);
        if (gui.Button("Stop & Clear"))
            for (ParticleSystem* p : Targets(*system)) p->Stop(true);
        includeChildren = gui.Toggle(includeChildren, "Include Children");
        gui.Label("Time(" + Number(system->time()) + ")");
        gui.Label("Particle Count(" + std::to_string(system->particleCount()) + ")");
    });
}

}  // namespace pw
