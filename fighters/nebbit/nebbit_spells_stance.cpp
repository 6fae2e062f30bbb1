// Nebbit's spell cards that leave something running: the movement cover 607 (object 857 and
// 900 frames of the cover timer), the counter stance 608 (object 858, 600 frames of the
// stance timer; its parts 3 and 4 the ground slash and air rising strike the stance answers
// with), the field 609 (two objects 859) and the spiral shower 610 with its air form 660
// (shots 860 from 275 above the fighter).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_spells_stance_local {

using namespace fighter_kit;
using namespace nebbit;

constexpr int kSoundArm = 16;
constexpr int kSoundField = 13;
constexpr int kSoundShower = 14;
constexpr std::int16_t kCoverFrames = 900;
constexpr std::int16_t kStanceFrames = 600;
constexpr std::int32_t kEffectCounter = 69;

void Declare(Nebbit& t, float ahead, float up) {
    DeclareSpell(t, {ahead, up}, DeclareOrder::kFreezeFirst);
}

void EnterCover(Nebbit& t) {
    t.StopMotion();
    t.momentumFlag = 0;
    t.actionCounter() = 0;
}

// 607: declared a frame later than the others (before the step); at its end the cover 857
// and the timer.
void UpdateCover(Nebbit& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.FollowFloor()) return;
    if (FrameStarted(t, 0, 3)) Declare(t, 12.0f, 138.0f);
    if (!t.StepAnimation()) return;
    t.SetAction(kStand);
    SpawnAt(t, kObjectCover, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    t.movementCoverTimer = kCoverFrames;
    t.PlayCharacterSound(kSoundArm);
}

// The stance's parts: 0-2 arming it, 3 the ground slash, 4 the air strike's start, 5 its
// rise, then its fall.
constexpr std::int16_t kArmedPart = 1;
constexpr std::int16_t kGroundCounter = 3;
constexpr std::int16_t kAirCounter = 4;
constexpr std::int16_t kRisePart = 5;

void EnterCounterStance(Nebbit& t) {
    t.hitResult = 0;
    t.StopMotion();
    if (t.part != kGroundCounter && t.part != kAirCounter) return;
    Effect(t, kEffectCounter, t.x, t.y + 100.0f);
    t.hitsLeft = static_cast<std::int8_t>(t.part == kGroundCounter ? 1 : 4);
    t.FreezeOpponent(10);
}

// Twelve sparks around the fighter, 30 degrees apart from a random 0-19; those whose sine
// of minus the angle is above 0 (the upper half) go behind.
void ArmingSparks(Nebbit& t) {
    for (int k = 0; k < 12; ++k) {
        const float angle = static_cast<float>(RandomInt(20)) + 30.0f * static_cast<float>(k);
        const std::int8_t layer = SinDeg(-angle) > 0.0f ? kLayerBack : kLayerFront;
        SpawnFacing(t, kObjectSpark, t.x, t.y, t.facing, layer, {angle, 12.0f, kSparkPart});
    }
}

void ArmCounterStance(Nebbit& t) {
    SpawnAt(t, kObjectStanceFlash, 0.0f, 0.0f, {0.0f, 0.25f, 0.0f});
    t.counterStanceTimer = kStanceFrames;
    t.moduleValue = 0.0f;
    t.PlayCharacterSound(kSoundArm);
    ArmingSparks(t);
}

// The rise of the air counter: 15 frames up from 15 slowing to 4, hitting again 4 frames
// after each contact, then the fall at gravity 0.6.
void Rise(Nebbit& t) {
    t.vx = t.actionValues[0] * 0.3f;
    t.vy = t.actionValues[0];
    t.actionValues[0] = std::max(4.0f, t.actionValues[0] - 1.0f);
    if (t.hitsLeft > 0 && t.hitResult != 0 && ++t.actionCounter() >= 4) {
        t.actionCounter() = 0;
        t.hitResult = 0;
    }
    if (t.partTicks >= 15) {
        t.NextPart();
        t.gravity = 0.6f;
    }
}

