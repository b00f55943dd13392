/*
 * Builds the service settings from two JSON texts, the asset file and then an environment
 * variable. Get() passes both to ParseServiceSettings, which applies them to one struct in that
 * order, so a key in the second overwrites the first's. The result is cached only when the file
 * was found, and Reload() empties the cache.
 */
#include "ads/service_settings.h"

#include <cstdlib>
#include <optional>

#include "platform/log/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/data_node.h"

namespace pw {
namespace {

constexpr const char* kResource = "Settings/Services.json";
constexpr const char* kEnvironment = "PW_SERVICE_SETTINGS";

void Apply(const DataNode& root, ServiceSettings& s) {
    auto take = [&](const char* key, std::string& out) {
        const DataNode v = root[key];
        // Only a string replaces a value: with another type the earlier one stays, while an empty
        // string does overwrite it.
        if (v.isString()) out = v.asString();
    };
    take("InterstitialAdUnitId", s.interstitialAdUnitId);
    take("RewardedInterstitialAdUnitId", s.rewardedAdUnitId);
    take("Banner320x100AdUnitID", s.bannerAdUnitId);
    take("AttributionApiKey", s.attributionApiKey);
}

// Parses `text`; a failure is reported by `where` only, so no secret reaches the log.
bool ApplyText(const std::string& text, const char* where, ServiceSettings& s) {
    if (text.empty()) return true;
    std::string error;
    const DataNode root = DataNode::Parse(text, &error);
    if (!root.isObject()) {
        Log::Error(std::string("Service settings in ") + where + " are not a JSON object");
        return false;
    }
    Apply(root, s);
    return true;
}

std::optional<ServiceSettings>& Cached() {
    static std::optional<ServiceSettings> cached;
    return cached;
}

}  // namespace

ServiceSettings ParseServiceSettings(const std::string& fileText, const std::string& overrideText) {
    ServiceSettings s;
    // A damaged text is logged and skipped, and the other still applies. An override holding only
    // Banner320x100AdUnitID changes the banner and leaves the other three values as the file set
    // them.
    ApplyText(fileText, kResource, s);
    ApplyText(overrideText, kEnvironment, s);
    return s;
}

const ServiceSettings& ServiceSettings::Get() {
    if (!Cached()) {
        const char* env = std::getenv(kEnvironment);
        if (auto text = Resources::LoadText(kResource)) {
            Cached() = ParseServiceSettings(*text, env ? env : "");
        } else {
            // Not kept: a later call (assets found by then) reads again.
            Log::Error(std::string("Service settings file ") + kResource + " not found");
            // Static because a reference is returned; each later call without the file overwrites
            // it in place.
            static ServiceSettings missing;
            missing = ParseServiceSettings("", env ? env : "");
            return missing;
        }
    }
    return *Cached();
}

// Destroys the cached object, so a reference from an earlier Get() must not be used afterwards.
void ServiceSettings::Reload() {
    Cached().reset();
}

}  // namespace pw
