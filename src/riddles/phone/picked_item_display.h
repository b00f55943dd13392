#pragma once
// The rows above the rotary phone: each shown item (a 3D digit, or a round arrow) is made
// from its template, coloured, and flies and grows into the next free place.
// PickedNumberDisplayController and PickedArrowDisplayController share this shape.
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/registry.h"

namespace pw {

class PickedItemDisplay : public Component {
public:
    std::vector<Vector3> places;
    float targetScale = 1;
    Color itemsColor = Color::white();
    // Items shown, in order.
    std::vector<Handle<GameObject>> numbers;
    int currentId = 0;

    // Plays every shown item's shrinking step; empties the row (the items stay).
    void DeleteAll();

    // The common field; each kind names its places, colour and count in its own words.
    static void Declare(TypeBuilder<PickedItemDisplay>& t);

protected:
    // Makes the item from `templatePath` and sends it to the next place; false with a
    // warning when every place is taken or the template is missing.
    GameObject* PlaceNew(const std::string& templatePath);
};

class PickedNumberDisplayController : public PickedItemDisplay {
public:
    void PlaceNewNumber(int digit);
    void DeleteAllNumbers() { DeleteAll(); }
    static void Declare(TypeBuilder<PickedNumberDisplayController>& t);
};

enum class ArrowDirection { left = 0, right = 1 };

class PickedArrowDisplayController : public PickedItemDisplay {
public:
    void PlaceNewArrow(ArrowDirection direction);
    void DeleteAllArrows() { DeleteAll(); }
    static void Declare(TypeBuilder<PickedArrowDisplayController>& t);
};

}  // namespace pw
