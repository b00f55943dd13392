/*
 * Works out which fingers of this frame may drive a component. Hand-added fingers are held as ids
 * and looked up again on each call, so no pointer outlives its finger.
 */
#include "platform/input/finger_filter.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"

namespace pw {

void FingerFilter::AddFinger(const Finger* finger) {
    if (finger && std::find(added_.begin(), added_.end(), finger->id) == added_.end())
        added_.push_back(finger->id);
}

void FingerFilter::RemoveFinger(const Finger* finger) {
    if (finger) std::erase(added_, finger->id);
}

void FingerFilter::RemoveAllFingers() {
    added_.clear();
}

void FingerFilter::UpdateRequiredSelectable(GameObject* owner) {
    if (!requiredSelectable.empty() || !owner) return;
    if (auto* s = owner->GetComponent<Selectable>()) requiredSelectable = s;
}

std::vector<Finger*> FingerFilter::UpdateAndGetFingers(bool ignoreUpFingers) {
    Input& input = Input::Get();
    std::vector<Finger*> source;
    if (filter == FingerFilterMode::ManuallyAddedFingers) {
        // Goes first, so the lookups below cannot give nullptr.
        std::erase_if(added_, [&](uint64_t id) { return input.FindFinger(id) == nullptr; });
        std::vector<uint64_t> ids = added_;
        // Ids grow with each finger that goes down, so sorting restores that order however they
        // were added.
        std::sort(ids.begin(), ids.end());
        for (uint64_t id : ids) source.push_back(input.FindFinger(id));
    } else {
        source = input.fingers();
    }
    std::vector<Finger*> out;
    for (Finger* f : source) {
        if (ignoreUpFingers && f->up) continue;
        if (ignoreStartedOverGui && f->startedOverGui) continue;
        if (ignoreIsOverGui && f->isOverGui) continue;
        out.push_back(f);
    }
    if (!requiredSelectable.empty()) {
        // A reference that is set but resolves to nothing counts as not selected.
        Selectable* s = requiredSelectable.get();
        if (!s || !s->isSelected()) out.clear();
    }
    // Counts only fingers that passed: with 2 required, three passing fingers give none, not the
    // first two.
    if (requiredFingerCount > 0 && static_cast<int>(out.size()) != requiredFingerCount) out.clear();
    return out;
}

}  // namespace pw
