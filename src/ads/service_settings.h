#pragma once
// The ad unit identifiers and the attribution key: settings of the build, read from
// "Settings/Services.json" in the assets (placeholders there), each overridable by the JSON
// object in the environment variable PW_SERVICE_SETTINGS. The values are never logged.
#include <string>

namespace pw {

struct ServiceSettings {
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::string attributionApiKey;

    // Read once per process; a missing or damaged file leaves the values empty, with an error
    // naming the file (never its contents).
    static const ServiceSettings& Get();
    // Reads again (tests change the environment).
    static void Reload();
};

// The settings from a file's text and an override's text (either may be empty).
ServiceSettings ParseServiceSettings(const std::string& fileText, const std::string& overrideText);

}  // namespace pw
