/*
 * Checks which state writes the renderer sends to the graphics device, using a device that records
 * them instead of drawing. The renderer remembers the values it has set and writes only
 * differences, so most tests set up a state, call Forget to drop the record and then look at what
 * a single step adds. Device reset, stencil modes and a present that has to be retried are covered
 * as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "support/offscreen_renderer.h"
#include "support/recording_device_test.h"

namespace {

using platform::RenderState;
using Write = RecordingGraphicsDevice::StateWrite;

using RenderStateCacheTest = RecordingDeviceTest;

TEST_F(RenderStateCacheTest, BlendModeWritesOnlyTheStatesThatDiffer) {
    const Write op_add{RenderState::kBlendOp, platform::blend_op::kAdd};
    const Write op_rev{RenderState::kBlendOp, platform::blend_op::kRevSubtract};
    const Write src_alpha{RenderState::kSrcBlend, platform::blend::kSrcAlpha};
    const Write src_zero{RenderState::kSrcBlend, platform::blend::kZero};
    const Write dst_inv{RenderState::kDestBlend, platform::blend::kInvSrcAlpha};
    const Write dst_one{RenderState::kDestBlend, platform::blend::kOne};
    const Write dst_src{RenderState::kDestBlend, platform::blend::kSrcColor};
    struct Case {
        uint32_t from, to;
        std::vector<Write> writes;
    };
    const Case cases[] = {
        {0, 1, {op_add, src_alpha, dst_inv}},
        {1, 1, {}},
        {1, 2, {dst_one}},
        {2, 3, {op_rev}},
        {3, 4, {op_add, src_zero, dst_src}},
        {4, 1, {src_alpha, dst_inv}},
        {1, 0, {}},
        {1, 5, {}},
        {5, 2, {}},
        {0, 7, {}},
    };
    // Each case starts from a fresh renderer, so no cached state carries over. The starting mode
    // is set before Forget, which leaves only the writes of the step itself: from 1 to 2 the
    // operation and source factor already match, so just the destination factor is sent. Moving to
    // 0, 5 or 7 writes nothing, yet GetBlendMode reports the new number.
    for (const Case& c : cases) {
        ResetRenderer();
        ASSERT_TRUE(GetRenderer()->Init());
        GetRenderer()->SetBlendMode(c.from);
        device_->Forget();
        GetRenderer()->SetBlendMode(c.to);
        EXPECT_EQ(device_->states, c.writes) << c.from << " to " << c.to;
        EXPECT_EQ(GetRenderer()->GetBlendMode(), c.to);
    }
}

TEST_F(RenderStateCacheTest, FilterAndCullWriteOnlyOnChangeAndOnlyKnownValues) {
    CRenderer* renderer = GetRenderer();
    renderer->SetFilter(2);
    EXPECT_EQ(device_->samplers.size(), 3u);
    renderer->SetFilter(2);
    // An unknown value is stored and reported but sends nothing, so the sampler count stays at 3.
    // The cull mode behaves alike: the repeated 1 and the unknown 4 add no write.
    renderer->SetFilter(9);
    EXPECT_EQ(device_->samplers.size(), 3u);
    EXPECT_EQ(renderer->GetFilter(), 9u);

    renderer->SetCullMode(1);
    renderer->SetCullMode(1);
    renderer->SetCullMode(4);
    EXPECT_EQ(device_->states, (std::vector<Write>{{RenderState::kCullMode, 1}}));
}

TEST_F(RenderStateCacheTest, ResetRestoresTheCachedStatesAndForgetsTheStencil) {
    CRenderer* renderer = GetRenderer();
    ApplyStartupRenderStates();
    renderer->SetCullMode(3);
    renderer->SetZFunc(platform::compare::kLess);
    renderer->SetBlendMode(kBlendSubtractive);
    renderer->SetFilter(2);
    // The stencil mode and the pending frame are set so that the reset has something to drop; the
    // states set above them must survive.
    renderer->SetStencilMode(3, 7);
    renderer->SetPresentPending(true);
    // Dropping the record here means that a write found later must come from the reset, not from
    // the setup.
    device_->Forget();

    ASSERT_TRUE(GetDirect3D()->ResetDevice());

    EXPECT_EQ(renderer->GetBlendMode(), uint32_t{kBlendSubtractive});
    EXPECT_EQ(renderer->GetFilter(), 2u);
    EXPECT_EQ(renderer->GetCullMode(), 3u);
    EXPECT_EQ(renderer->GetZFunc(), platform::compare::kLess);
    EXPECT_FALSE(renderer->GetZTest());
    EXPECT_TRUE(renderer->GetAlphaBlend());
    EXPECT_TRUE(renderer->GetAlphaTest());
    EXPECT_EQ(renderer->GetStencilMode(), 0u);
    EXPECT_EQ(renderer->GetStencilValue(), 0u);
    EXPECT_FALSE(renderer->IsPresentPending());
    // The device received every blend state again and a cleared stencil.
    auto wrote = [&](Write w) {
        return std::find(device_->states.begin(), device_->states.end(), w) !=
               device_->states.end();
    };
    EXPECT_TRUE(wrote({RenderState::kBlendOp, platform::blend_op::kRevSubtract}));
    EXPECT_TRUE(wrote({RenderState::kSrcBlend, platform::blend::kSrcAlpha}));
    EXPECT_TRUE(wrote({RenderState::kDestBlend, platform::blend::kOne}));
    EXPECT_TRUE(wrote({RenderState::kCullMode, 3}));
    ASSERT_FALSE(device_->clears.empty());
    // The flags must equal the stencil flag alone: this last clear touches neither colour nor
    // depth.
    EXPECT_EQ(device_->clears.back().flags, platform::clear_flag::kStencil);
}

TEST_F(RenderStateCacheTest, StencilModesDriveTheMaskStates) {
    CRenderer* renderer = GetRenderer();
    // These depth settings are the opposite of what the mask uses, so the later restore is visible
    // in each of the three depth writes.
    renderer->SetZMode(false, true);
    renderer->SetZFunc(platform::compare::kLessEqual);
    device_->Forget();
    // A nonzero value turns the mask on: depth test on, depth writes off and a comparison that
    // never passes. The same mode with value 0 puts the caller's depth settings back before
    // switching the stencil off.
    renderer->SetStencilMode(1, 1);
    EXPECT_EQ(device_->states,
              (std::vector<Write>{{RenderState::kStencilEnable, 1},
                                  {RenderState::kZEnable, 1},
                                  {RenderState::kZWriteEnable, 0},
                                  {RenderState::kZFunc, platform::compare::kNever}}));
    device_->Forget();
    renderer->SetStencilMode(1, 0);
    EXPECT_EQ(device_->states,
              (std::vector<Write>{{RenderState::kZEnable, 0},
                                  {RenderState::kZWriteEnable, 1},
                                  {RenderState::kZFunc, platform::compare::kLessEqual},
                                  {RenderState::kStencilEnable, 0}}));
    device_->Forget();
    // Mode 4 clears the stencil to the given value and writes no state. Mode 9 is unknown and does
    // neither, but is still the mode reported afterwards.
    renderer->SetStencilMode(4, 5);
    renderer->SetStencilMode(9, 5);
    EXPECT_TRUE(device_->states.empty());
    ASSERT_EQ(device_->clears.size(), 1u);
    EXPECT_EQ(device_->clears[0].stencil, 5u);
    EXPECT_EQ(renderer->GetStencilMode(), 9u);
}

TEST_F(RenderStateCacheTest, PresentWhileTheDeviceIsBusyLeavesTheFramePending) {
    CRenderer* renderer = GetRenderer();
    EXPECT_FALSE(renderer->Present());  // nothing pending
    renderer->SetPresentPending(true);
    // A busy device is no final failure: the frame stays pending, so the caller can call Present
    // again, and only the successful call clears the mark.
    device_->present_result = platform::PresentResult::kStillDrawing;
    EXPECT_FALSE(renderer->Present());
    EXPECT_TRUE(renderer->IsPresentPending());
    device_->present_result = platform::PresentResult::kOk;
    EXPECT_TRUE(renderer->Present());
    EXPECT_FALSE(renderer->IsPresentPending());
}

}  // namespace
