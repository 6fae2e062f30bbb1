/*
 * Checks on an offscreen renderer that textures keep their contents when other threads create them
 * during drawing and when the window mode changes. In the first test loader threads fill textures
 * and queue their handles under a mutex, while the test thread takes them in batches, draws them,
 * compares pixels and releases them. A counter of finished loaders lets the drawing loop stop if
 * one fails early. The second test draws the same texture before, between and after two mode
 * switches.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "support/offscreen_renderer.h"

namespace {

using TextureUploadTest = OffscreenRendererTest;

struct TexturedVertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};

// Needs an open scene. The half-pixel shift puts the edges between pixel centres, so left 40 and
// size 32 cover pixels 40 to 71.
void DrawQuad(TextureHandle texture, float left, float top, float size) {
    const TexturedVertex quad[4] = {
        {left - 0.5f, top - 0.5f, 0.5f, 1, 0xFFFFFFFFu, 0, 0},
        {left + size - 0.5f, top - 0.5f, 0.5f, 1, 0xFFFFFFFFu, 1, 0},
        {left - 0.5f, top + size - 0.5f, 0.5f, 1, 0xFFFFFFFFu, 0, 1},
        {left + size - 0.5f, top + size - 0.5f, 0.5f, 1, 0xFFFFFFFFu, 1, 1}};
    GetRenderer()->DrawTexturedPrimitive(texture, platform::PrimitiveType::kTriangleStrip, 2, quad,
                                         sizeof(TexturedVertex), 0x144);
}

// A colour no two textures of the test share, opaque.
uint32_t ColourOf(int loader, int index) {
    // The loader goes into red and the index into green. Index 39 gives 118; from index 85 on the
    // green value would pass 255 and run into red, so more textures per loader need another
    // scheme.
    return 0xFF000000u | static_cast<uint32_t>(loader + 1) << 16 |
           static_cast<uint32_t>(index * 3 + 1) << 8 | 0x40;
}

TEST_F(TextureUploadTest, TexturesMadeOnOtherThreadsWhileFramesAreDrawnArriveIntact) {
    constexpr int kLoaders = 3;
    constexpr int kTexturesPerLoader = 40;
    struct Made {
        TextureHandle handle;
        uint32_t colour;
    };
    std::mutex mutex;
    std::deque<Made> made;
    std::atomic<int> loaders_done{0};

    std::vector<std::thread> loaders;
    for (int loader = 0; loader < kLoaders; ++loader) {
        // The loader number is captured by copy because the loop variable moves on while the
        // thread runs; the rest is shared by reference and must outlive the threads.
        loaders.emplace_back([&, loader] {
            struct Done {
                std::atomic<int>* count;
                // Runs on any way out of the thread, including the early return of a failed
                // ASSERT_NE, so the drawing loop can't wait for a loader that has stopped.
                ~Done() { ++*count; }
            } done{&loaders_done};
            for (int i = 0; i < kTexturesPerLoader; ++i) {
                const uint32_t colour = ColourOf(loader, i);
                TextureHandle handle = 0;
                // Filled row by row, slowly, so that a frame drawn meanwhile would show a
                // half-written texture if one could be drawn.
                GetTextureManager()->CreateTexture(
                    &handle, 32, 32, platform::TextureFormat::kA8R8G8B8,
                    [&](uint32_t* texels, int pitch) {
                        for (int y = 0; y < 32; ++y) {
                            std::fill(texels + y * pitch, texels + y * pitch + 32, colour);
                            if (y % 8 == 0) std::this_thread::yield();
                        }
                        return true;
                    });
                ASSERT_NE(handle, 0u);
                // A scratch texture made and dropped at once, on this thread.
                TextureHandle scratch = 0;
                GetTextureManager()->CreateTexture(&scratch, 8, 8,
                                                   platform::TextureFormat::kA1R5G5B5,
                                                   [](uint32_t*, int) { return true; });
                EXPECT_TRUE(GetTextureManager()->ReleaseTexture(scratch));
                // Taken after the slow fill, so loaders don't hold each other up. A handle is
                // queued only once its CreateTexture has returned.
                std::lock_guard<std::mutex> guard(mutex);
                made.push_back({handle, colour});
            }
        });
    }

    int checked = 0;
    while (checked < kLoaders * kTexturesPerLoader) {
        std::vector<Made> batch;
        {
            std::lock_guard<std::mutex> guard(mutex);
            // Sixteen squares set 40 pixels apart end at x = 631, which keeps a batch on one row.
            while (!made.empty() && batch.size() < 16) {
                batch.push_back(made.front());
                made.pop_front();
            }
        }
        if (batch.empty()) {
            bool gave_up = false;
            // A loader queues its last texture before it counts itself done. The queue is looked
            // at again after the count is full, as a texture may have arrived since the first
            // look; if it is empty now, nothing more will come.
            if (loaders_done == kLoaders) {
                std::lock_guard<std::mutex> guard(mutex);
                gave_up = made.empty();
            }
            if (gave_up) {
                ADD_FAILURE() << "a loader gave up";
                break;
            }
            std::this_thread::yield();
            continue;
        }
        ASSERT_TRUE(GetRenderer()->BeginScene());
        GetRenderer()->Clear();
        for (size_t i = 0; i < batch.size(); ++i) {
            DrawQuad(batch[i].handle, static_cast<float>(i * 40), 0, 32);
        }
        GetRenderer()->EndScene();
        auto pixels = ReadBack();
        for (size_t i = 0; i < batch.size(); ++i) {
            // First, middle and last row: filling goes from the top down, so an unfinished texture
            // would differ in the lower rows.
            for (int y : {0, 15, 31}) {
                EXPECT_EQ(At(pixels, static_cast<int>(i * 40) + 16, y), batch[i].colour)
                    << "texture " << checked + static_cast<int>(i) << " row " << y;
            }
            // Released on the drawing thread while loaders may be creating, so slots are freed and
            // reused under load.
            EXPECT_TRUE(GetTextureManager()->ReleaseTexture(batch[i].handle));
        }
        checked += static_cast<int>(batch.size());
    }
    // The threads use the mutex, the queue and the counter of this function, so they must end
    // before it returns.
    for (auto& loader : loaders) loader.join();
}

TEST_F(TextureUploadTest, TexturesAndStatesSurviveAWindowModeSwitch) {
    TextureHandle texture = 0;
    GetTextureManager()->CreateTexture(&texture, 4, 4, platform::TextureFormat::kA8R8G8B8,
                                       [](uint32_t* texels, int pitch) {
                                           std::fill(texels, texels + pitch * 4, 0xFF2080C0u);
                                           return true;
                                       });
    ASSERT_NE(texture, 0u);
    auto draw_and_read = [&] {
        EXPECT_TRUE(GetRenderer()->BeginScene());
        GetRenderer()->Clear();
        DrawQuad(texture, 100, 100, 20);
        GetRenderer()->EndScene();
        return At(ReadBack(), 110, 110);
    };
    EXPECT_EQ(draw_and_read(), 0xFF2080C0u);
    // Set before the switch to see whether it survives. Adding to the cleared black leaves the
    // texel's colour as it is, so the same pixel value is expected in each mode.
    GetRenderer()->SetBlendMode(kBlendAdditive);
    ASSERT_TRUE(GetDirect3D()->ToggleWindowed());
    EXPECT_FALSE(GetDirect3D()->IsWindowed());
    EXPECT_EQ(GetRenderer()->GetBlendMode(), uint32_t{kBlendAdditive});
    EXPECT_EQ(draw_and_read(), 0xFF2080C0u);
    ASSERT_TRUE(GetDirect3D()->ToggleWindowed());
    EXPECT_TRUE(GetDirect3D()->IsWindowed());
    EXPECT_EQ(draw_and_read(), 0xFF2080C0u);
}

}  // namespace
