#include "support/offscreen_renderer.h"

#include <cstdlib>

#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "platform/window.h"

void OffscreenRendererTest::SetUp() {
    ASSERT_TRUE(platform::Window::Create("renderer test", 640, 480, false));
    ASSERT_TRUE(GetDirect3D()->CreateDevice(640, 480, false));
    // A fresh renderer: tests without a device leave states in the cache that the new
    // device never received, and the start-up states would skip them as unchanged.
    ResetRenderer();
    ASSERT_TRUE(GetRenderer()->Init());
    ApplyStartupRenderStates();
}

void OffscreenRendererTest::TearDown() {
    ResetTextureManager();
    ResetRenderer();
    ResetDirect3D();
    platform::Window::Destroy();
}

std::vector<uint32_t> OffscreenRendererTest::ReadBack() {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    EXPECT_TRUE(GetDirect3D()->GetDevice()->ReadBackBuffer(&pixels, &width, &height));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    pixels.resize(640 * 480);
    return pixels;
}

bool ColorsNear(uint32_t a, uint32_t b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        int ca = static_cast<int>((a >> shift) & 0xFF);
        int cb = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > tolerance) return false;
    }
    return true;
}
