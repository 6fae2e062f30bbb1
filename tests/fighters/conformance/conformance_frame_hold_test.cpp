// Every module holds its action while it is in hit-stop or its opponent freezes it: the
// action's animation and movement wait, and run on once both are over.
#include "conformance_bench.h"

namespace {
namespace conformance_frame_hold_test_local {

constexpr std::int16_t kWalkForward = 4;

class FrameHold : public FighterConformance {};

TEST_P(FrameHold, HitStopAndTheOpponentsFreezeHoldTheAction) {
    fighter->SetAction(kWalkForward);
    const std::int32_t ticks = fighter->partTicks;
    const float x = fighter->x;
    fighter->hitStop = 2;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->partTicks, ticks) << "in hit-stop";
    EXPECT_FLOAT_EQ(fighter->x, x) << "in hit-stop";
    fighter->hitStop = 0;
    opponent->freezeTimer = 5;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->partTicks, ticks) << "frozen";
    EXPECT_FLOAT_EQ(fighter->x, x) << "frozen";
    opponent->freezeTimer = 0;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->partTicks, ticks + 1) << "running again";
}

VELMORA_CONFORMANCE_SUITE(FrameHold);

}  // namespace conformance_frame_hold_test_local
}  // namespace
