#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/startup_render_states.h"

// Opens a hidden 640x480 window with the GL device, the renderer with the game's start-up
// states, and a fresh texture table; reads the back buffer back for pixel checks.
class OffscreenRendererTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The back buffer, top row first, ARGB.
    std::vector<uint32_t> ReadBack();
    static uint32_t At(const std::vector<uint32_t>& pixels, int x, int y) {
        return pixels[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)];
    }
};

// True when every channel of two ARGB colours differs by at most tolerance.
bool ColorsNear(uint32_t a, uint32_t b, int tolerance);
