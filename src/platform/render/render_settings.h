#pragma once
// Quality levels and scene-wide render settings, as data the frontend reads.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/engine.h"

namespace pw {

class QualitySettings final : public EngineService {
public:
    explicit QualitySettings(Engine&) {}
    static QualitySettings& Get() { return Engine::Current().Service<QualitySettings>(); }

    std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    int level = 3;
    int vSyncCount = 0;
    int antiAliasing = 2;
    bool shadows = true;
    // The render-pipeline settings asset in use ("" for the project's default).
    std::string renderPipeline;

    // Clamped to the known levels.
    void SetQualityLevel(int index) {
        level = std::clamp(index, 0, static_cast<int>(names.size()) - 1);
    }
    const std::string& levelName() const { return names[level]; }
};

class RenderSettings final : public EngineService {
public:
    explicit RenderSettings(Engine&) {}
    static RenderSettings& Get() { return Engine::Current().Service<RenderSettings>(); }

    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    bool fog = false;
    Color fogColor = Color::gray();
    float fogDensity = 0.01f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
};

}  // namespace pw
