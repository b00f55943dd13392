#pragma once
// A fresh engine, device and log capture for each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/save/background_file_writer.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pw {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        Device::Reset();
        Device::SetSeedOverride(1);
        // Whatever a test saves stays in its own folder, never in the working directory.
        dataDir_ =
            std::filesystem::temp_directory_path() /
            ("pw_test_data_" + std::to_string(::getpid()) + "_" + std::to_string(++counter_));
        std::filesystem::create_directories(dataDir_);
        Device::SetPersistentDataPath(dataDir_.string());
        scene = engine.CreateScene("Test");
    }
    ~EngineTest() override {
        // A save still on its way must not write into the folder while it is removed.
        BackgroundFileWriter::Shared().Wait();
        Device::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    // This test's own data folder (fresh, removed afterwards); the device points at it.
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // n frames of 1/60 s.
    void Frames(int n) { engine.Run(n, 1.0f / 60.0f); }

    std::filesystem::path dataDir_;
    static inline int counter_ = 0;
    LogCapture log;
    Engine engine;
    Scene* scene = nullptr;
};

}  // namespace pw
