#pragma once
// The cursor over a row of character fields, shared by the keypad and the game's keyboard.
#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace pw::character_fields {

// Moves the blinking cursor from field `active` to field v (past the last field: none
// blinks).
template <class F>
void MoveCursor(const std::vector<Handle<F>>& fields, int& active, int v) {
    const int count = static_cast<int>(fields.size());
    auto valid = [count](int i) { return i >= 0 && i < count; };
    if (v != active && valid(active))
        if (F* f = fields[active].get()) f->SetFieldState(false);
    active = v;
    if (valid(v))
        if (F* f = fields[v].get()) f->SetFieldState(true);
}

// Puts `character` into the cursor's field and moves the cursor on; true once every field is
// filled (the code is complete).
template <class F>
bool Enter(const std::vector<Handle<F>>& fields, int& active, const std::string& character) {
    const int count = static_cast<int>(fields.size());
    if (active >= 0 && active < count) {
        if (F* f = fields[active].get()) f->SetText(character);
        MoveCursor(fields, active, active + 1);
    }
    return count > 0 && active >= count;
}

// Empties the last filled field and puts the cursor on it.
template <class F>
void RemoveLast(const std::vector<Handle<F>>& fields, int& active) {
    const int count = static_cast<int>(fields.size());
    if (active <= 0 || count == 0) return;
    const int to = active > count ? count - 1 : active - 1;
    MoveCursor(fields, active, to);
    if (F* f = fields[to].get()) f->SetToStartCharacter();
}

template <class F>
std::string Text(const std::vector<Handle<F>>& fields) {
    std::string text;
    for (const auto& h : fields)
        if (const F* f = h.get()) text += f->GetText();
    return text;
}

}  // namespace pw::character_fields
