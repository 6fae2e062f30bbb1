#include "platform/gl_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"
#include "support/scoped_environment.h"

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

    // A texture of width x height texels, each texel(x, y).
    template <typename TexelFn>
    DeviceTexture* Pattern(int width, int height, TexelFn texel) {
        auto texture = device_->CreateTexture(width, height, TextureFormat::kA8R8G8B8);
        int pitch = 0;
        uint32_t* texels = texture->Lock(&pitch);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) texels[y * pitch + x] = texel(x, y);
        }
        texture->Unlock();
        textures_.push_back(std::move(texture));
        return textures_.back().get();
    }

    // A new window and device, made with the environment as it is now.
    void Remake() {
        TearDown();
        textures_.clear();
        SetUp();
    }

    // A square of size pixels at (left, top), textured with texture (or plain white) and
    // tinted with the vertices' colour.
    void Square(DeviceTexture* texture, float left, float top, float size,
                uint32_t color = 0xFFFFFFFFu) {
        device_->SetTexture(0, texture);
        const float l = left - 0.5f, t = top - 0.5f, r = l + size, b = t + size;
        const Vertex quad[4] = {{l, t, 0.5f, 1, color, 0, 0},
                                {r, t, 0.5f, 1, color, 1, 0},
                                {l, b, 0.5f, 1, color, 0, 1},
                                {r, b, 0.5f, 1, color, 1, 1}};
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

// Preparing draw states or the present mid-scene covers no pixel, and the draws after it
// keep the states set before it: the same half-transparent square blends the same on
// either side of it.
TEST_F(GlDeviceTest, PreparingDrawStatesDrawsNothingAndKeepsTheStatesSetBefore) {
    DeviceTexture* red = Solid(0x80FF0000u, 3, 5);
    DrawStateSet sets[] = {
        {false, 1, blend::kSrcAlpha, blend::kOne, filter::kLinear, false},
        {true, 0, blend::kSrcAlpha, blend::kOne, filter::kPoint, true},
        {false, 3, blend::kSrcAlpha, blend::kInvSrcAlpha, filter::kPoint, true},
        {false, 0, blend::kSrcAlpha, blend::kInvSrcAlpha, filter::kLinear, false, false,
         address::kClamp},
        {},  // a stencil mask: depth failing, the stencil replaced
        {},  // what it masks: where the stencil is greater
    };
    sets[4].z_test = true;
    sets[4].z_write = false;
    sets[4].z_func = compare::kNever;
    sets[4].stencil_func = compare::kAlways;
    sets[5].stencil_func = compare::kGreater;
    constexpr uint32_t kClear = 0xFF0000FFu;
    ASSERT_TRUE(device_->BeginScene());
    device_->Clear(clear_flag::kTarget, kClear, 1.0f, 0);
    device_->SetRenderState(RenderState::kAlphaBlendEnable, 1);
    device_->SetRenderState(RenderState::kSrcBlend, blend::kSrcAlpha);
    device_->SetRenderState(RenderState::kDestBlend, blend::kInvSrcAlpha);
    Square(red, 10, 10, 8);
    device_->PrepareDrawStates(sets, std::size(sets));
    device_->PreparePresent();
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

// Preparing an effect's pass (with both its stages' texture shapes, clamped or wrapped)
// mid-scene, even while that pass runs, covers no pixel and leaves the effect's draw after
// it as it is without preparing: the same frame both ways. The driver is asked for one draw
// per prepared pass that exists; a pass the effect lacks is passed over.
TEST_F(GlDeviceTest, PreparingAnEffectPassDrawsNothingAndKeepsItsDrawAsItWas) {
    const std::string text =
        "@parameter float4 v4Arg0\n"
        "@fragment mix\nvec4 ShadePixel() {\n"
        "    return vec4((texture(s0, v_uv0).rgb + texture(s1, v_uv0).rgb) * v4Arg0.rgb,\n"
        "                v4Arg0.a) * v_color;\n}\n"
        "@pass 0 - mix\n";
    std::string error;
    std::unique_ptr<DeviceEffect> effect = device_->CreateEffect(text.data(), text.size(), &error);
    ASSERT_TRUE(effect) << error;
    DeviceTexture* red = Solid(0xFFC00000u, 3, 5);
    DeviceTexture* green = Solid(0xFF00A000u, 4, 4);
    DeviceTexture* blue = Solid(0x800000FFu, 5, 3);
    DrawStateSet sets[3];
    sets[0].effect = effect.get();
    sets[0].size_class = 0;
    sets[0].second_size_class = 3;
    sets[1] = sets[0];
    sets[1].address = address::kClamp;
    sets[1].size_class = 1;
    sets[1].second_size_class = -1;
    sets[2] = sets[0];
    sets[2].pass = 1;  // none

    auto draw_frame = [&](bool prepare, std::vector<uint32_t>* pixels, uint64_t* draws) {
        const uint64_t before = device_->DrawCallCount();
        ASSERT_TRUE(device_->BeginScene());
        device_->Clear(clear_flag::kTarget, 0xFF102030u, 1.0f, 0);
        device_->SetRenderState(RenderState::kAlphaBlendEnable, 1);
        device_->SetRenderState(RenderState::kSrcBlend, blend::kSrcAlpha);
        device_->SetRenderState(RenderState::kDestBlend, blend::kInvSrcAlpha);
        Square(blue, 10, 10, 20);
        const float half[4] = {0.5f, 0.5f, 0.5f, 0.75f};
        ASSERT_TRUE(effect->SetVector("v4Arg0", half));
        unsigned passes = 0;
        ASSERT_TRUE(effect->Begin(&passes));
        ASSERT_TRUE(effect->BeginPass(0));
        device_->SetTexture(1, green);
        if (prepare) device_->PrepareDrawStates(sets, std::size(sets));
        Square(red, 20, 20, 20);
        effect->EndPass();
        effect->End();
        device_->SetTexture(1, nullptr);
        Square(blue, 50, 10, 20);
        device_->EndScene();
        *draws = device_->DrawCallCount() - before;
        int width = 0, height = 0;
        ASSERT_TRUE(device_->ReadBackBuffer(pixels, &width, &height));
    };
    std::vector<uint32_t> plain, prepared;
    uint64_t plain_draws = 0, prepared_draws = 0;
    ASSERT_NO_FATAL_FAILURE(draw_frame(false, &plain, &plain_draws));
    ASSERT_NO_FATAL_FAILURE(draw_frame(true, &prepared, &prepared_draws));
    EXPECT_EQ(prepared_draws, plain_draws + 2);
    ASSERT_EQ(prepared.size(), plain.size());
    EXPECT_TRUE(prepared == plain);
    // The effect's square mixed both stages at its own alpha over the first blue one.
    const uint32_t mixed = plain[30 * kWidth + 30];
    EXPECT_NE(mixed, plain[15 * kWidth + 15]);
    EXPECT_NE(mixed & 0x00FF00u, 0u) << std::hex << mixed;
    EXPECT_NE(mixed & 0xFF0000u, 0u) << std::hex << mixed;
}

// Large pictures whose every texel and vertex is opaque are drawn without blending; what
// that shows must not differ from blending them. The same frames, with textures of opaque
// and non-opaque texels, point and linear sampling, tinted vertices, additive blending and a
// texture refilled with transparent texels after its upload (each texture's first draw in
// the first frame uploads it mid-scene), are drawn by a device that blends every picture
// (VELMORA_BLEND_OPAQUE=1) and by one that need not: every pixel of both frames matches,
// and the second device did draw some pictures on their own, unblended.
TEST_F(GlDeviceTest, OpaquePicturesDrawnWithoutBlendingShowTheSamePixels) {
    struct Drawn {
        std::vector<uint32_t> pixels;  // both frames, one after the other
        uint64_t draws = 0;            // in the second frame
    };
    auto draw_frames = [&](Drawn* out) {
        auto colourful = [](int x, int y) {
            return 0xFF000000u | (static_cast<uint32_t>(x * 37 + y * 11) & 0xFFu) << 16 |
                   (static_cast<uint32_t>(x * 5 + y * 53) & 0xFFu) << 8 |
                   (static_cast<uint32_t>(x * y * 7 + 19) & 0xFFu);
        };
        DeviceTexture* opaque = Pattern(8, 8, colourful);
        DeviceTexture* odd_opaque = Pattern(5, 7, colourful);
        DeviceTexture* one_hole = Pattern(
            8, 8, [&](int x, int y) { return x == 3 && y == 4 ? 0x00FFFFFFu : colourful(x, y); });
        DeviceTexture* see_through = Pattern(16, 16, [&](int x, int y) {
            return (colourful(x, y) & 0x00FFFFFFu) | (static_cast<uint32_t>(x * 16) << 24);
        });
        DeviceTexture* refilled = Pattern(8, 8, colourful);
        Drawn& drawn = *out;
        for (int frame = 0; frame < 2; ++frame) {
            if (frame == 1) {
                // Refilled after its first upload: its new texels are half transparent.
                int pitch = 0;
                uint32_t* texels = refilled->Lock(&pitch);
                for (int i = 0; i < pitch * 8; ++i) texels[i] = 0x60FF8040u + i;
                refilled->Unlock();
            }
            const uint64_t draws_before = device_->DrawCallCount();
            ASSERT_TRUE(device_->BeginScene());
            device_->Clear(clear_flag::kTarget, 0xFF203040u, 1.0f, 0);
            device_->SetRenderState(RenderState::kAlphaBlendEnable, 1);
            device_->SetRenderState(RenderState::kSrcBlend, blend::kSrcAlpha);
            device_->SetRenderState(RenderState::kDestBlend, blend::kInvSrcAlpha);
            device_->SetSamplerState(0, SamplerState::kMagFilter, filter::kPoint);
            device_->SetSamplerState(0, SamplerState::kMinFilter, filter::kPoint);
            Square(see_through, 0, 0, 320);
            Square(opaque, 10, 10, 140);
            // The same texture tinted half transparent: blended, though it shares the texture.
            Square(opaque, 60, 60, 140, 0x80FFFFFFu);
            Square(one_hole, 170, 10, 140);
            Square(refilled, 120, 100, 130);
            Square(nullptr, 250, 150, 130, 0xFF00FF00u);
            device_->SetSamplerState(0, SamplerState::kMagFilter, filter::kLinear);
            device_->SetSamplerState(0, SamplerState::kMinFilter, filter::kLinear);
            Square(odd_opaque, 180, 90, 135, 0xFFC0A080u);
            Square(see_through, 30, 120, 150);
            device_->SetRenderState(RenderState::kDestBlend, blend::kOne);
            Square(opaque, 200, 130, 130);
            device_->EndScene();
            drawn.draws = device_->DrawCallCount() - draws_before;
            int width = 0, height = 0;
            std::vector<uint32_t> pixels;
            ASSERT_TRUE(device_->ReadBackBuffer(&pixels, &width, &height));
            drawn.pixels.insert(drawn.pixels.end(), pixels.begin(), pixels.end());
        }
    };

    Drawn blended, unblended;
    {
        ScopedEnvironment blend_all("VELMORA_BLEND_OPAQUE", "1");
        Remake();
        draw_frames(&blended);
    }
    {
        ScopedEnvironment default_way("VELMORA_BLEND_OPAQUE", std::nullopt);
        Remake();
        draw_frames(&unblended);
    }

    ASSERT_EQ(unblended.pixels.size(), blended.pixels.size());
    size_t differing = 0;
    for (size_t i = 0; i < blended.pixels.size(); ++i) {
        if (unblended.pixels[i] != blended.pixels[i] && differing++ < 5) {
            ADD_FAILURE() << "pixel " << i % kWidth << "," << i / kWidth % kHeight << " of frame "
                          << i / (kWidth * kHeight) << std::hex << ": " << unblended.pixels[i]
                          << " unblended, " << blended.pixels[i] << " blended";
        }
    }
    EXPECT_EQ(differing, 0u);
    // The opaque square and the tinted one after it share a batch when both blend.
    EXPECT_GT(unblended.draws, blended.draws);
}

// An effect's passes are compiled when it is made (while a scene loads, or in the start-up
// step that makes the sprite effect after the first frame), not at their first draw: a
// pass that does not compile says so at once.
// The game keeps the alpha test "alpha at least 1" on for every draw; where a pixel of alpha
// 0 would leave the target as it was (blends weighing the source by its alpha, no depth or
// stencil written) the device draws without it. Frames of pictures with transparent texels,
// faint tints, linear and point sampling and both blends come out the same when depth
// writes (always passing) make the test matter; where it does matter, an alpha-0 pixel
// still writes neither depth nor colour.
TEST_F(GlDeviceTest, TheAlphaTestIsLeftOutOnlyWhereItChangesNothing) {
    auto holed = [](int x, int y) {
        const uint32_t alpha = (x + y) % 3 == 0 ? 0u : static_cast<uint32_t>(x * 40 + y);
        return alpha << 24 | static_cast<uint32_t>(x * 29 + 7) << 16 |
               static_cast<uint32_t>(y * 31 + 3) << 8 | 0x5Au;
    };
    DeviceTexture* picture = Pattern(6, 5, holed);
    DeviceTexture* even = Pattern(8, 8, holed);
    auto quad = [&](DeviceTexture* texture, float left, float top, float size, float z,
                    uint32_t color) {
        device_->SetTexture(0, texture);
        const float l = left - 0.5f, t = top - 0.5f, r = l + size, b = t + size;
        const Vertex corners[4] = {{l, t, z, 1, color, 0, 0},
                                   {r, t, z, 1, color, 1, 0},
                                   {l, b, z, 1, color, 0, 1},
                                   {r, b, z, 1, color, 1, 1}};
        device_->DrawPrimitiveUp(PrimitiveType::kTriangleStrip, 2, corners, sizeof(Vertex),
                                 kFormat);
    };
    auto draw_frame = [&](bool depth_written, std::vector<uint32_t>* pixels) {
        ASSERT_TRUE(device_->BeginScene());
        device_->Clear(clear_flag::kTarget | clear_flag::kZBuffer, 0xFF304050u, 1.0f, 0);
        device_->SetRenderState(RenderState::kZEnable, depth_written ? 1 : 0);
        device_->SetRenderState(RenderState::kZWriteEnable, depth_written ? 1 : 0);
        device_->SetRenderState(RenderState::kZFunc, compare::kAlways);
        device_->SetRenderState(RenderState::kAlphaTestEnable, 1);
        device_->SetRenderState(RenderState::kAlphaFunc, compare::kGreaterEqual);
        device_->SetRenderState(RenderState::kAlphaRef, 1);
        device_->SetRenderState(RenderState::kAlphaBlendEnable, 1);
        device_->SetRenderState(RenderState::kSrcBlend, blend::kSrcAlpha);
        float left = 4.0f;
        for (uint32_t destination : {blend::kInvSrcAlpha, blend::kOne}) {
            device_->SetRenderState(RenderState::kDestBlend, destination);
            for (uint32_t sampling : {filter::kPoint, filter::kLinear}) {
                device_->SetSamplerState(0, SamplerState::kMagFilter, sampling);
                device_->SetSamplerState(0, SamplerState::kMinFilter, sampling);
                for (uint32_t tint : {0xFFFFFFFFu, 0x03FFFFFFu, 0x80C0FF40u}) {
                    quad(picture, left, 8.0f, 37.0f, 0.5f, tint);
                    quad(even, left + 9.5f, 30.25f, 23.0f, 0.5f, tint);
                    left += 26.0f;
                }
            }
        }
        device_->EndScene();
        int width = 0, height = 0;
        ASSERT_TRUE(device_->ReadBackBuffer(pixels, &width, &height));
    };
    std::vector<uint32_t> tested, untested;
    ASSERT_NO_FATAL_FAILURE(draw_frame(true, &tested));
    ASSERT_NO_FATAL_FAILURE(draw_frame(false, &untested));
    ASSERT_EQ(tested.size(), untested.size());
    EXPECT_TRUE(tested == untested);

    // Where it matters: a hole of the near picture writes no depth, so the far picture shows
    // through it; unblended, the hole keeps the background's colour.
    DeviceTexture* hole =
        Pattern(4, 4, [](int x, int y) { return x == 1 && y == 2 ? 0x00FF00FFu : 0xFF20A040u; });
    DeviceTexture* far_away = Solid(0xFFE0C000u);
    ASSERT_TRUE(device_->BeginScene());
    device_->Clear(clear_flag::kTarget | clear_flag::kZBuffer, 0xFF000080u, 1.0f, 0);
    device_->SetSamplerState(0, SamplerState::kMagFilter, filter::kPoint);
    device_->SetSamplerState(0, SamplerState::kMinFilter, filter::kPoint);
    device_->SetRenderState(RenderState::kDestBlend, blend::kInvSrcAlpha);
    device_->SetRenderState(RenderState::kZEnable, 1);
    device_->SetRenderState(RenderState::kZWriteEnable, 1);
    device_->SetRenderState(RenderState::kZFunc, compare::kLess);
    quad(hole, 10.0f, 10.0f, 40.0f, 0.2f, 0xFFFFFFFFu);
    quad(far_away, 10.0f, 10.0f, 40.0f, 0.6f, 0xFFFFFFFFu);
    device_->SetRenderState(RenderState::kZEnable, 0);
    device_->SetRenderState(RenderState::kAlphaBlendEnable, 0);
    quad(hole, 60.0f, 10.0f, 40.0f, 0.5f, 0xFFFFFFFFu);
    device_->EndScene();
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(device_->ReadBackBuffer(&pixels, &width, &height));
    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * kWidth + x)] & 0xFFFFFFu; };
    EXPECT_EQ(at(15, 15), 0x20A040u);  // the near picture's opaque texels
    EXPECT_EQ(at(25, 35), 0xE0C000u);  // its hole (texel 1, 2) shows the far picture
    EXPECT_EQ(at(75, 35), 0x000080u);  // unblended, the hole left the background
    EXPECT_EQ(at(65, 15), 0x20A040u);
}

