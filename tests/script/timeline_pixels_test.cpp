// The timeline drawn on the device: pictures loaded from files, per-layer blend modes and
// texture address modes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/image/bmp_image.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "engine/render/renderer.h"
#include "script/timeline_animation.h"
#include "support/fake_clock.h"
#include "support/offscreen_renderer.h"
#include "support/temp_dir.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;

// An 8 by 8 picture: the left half red, the right half green.
std::vector<uint8_t> HalfAndHalfBmp() {
    ImageData image;
    image.depth = 24;
    image.width = 8;
    image.height = 8;
    image.stride = 8;
    image.pixels.resize(8 * 8 * 4);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const uint32_t argb = x < 4 ? kRed : kGreen;
            std::memcpy(&image.pixels[(y * 8 + x) * 4], &argb, 4);
        }
    }
    return EncodeBmpImage(image, nullptr);
}

class TimelinePixelsTest : public OffscreenRendererTest {
  protected:
    void SetUp() override {
        OffscreenRendererTest::SetUp();
        ResetPackageManager();
        SetPackedDataEnabled(false);
        folder_.Write("data/scene/half.bmp", HalfAndHalfBmp());
    }

    std::vector<uint32_t> DrawAtStart(const std::string& text) {
        timeline_.RegisterTimelineCommands();
        timeline_.LoadTimelineText(text);
        EXPECT_TRUE(timeline_.UpdateTimeline());
        EXPECT_TRUE(GetRenderer()->BeginScene());
        GetRenderer()->Clear();
        timeline_.Draw();
        GetRenderer()->EndScene();
        return ReadBack();
    }

    TempDir folder_;
    ScopedCurrentDir current_{folder_.Path()};
    FakeClock clock_;
    TimelineAnimation timeline_{&clock_};
};

// Each picture is scaled 8 times to 64 by 64 and its texture window moved by half its width.
std::string ShiftedPicture(int layer, int address_mode, int x) {
    const std::string l = std::to_string(layer);
    return "pic:" + l + ",data/scene/half.bmp," + std::to_string(address_mode) + ",0,1\n" +
           "alpha:" + l + ",0,0,255,0\nsx:" + l + ",0,0,8,0\nsy:" + l + ",0,0,8,0\n" + "x:" + l +
           ",0,0," + std::to_string(x) + ",0\ny:" + l + ",0,0,100,0\nu:" + l + ",0,0,4,0\n";
}

TEST_F(TimelinePixelsTest, AddressModesWrapOrClampTheMovedTextureWindow) {
    const std::vector<uint32_t> pixels =
        DrawAtStart(ShiftedPicture(1, 0, 100) + ShiftedPicture(2, 3, 300) + "end:4\n");
    // Wrapped: the green half, then the red half again.
    EXPECT_TRUE(ColorsNear(At(pixels, 116, 132), kGreen, 8)) << std::hex << At(pixels, 116, 132);
    EXPECT_TRUE(ColorsNear(At(pixels, 148, 132), kRed, 8)) << std::hex << At(pixels, 148, 132);
    // Clamped: the green edge stretches on.
    EXPECT_TRUE(ColorsNear(At(pixels, 316, 132), kGreen, 8)) << std::hex << At(pixels, 316, 132);
    EXPECT_TRUE(ColorsNear(At(pixels, 348, 132), kGreen, 8)) << std::hex << At(pixels, 348, 132);
    // Nothing outside the pictures.
    EXPECT_TRUE(ColorsNear(At(pixels, 200, 132), 0xFF000000, 0))
        << std::hex << At(pixels, 200, 132);
}

TEST_F(TimelinePixelsTest, LayersBlendInCreationOrderWithTheirOwnModes) {
    const std::vector<uint32_t> pixels = DrawAtStart(
        // Layer 4, created first, is a red rectangle drawn with alpha blending; layer 3 a
        // blue one drawn over it additively; layer 5 a half-transparent white one.
        "rect:4,50,50,0,0,1\nrect:3,50,50,0,0,2\nrect:5,50,50,0,0,1\n"
        "alpha:4,0,0,255,0\ng:4,0,0,0,0\nb:4,0,0,0,0\nx:4,0,0,100,0\ny:4,0,0,300,0\n"
        "alpha:3,0,0,255,0\nr:3,0,0,0,0\ng:3,0,0,0,0\nx:3,0,0,100,0\ny:3,0,0,300,0\n"
        "alpha:5,0,0,128,0\nx:5,0,0,300,0\ny:5,0,0,300,0\n"
        "pic:6,data/scene/missing.bmp,0,0,1\nalpha:6,0,0,255,0\n"  // loads nothing, draws nothing
        "end:4\n");
    EXPECT_TRUE(ColorsNear(At(pixels, 125, 325), 0xFFFF00FF, 2))
        << std::hex << At(pixels, 125, 325);
    EXPECT_TRUE(ColorsNear(At(pixels, 325, 325), 0xFF808080, 2))
        << std::hex << At(pixels, 325, 325);
    EXPECT_TRUE(ColorsNear(At(pixels, 10, 10), 0xFF000000, 0)) << std::hex << At(pixels, 10, 10);
}

}  // namespace
