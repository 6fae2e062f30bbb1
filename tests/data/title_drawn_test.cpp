// The title's backdrop and layout drawn from the built archives on the real device: large
// opaque pictures (the sky, the hills) are drawn without blending unless
// VELMORA_BLEND_OPAQUE=1, and the frames look the same either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/layout/design_base.h"
#include "engine/render/renderer.h"
#include "frontend/scenes/title_backdrop.h"
#include "packed_archive_test.h"
#include "support/offscreen_renderer.h"
#include "support/scoped_environment.h"

namespace {

class TitleDrawnTest : public PackedArchiveSuite<OffscreenRendererTest> {
  protected:
    // Frames of the title as it draws them, with the layers stepped on between frames; a
    // device made afresh with VELMORA_BLEND_OPAQUE as given.
    std::vector<std::vector<uint32_t>> DrawFrames(std::optional<std::string> blend_opaque) {
        ScopedEnvironment variable("VELMORA_BLEND_OPAQUE", std::move(blend_opaque));
        OffscreenRendererTest::TearDown();
        OffscreenRendererTest::SetUp();
        CDesignBase layout;
        EXPECT_TRUE(layout.Load("data/scene/title/title.dat"));
        TitleBackdrop backdrop;
        backdrop.Load();
        std::vector<std::vector<uint32_t>> frames;
        for (int32_t frame : {1, 2, 45, 300}) {
            backdrop.Step(frame);
            CRenderer* renderer = GetRenderer();
            EXPECT_TRUE(renderer->BeginScene());
            renderer->Clear();
            renderer->SetFilter(platform::filter::kLinear);
            backdrop.Draw(layout);
            layout.Draw();
            renderer->SetFilter(platform::filter::kPoint);
            renderer->EndScene();
            frames.push_back(ReadBack());
        }
        backdrop.Release();
        layout.Clear();
        return frames;
    }
};

TEST_F(TitleDrawnTest, OpaqueLayersDrawnWithoutBlendingShowTheSameFrames) {
    const auto blended = DrawFrames("1");
    const auto unblended = DrawFrames(std::nullopt);
    ASSERT_EQ(blended.size(), unblended.size());
    for (size_t frame = 0; frame < blended.size(); ++frame) {
        const auto& expected = blended[frame];
        const auto& drawn = unblended[frame];
        ASSERT_EQ(drawn.size(), expected.size());
        const auto differing = std::mismatch(drawn.begin(), drawn.end(), expected.begin());
        EXPECT_TRUE(differing.first == drawn.end())
            << "frame " << frame << " first differs at pixel " << differing.first - drawn.begin();
        // The frame shows the backdrop, not the clear colour alone.
        EXPECT_GT(std::count_if(drawn.begin(), drawn.end(),
                                [&](uint32_t pixel) { return pixel != drawn.front(); }),
                  640 * 480 / 2)
            << "frame " << frame;
    }
}

}  // namespace
