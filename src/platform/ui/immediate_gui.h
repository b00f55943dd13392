#pragma once
// Immediate-mode developer windows: code lays each window out anew in every pass (once a
// frame, after LateUpdate) by calling Window, Button, Toggle and Label; the frontend draws
// what the last pass laid out. A click or a drag of a window's title bar is answered in the
// next pass. Coordinates are pixels from the screen's top-left corner, as such windows are
// placed.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/notification.h"
#include "platform/math/math.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

namespace pw {

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    bool operator==(const GuiRect&) const = default;
    static void Declare(RecordBuilder<GuiRect>& r) {
        r.field("x", &GuiRect::x)
            .field("y", &GuiRect::y)
            .field("width", &GuiRect::width)
            .field("height", &GuiRect::height);
    }
};

class ImmediateGui final : public EngineService {
public:
    static constexpr float kTitleHeight = 24;
    static constexpr float kRowHeight = 24;
    static constexpr float kSpacing = 4;

    struct Element {
        enum class Kind { Window, Button, Toggle, Label } kind;
        std::string text;
        bool on = false;  // toggles
        GuiRect rect;
    };

    explicit ImmediateGui(Engine& engine);
    static ImmediateGui& Get() { return Engine::Current().Service<ImmediateGui>(); }

    // Runs `draw` in every pass for as long as the token lives.
    Subscription AddDrawer(std::function<void(ImmediateGui&)> draw);

    // Within a drawer. A window at `rect` whose contents are laid out top to bottom (shown
    // taller when they need it); answers its rectangle, moved when its title bar was dragged.
    GuiRect Window(const GuiRect& rect, const std::string& title,
                   const std::function<void()>& contents);
    // True in the pass that answers a click on it.
    bool Button(const std::string& label);
    // Answers the value, flipped in the pass that answers a click on it.
    bool Toggle(bool value, const std::string& label);
    void Label(const std::string& text);

    // What the last pass laid out, in order.
    const std::vector<Element>& elements() const { return shown_; }
    // The element of the last pass with this text, or nullptr.
    const Element* Find(const std::string& text) const;

    // Whether the point lies on a window of the last pass (a pointer there is the window's).
    bool Covers(Vector2 point) const;
    // Pointer input for the next pass.
    void Click(Vector2 point) { click_ = point; }
    void Drag(Vector2 from, Vector2 to) { drag_ = {from, to}; }
    // Clicks the middle of the last pass's element with this text; false when there is none.
    bool ClickElement(const std::string& text);

private:
    void Pass();
    GuiRect NextRow();
    bool Clicked(const GuiRect& r) const { return click_ && r.Contains(*click_); }

    CallbackList<ImmediateGui&> drawers_;
    std::vector<Element> shown_, laying_;
    std::optional<Vector2> click_;
    std::optional<std::pair<Vector2, Vector2>> drag_;
    std::optional<GuiRect> window_;  // the window being laid out
    float cursorY_ = 0;
};

}  // namespace pw
