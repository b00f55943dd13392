#pragma once
// What the game asks of the device: language, region, platform, storage, clock, display
// settings, and the requests it makes (open an address, quit), recorded and logged.
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/system_language.h"

namespace pw {

enum class RuntimePlatform { Android, IPhonePlayer, Desktop };

// Screen-sleep settings: never dim, or the system's own timeout.
enum class SleepTimeout { NeverSleep = -1, SystemSetting = -2 };

class Device {
public:
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // Two-letter region of the device locale ("PL", "US").
    static const std::string& regionCode();
    static void SetRegionCode(std::string region);
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    // The app's private storage folder.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The device's current culture ("en-US"): date and number formats.
    static const std::string& cultureName();
    static void SetCultureName(std::string culture);

    // Local date and time now (a test may replace the clock).
    static std::tm LocalNow();
    static void SetClock(std::function<std::tm()> clock);

    // Display settings, as the game set them.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int vSyncCount();
    static void SetVSyncCount(int count);
    static SleepTimeout sleepTimeout();
    static void SetSleepTimeout(SleepTimeout timeout);

    // Opens an address in the browser or store; on this build it is recorded and logged.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();
    // Asks the app to quit after this frame.
    static void Quit();
    static bool quitRequested();

    // The seed for the shared generator at start-up: the one set (command line), else the
    // tick count.
    static int32_t startSeed();
    static void SetSeedOverride(std::optional<int32_t> seed);

    // Back to the defaults (English, "US", Android, "en-US", ...), for tests.
    static void Reset();
};

}  // namespace pw
