#include "platform/gl_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"

namespace {

using namespace platform;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

struct Vertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};
constexpr uint32_t kFormat =
    vertex_format::kXyzRhw | vertex_format::kDiffuse | vertex_format::kTex1;

class GlDeviceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Window::Create("gl device test", kWidth, kHeight, false));
        std::string error;
        device_ = CreateGlDevice(kWidth, kHeight, false, &error);
        ASSERT_TRUE(device_) << error;
        device_->SetRenderState(RenderState::kZEnable, 0);
        device_->SetRenderState(RenderState::kCullMode, cull::kNone);
    }
    void TearDown() override {
        for (auto& texture : textures_) device_->DestroyTexture(std::move(texture));
        device_.reset();
        Window::Destroy();
    }

    DeviceTexture* Solid(uint32_t argb, int width = 4, int height = 4) {
        auto texture = device_->CreateTexture(width, height, TextureFormat::kA8R8G8B8);
        int pitch = 0;
        uint32_t* texels = texture->Lock(&pitch);
        std::fill(texels, texels + pitch * height, argb);
        texture->Unlock();
        textures_.push_back(std::move(texture));
        return textures_.back().get();
    }

    // A square of size pixels at (left, top), textured with texture (or plain white).
    void Square(DeviceTexture* texture, float left, float top, float size) {
        device_->SetTexture(0, texture);
        const float l = left - 0.5f, t = top - 0.5f, r = l + size, b = t + size;
        const Vertex quad[4] = {{l, t, 0.5f, 1, 0xFFFFFFFFu, 0, 0},
                                {r, t, 0.5f, 1, 0xFFFFFFFFu, 1, 0},
                                {l, b, 0.5f, 1, 0xFFFFFFFFu, 0, 1},
                                {r, b, 0.5f, 1, 0xFFFFFFFFu, 1, 1}};
        device_->DrawPrimitiveUp(PrimitiveType::kTriangleStrip, 2, quad, sizeof(Vertex), kFormat);
    }

    std::unique_ptr<GraphicsDevice> device_;
    std::vector<std::unique_ptr<DeviceTexture>> textures_;
};

// Draws that differ only in their texture share a batch; the device draws a batch whose
// pixels sample one texture apart from one whose pixels sample several. Both kinds, with
// large and tiny squares and plain ones between them, keep each square's own colour.
TEST_F(GlDeviceTest, BatchesOfOneTextureAndOfSeveralKeepEachSquaresColour) {
    DeviceTexture* unused = Solid(0xFF101010u);
    DeviceTexture* red = Solid(0xFFFF0000u);
    DeviceTexture* green = Solid(0xFF00FF00u);
    DeviceTexture* blue = Solid(0xFF0000FFu);
    DeviceTexture* yellow = Solid(0xFFFFFF00u);
    DeviceTexture* cyan = Solid(0xFF00FFFFu);

    ASSERT_TRUE(device_->BeginScene());
    // The clear starts a batch with the unused texture in its first slot: the red squares
    // after it sample only the second one.
    device_->SetTexture(0, unused);
    device_->Clear(clear_flag::kTarget, 0xFF000000u, 1.0f, 0);
    Square(red, 10, 10, 70);
    Square(nullptr, 90, 10, 8);
    Square(red, 110, 10, 8);
    // A new batch: a large green run, two tiny runs, green again with a plain square in
    // its run, and a tiny run last.
    device_->SetRenderState(RenderState::kZFunc, compare::kAlways);
    Square(green, 10, 100, 70);
    Square(blue, 90, 100, 8);
    Square(yellow, 110, 100, 8);
    Square(green, 130, 100, 70);
    Square(nullptr, 210, 100, 8);
    Square(cyan, 230, 100, 8);
    device_->EndScene();

    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(device_->ReadBackBuffer(&pixels, &width, &height));
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
    struct Expected {
        int x, y;
        uint32_t color;
    };
    for (const Expected& e : {Expected{45, 45, 0xFFFF0000u}, Expected{94, 14, 0xFFFFFFFFu},
                              Expected{114, 14, 0xFFFF0000u}, Expected{45, 135, 0xFF00FF00u},
                              Expected{94, 104, 0xFF0000FFu}, Expected{114, 104, 0xFFFFFF00u},
                              Expected{165, 135, 0xFF00FF00u}, Expected{214, 104, 0xFFFFFFFFu},
                              Expected{234, 104, 0xFF00FFFFu}, Expected{300, 220, 0xFF000000u}}) {
        EXPECT_EQ(pixels[static_cast<size_t>(e.y) * kWidth + static_cast<size_t>(e.x)], e.color)
            << std::hex << "at " << std::dec << e.x << "," << e.y;
    }
    // Every square covers exactly its own pixels: count what is lit.
    const auto lit = std::count_if(pixels.begin(), pixels.end(),
                                   [](uint32_t pixel) { return pixel != 0xFF000000u; });
    EXPECT_EQ(lit, 3 * 70 * 70 + 6 * 8 * 8);
}

