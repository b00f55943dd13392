/*
 * Runs the drawers once in each Late phase and collects what they lay out. Elements gather in
 * laying_ while shown_ still holds the previous pass, which Find, Covers and ClickElement read;
 * the two are swapped at the end. Click and Drag only store a point or a pair, and the next pass
 * tests it against each rectangle as it is laid out.
 */
#include "platform/ui/immediate_gui.h"

#include <algorithm>

namespace pw {

ImmediateGui::ImmediateGui(Engine& engine) {
    engine.AddFrameHook(FramePhase::Late, hook_order::kImmediateGui, [this] { Pass(); });
}

Subscription ImmediateGui::AddDrawer(std::function<void(ImmediateGui&)> draw) {
    return drawers_.Subscribe(std::move(draw));
}

void ImmediateGui::Pass() {
    laying_.clear();
    drawers_.Raise(*this);
    shown_.swap(laying_);
    // Input lives for one pass: cleared any earlier, no drawer would see it; kept, a toggle would
    // flip again every frame.
    click_.reset();
    drag_.reset();
}

GuiRect ImmediateGui::Window(const GuiRect& rect, const std::string& title,
                             const std::function<void()>& contents) {
    GuiRect r = rect;
    const GuiRect titleBar{r.x, r.y, r.width, kTitleHeight};
    if (drag_ && titleBar.Contains(drag_->first)) {
        r.x += drag_->second.x - drag_->first.x;
        r.y += drag_->second.y - drag_->first.y;
    }
    // Kept as an index because the contents append to laying_, which may reallocate and invalidate
    // a reference.
    const size_t shown = laying_.size();
    laying_.push_back({Element::Kind::Window, title, false, r});
    window_ = r;
    cursorY_ = r.y + kTitleHeight;
    if (contents) contents();
    window_.reset();
    // Shown tall enough for its contents, as laid-out windows grow.
    GuiRect& drawn = laying_[shown].rect;
    // With y = 10 and two rows the cursor goes 34, 62, 90, so the height is at least 90 + 4 - 10 =
    // 84. Only the drawn element grows; the returned rectangle keeps the caller's height.
    drawn.height = std::max(drawn.height, cursorY_ + kSpacing - drawn.y);
    return r;
}

GuiRect ImmediateGui::NextRow() {
    const GuiRect w = window_.value_or(GuiRect{0, 0, 200, 0});
    const GuiRect row{w.x + kSpacing, cursorY_ + kSpacing, w.width - 2 * kSpacing, kRowHeight};
    cursorY_ = row.y + row.height;
    return row;
}

bool ImmediateGui::Button(const std::string& label) {
    const GuiRect r = NextRow();
    laying_.push_back({Element::Kind::Button, label, false, r});
    return Clicked(r);
}

bool ImmediateGui::Toggle(bool value, const std::string& label) {
    const GuiRect r = NextRow();
    // The flipped value is both recorded and returned, so the new state shows in this pass; the
    // caller must store it for the next.
    const bool shown = Clicked(r) ? !value : value;
    laying_.push_back({Element::Kind::Toggle, label, shown, r});
    return shown;
}

void ImmediateGui::Label(const std::string& text) {
    laying_.push_back({Element::Kind::Label, text, false, NextRow()});
}

const ImmediateGui::Element* ImmediateGui::Find(const std::string& text) const {
    for (const Element& e : shown_)
        if (e.text == text) return &e;
    return nullptr;
}

bool ImmediateGui::Covers(Vector2 point) const {
    for (const Element& e : shown_)
        if (e.kind == Element::Kind::Window && e.rect.Contains(point)) return true;
    return false;
}

bool ImmediateGui::ClickElement(const std::string& text) {
    const Element* e = Find(text);
    if (!e) return false;
    Click({e->rect.x + e->rect.width / 2, e->rect.y + e->rect.height / 2});
    return true;
}

}  // namespace pw
