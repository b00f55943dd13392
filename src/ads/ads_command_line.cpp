/*
 * Checks all three words before writing any, then stores them in two places: the mode in the
 * AdsController settings, the fill and watch answers in the simulated network's default script.
 */
#include "ads/ads_command_line.h"

#include "ads/ads_controller.h"
#include "platform/log/log.h"
#include "platform/sdk/ad_network.h"

namespace pw {

bool ConfigureAdsFromCommandLine(const std::string& mode, const std::string& fill,
                                 const std::string& watch) {
    if ((mode != "none" && mode != "simulated") || (fill != "yes" && fill != "no") ||
        (watch != "full" && watch != "early")) {
        Log::Error("Bad ad settings: --ads " + mode + " --ads-fill " + fill + " --ads-watch " +
                   watch);
        return false;
    }
    // Starts from the current settings so that initializeAtCreation keeps its value. A provider
    // already created is not exchanged, since the controller reads the mode only when it creates
    // one.
    AdsSettings settings = AdsController::settings();
    settings.mode = mode == "none" ? AdsMode::None : AdsMode::Simulated;
    AdsController::SetSettings(settings);
    AdNetworkScript script = SimulatedAdNetwork::defaultScript();
    script.fill = fill == "yes";
    script.watchToEnd = watch == "full";
    SimulatedAdNetwork::SetDefaultScript(script);
    return true;
}

}  // namespace pw
