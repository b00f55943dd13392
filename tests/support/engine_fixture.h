#pragma once
// A fresh engine, device and log capture for each test.
#include <gtest/gtest.h>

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
        scene = engine.CreateScene("Test");
    }
    ~EngineTest() override { Device::Reset(); }
    // n frames of 1/60 s.
    void Frames(int n) { engine.Run(n, 1.0f / 60.0f); }

    LogCapture log;
    Engine engine;
    Scene* scene = nullptr;
};

}  // namespace pw
