/*
 * Fills a row of places one item at a time and empties it again. Both controllers pass their own
 * places, colour, item list and index to PlaceDisplayItem, which changes the list and index
 * through references: a success adds one item and moves the index on by one. The steps of an
 * item's tween sequences have fixed roles: step 0 brings it in, and step 1 of the scale sequence
 * shrinks it.
 */
#include "riddles/phone/picked_item_display.h"

#include "completion/materials_change_on_runtime.h"
#include "motion/tweening_sequence_event.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"

namespace pw {

GameObject* PlaceDisplayItem(Component& owner, const std::string& templatePath,
                             const std::vector<Vector3>& places, float targetScale, Color color,
                             std::vector<Handle<GameObject>>& items, int& currentId) {
    // Negative is tested first, before the cast to an unsigned type. With 3 places the indexes 0
    // to 2 are usable and 3 means the row is full.
    if (currentId < 0 || static_cast<size_t>(currentId) >= places.size()) {
        Log::Warning(owner.gameObject()->name + ": every one of its " +
                     std::to_string(places.size()) + " places is taken; nothing more is shown");
        return nullptr;
    }
    GameObject* item = Instantiate(templatePath, owner.transform());
    if (!item) return nullptr;
    // Starts at zero size so that the scale step below can grow it.
    item->transform()->SetLocalScale({0, 0, 0});
    for (auto* recolour : item->GetComponentsInChildren<MaterialsChangeOnRuntime>(true))
        recolour->ChangeBaseColor(color);
    if (auto* move = item->GetComponent<TweeningMoveToPositionSequenceEvent>();
        move && !move->tweeningMoveToPositionEvent.empty()) {
        // The target is written before the step is played, and the emptiness test above guards the
        // [0].
        move->tweeningMoveToPositionEvent[0].targetPosition = places[currentId];
        move->CallEventWithId(0);
    }
    if (auto* scale = item->GetComponent<TweeningScaleObjectSequenceEvent>();
        scale && !scale->tweeningScaleObjectEvent.empty()) {
        scale->tweeningScaleObjectEvent[0].targetScale = {targetScale, targetScale, targetScale};
        scale->CallEventWithId(0);
    }
    // Reached only once the item exists, so a missing template uses up no place and the next call
    // tries the same one.
    items.push_back(item);
    ++currentId;
    return item;
}

void ClearDisplayItems(std::vector<Handle<GameObject>>& items, int& currentId) {
    // Handles whose object is gone are skipped, as are items without a scale sequence. Nothing is
    // destroyed here; the row lets go of its items and starts again at the first place.
    for (auto& handle : items)
        if (GameObject* item = handle.get())
            if (auto* scale = item->GetComponent<TweeningScaleObjectSequenceEvent>())
                scale->CallEventWithId(1);
    items.clear();
    currentId = 0;
}

void PickedNumberDisplayController::PlaceNewNumber(int digit) {
    // Leaves before a template path is built from the digit; the row and its index stay as they
    // were.
    if (digit < 0 || digit > 9) {
        Log::Warning("No 3D number for digit " + std::to_string(digit));
        return;
    }
    PlaceDisplayItem(*this, "Numbers3D/" + std::to_string(digit), targetNumberPlaces, targetScale,
                     numbersColor, numbers, currentNumberId);
}

void PickedNumberDisplayController::Declare(TypeBuilder<PickedNumberDisplayController>& t) {
    t.field("targetNumberPlaces", &PickedNumberDisplayController::targetNumberPlaces)
        .field("targetScale", &PickedNumberDisplayController::targetScale)
        .field("numbersColor", &PickedNumberDisplayController::numbersColor)
        .field("currentNumberId", &PickedNumberDisplayController::currentNumberId)
        .op("DeleteAllNumbers", &PickedNumberDisplayController::DeleteAllNumbers)
        .op("PlaceNewNumber", &PickedNumberDisplayController::PlaceNewNumber);
}

void PickedArrowDisplayController::PlaceNewArrow(ArrowDirection direction) {
    // The result is null when the row is full or the template is missing, hence the test before
    // turning it.
    GameObject* arrow = PlaceDisplayItem(*this, "Arrows/RoundArrow", targetArrowPlaces, targetScale,
                                         arrowsColor, numbers, currentArrowId);
    // One arrow template serves both ways: a right turn is the left one turned over.
    if (arrow && direction == ArrowDirection::right) arrow->transform()->Rotate({0, 0, 180});
}

void PickedArrowDisplayController::Declare(TypeBuilder<PickedArrowDisplayController>& t) {
    t.field("targetArrowPlaces", &PickedArrowDisplayController::targetArrowPlaces)
        .field("targetScale", &PickedArrowDisplayController::targetScale)
        .field("arrowsColor", &PickedArrowDisplayController::arrowsColor)
        .field("currentArrowId", &PickedArrowDisplayController::currentArrowId)
        .op("PlaceNewArrow", &PickedArrowDisplayController::PlaceNewArrow)
        .op("DeleteAllArrows", &PickedArrowDisplayController::DeleteAllArrows);
}

PW_REGISTER_COMPONENT(PickedNumberDisplayController)
PW_REGISTER_COMPONENT(PickedArrowDisplayController)

}  // namespace pw
