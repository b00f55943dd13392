/*
 * Opens the window, connects the banner and sound to it, then repeats one frame sequence until
 * something ends the run. Within a frame, events are pumped first, then the engine ticks, the
 * caller's `step` advances the game with the same time step, and the result is drawn and
 * presented. A screenshot run takes the same path with a fixed time step, no sound and no pacing,
 * and leaves from inside the loop once its last frame is saved. One error string serves the
 * window, the audio device and the screenshot in turn, so each message is used before the next
 * stage can overwrite it.
 */
#include "window_run.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "platform/audio/sound_library.h"
#include "platform/backend/frame_pacer.h"
#include "platform/backend/game_window.h"
#include "platform/backend/sdl_mixer_audio.h"
#include "platform/backend/stderr_capture.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/render/screen.h"
#include "platform/sdk/ad_network.h"

namespace pw {
namespace {

// A variable that is set but empty counts as unset, so `DISPLAY=` is treated as having no display.
bool IsSet(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

}  // namespace

int RunWindow(const Options& o, Engine& engine, const std::function<void(float)>& step) {
    backend::GameWindow window;
    std::string error;
    const bool shot = !o.screenshot.empty();
    const bool asked = IsSet("SDL_VIDEODRIVER");
    bool opened = false;
    // An explicit SDL_VIDEODRIVER skips this check, because a driver such as offscreen needs no
    // display server.
    if (!asked && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        // Not worth asking SDL, whose libraries would complain before we could.
        error = "no X11 or Wayland display ($DISPLAY and $WAYLAND_DISPLAY are unset)";
    } else {
        const std::string said = backend::CaptureStderr([&] { opened = window.Open({}, &error); });
        // SDL falls back to drawing off screen when the display cannot be reached; a player
        // would see nothing, so only screenshot runs or an explicit SDL_VIDEODRIVER go on.
        if (opened && !shot && !asked &&
            (window.videoDriver() == "offscreen" || window.videoDriver() == "dummy")) {
            opened = false;
            error = "the display named by " + std::string(IsSet("DISPLAY") ? "$DISPLAY" : "") +
                    (IsSet("DISPLAY") && IsSet("WAYLAND_DISPLAY") ? " and " : "") +
                    (IsSet("WAYLAND_DISPLAY") ? "$WAYLAND_DISPLAY" : "") + " cannot be reached";
        }
        // This has to follow the check above, which may clear `opened`: what SDL printed is passed
        // on only when the window is kept, and otherwise the message below stands alone.
        if (opened) backend::ReportCaughtStderr(said, "video");
    }
    if (!opened) {
        std::cerr << "puzzlewright: no display available for the window (" << error << ").\n"
                  << "Run without a window:   puzzlewright --headless [--frames N]\n"
                  << "or draw off screen:     SDL_VIDEODRIVER=offscreen puzzlewright "
                     "--screenshot shot.png --frames 60\n";
        return 1;
    }
    Log::Info("Window: " + window.description());
    // The banner the ad network shows: a standard 50 dp strip along the bottom edge.
    window.renderer().SetBannerSource([]() -> std::optional<backend::BannerArea> {
        auto* network = Engine::Current().FindService<SimulatedAdNetwork>();
        if (!network || !network->bannerVisible()) return std::nullopt;
        // A dp is one pixel at 160 dpi, so the strip is 50 pixels high there and 100 at 320 dpi.
        const float height = std::round(50.0f * Screen::dpi() / 160.0f);
        return backend::BannerArea{{0, 0, static_cast<float>(Screen::width()), height}, "Ad"};
    });
    // A screenshot run is repeatable: fixed frames and no audio device.
    if (!shot) {
        auto audio = std::make_shared<backend::SdlMixerAudio>();
        bool audible = false;
        const std::string said = backend::CaptureStderr([&] { audible = audio->Open(&error); });
        // Without a device the warning below says it all.
        if (audible) backend::ReportCaughtStderr(said, "audio");
        if (audible) {
            SoundLibrary::Get().SetBackend(audio);
            // The callback captures the shared pointer by value, so the audio object outlives this
            // block for as long as the callback is kept.
            window.onHidden = [audio](bool hidden) { audio->SetDevicePaused(hidden); };
        } else {
            Log::Warning("No audio device: playing silently (" + error + ")");
        }
    }
    // Zero means no limit, which is the default for a window run; a screenshot run defaults to a
    // single frame.
    const int frames = o.frames.value_or(shot ? 1 : 0);
    Log::Info(std::string(shot ? "Screenshot run" : "Window run") +
              (frames ? ": " + std::to_string(frames) + " frames" : std::string()));

    backend::FramePacer pacer;
    // The header has no increment because a pass with the window hidden must not use up one of the
    // requested frames.
    for (int frame = 0; !frames || frame < frames;) {
        if (!window.PumpEvents(engine)) break;
        if (window.hidden()) {
            // Paused: nothing advances until the window is back.
            backend::FramePacer::WaitForEvent(100);
            pacer.Restart();
            continue;
        }
        const float measured = pacer.BeginFrame();
        // With the fixed step, 60 screenshot frames cover one second of game time however long
        // they take to draw.
        const float dt = shot ? 1.0f / 60.0f : measured;
        window.Tick(engine, dt);
        step(dt);
        ++frame;
        window.Draw(engine);
        // `frame` was already incremented, so it equals `frames` on the last requested frame,
        // after that frame is drawn and before it is presented.
        if (shot && frame == frames) {
            if (!window.SaveScreenshot(o.screenshot, &error)) {
                std::cerr << "puzzlewright: cannot write the screenshot '" << o.screenshot
                          << "': " << error << "\n";
                return 1;
            }
            Log::Info("Screenshot written to " + o.screenshot);
            return 0;
        }
        window.Present();
        if (engine.quitRequested() || Device::quitRequested()) break;
        if (!shot) pacer.EndFrame(Device::targetFrameRate());
    }
    return 0;
}

}  // namespace pw
