/*
 * Turns SDL events into calls on an InputFeed. Handle takes one event at a time and remembers
 * which button, twist or touch is held, so that a move or release reaches the finger slot its
 * press opened. Tick applies the held arrow keys over time, and shares the tilt angles with
 * Handle, which can level them. Developer windows get first claim on mouse presses, and an active
 * on-screen keyboard on key presses.
 */
#include "platform/backend/sdl_input.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/ui/immediate_gui.h"
#include "platform/ui/on_screen_keyboard.h"

namespace pw::backend {

// The identity attitude matches the zero tiltX_ and tiltZ_ of a new object.
void SdlInput::Attach(InputFeed& feed) {
    feed.SetGyroscopeSupported(true);
    feed.SetAttitude(Quaternion::identity());
}

// With touches in slots 0 and 1, lifting the first frees 0 for the next touch, while the other
// keeps 1.
int SdlInput::FreeSlot() const {
    for (int slot = 0;; ++slot) {
        bool used = (slot == 0 && mouseDown_) || (slot == 1 && mouseDown_ && twist_);
        for (auto& [id, s] : touches_) used = used || s == slot;
        if (!used) return slot;
    }
}

void SdlInput::Handle(const SDL_Event& e, InputFeed& feed, int width, int height) {
    // SDL counts y down from the top: at height 600, y = 100 becomes 500.
    auto screen = [&](int x, int y) { return Vector2{float(x), float(height - y)}; };
    // Needs centre_ to be set first. Around (400, 300), the point (500, 350) maps to (300, 250).
    auto mirrored = [&](Vector2 p) { return Vector2{2 * centre_.x - p.x, 2 * centre_.y - p.y}; };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report touches as mouse events under SDL_TOUCH_MOUSEID; taking those as
            // well would count one touch twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // A press on a developer window belongs to it, not to the game.
            if (ImmediateGui::Get().Covers({float(e.button.x), float(e.button.y)})) {
                guiPress_ = Vector2{float(e.button.x), float(e.button.y)};
                break;
            }
            mouseDown_ = true;
            // Sampled only at the press, so letting go of the key midway keeps finger 1 down until
            // the button is released.
            twist_ = (SDL_GetModState() & (KMOD_CTRL | KMOD_ALT)) != 0;
            feed.FingerDown(0, screen(e.button.x, e.button.y));
            if (twist_) {
                centre_ = {width / 2.0f, height / 2.0f};
                feed.FingerDown(1, mirrored(screen(e.button.x, e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (!mouseDown_) {
                feed.PointerMove(screen(e.motion.x, e.motion.y));
                break;
            }
            feed.FingerMove(0, screen(e.motion.x, e.motion.y));
            if (twist_) feed.FingerMove(1, mirrored(screen(e.motion.x, e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // A press that began on a developer window ends there too, wherever the pointer is
            // now: the same pixel makes a click, any other a drag.
            if (guiPress_) {
                const Vector2 at{float(e.button.x), float(e.button.y)};
                if (at == *guiPress_)
                    ImmediateGui::Get().Click(at);
                else
                    ImmediateGui::Get().Drag(*guiPress_, at);
                guiPress_.reset();
                break;
            }
            if (!mouseDown_) break;
            feed.FingerUp(0);
            if (twist_) feed.FingerUp(1);
            mouseDown_ = twist_ = false;
            break;
        case SDL_FINGERDOWN: {
            const int slot = FreeSlot();
            touches_[e.tfinger.fingerId] = slot;
            // SDL gives touch positions as fractions of the window with y downwards, so they are
            // flipped and scaled to pixels here.
            feed.FingerDown(slot, {e.tfinger.x * width, (1 - e.tfinger.y) * height});
            break;
        }
        case SDL_FINGERMOTION:
            // A finger whose press was not recorded has no slot, so its motion is ignored.
            if (auto it = touches_.find(e.tfinger.fingerId); it != touches_.end())
                feed.FingerMove(it->second, {e.tfinger.x * width, (1 - e.tfinger.y) * height});
            break;
        case SDL_FINGERUP:
            if (auto it = touches_.find(e.tfinger.fingerId); it != touches_.end()) {
                feed.FingerUp(it->second);
                touches_.erase(it);
            }
            break;
        case SDL_TEXTINPUT:
            // Typed text goes to the on-screen keyboard while one is up, as on a phone.
            if (Engine::Exists() && OnScreenKeyboard::Get().active())
                OnScreenKeyboard::Get().Type(e.text.text);
            break;
        case SDL_KEYDOWN:
            // This comes before the repeat check, so a held Backspace goes on deleting, while the
            // game below gets no repeats.
            if (Engine::Exists() && OnScreenKeyboard::Get().active()) {
                OnScreenKeyboard& kb = OnScreenKeyboard::Get();
                const SDL_Keycode key = e.key.keysym.sym;
                if (key == SDLK_BACKSPACE) kb.Backspace();
                if (key == SDLK_RETURN || key == SDLK_KP_ENTER) kb.Submit();
                if (key == SDLK_ESCAPE) kb.Cancel();
                // The keys belong to the text, not to the game.
                break;
            }
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) feed.BackKey();
            if (e.key.keysym.sym == SDLK_SPACE) {
                // The angles are cleared along with the attitude; otherwise the next arrow key
                // would jump back to the old tilt.
                tiltX_ = tiltZ_ = 0;
                feed.SetAttitude(Quaternion::identity());
            }
            break;
        default:
            break;
    }
}

void SdlInput::Tick(float dt, InputFeed& feed) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const float dx = float(keys[SDL_SCANCODE_DOWN] - keys[SDL_SCANCODE_UP]);
    const float dz = float(keys[SDL_SCANCODE_LEFT] - keys[SDL_SCANCODE_RIGHT]);
    // Opposite arrows cancel out. With nothing to add, the last attitude stays, so the tilt holds
    // after a key is released.
    if (dx == 0 && dz == 0) return;
    // At 60 degrees per second, a step of 0.5 s adds 30 degrees, and the clamp stops at 60 either
    // way.
    tiltX_ = std::clamp(tiltX_ + dx * kTiltSpeed * dt, -kMaxTilt, kMaxTilt);
    tiltZ_ = std::clamp(tiltZ_ + dz * kTiltSpeed * dt, -kMaxTilt, kMaxTilt);
    feed.SetAttitude(Quaternion::Euler(tiltX_, 0, tiltZ_));
}

}  // namespace pw::backend
