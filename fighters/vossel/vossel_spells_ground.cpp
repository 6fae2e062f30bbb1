// Vossel's spells along the ground. 606: a ball 856 gathered at the hand that draws the
// opponent in and feeds on up to four more cards, holding the fighter in part 3 until it
// sends it on. 607: a runner 857 sent along the floor that raises a burning column every ten
// ticks, the fighter holding its pose 90 ticks.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_spells_ground_local {

using namespace vossel;

constexpr int kSoundRelease = 107;
constexpr std::int16_t kBallHeld = 3;
// Both show the backdrop only before their last part.
constexpr std::int16_t kLastPart = 4;
constexpr std::int32_t kRunnerPoseTicks = 90;

void EnterGroundSpell(Vossel& t) {
    t.StopMotion();
}

void UpdateGatheringBall(Vossel& t) {
    if (t.FollowFloor()) return;
    if (t.part < kLastPart) fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 1)) {
        SpawnAhead(t, kObjectGatheringBall, 40.0f, 220.0f, {0.0f, 0.0f, 4.0f});
    }
    if (PartStarted(t, 1)) fighter_kit::DeclareAtHand(t);
    if (PartStarted(t, kBallHeld)) {
        t.PlayCharacterSound(kSoundRelease);
        fighter_kit::SpawnAt(t, kObjectGatheringBall, FramePointPosition(t, kEffectPoint),
                             {0.0f, 0.0f, 0.0f});
    }
}

void UpdateRunner(Vossel& t) {
    if (t.FollowFloor()) return;
    if (t.part < kLastPart) fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::StepEndsSpell(t)) return;
    if (PartStarted(t, 1))
        fighter_kit::DeclareSpell(t, {17.0f, 297.0f}, fighter_kit::DeclareOrder::kFreezeFirst);
    if (PartStarted(t, 3)) SpawnAhead(t, kObjectRunner, 82.0f, 0.0f, {0.0f, 0.0f, 8.0f});
    if (t.part == 3 && t.partTicks >= kRunnerPoseTicks) t.NextPart();
}

constexpr Vossel::Entry kVosselSpellsGround[] = {
    {606, 606, EnterGroundSpell, UpdateGatheringBall},
    {607, 607, EnterGroundSpell, UpdateRunner},
};

}  // namespace vossel_spells_ground_local
using namespace vossel_spells_ground_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SpellGroundActions() {
    return kVosselSpellsGround;
}

}  // namespace vossel
