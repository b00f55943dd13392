#pragma once
// The desktop frontend: an SDL window with an OpenGL 3.3 core context that shows the
// engine, feeds its touch input, pauses it while hidden and writes screenshots. Also runs
// with SDL's offscreen video driver (no display).
#include <memory>
#include <string>

#include "platform/backend/gl_renderer.h"
#include "platform/backend/sdl_input.h"
#include "platform/events/notification.h"
#include "platform/scene/engine.h"

struct SDL_Window;

namespace pw::backend {

struct WindowConfig {
    int width = 540;  // a portrait phone by default
    int height = 960;
    std::string title = "Puzzlewright";
};

class GameWindow {
public:
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window and its renderer and sets the screen size; false (with `error`)
    // when there is no display or no GL 3.3 core.
    bool Open(const WindowConfig& config, std::string* error);
    // Handles every pending event: input to the engine, resizes, minimising (pauses the
    // engine) and closing. Returns false once the window was closed.
    bool PumpEvents(Engine& engine);
    // Held keys (the simulated gyroscope) for a frame of dt seconds.
    void Tick(Engine& engine, float dt);
    // Draws the engine into the back buffer.
    void Draw(Engine& engine);
    void Present();
    // Writes what Draw drew as a PNG.
    bool SaveScreenshot(const std::string& file, std::string* error);

    // The window is minimised or hidden: the engine is paused.
    bool hidden() const { return hidden_; }
    int width() const { return width_; }
    int height() const { return height_; }
    GlRenderer& renderer() { return *renderer_; }
    // SDL's video driver ("x11", "wayland", "offscreen", ...).
    std::string videoDriver() const;
    // The GL renderer, version and video driver, for the log.
    const std::string& description() const { return description_; }
    // Called with true when the window hides and false when it is back.
    std::function<void(bool)> onHidden;

private:
    void UpdateSize();
    void SetHidden(Engine& engine, bool hidden);
    void ShowKeyboardLine();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    SdlInput input_;
    bool inputAttached_ = false;
    bool hidden_ = false;
    int width_ = 0, height_ = 0;
    std::string description_;
    // The on-screen keyboard's text while it is up.
    Subscription keyboardLine_;
};

}  // namespace pw::backend
