#pragma once
// Selectable: an object a finger can select by going down on its collider.
//
// When a finger goes down (and did not start over the UI), the input casts a ray from the
// main camera through it (every layer but "Ignore Raycast", triggers included) and, when it
// hits nothing in 3D, looks for a 2D collider under the point where that ray crosses z = 0.
// The Selectable on the hit object or its nearest ancestor is selected by that finger; it
// is deselected when that finger lifts (after the finger's last frame notifications).
#include <cstdint>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene_event.h"

namespace pw {

struct Finger;

class Selectable : public Component {
public:
    // Deselect when the selecting finger lifts.
    bool deselectOnUp = true;
    SceneEvent<> OnSelected;
    SceneEvent<> OnDeselected;

    static void Declare(TypeBuilder<Selectable>& t) {
        t.field("deselectOnUp", &Selectable::deselectOnUp)
            .event("OnSelected", &Selectable::OnSelected)
            .event("OnDeselected", &Selectable::OnDeselected)
            .op("Select", &Selectable::Select)
            .op("Deselect", &Selectable::Deselect);
    }

    bool isSelected() const { return selected_; }
    // The finger that selected it (0 when selected from code or not at all).
    uint64_t selectingFingerId() const { return fingerId_; }
    bool IsSelectedBy(const Finger* finger) const;

    void Select();
    void SelectBy(const Finger* finger);
    void Deselect();

    // Every enabled Selectable, in the order they were registered (enabled).
    static const std::vector<Selectable*>& Instances();
    static int SelectedCount();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool selected_ = false;
    uint64_t fingerId_ = 0;
};

}  // namespace pw
