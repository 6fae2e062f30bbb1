// The spell card 205: giant mode 605. The fighter grows to three times its size (part 0)
// and, until its half-damage time runs out, stays in this action as a giant the player
// steers: the stance (1) reads the controls, the walk (2), a jump (3-6), three ground
// attacks (7-9) and a stamp (15), the air attacks (10-13, 16-17); it shrinks back (14) and
// the action ends. Every attack a tap starts costs 45 frames of the mode.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_giant_steps.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_spell_steps.h"

namespace {
namespace spells_giant_local {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int16_t kGiantMode = 605;
constexpr std::int16_t kModeFrames = 480;
constexpr std::int16_t kAttackCost = 45;
constexpr float kWalkSpeed = 4.0f;
constexpr int kGrowSound = 53;
constexpr int kShrinkSound = 54;
constexpr int kStepSound = 56;
constexpr int kStrikeSound = 57;
constexpr int kHeavySound = 58;

// The debris thrown about the giant's feet: eight on landings and blows, six on steps.
constexpr SpellRing kGiantRing = {kObjectShockWave, 8, 45.0f, -20.0f, 40, 30.0f, 0, 1.0f, 2.0f};
constexpr SpellRing kStepRing = {kObjectShockWave, 6, 60.0f, -20.0f, 40, 20.0f, 0, 1.0f, 2.0f};

void EnterGiantMode(Luddra& t) {
    t.actionCounter() = 0;
    t.hitResult = 0;
    t.actionParam() = 2.0f;
    t.hitsLeft = 1;
    t.StopMotion();
}

void GiantRing(Luddra& t, float ahead) {
    SpawnRing(t, kGiantRing, t.x + ahead * t.facing, t.y, InFrontWhenRising);
}

// An attack a tap chose: it costs mode time (which may go below 0) and is armed.
void StartAttack(Luddra& t, std::int16_t part) {
    t.halfDamageTimer = static_cast<std::int16_t>(t.halfDamageTimer - kAttackCost);
    RearmGiant(t);
    t.GotoPart(part);
}

void Shrink(Luddra& t) {
    t.GotoPart(kGiantShrinking);
    t.PlayCharacterSound(kShrinkSound);
}

void Growth(Luddra& t) {
    if (t.frame == 0 && t.partTicks == 0 && t.frameTimer == 0) Declare(t, 20.0f, 50.0f);
    GrowGiant(t);
    if (t.frame == 3 && t.frameTimer == 0) RearmGiant(t);
}

// The stance reads the controls. True when the frame stops.
bool Stance(Luddra& t) {
    t.vx = 0.0f;
    if (GiantAirborne(t)) return StartGiantFall(t);
    t.y = t.GetFloorHeight();
    if (t.halfDamageTimer <= 0) {
        Shrink(t);
        return true;
    }
    const std::int16_t attack =
        t.stickY > 0 ? TappedGiantAttack(t, kGiantStamp, kGiantStamp, kGiantStamp)
                     : TappedGiantAttack(t, kGiantAttackA, kGiantAttackB, kGiantAttackC);
    if (attack >= 0) {
        StartAttack(t, attack);
        return true;
    }
    if (t.stickX != 0) {
        t.facing = t.stickX > 0 ? 1 : -1;
        t.vx = kWalkSpeed;
        t.GotoPart(kGiantWalk);
        return true;
    }
    if (t.stickY < 0) {  // straight up
        t.vx = 0.0f;
        t.vy = 0.0f;
        t.actionParam() = 0.0f;
        t.GotoPart(kGiantJumpCrouch);
        return true;
    }
    return false;
}

// The walk. True when the frame stops.
bool Walk(Luddra& t) {
    t.vx = 0.0f;
    if (GiantAirborne(t)) {
        t.vy = 0.0f;
        t.GotoPart(kGiantAirborne);
        return true;
    }
    t.y = t.GetFloorHeight();
    if (t.halfDamageTimer == 0) {  // a cost that drove it below 0 lets the walk go on
        Shrink(t);
        return true;
    }
    if (t.frame == 6 && t.frameTimer == 0) RearmGiant(t);
    const std::int16_t attack = TappedGiantAttack(t, kGiantAttackA, kGiantAttackB, kGiantAttackC);
    if (attack >= 0) {
        StartAttack(t, attack);
        return true;
    }
    if (t.stickX == 0) {
        t.GotoPart(kGiantStance);
        return true;
    }
    t.facing = t.stickX > 0 ? 1 : -1;
    t.vx = kWalkSpeed;
    if (t.stickY < 0) {  // a jump forward
        t.vx = 0.0f;
        t.vy = 0.0f;
        t.actionParam() = 1.0f;
        t.GotoPart(kGiantJumpCrouch);
        return true;
    }
    return false;
}

// In the air after a jump. True when the frame stops.
bool Airtime(Luddra& t) {
    if (GiantLands(t)) {
        t.GotoPart(kGiantJumpLanding);
        t.PlayCharacterSound(kStepSound);
        ShakeCamera(4.0f);
        GiantRing(t, 0.0f);
        return true;
    }
    const std::int16_t attack = TappedGiantAttack(t, kGiantAirA, kGiantBodyPress, kGiantAirC);
    if (attack < 0) return false;
    StartAttack(t, attack);
    if (attack == kGiantBodyPress) {
        t.vy = 5.0f;
        t.gravity = 0.45f;
    }
    return true;
}

// True when the frame stops.
bool BeforeStep(Luddra& t) {
    switch (t.part) {
        case kGiantGrowth:
            Growth(t);
            return false;
        case kGiantStance:
            return Stance(t);
        case kGiantWalk:
            return Walk(t);
        case kGiantTakeOff:
        case kGiantAirborne:
            return Airtime(t);
        case kGiantJumpLanding:
        case kGiantAttackA:
        case kGiantAttackB:
        case kGiantAttackC:
        case kGiantAirLanding:
        case kGiantPressLanding:
            return GiantAirborne(t) && StartGiantFall(t);
        case kGiantBodyPress:
            if (!GiantLands(t)) return false;
            RearmGiant(t);
            t.PlayCharacterSound(kHeavySound);
            ShakeCamera(10.0f);
            t.GotoPart(kGiantPressLanding);
            GiantRing(t, 0.0f);
            return true;
        case kGiantAirA:
        case kGiantAirC:
        case kGiantAirC + 1:
            if (!GiantLands(t)) return false;
            t.GotoPart(kGiantAirLanding);
            return true;
        case kGiantShrinking:
            return ShrinkGiant(t);
        default:
            return false;
    }
}

// The parts that return to the stance once the one before them has played out.
bool BackToStance(const Luddra& t) {
    for (const std::int16_t part : {kGiantAttackA, kGiantAttackB, kGiantAttackC, kGiantAirA,
                                    kGiantBodyPress, kGiantShrinking, kGiantAirC}) {
        if (PartStarted(t, part)) return true;
    }
    return false;
}

void Blow(Luddra& t, int sound, float ahead) {
    RearmGiant(t);
    t.PlayCharacterSound(sound);
    ShakeCamera(10.0f);
    GiantRing(t, ahead);
}

// The timeline's cues after the step.
void Cues(Luddra& t) {
    if (t.part == kGiantGrowth && t.frame >= 6) t.halfDamageTimer = kModeFrames;
    if (FrameStarted(t, kGiantGrowth, 6)) {
        Spawn(t, kObjectShockWave, t.x, t.y, kLayerBack, {0.0f, 0.0f, 0.0f});
        GiantRing(t, 40.0f);
        t.PlayCharacterSound(kGrowSound);
    }
    if (FrameStarted(t, kGiantGrowth, 16)) SetScales(t, 1.0f);
    if (FrameStarted(t, kGiantStance, 3) || FrameStarted(t, kGiantJumpCrouch, 4)) RearmGiant(t);
    if (FrameStarted(t, kGiantWalk, 3) || FrameStarted(t, kGiantWalk, 7)) {
        t.PlayCharacterSound(kStepSound);
        ShakeCamera(2.0f);
        SpawnRing(t, kStepRing, t.x + 70.0f * t.facing, t.y, InFrontWhenRising);
    }
    if (FrameStarted(t, kGiantAttackA, 10)) Blow(t, kStrikeSound, 420.0f);
    if (FrameStarted(t, kGiantAttackB, 6)) Blow(t, kHeavySound, 310.0f);
    if (FrameStarted(t, kGiantAttackC, 7)) {
        Blow(t, kStrikeSound, 240.0f);
        Spawn(t, kObjectShockWave, t.x + 250.0f * t.facing, t.y + 460.0f, kLayerFront,
              {-65.0f, 20.0f, 5.0f, 180.0f});
    }
    if (FrameStarted(t, kGiantAirA, 4)) {
        RearmGiant(t);
        t.PlayCharacterSound(kStrikeSound);
    }
    if (FrameStarted(t, kGiantStamp, 7)) {
        t.PlayCharacterSound(kHeavySound);
        ShakeCamera(10.0f);
        Spawn(t, kObjectShockWave, t.x + 210.0f * t.facing, t.y, kLayerFront, {0.0f, 7.0f, 3.0f});
    }
    if (FrameStarted(t, kGiantAirC, 3)) {
        t.vy = 12.0f;
        RearmGiant(t);
        t.gravity = 0.3f;
        t.vx = std::min(t.vx + 4.0f, 5.0f);
        t.PlayCharacterSound(kStrikeSound);
    }
}

void UpdateGiantMode(Luddra& t) {
    ShowBackdrop(t);
    if (BeforeStep(t)) return;
    if (t.StepAnimation()) {  // the giant outlives its sequence
        t.GotoPart(kGiantStance);
        return;
    }
    if (PartStarted(t, kGiantStance)) SetScales(t, 1.0f);
    if (PartStarted(t, kGiantTakeOff)) {
        t.vy = 10.0f;
        t.gravity = 0.3f;
        t.vx = 5.0f * t.actionParam();
        GiantRing(t, 0.0f);
    }
    if (BackToStance(t)) {
        t.GotoPart(kGiantStance);
        return;
    }
    if (PartStarted(t, kGiantStamp)) {  // the shrinking has played out
        SetScales(t, 1.0f);
        t.SetAction(kStand);
        return;
    }
    Cues(t);
}

constexpr Luddra::Entry kGiantEntries[] = {
    {kGiantMode, kGiantMode, EnterGiantMode, UpdateGiantMode},
};

}  // namespace spells_giant_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> GiantModeActions() {
    return spells_giant_local::kGiantEntries;
}

}  // namespace luddra
