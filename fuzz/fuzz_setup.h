#pragma once
// What every fuzz target sets up once: the shipped assets as the resource folder (so that
// templates, materials and clips named by fuzzed data resolve), a data folder of its own
// for anything saved, and a quiet log.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/resources/resources.h"

namespace pw::fuzz {

inline void SetUpOnce() {
    static const bool done = [] {
        Log::SetStderr(false);
        Resources::SetRoot(PW_SOURCE_DIR "/assets");
        const auto data =
            std::filesystem::temp_directory_path() / ("pw_fuzz_data_" + std::to_string(::getpid()));
        std::filesystem::create_directories(data);
        Device::SetPersistentDataPath(data.string() + "/");
        Device::SetSeedOverride(1);
        return true;
    }();
    (void)done;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace pw::fuzz
