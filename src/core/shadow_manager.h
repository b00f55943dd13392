#pragma once
// Switches between the level's graphics quality (shadows) and the default one.
#include "platform/scene/registry.h"

namespace pw {

class ShadowManager : public Component {
public:
    // Render-pipeline settings assets (scene data).
    AssetPath shadowLevel;
    AssetPath defaultLevel;
    static constexpr int kLevelQuality = 4;
    static constexpr int kDefaultQuality = 3;

    void Awake() override { SetLevelGraphicQuality(); }
    void SetLevelGraphicQuality();
    void SetDefaultGraphicQuality();

    static void Declare(TypeBuilder<ShadowManager>& t);
};

}  // namespace pw
