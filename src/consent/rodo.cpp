#include "consent/rodo.h"

#include "consent/consent_flow.h"
#include "core/save/user_preferences.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/scene/scene_loader.h"
#include "platform/sdk/consent_plugin.h"

namespace pw {
namespace {

// The desktop plug-in shows the game's own panels as its forms.
[[maybe_unused]] const bool linked = [] {
    ConsentPluginService::showFirstForm = [] { RODO::TryOpenRODOPanel(); };
    ConsentPluginService::showRequestedForm = [] { Instantiate(kRodoPrivacyMenuTemplate); };
    return true;
}();

}  // namespace

bool RODO::IsInEuropeanUnion() {
    const std::string& region = Device::regionCode();
    Log::Info("[Locale] Device region: " + region);
    return IsEuropeanUnionRegion(region);
}

void RODO::TryOpenRODOPanel() {
    const bool agreed = UserPreferences::instance()->playerData.RODOAccepted;
    if (!agreed && IsInEuropeanUnion()) {
        Instantiate(kRodoInfoTemplate);
        return;
    }
    // The panel's stored agreement is the desktop form's answer.
    if (agreed) ConsentPluginService::Get().plugin().PlayerAgreed(true);
    ConsentFlow::Get().Accept(true);
}

}  // namespace pw
