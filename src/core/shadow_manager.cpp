/*
 * Switches the shared QualitySettings between two pairs of pipeline asset and quality level:
 * shadowLevel with 4, applied on Awake, and defaultLevel with 3, applied on request.
 */
#include "core/shadow_manager.h"

#include "platform/log/log.h"
#include "platform/render/render_settings.h"

namespace pw {

PW_REGISTER_COMPONENT(ShadowManager)

void ShadowManager::Declare(TypeBuilder<ShadowManager>& t) {
    t.field("shadowLevel", &ShadowManager::shadowLevel)
        .field("defaultLevel", &ShadowManager::defaultLevel)
        .op("SetLevelGraphicQuality", &ShadowManager::SetLevelGraphicQuality)
        .op("SetDefaultGraphicQuality", &ShadowManager::SetDefaultGraphicQuality);
}

void ShadowManager::SetLevelGraphicQuality() {
    QualitySettings& q = QualitySettings::Get();
    q.renderPipeline = shadowLevel.path;
    q.SetQualityLevel(kLevelQuality);
}

// Writes fixed values rather than restoring earlier ones, so the result does not depend on what
// was set before.
void ShadowManager::SetDefaultGraphicQuality() {
    Log::Info("Default Quality");
    QualitySettings& q = QualitySettings::Get();
    q.renderPipeline = defaultLevel.path;
    q.SetQualityLevel(kDefaultQuality);
}

}  // namespace pw
