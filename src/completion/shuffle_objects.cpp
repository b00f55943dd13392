/*
 * Puts objects into random start positions or rotations, in three variants driven by their
 * shuffleData. The two position variants overwrite the flagged local axes, so shuffling again does
 * not build on the last result. The rotation variant turns each object from its current rotation,
 * so repeated calls add up.
 */
#include "completion/shuffle_objects.h"

#include <algorithm>

#include "completion/shuffle_rules.h"
#include "platform/device/random.h"
#include "platform/scene/transform.h"

namespace pw {

namespace {
// Takes the flagged components from `from` and keeps the rest. With v (1, 2, 3), axes (0, 1, 0)
// and from (9, 9, 9) the result is (1, 9, 3).
Vector3 SetFlagged(Vector3 v, Vector3Int axes, Vector3 from) {
    if (axes.x != 0) v.x = from.x;
    if (axes.y != 0) v.y = from.y;
    if (axes.z != 0) v.z = from.z;
    return v;
}
}  // namespace

void ShuffleObjects::Declare(TypeBuilder<ShuffleObjects>& t) {
    t.event("onCreation", &ShuffleObjects::onCreation).op("Shuffle", &ShuffleObjects::Shuffle);
}

void ShuffleObjectsPosition::Declare(TypeBuilder<ShuffleObjectsPosition>& t) {
    t.base<ShuffleObjects>().field("shuffleData", &ShuffleObjectsPosition::shuffleData);
}

void ShuffleObjectsPosition::Shuffle() {
    for (const auto& e : shuffleData.elements) {
        Transform* t = e.objectToShuffle.get();
        const std::vector<float> range =
            GenerateListWithNumbersInRange(e.minValue, e.maxValue, e.movementStep);
        if (!t || range.empty()) continue;
        // The draw relies on Random::Range leaving out its upper bound; the list size itself would
        // be one past the end.
        const float v =
            range[static_cast<size_t>(Random::Range(0, static_cast<int>(range.size())))];
        // One value serves all flagged axes, so with x and y both flagged the object gets equal x
        // and y.
        t->SetLocalPosition(SetFlagged(t->localPosition(), shuffleData.positionAxis, {v, v, v}));
    }
}

void ShuffleObjectsPositionListed::Declare(TypeBuilder<ShuffleObjectsPositionListed>& t) {
    t.base<ShuffleObjects>().field("shuffleData", &ShuffleObjectsPositionListed::shuffleData);
}

void ShuffleObjectsPositionListed::Shuffle() {
    for (const auto& e : shuffleData.elements) {
        Transform* t = e.objectToShuffle.get();
        // No positions to choose from: the object stays as it is.
        if (!t || e.possiblePositions.empty()) continue;
        // A whole entry is drawn, so the flagged axes come from the same listed position and are
        // not mixed between entries.
        const Vector3 p = e.possiblePositions[static_cast<size_t>(
            Random::Range(0, static_cast<int>(e.possiblePositions.size())))];
        t->SetLocalPosition(SetFlagged(t->localPosition(), shuffleData.positionAxis, p));
    }
}

void ShuffleObjectsRotation::Declare(TypeBuilder<ShuffleObjectsRotation>& t) {
    t.base<ShuffleObjects>().field("shuffleData", &ShuffleObjectsRotation::shuffleData);
}

void ShuffleObjectsRotation::Shuffle() {
    const ShuffleDataRotation& d = shuffleData;
    std::vector<float> pool =
        GenerateListWithNumbersInRange(d.minRotation, d.maxRotation, d.rotationStepDegrees);
    // Compared exactly as floats: an excluded angle has an effect only if it equals a generated
    // value bit for bit, apart from signed zero.
    std::erase_if(pool, [&](float v) {
        return std::find(d.excludeRotation.begin(), d.excludeRotation.end(), v) !=
               d.excludeRotation.end();
    });
    for (const auto& h : d.objectsToShuffle) {
        // With noRepeats the pool shrinks at each draw. Three angles for five objects turn the
        // first three and leave the last two as they are.
        if (pool.empty()) break;
        const size_t i = static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())));
        const float v = pool[i];
        // Removed before the object is tested, so an unset handle still uses up an angle.
        if (d.noRepeats) pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
        Transform* t = h.get();
        if (!t) continue;
        // The axis components act as factors: axis (0, 0, 1) with 90 gives a turn of (0, 0, 90),
        // and -1 would reverse it.
        const Vector3 turn{static_cast<float>(d.rotationAxis.x) * v,
                           static_cast<float>(d.rotationAxis.y) * v,
                           static_cast<float>(d.rotationAxis.z) * v};
        // About its own axes, from where it is now.
        t->SetLocalRotation(t->localRotation() * Quaternion::Euler(turn));
    }
}

PW_REGISTER_COMPONENT(ShuffleObjects)
PW_REGISTER_COMPONENT(ShuffleObjectsPosition)
PW_REGISTER_COMPONENT(ShuffleObjectsPositionListed)
PW_REGISTER_COMPONENT(ShuffleObjectsRotation)

}  // namespace pw
