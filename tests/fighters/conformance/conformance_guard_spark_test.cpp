// The guard spark of every module as its descriptor places it: a guard shows the
// placement's sparks at its stance's offset once, they follow the stance while the guard
// lasts, free the flag when it ends and fade, and the next guard shows them again.
#include <vector>

#include "battle/object/common_object_ids.h"
#include "conformance_bench.h"

namespace {
namespace conformance_guard_spark_test_local {

constexpr std::int16_t kStandingGuard = 150;
constexpr std::int16_t kCrouchingGuard = 155;
constexpr std::int16_t kAirGuard = 158;

class GuardSpark : public FighterConformance {
  protected:
    std::vector<CharacterObject*> Sparks() { return Objects(*fighter, kObjectGuardSpark); }

    // Every spark stands at the stance's offset from the fighter, each further one the
    // placement's spacing further ahead.
    void ExpectAtStance(std::int16_t guard) {
        const GuardSparkPlacement& placement = *Module().guardSpark;
        const GuardSparkPlacement::Offset at = GuardSparkOffset(placement, guard);
        int index = 0;
        for (CharacterObject* spark : Sparks()) {
            const float ahead = GuardSparkAhead(placement, guard, index++);
            EXPECT_FLOAT_EQ(spark->x, fighter->x + ahead * fighter->facing) << guard;
            EXPECT_FLOAT_EQ(spark->y, fighter->y + at.up) << guard;
        }
    }
};

TEST_P(GuardSpark, AGuardShowsItsSparksOnceAtTheStanceAndAgainAfterTheyFade) {
    if (!Module().guardSpark) {
        fighter->SetAction(kStandingGuard);
        fighter->UpdateAction();
        EXPECT_TRUE(Sparks().empty()) << "the descriptor places no guard spark";
        return;
    }
    const std::size_t count = static_cast<std::size_t>(Module().guardSpark->count);
    for (const std::int16_t guard : {kStandingGuard, kCrouchingGuard, kAirGuard}) {
        SCOPED_TRACE(guard);
        Reset();
        if (guard == kAirGuard) fighter->y = 200.0f;
        fighter->SetAction(guard);
        fighter->UpdateAction();
        ASSERT_EQ(Sparks().size(), count);
        ExpectAtStance(guard);
        EXPECT_EQ(fighter->guardSparkFlag(), 1);
        // Another guard while they show makes no more; the sparks' step follows its stance
        // (on the floor the other stance, in the air the air guard again).
        const std::int16_t next = guard == kStandingGuard    ? kCrouchingGuard
                                  : guard == kCrouchingGuard ? kStandingGuard
                                                             : kAirGuard;
        fighter->SetAction(next);
        fighter->UpdateAction();
        fighter->objects->UpdateAll();
        EXPECT_EQ(Sparks().size(), count);
        ExpectAtStance(next);
        // After the guard the sparks fade by themselves, and the flag is free once they are
        // gone (some fighters free it as the guard ends, others only as the sparks end).
        fighter->SetAction(0);
        fighter->objects->UpdateAll();
        EXPECT_GE(RunUntil([this] { return Sparks().empty(); }, 60), 0) << "still showing";
        EXPECT_EQ(fighter->guardSparkFlag(), 0);
        fighter->SetAction(guard);
        fighter->UpdateAction();
        EXPECT_EQ(Sparks().size(), count) << "the next guard shows them again";
    }
}

VELMORA_CONFORMANCE_SUITE(GuardSpark);

}  // namespace conformance_guard_spark_test_local
}  // namespace
