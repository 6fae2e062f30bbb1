#pragma once

#include <gtest/gtest.h>

#include "support/recording_graphics_device.h"

// The game's device is a recording device with the renderer initialised on it; the device
// has forgotten what the renderer's start-up wrote, so a test sees only what it caused.
class RecordingDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    RecordingGraphicsDevice* device_ = nullptr;
};
