/*
 * Owns the active consent plug-in and builds the desktop one whenever none is supplied. That
 * plug-in is wired from the process-wide default script, the device's region, the two form
 * callbacks and the file of the stored answer. Setting the default script does not rebuild a
 * plug-in already installed.
 */
#include "platform/sdk/consent_plugin.h"

#include "platform/device/device.h"
#include "platform/sdk/consent_desktop.h"
#include "platform/sdk/eu_regions.h"

namespace pw {
namespace {

ConsentScript& DefaultScript() {
    static ConsentScript script;
    return script;
}

}  // namespace

ConsentPluginService::ConsentPluginService(Engine&) {
    SetPlugin(nullptr);
}

void ConsentPluginService::SetDefaultScript(const ConsentScript& script) {
    DefaultScript() = script;
}
const ConsentScript& ConsentPluginService::defaultScript() {
    return DefaultScript();
}

std::optional<ConsentScript> ConsentPluginService::ParseScript(const std::string& text) {
    // The position of a name is its status number, so the order must follow the kConsent
    // constants.
    static const char* const kNames[] = {"unknown", "not_required", "required", "obtained"};
    ConsentScript script;
    size_t from = 0;
    // "unknown,required" gives {0, 2}. An empty text or a trailing comma yields an empty name,
    // which refuses the whole script.
    for (;;) {
        const size_t comma = text.find(',', from);
        const std::string name =
            text.substr(from, comma == std::string::npos ? comma : comma - from);
        int status = -1;
        for (int i = 0; i < 4; ++i)
            if (name == kNames[i]) status = i;
        if (status < 0) return std::nullopt;
        script.statuses.push_back(status);
        if (comma == std::string::npos) return script;
        from = comma + 1;
    }
}

void ConsentPluginService::SetPlugin(std::unique_ptr<ConsentPlugin> plugin) {
    if (plugin) {
        plugin_ = std::move(plugin);
        return;
    }
    plugin_ = std::make_unique<DesktopConsent>(
        DefaultScript(), [] { return IsEuropeanUnionRegion(Device::regionCode()); },
        [] {
            // Looked up when the form is shown, so a panel may link itself after the plug-in is
            // built.
            if (showFirstForm) showFirstForm();
        },
        [] {
            if (showRequestedForm) showRequestedForm();
        },
        ConsentMemory(Device::persistentDataPath() + "/" + ConsentMemory::kFileName));
}

}  // namespace pw
