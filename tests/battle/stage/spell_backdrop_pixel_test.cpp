#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/stage/spell_backdrop.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "support/offscreen_renderer.h"

namespace {

constexpr std::uint32_t kLeftA = 0xFFC86428;   // (200, 100, 40)
constexpr std::uint32_t kRightA = 0xFF28C864;  // (40, 200, 100)
constexpr std::uint32_t kLeftB = 0xFF2864C8;   // (40, 100, 200)
constexpr std::uint32_t kRightB = 0xFFF0F0F0;  // (240, 240, 240)

// The backdrop drawn for real: two screen-sized pictures, each a left and a right half, so
// where each layer samples shows in the pixels.
class SpellBackdropPixelTest : public OffscreenRendererTest {
  protected:
    void SetUp() override {
        OffscreenRendererTest::SetUp();
        ASSERT_TRUE(backdrop_.Create());
        backdrop_.Reset();
        first_ = Halves(kLeftA, kRightA);
        second_ = Halves(kLeftB, kRightB);
    }
    void TearDown() override {
        backdrop_.Release();
        OffscreenRendererTest::TearDown();
    }

    static TextureHandle Halves(std::uint32_t left, std::uint32_t right) {
        TextureHandle handle = 0;
        GetTextureManager()->CreateTexture(&handle, 640, 480, platform::TextureFormat::kA8R8G8B8,
                                           [&](std::uint32_t* texels, int pitch) {
                                               for (int y = 0; y < 480; ++y) {
                                                   for (int x = 0; x < 640; ++x) {
                                                       texels[y * pitch + x] =
                                                           x < 320 ? left : right;
                                                   }
                                               }
                                               return true;
                                           });
        return handle;
    }

    std::vector<std::uint32_t> Draw(std::uint8_t level) {
        EXPECT_TRUE(GetRenderer()->BeginScene());
        GetRenderer()->SetClearColor(0xFF000000u);
        GetRenderer()->Clear();
        GetRenderer()->SetBlendMode(kBlendAlpha);
        backdrop_.Draw(level);
        GetRenderer()->EndScene();
        return ReadBack();
    }

    // The two pictures weighted (0.5, 0.5, 1) on red, green and blue and averaged (the
    // blue tint), over black at the darkening's alpha.
    static std::uint32_t Expected(std::uint32_t a, std::uint32_t b, std::uint8_t level) {
        const double alpha = static_cast<double>((255 - level) * 3 / 4) / 255.0;
        std::uint32_t out = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const double weight = shift == 0 ? 1.0 : 0.5;
            const double mixed =
                weight * (((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2.0 * alpha;
            out |= static_cast<std::uint32_t>(mixed + 0.5) << shift;
        }
        return out;
    }

    SpellBackdrop backdrop_;
    TextureHandle first_ = 0;
    TextureHandle second_ = 0;
};

// The first layer runs left to right from u 0; the second is mirrored and starts at 0.3, so
// at x 100 it reads 0.14 (left half) and at x 300 and 500 it reads 0.83 and 0.52 (right
// half); unmirrored it would read the left half at x 500.
TEST_F(SpellBackdropPixelTest, BlendsBothPicturesTheSecondMirroredAtTheDarkeningAlpha) {
    backdrop_.SetTexture(0, first_);
    backdrop_.SetTexture(1, second_);
    const std::vector<std::uint32_t> pixels = Draw(60);
    struct Sample {
        int x;
        std::uint32_t a, b;
    };
    const Sample samples[] = {{100, kLeftA, kLeftB},
                              {300, kLeftA, kRightB},
                              {500, kRightA, kRightB},
                              {600, kRightA, kLeftB}};
    for (const Sample& s : samples) {
        for (const int y : {5, 240, 470}) {
            const std::uint32_t got = At(pixels, s.x, y);
            EXPECT_TRUE(ColorsNear(got, Expected(s.a, s.b, 60), 2))
                << "at (" << s.x << ", " << y << ") got " << std::hex << got << " expected "
                << Expected(s.a, s.b, 60);
        }
    }
}

TEST_F(SpellBackdropPixelTest, OnePictureFillsBothLayersAndTheRestingLevelDrawsNothing) {
    backdrop_.SetTexture(1, second_);
    std::vector<std::uint32_t> pixels = Draw(160);
    // Both layers read the one picture: at x 100 the first reads its left half and the
    // mirrored second its left half; at x 500 the first its right half and the second too.
    EXPECT_TRUE(ColorsNear(At(pixels, 100, 200), Expected(kLeftB, kLeftB, 160), 2));
    EXPECT_TRUE(ColorsNear(At(pixels, 300, 200), Expected(kLeftB, kRightB, 160), 2));
    EXPECT_TRUE(ColorsNear(At(pixels, 500, 200), Expected(kRightB, kRightB, 160), 2));

    pixels = Draw(255);
    EXPECT_EQ(At(pixels, 320, 240), 0xFF000000u);
}

}  // namespace
