#pragma once
// The rating scene: rate in the store or not, then on to the next level at once.
#include "platform/scene/registry.h"

namespace pw {

class RateGameController : public Component {
public:
    void OnRateUsButtonPressed();
    void OnCancelButtonPressed();

    static void Declare(TypeBuilder<RateGameController>& t);

private:
    bool answered_ = false;  // the first press of either button decides
};

}  // namespace pw
