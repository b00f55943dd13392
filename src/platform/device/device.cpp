/*
 * Keeps the device settings and the game's requests in one process-wide state that the static
 * methods read and write. Display, sleep and language setters only store their value; applying it
 * is left to whoever reads it. Quit also passes the request on to the engine when one exists.
 * There is no locking, so calls from several threads need their own ordering.
 */
#include "platform/device/device.h"

#include <unistd.h>

#include <filesystem>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/time/time.h"

namespace pw {
namespace {

// The process id in the folder name keeps processes that run side by side apart. Errors go into ec
// instead of being thrown, and the path is returned even if the folder could not be made.
std::string DefaultDataPath() {
    std::error_code ec;
    auto dir =
        std::filesystem::temp_directory_path(ec) / ("puzzlewright-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir, ec);
    return dir.string();
}

// The initial values here are also the defaults that Reset restores.
struct DeviceState {
    SystemLanguage language = SystemLanguage::English;
    std::string region = "US";
    RuntimePlatform platform = RuntimePlatform::Android;
    // The app always sets the real folder; until then (tests, tools) saves go to a folder of
    // this process's own, made when first asked for, never into the working directory.
    std::string dataPath;
    std::string culture = "en-US";
    std::function<std::tm()> clock;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    SleepTimeout sleep = SleepTimeout::SystemSetting;
    std::vector<std::string> urls;
    bool quit = false;
    std::optional<int32_t> seed;
};

// Built on first use, so it is ready even when called during another file's static initialisation.
DeviceState& S() {
    static DeviceState s;
    return s;
}

}  // namespace

SystemLanguage Device::systemLanguage() {
    return S().language;
}
void Device::SetSystemLanguage(SystemLanguage language) {
    S().language = language;
}
const std::string& Device::regionCode() {
    return S().region;
}
void Device::SetRegionCode(std::string region) {
    S().region = std::move(region);
}
RuntimePlatform Device::platform() {
    return S().platform;
}
void Device::SetPlatform(RuntimePlatform platform) {
    S().platform = platform;
}
const std::string& Device::persistentDataPath() {
    // An empty path counts as not set, so setting "" brings the default folder back at the next
    // call.
    if (S().dataPath.empty()) S().dataPath = DefaultDataPath();
    return S().dataPath;
}
void Device::SetPersistentDataPath(std::string path) {
    S().dataPath = std::move(path);
}
const std::string& Device::cultureName() {
    return S().culture;
}
void Device::SetCultureName(std::string culture) {
    S().culture = std::move(culture);
}

std::tm Device::LocalNow() {
    // A set clock replaces the system time entirely; setting an empty function returns to it.
    if (S().clock) return S().clock();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void Device::SetClock(std::function<std::tm()> clock) {
    S().clock = std::move(clock);
}

int Device::targetFrameRate() {
    return S().targetFrameRate;
}
void Device::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
int Device::vSyncCount() {
    return S().vSyncCount;
}
void Device::SetVSyncCount(int count) {
    S().vSyncCount = count;
}
SleepTimeout Device::sleepTimeout() {
    return S().sleep;
}
void Device::SetSleepTimeout(SleepTimeout timeout) {
    S().sleep = timeout;
}

void Device::OpenURL(const std::string& url) {
    Log::Info("Open address: " + url);
    S().urls.push_back(url);
}

const std::vector<std::string>& Device::openedUrls() {
    return S().urls;
}

void Device::Quit() {
    Log::Info("Quit requested");
    // The flag is set even without an engine, so quitRequested still reports the request.
    S().quit = true;
    if (Engine::Exists()) Engine::Current().RequestQuit();
}

bool Device::quitRequested() {
    return S().quit;
}

int32_t Device::startSeed() {
    // The optional tells a chosen seed of 0 from no seed at all, so 0 is honoured.
    return S().seed ? *S().seed : Time::tickCount();
}
void Device::SetSeedOverride(std::optional<int32_t> seed) {
    S().seed = seed;
}

void Device::Reset() {
    // Also drops the recorded addresses, the quit flag, the replaced clock and the seed.
    // References returned earlier stay valid but show the new values.
    S() = DeviceState{};
}

}  // namespace pw
