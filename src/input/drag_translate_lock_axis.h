#pragma once
// DragTranslateLockAxis: the per-axis box of the drag-translate drivers.
#include "platform/math/mathf.h"
#include "platform/scene/registry.h"

namespace pw {

struct DragTranslateLockAxis {
    Vector3 minValues{-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity};
    Vector3 maxValues{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};

    // v with each component clamped to its axis' [min, max].
    Vector3 GetLockedVector3(Vector3 v) const {
        for (int c = 0; c < 3; ++c) v[c] = std::min(std::max(v[c], minValues[c]), maxValues[c]);
        return v;
    }

    static void Declare(RecordBuilder<DragTranslateLockAxis>& r) {
        r.field("minValues", &DragTranslateLockAxis::minValues)
            .field("maxValues", &DragTranslateLockAxis::maxValues);
    }
};

}  // namespace pw
