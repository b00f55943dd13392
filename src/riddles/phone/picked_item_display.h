#pragma once
// The rows above the rotary phone: each shown item (a 3D digit, or a round arrow) is made
// from its template, coloured, and flies and grows into the next free place.
// PickedNumberDisplayController and PickedArrowDisplayController have the same shape under
// their own field names; the row itself is worked by the two functions below.
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/registry.h"

namespace pw {

// Makes the item from `templatePath` under `owner`, sends it to places[currentId] and adds
// it to `items`; nullptr with a warning when every place is taken or the template is missing.
GameObject* PlaceDisplayItem(Component& owner, const std::string& templatePath,
                             const std::vector<Vector3>& places, float targetScale, Color color,
                             std::vector<Handle<GameObject>>& items, int& currentId);
// Plays every shown item's shrinking step; empties the row (the items stay).
void ClearDisplayItems(std::vector<Handle<GameObject>>& items, int& currentId);

class PickedNumberDisplayController : public Component {
public:
    std::vector<Vector3> targetNumberPlaces;
    float targetScale = 1;
    Color numbersColor = Color::white();
    // Digits shown, in order.
    std::vector<Handle<GameObject>> numbers;
    int currentNumberId = 0;

    void PlaceNewNumber(int digit);
    void DeleteAllNumbers() { ClearDisplayItems(numbers, currentNumberId); }
    static void Declare(TypeBuilder<PickedNumberDisplayController>& t);
};

enum class ArrowDirection { left = 0, right = 1 };

class PickedArrowDisplayController : public Component {
public:
    std::vector<Vector3> targetArrowPlaces;
    float targetScale = 1;
    Color arrowsColor = Color::white();
    // Arrows shown, in order (named as on the digit row).
    std::vector<Handle<GameObject>> numbers;
    int currentArrowId = 0;

    void PlaceNewArrow(ArrowDirection direction);
    void DeleteAllArrows() { ClearDisplayItems(numbers, currentArrowId); }
    static void Declare(TypeBuilder<PickedArrowDisplayController>& t);
};

}  // namespace pw