void UpdateCounterStance(Nebbit& t) {
    if (t.part <= kGroundCounter) {
        ShowSpellBackdrop(t, kSpellBackdrop);
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            Land(t);
            return;
        }
    }
    if (t.part == kRisePart) Rise(t);
    if (StepEnds(t, kFall)) return;
    // The stance alone never plays on into the counters.
    if (PartStarted(t, kGroundCounter) || PartStarted(t, kAirCounter)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 3)) Declare(t, -20.0f, 180.0f);
    if (PartStarted(t, kArmedPart)) ArmCounterStance(t);
    if (t.part == kGroundCounter) BrakeForward(t, 0.5f);
    if (FrameStarted(t, kGroundCounter, 5)) {
        SparkBurst(t, 125.0f, 0.0f, 11.0f);
        PlayCommonSound(kSoundStrike);
    }
    if (PartStarted(t, kRisePart)) {
        t.actionValues[0] = 15.0f;
        t.gravity = 0.0f;
        PlayCommonSound(kSoundStrike);
    }
}

void EnterFieldSpell(Nebbit& t) {
    t.actionCounter() = 0;
    t.actionCounters[1] = 0;
    t.hitResult = 1;
    t.StopMotion();
}

// 609: the veil and the field 859 100 above the fighter, behind it; part 1 held 20 frames.
void UpdateFieldSpell(Nebbit& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.FollowFloor() || HoldReached(t, 1, 20) || StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) Declare(t, -20.0f, 180.0f);
    if (PartStarted(t, 1)) {
        SpawnFacing(t, kObjectField, t.x, t.y + 100.0f, t.facing, kLayerBack, {0.0f, 0.0f, 1.0f});
        SpawnFacing(t, kObjectField, t.x, t.y + 100.0f, t.facing, kLayerBack, {0.0f, 0.0f, 2.0f});
        t.PlayCharacterSound(kSoundField);
    }
}

// Three spiral shots 860 from 275 above, around one random angle: the first along the
// facing (or against it when `allReversed`), the two others against it.
void ShowerVolley(Nebbit& t, bool allReversed) {
    t.PlayCharacterSound(kSoundShower);
    const auto angle = static_cast<float>(RandomInt(360));
    const auto reversed = static_cast<std::int8_t>(-t.facing);
    const float y = t.y + 275.0f;
    SpawnFacing(t, kObjectSpiralShot, t.x, y, allReversed ? reversed : t.facing, kLayerFront,
                {angle, 12.0f, 0.0f});
    SpawnFacing(t, kObjectSpiralShot, t.x, y, reversed, kLayerFront, {angle, 12.0f, 5.0f});
    SpawnFacing(t, kObjectSpiralShot, t.x, y, reversed, kLayerFront, {angle, 12.0f, 6.0f});
}

// 610 and 660: a volley every 10 frames of part 1 for 120 frames; the centre piece at 0:6
// (660: 0:5). 660 stays where it is, falling only once its animation has ended.
void UpdateShower(Nebbit& t) {
    const bool air = t.action == 660;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (!air && t.FollowFloor()) return;
    if (t.part == 1) {
        if (t.partTicks >= 120) {
            t.NextPart();
            return;
        }
        if (t.partTicks % 20 == 0) ShowerVolley(t, false);
        if (t.partTicks % 20 == 10) ShowerVolley(t, true);
    }
    if (t.StepAnimation()) {
        t.SetAction(air ? kFall : kStand);
        if (air) t.gravity = 0.5f;
        return;
    }
    if (FrameStarted(t, 0, air ? 3 : 4)) Declare(t, -20.0f, 180.0f);
    if (FrameStarted(t, 0, air ? 5 : 6)) {
        const auto angle = static_cast<float>(RandomInt(360));
        SpawnAt(t, kObjectSpiralShot, 0.0f, 275.0f, {angle, 0.0f, 4.0f});
    }
}

constexpr Nebbit::Entry kNebbitStanceSpells[] = {
    {607, 607, EnterCover, UpdateCover},
    {kCounterStance, kCounterStance, EnterCounterStance, UpdateCounterStance},
    {609, 609, EnterFieldSpell, UpdateFieldSpell},
    {610, 610, EnterFieldSpell, UpdateShower},
    {660, 660, EnterFieldSpell, UpdateShower},
};

}  // namespace nebbit_spells_stance_local
using namespace nebbit_spells_stance_local;
}  // namespace

namespace nebbit {

std::span<const Nebbit::Entry> StanceSpellActions() {
    return kNebbitStanceSpells;
}

}  // namespace nebbit
