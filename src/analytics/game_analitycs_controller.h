#pragma once
// Starts the GameAnalytics SDK when its scene starts.
#include "platform/scene/registry.h"

namespace pw {

class GameAnalitycsController : public Component {
public:
    void Start() override;

    static void Declare(TypeBuilder<GameAnalitycsController>& t);
};

}  // namespace pw