// Each batch slot holds textures of one shape only (power-of-two sides or not), so a batch
// of tiny sprites mixing every shape, more of each than its slots hold, is cut where a
// shape's slots run out; every square keeps its own texture's colour.
TEST_F(GlDeviceTest, SquaresOfEveryTextureShapeKeepTheirColoursAcrossSlotLimits) {
    struct Shape {
        int width, height;
    };
    const Shape shapes[] = {{3, 5}, {4, 6}, {6, 4}, {4, 8}};  // odd, wide pow2, tall pow2, both
    constexpr int kSquares = 20;  // five of each shape: more than any shape's slots
    std::vector<DeviceTexture*> textures;
    std::vector<uint32_t> colours;
    for (int i = 0; i < kSquares; ++i) {
        const Shape& shape = shapes[i % 4];
        const auto shade = static_cast<uint32_t>(40 + i * 10);
        colours.push_back(0xFF000000u | (shade << 16) | ((255 - shade) << 8) | (i * 12u));
        textures.push_back(Solid(colours.back(), shape.width, shape.height));
    }
    ASSERT_TRUE(device_->BeginScene());
    device_->Clear(clear_flag::kTarget, 0xFF000000u, 1.0f, 0);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kSquares; ++i) {
            Square(textures[static_cast<size_t>(i)], 10.0f + 14.0f * static_cast<float>(i),
                   10.0f + 20.0f * static_cast<float>(round), 8);
        }
    }
    device_->EndScene();

    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(device_->ReadBackBuffer(&pixels, &width, &height));
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kSquares; ++i) {
            const int x = 14 + 14 * i, y = 14 + 20 * round;
            EXPECT_EQ(pixels[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)],
                      colours[static_cast<size_t>(i)])
                << "square " << i << " of round " << round;
        }
    }
}

// Preparing draw states mid-scene covers no pixel, and the draws after it keep the states
// set before it: the same half-transparent square blends the same on either side of it.
TEST_F(GlDeviceTest, PreparingDrawStatesDrawsNothingAndKeepsTheStatesSetBefore) {
    DeviceTexture* red = Solid(0x80FF0000u, 3, 5);
    const DrawStateSet sets[] = {
        {false, 1, blend::kSrcAlpha, blend::kOne, filter::kLinear, false},
        {true, 0, blend::kSrcAlpha, blend::kOne, filter::kPoint, true},
        {false, 3, blend::kSrcAlpha, blend::kInvSrcAlpha, filter::kPoint, true},
    };
    constexpr uint32_t kClear = 0xFF0000FFu;
    ASSERT_TRUE(device_->BeginScene());
    device_->Clear(clear_flag::kTarget, kClear, 1.0f, 0);
    device_->SetRenderState(RenderState::kAlphaBlendEnable, 1);
    device_->SetRenderState(RenderState::kSrcBlend, blend::kSrcAlpha);
    device_->SetRenderState(RenderState::kDestBlend, blend::kInvSrcAlpha);
    Square(red, 10, 10, 8);
    device_->PrepareDrawStates(sets, std::size(sets));
    Square(red, 30, 10, 8);
    device_->EndScene();

    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(device_->ReadBackBuffer(&pixels, &width, &height));
    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * kWidth + x]; };
    EXPECT_NE(at(14, 14), kClear);
    EXPECT_EQ(at(34, 14), at(14, 14));
    size_t changed = 0;
    for (uint32_t pixel : pixels) changed += pixel != kClear;
    EXPECT_EQ(changed, size_t{2 * 8 * 8});
}

// An effect's passes are compiled when it is made (while a scene loads), not at their
// first draw: a pass that does not compile says so at once.
TEST_F(GlDeviceTest, AnEffectCompilesEveryPassWhenItIsMade) {
    const std::string text =
        "@fragment plain\nvec4 ShadePixel() { return v_color; }\n"
        "@fragment broken\nvec4 ShadePixel() { return no_such_name; }\n"
        "@pass 0 - plain\n@pass 1 - broken\n";
    testing::internal::CaptureStderr();
    std::string error;
    std::unique_ptr<DeviceEffect> effect = device_->CreateEffect(text.data(), text.size(), &error);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(effect) << error;
    EXPECT_NE(said.find("graphics: a shader does not compile"), std::string::npos) << said;
    EXPECT_EQ(said.find("graphics: a shader does not compile"),
              said.rfind("graphics: a shader does not compile"))
        << said;
}

}  // namespace
