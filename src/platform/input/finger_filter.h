#pragma once
// A finger filter: which fingers drive a component (the `Use` field of every touch driver).
//
// Scene data: "filter" ("AllFingers" or "ManuallyAddedFingers"), "ignoreStartedOverGui"
// (true), "ignoreIsOverGui" (false), "requiredFingerCount" (0: any number; else exactly that
// many or none), "requiredSelectable" (a Selectable reference: no fingers while it is not
// selected).
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/input/finger.h"
#include "platform/input/selectable.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace pw {

class GameObject;

enum class FingerFilterMode { AllFingers, ManuallyAddedFingers };
template <>
struct EnumNames<FingerFilterMode> {
    static constexpr std::pair<std::string_view, FingerFilterMode> values[] = {
        {"AllFingers", FingerFilterMode::AllFingers},
        {"ManuallyAddedFingers", FingerFilterMode::ManuallyAddedFingers}};
};

struct FingerFilter {
    FingerFilterMode filter = FingerFilterMode::AllFingers;
    bool ignoreStartedOverGui = true;
    bool ignoreIsOverGui = false;
    int requiredFingerCount = 0;
    Handle<Selectable> requiredSelectable;

    static void Declare(RecordBuilder<FingerFilter>& r) {
        r.field("filter", &FingerFilter::filter)
            .field("ignoreStartedOverGui", &FingerFilter::ignoreStartedOverGui)
            .field("ignoreIsOverGui", &FingerFilter::ignoreIsOverGui)
            .field("requiredFingerCount", &FingerFilter::requiredFingerCount)
            .field("requiredSelectable", &FingerFilter::requiredSelectable);
    }

    // Hand-added fingers (used with ManuallyAddedFingers); lifted ones drop out by themselves
    // after their last frame.
    void AddFinger(const Finger* finger);
    void RemoveFinger(const Finger* finger);
    void RemoveAllFingers();
    // When no selectable is named, take the one on the object (or its ancestors).
    void UpdateRequiredSelectable(GameObject* owner);
    // This frame's fingers that pass, in the order they went down.
    std::vector<Finger*> UpdateAndGetFingers(bool ignoreUpFingers = false);

private:
    std::vector<uint64_t> added_;
};

}  // namespace pw
