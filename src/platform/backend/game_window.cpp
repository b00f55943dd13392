/*
 * Connects the engine to an SDL window: Open makes the GL context and renderer, after which each
 * frame calls PumpEvents, Tick, Draw and Present. Events update the drawable size, which input
 * handling, drawing and screenshots share, and switch the hidden state that pauses the engine.
 * Open has to succeed before drawing, because Draw, Present and SaveScreenshot use the window and
 * renderer without checking them.
 */
#include "platform/backend/game_window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "platform/backend/png_io.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/screen.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/on_screen_keyboard.h"

namespace pw::backend {

GameWindow::GameWindow() = default;

GameWindow::~GameWindow() {
    // The order matters: GL objects, then their context, then the window the context was made for.
    if (context_) {
        renderer_.reset();  // its GL objects go while the context lives
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A failure part way leaves what was already created in the members, and the destructor releases
// it.
bool GameWindow::Open(const WindowConfig& config, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // Stops SDL from inventing mouse events for touches, so one finger does not arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config.width, config.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        if (error) *error = SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        if (error) *error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_SetSwapInterval(0);  // the frame loop paces itself
    renderer_ = std::make_unique<GlRenderer>();
    if (!renderer_->Init(error)) return false;
    // glGetString needs a current context; SDL_GL_CreateContext has just made this one current.
    description_ = std::string(reinterpret_cast<const char*>(glGetString(GL_RENDERER))) +
                   ", OpenGL " + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
                   ", video " + SDL_GetCurrentVideoDriver();
    UpdateSize();
    return true;
}

// Sizes are in drawable pixels, which exceed the window's own units on a high-DPI display. Without
// a usable size, Screen keeps its last resolution.
void GameWindow::UpdateSize() {
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    if (width_ < 1 || height_ < 1) SDL_GetWindowSize(window_, &width_, &height_);
    if (width_ >= 1 && height_ >= 1) Screen::SetResolution(width_, height_);
}

// Several SDL events can report the same change, so a repeat returns early and onHidden runs once
// per real change.
void GameWindow::SetHidden(Engine& engine, bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    engine.SetPaused(hidden);
    if (onHidden) onHidden(hidden);
}

bool GameWindow::PumpEvents(Engine& engine) {
    InputFeed& feed = Input::Get().feed();
    // Attached once, on the first pump, before any event is handled.
    if (!inputAttached_) {
        input_.Attach(feed);
        inputAttached_ = true;
    }
    SDL_Event e;
    bool open = true;
    // The queue is drained even after a quit event. Only the call that saw the closing event
    // returns false, so the caller must act on it.
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    SetHidden(engine, true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    SetHidden(engine, false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateSize();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    open = false;
                    break;
                default:
                    break;
            }
        }
        // Window events go through here too, and a resize earlier in the queue already counts for
        // the input after it.
        input_.Handle(e, feed, width_, height_);
    }
    return open;
}

void GameWindow::Tick(Engine& engine, float dt) {
    input_.Tick(dt, Input::Get().feed());
    ShowKeyboardLine();
}

// A phone shows the text being typed above its keyboard; the desktop has no such keyboard,
// so a small window shows it while the keys of the computer type into it.
void GameWindow::ShowKeyboardLine() {
    if (!OnScreenKeyboard::Get().active()) {
        keyboardLine_.reset();
        return;
    }
    // The drawer reads the keyboard's text each time it runs, so one registration lasts until the
    // keyboard closes.
    if (keyboardLine_.active()) return;
    keyboardLine_ = ImmediateGui::Get().AddDrawer([this](ImmediateGui& gui) {
        const OnScreenKeyboard& kb = OnScreenKeyboard::Get();
        // Measured from the top: in a 540 by 960 window the box is 500 wide and spans 850 to 920,
        // leaving 40 below.
        const GuiRect at{20, float(height_) - 110, float(width_) - 40, 70};
        gui.Window(at, "Keyboard (Enter: done, Esc: cancel)",
                   [&] { gui.Label(kb.text().empty() ? kb.placeholder() : kb.text() + "_"); });
    });
}

void GameWindow::Draw(Engine& engine) {
    renderer_->Draw(engine, width_, height_);
}

std::string GameWindow::videoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

void GameWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

// Reads the framebuffer, so call it after Draw and before Present; a swap leaves the back buffer
// undefined.
bool GameWindow::SaveScreenshot(const std::string& file, std::string* error) {
    RgbaImage image;
    image.width = width_;
    image.height = height_;
    image.pixels = renderer_->ReadPixels(width_, height_);
    return WritePng(file, image, error);
}

}  // namespace pw::backend
