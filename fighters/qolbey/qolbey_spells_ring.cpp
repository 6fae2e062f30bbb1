// The ring of stars of card 204 (604): five stars 854 spread from the hand and circle it,
// their beams swung by a shared ring angle that the spell spins up and lets settle.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_spell_frame.h"
#include "fighters/qolbey/qolbey_spell_ids.h"
#include "fighters/qolbey/qolbey_star_ring.h"

namespace {
namespace spells_ring_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr int kDeclarePart = 1;
constexpr int kSpreadPart = 2;
constexpr int kSpinPart = 3;
constexpr int kLetGoPart = 4;
constexpr std::int32_t kSpinHold = 119;
constexpr std::int32_t kLetGoHold = 19;
constexpr float kSpinStep = 0.025f;
constexpr float kSpinTurnsAt = 35.0f;
constexpr int kStarsInRing = 5;
constexpr float kStarSpacing = 72.0f;
constexpr int kVoiceRing = 39;

void EnterStarRing(Qolbey& t) {
    RingAngle(t) = 0.0f;
    RingSpeed(t) = 0.0f;
    t.hitResult = 0;
    t.StopMotion();
}

void SpreadStars(Qolbey& t) {
    t.PlayCharacterSound(kVoiceRing);
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    for (int k = 0; k < kStarsInRing; ++k) {
        const float angle = kStarSpacing * static_cast<float>(k);
        Spawn(t, kObjectStarRing, hand.x, hand.y, object_kit::LayerForAngle(angle),
              {angle, 0.0f, static_cast<float>(k)});
    }
}

// The ring angle speeds up until it passes 35, then the speed runs down to a stop.
void SpinRing(Qolbey& t) {
    const float before = RingAngle(t);
    RingAngle(t) += RingSpeed(t);
    if (before > kSpinTurnsAt) {
        RingSpeed(t) = std::max(0.0f, RingSpeed(t) - kSpinStep);
    } else {
        RingSpeed(t) += kSpinStep;
    }
}

void UpdateStarRing(Qolbey& t) {
    t.FollowFloor();
    ShowQolbeyBackdrop(t);
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, kDeclarePart)) DeclareAtHand(t);
    if (FrameStarted(t, kSpreadPart, 2)) SpreadStars(t);
    if ((t.part == kSpreadPart && t.frame >= 2) || t.part == kSpinPart) SpinRing(t);
    if (t.part == kSpinPart && t.partTicks > kSpinHold) {
        t.NextPart();
    } else if (t.part == kLetGoPart && t.partTicks > kLetGoHold) {
        t.NextPart();
    }
}

constexpr Qolbey::Entry kSpellRingEntries[] = {
    {kSpellStarRing, kSpellStarRing, EnterStarRing, UpdateStarRing},
};

}  // namespace spells_ring_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SpellRingActions() {
    return spells_ring_local::kSpellRingEntries;
}

}  // namespace qolbey
