#pragma once
// NumbersChangerController: shows one of a set of number objects at a time (index = value);
// each object's scale sequence shows it with step 0 and hides it with step 1.
#include <vector>

#include "platform/scene/registry.h"

namespace pw {

class NumbersChangerController : public Component {
public:
    std::vector<Handle<GameObject>> numbers;
    SceneEvent<> OnCreation;
    // The value shown, -1 for none.
    int activeNumber = -1;

    int ActiveNumber() const { return activeNumber; }
    // Hides the value shown and shows n; a value outside the list leaves nothing shown.
    void SetNumberToActive(int number);

    void Awake() override;

    static void Declare(TypeBuilder<NumbersChangerController>& t);
};

}  // namespace pw
