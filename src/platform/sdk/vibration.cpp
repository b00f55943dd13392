/*
 * Holds the current vibration plug-in and puts a fresh desktop one in place of null, so plugin()
 * stays dereferenceable.
 */
#include "platform/sdk/vibration.h"

#include "platform/sdk/vibration_desktop.h"

namespace pw {

Vibration::Vibration(Engine&) : plugin_(std::make_unique<DesktopVibration>()) {}

void Vibration::SetPlugin(std::unique_ptr<VibrationPlugin> plugin) {
    plugin_ = plugin ? std::move(plugin) : std::make_unique<DesktopVibration>();
}

}  // namespace pw
