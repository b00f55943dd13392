#pragma once
// The loading scene: takes the player straight into the level they reached.
#include "platform/scene/registry.h"

namespace pw {

class LoadingScreenController : public Component {
public:
    // Seconds the loading screen stays at least.
    float loadDelay = 1.0f;

    void Start() override;

    static void Declare(TypeBuilder<LoadingScreenController>& t);

private:
    Routine LoadLevel();
};

}  // namespace pw
