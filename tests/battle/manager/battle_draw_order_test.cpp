// The battle's drawing order: what the manager draws between the cut-ins and the fighters.
#include <gtest/gtest.h>

#include "battle/manager/versus_match_fixture.h"
#include "support/recording_draw_backend.h"

namespace {

constexpr TextureHandle kCutIn = 501;
constexpr TextureHandle kAfterimage = 502;
constexpr TextureHandle kFighter = 503;

// The index of the last quad drawn with `texture`, or -1.
long LastQuadIndex(const RecordingDrawBackend& backend, TextureHandle texture) {
    for (long i = static_cast<long>(backend.quads.size()) - 1; i >= 0; --i) {
        if (backend.quads[static_cast<size_t>(i)].texture == texture) return i;
    }
    return -1;
}

// A fighter's afterimages are drawn after the cut-ins and before the fighters themselves,
// so the trail lies behind its fighter.
TEST_F(VersusMatchTest, AfterimagesAreDrawnBetweenTheCutInsAndTheFighters) {
    StartMatch();
    RecordingDrawBackend backend;
    Character& fighter = *manager_->fighter1;
    fighter.cutIn.texture = kCutIn;
    fighter.cutIn.sprite.texture = kCutIn;
    fighter.cutIn.state = 0;
    // Interval 5 draws the fifth copy.
    for (int i = 0; i < 5; ++i) {
        CEffectSprite copy;
        copy.texture = kAfterimage;
        copy.SetColor(0xFFFFFFFFu);
        fighter.afterimages.Push(copy, 0);
    }
    fighter.sprite.texture = kFighter;
    fighter.sprite.SetColor(0xFFFFFFFFu);
    manager_->Draw();
    const long cutIn = LastQuadIndex(backend, kCutIn);
    const long afterimage = LastQuadIndex(backend, kAfterimage);
    // The fighter's sprite is drawn twice: its shadow first, its body last.
    const long body = LastQuadIndex(backend, kFighter);
    fighter.cutIn.texture = 0;
    ASSERT_GE(cutIn, 0);
    ASSERT_GE(afterimage, 0) << "no afterimage drawn";
    ASSERT_GE(body, 0);
    EXPECT_LT(cutIn, afterimage);
    EXPECT_LT(afterimage, body);
}

}  // namespace
