/*
 * Keeps a shared list of the enabled selectables and, for each one, whether it is selected and by
 * which finger id. Selecting and deselecting raise their events only when the state really
 * changes. Being enabled adds an object to the list; being disabled removes it and clears its
 * selection without raising an event.
 */
#include "platform/input/selectable.h"

#include <algorithm>

#include "platform/input/finger.h"

namespace pw {
namespace {
// Enabled selectables in registration order; they leave in OnDisable (destroy included).
std::vector<Selectable*>& AllSelectables() {
    static std::vector<Selectable*> all;
    return all;
}
}  // namespace

PW_REGISTER_COMPONENT(Selectable)

const std::vector<Selectable*>& Selectable::Instances() {
    return AllSelectables();
}

int Selectable::SelectedCount() {
    return static_cast<int>(std::count_if(AllSelectables().begin(), AllSelectables().end(),
                                          [](Selectable* s) { return s->isSelected(); }));
}

bool Selectable::IsSelectedBy(const Finger* finger) const {
    return selected_ && finger && fingerId_ == finger->id;
}

void Selectable::Select() {
    fingerId_ = 0;
    if (selected_) return;
    selected_ = true;
    OnSelected.Invoke();
}

void Selectable::SelectBy(const Finger* finger) {
    fingerId_ = finger ? finger->id : 0;
    // Selecting again only hands the object to the new finger, without a second event.
    if (selected_) return;
    selected_ = true;
    OnSelected.Invoke();
}

void Selectable::Deselect() {
    if (!selected_) return;
    // State is cleared before the event, so handlers already see the object as deselected and a
    // nested Deselect returns at once.
    selected_ = false;
    fingerId_ = 0;
    OnDeselected.Invoke();
}

void Selectable::OnEnable() {
    AllSelectables().push_back(this);
}

void Selectable::OnDisable() {
    std::erase(AllSelectables(), this);
    // Quietly: the object is going away or switched off.
    selected_ = false;
    fingerId_ = 0;
}

}  // namespace pw