// The vertex stream is written in two halves in turn, each taken up again once the draws
// made from it are done, and grows for a batch larger than a half. Frames of many small
// batches (a state changes between them) pass through both halves several times, one frame
// is a single batch larger than a half, and a frame after it uses the grown stream: every
// square shows the colour of its own frame.
TEST_F(GlDeviceTest, SquaresKeepTheirColoursAsTheVertexStreamGoesRoundAndGrows) {
    constexpr int kColumns = 80;
    constexpr int kCells = 4000;  // 2x2-pixel squares: about 1 MB of vertices a frame
    constexpr int kBatchCells = 100;
    auto color = [](int frame, int cell) {
        const uint32_t mixed =
            static_cast<uint32_t>(cell) * 2654435761u + static_cast<uint32_t>(frame) * 40503u;
        return 0xFF000000u | (mixed & 0xFFFFFFu);
    };
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        const bool one_batch = frame == 4;
        ASSERT_TRUE(device_->BeginScene());
        device_->Clear(clear_flag::kTarget, 0xFF000000u, 1.0f, 0);
        for (int cell = 0; cell < kCells; ++cell) {
            if (!one_batch && cell % kBatchCells == 0) {
                const bool odd = (cell / kBatchCells) % 2 != 0;
                device_->SetRenderState(RenderState::kZFunc,
                                        odd ? compare::kAlways : compare::kLessEqual);
            }
            Square(nullptr, static_cast<float>(cell % kColumns * 2),
                   static_cast<float>(cell / kColumns * 2), 2, color(frame, cell));
        }
        device_->EndScene();
        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(device_->ReadBackBuffer(&pixels, &width, &height));
        int wrong = 0;
        for (int cell = 0; cell < kCells; ++cell) {
            const size_t x = static_cast<size_t>(cell % kColumns * 2);
            const size_t y = static_cast<size_t>(cell / kColumns * 2);
            for (size_t corner : {y * kWidth + x, (y + 1) * kWidth + x + 1})
                wrong += pixels[corner] != color(frame, cell) ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0);
    }
}

