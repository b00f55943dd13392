#include "riddles/phone/picked_item_display.h"

#include "completion/materials_change_on_runtime.h"
#include "motion/tweening_sequence_event.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/transform.h"

namespace pw {

GameObject* PickedItemDisplay::PlaceNew(const std::string& templatePath) {
    if (currentId < 0 || static_cast<size_t>(currentId) >= places.size()) {
        Log::Warning(gameObject()->name + ": every one of its " + std::to_string(places.size()) +
                     " places is taken; nothing more is shown");
        return nullptr;
    }
    GameObject* item = Instantiate(templatePath, transform());
    if (!item) return nullptr;
    item->transform()->SetLocalScale({0, 0, 0});
    for (auto* recolour : item->GetComponentsInChildren<MaterialsChangeOnRuntime>(true))
        recolour->ChangeBaseColor(itemsColor);
    if (auto* move = item->GetComponent<TweeningMoveToPositionSequenceEvent>();
        move && !move->tweeningMoveToPositionEvent.empty()) {
        move->tweeningMoveToPositionEvent[0].targetPosition = places[currentId];
        move->CallEventWithId(0);
    }
    if (auto* scale = item->GetComponent<TweeningScaleObjectSequenceEvent>();
        scale && !scale->tweeningScaleObjectEvent.empty()) {
        scale->tweeningScaleObjectEvent[0].targetScale = {targetScale, targetScale, targetScale};
        scale->CallEventWithId(0);
    }
    numbers.push_back(item);
    ++currentId;
    return item;
}

void PickedItemDisplay::DeleteAll() {
    for (auto& handle : numbers)
        if (GameObject* item = handle.get())
            if (auto* scale = item->GetComponent<TweeningScaleObjectSequenceEvent>())
                scale->CallEventWithId(1);
    numbers.clear();
    currentId = 0;
}

void PickedNumberDisplayController::PlaceNewNumber(int digit) {
    if (digit < 0 || digit > 9) {
        Log::Warning("No 3D number for digit " + std::to_string(digit));
        return;
    }
    PlaceNew("Numbers3D/" + std::to_string(digit));
}

void PickedNumberDisplayController::Declare(TypeBuilder<PickedNumberDisplayController>& t) {
    t.base<PickedItemDisplay>()
        .field("targetNumberPlaces", &PickedNumberDisplayController::places)
        .field("numbersColor", &PickedNumberDisplayController::itemsColor)
        .field("currentNumberId", &PickedNumberDisplayController::currentId)
        .op("DeleteAllNumbers", &PickedNumberDisplayController::DeleteAllNumbers)
        .op("PlaceNewNumber", &PickedNumberDisplayController::PlaceNewNumber);
}

void PickedArrowDisplayController::PlaceNewArrow(ArrowDirection direction) {
    GameObject* arrow = PlaceNew("Arrows/RoundArrow");
    // One arrow template serves both ways: a right turn is the left one turned over.
    if (arrow && direction == ArrowDirection::right) arrow->transform()->Rotate({0, 0, 180});
}

void PickedArrowDisplayController::Declare(TypeBuilder<PickedArrowDisplayController>& t) {
    t.base<PickedItemDisplay>()
        .field("targetArrowPlaces", &PickedArrowDisplayController::places)
        .field("arrowsColor", &PickedArrowDisplayController::itemsColor)
        .field("currentArrowId", &PickedArrowDisplayController::currentId)
        .op("PlaceNewArrow", &PickedArrowDisplayController::PlaceNewArrow)
        .op("DeleteAllArrows", &PickedArrowDisplayController::DeleteAllArrows);
}

void PickedItemDisplay::Declare(TypeBuilder<PickedItemDisplay>& t) {
    t.field("targetScale", &PickedItemDisplay::targetScale);
}

PW_REGISTER_COMPONENT(PickedItemDisplay)
PW_REGISTER_COMPONENT(PickedNumberDisplayController)
PW_REGISTER_COMPONENT(PickedArrowDisplayController)

}  // namespace pw