// Textures prepared in the middle of a frame are uploaded there (new pixels of one already
// drawn too), the draws waiting keep the pixels they were drawn with, and the draws after
// show the uploaded ones.
TEST_F(GlDeviceTest, PreparedTexturesAreUploadedAndDrawnWithTheirOwnPixels) {
    DeviceTexture* repainted = Solid(0xFFFF0000u);
    DeviceTexture* green = Solid(0xFF00FF00u);
    DeviceTexture* wide =
        Pattern(100, 30, [](int x, int) { return x < 50 ? 0xFF0000FFu : 0xFFFFFF00u; });
    ASSERT_TRUE(device_->BeginScene());
    device_->Clear(clear_flag::kTarget, 0xFF000000u, 1.0f, 0);
    Square(repainted, 10, 10, 40);
    int pitch = 0;
    uint32_t* texels = repainted->Lock(&pitch);
    std::fill(texels, texels + pitch * repainted->Height(), 0xFF00FFFFu);
    repainted->Unlock();
    DeviceTexture* const prepared[] = {repainted, green, wide};
    device_->PrepareTextures(prepared, std::size(prepared));
    for (DeviceTexture* texture : prepared) {
        EXPECT_NE(texture->device_name, 0u);
        EXPECT_FALSE(texture->HasChangedPixels());
    }
    Square(repainted, 60, 10, 40);
    Square(green, 110, 10, 40);
    Square(wide, 160, 10, 40);
    device_->EndScene();

    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(device_->ReadBackBuffer(&pixels, &width, &height));
    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * kWidth + x]; };
    EXPECT_EQ(at(30, 30), 0xFFFF0000u);
    EXPECT_EQ(at(80, 30), 0xFF00FFFFu);
    EXPECT_EQ(at(130, 30), 0xFF00FF00u);
    EXPECT_EQ(at(170, 30), 0xFF0000FFu);
    EXPECT_EQ(at(190, 30), 0xFFFFFF00u);
}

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
