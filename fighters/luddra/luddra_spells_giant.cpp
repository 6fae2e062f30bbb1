// The spell card 205: giant mode 605. The fighter grows to three times its size (part 0)
// and, until its half-damage time runs out, stays in this action as a giant the player
// steers: the stance (1) reads the controls, the walk (2), a jump (3-6), three ground
// attacks (7-9) and a stamp (15), the air attacks (10-13, 16-17); it shrinks back (14) and
// the action ends. Every attack a tap starts costs 45 frames of the mode.
#include <algorithm>

#include "battle/character/input_history.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/luddra/luddra.h"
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
constexpr float kAboveFloor = 10.0f;
constexpr int kGrowSound = 53;
constexpr int kShrinkSound = 54;
constexpr int kStepSound = 56;
constexpr int kStrikeSound = 57;
constexpr int kHeavySound = 58;

enum Part : std::int16_t {
    kGrowth = 0,
    kStance = 1,
    kWalk = 2,
    kJumpCrouch = 3,
    kTakeOff = 4,
    kAirborne = 5,
    kJumpLanding = 6,
    kAttackA = 7,
    kAttackB = 8,
    kAttackC = 9,
    kAirA = 10,
    kAirLanding = 11,
    kBodyPress = 12,
    kPressLanding = 13,
    kShrinking = 14,
    kStamp = 15,
    kAirC = 16,
};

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

void Rearm(Luddra& t) {
    t.hitsLeft = 1;
    t.hitResult = 0;
}

void GiantRing(Luddra& t, float ahead) {
    SpawnRing(t, kGiantRing, t.x + ahead * t.facing, t.y, InFrontWhenRising);
}

bool Airborne(const Luddra& t) {
    return t.y >= t.GetFloorHeight() + kAboveFloor;
}

// An attack a tap chose: it costs mode time (which may go below 0) and is armed.
void StartAttack(Luddra& t, std::int16_t part) {
    t.halfDamageTimer = static_cast<std::int16_t>(t.halfDamageTimer - kAttackCost);
    Rearm(t);
    t.GotoPart(part);
}

// The attack part of the first button tapped (A, B, C), or -1.
std::int16_t TappedAttack(const Luddra& t, std::int16_t a, std::int16_t b, std::int16_t c) {
    if (Tapped(t, kButtonA)) return a;
    if (Tapped(t, kButtonB)) return b;
    if (Tapped(t, kButtonC)) return c;
    return -1;
}

void Shrink(Luddra& t) {
    t.GotoPart(kShrinking);
    t.PlayCharacterSound(kShrinkSound);
}

void Growth(Luddra& t) {
    if (t.frame == 0 && t.partTicks == 0 && t.frameTimer == 0) Declare(t, 20.0f, 50.0f);
    if (t.frame >= 6 && t.frame <= 15) {
        t.pivotX = 0.0f;
        t.pivotY = 0.0f;
        SetScales(t, 3.0f - t.actionParam());
        t.actionParam() *= 0.75f;
    }
    if (t.frame == 3 && t.frameTimer == 0) Rearm(t);
}

// The stance reads the controls. True when the frame stops.
bool Stance(Luddra& t) {
    t.vx = 0.0f;
    if (Airborne(t)) {
        t.StopMotion();
        t.GotoPart(kAirborne);
        return true;
    }
    t.y = t.GetFloorHeight();
    if (t.halfDamageTimer <= 0) {
        Shrink(t);
        return true;
    }
    const std::int16_t attack = t.stickY > 0 ? TappedAttack(t, kStamp, kStamp, kStamp)
                                             : TappedAttack(t, kAttackA, kAttackB, kAttackC);
    if (attack >= 0) {
        StartAttack(t, attack);
        return true;
    }
    if (t.stickX != 0) {
        t.facing = t.stickX > 0 ? 1 : -1;
        t.vx = kWalkSpeed;
        t.GotoPart(kWalk);
        return true;
    }
    if (t.stickY < 0) {  // straight up
        t.vx = 0.0f;
        t.vy = 0.0f;
        t.actionParam() = 0.0f;
        t.GotoPart(kJumpCrouch);
        return true;
    }
    return false;
}

// The walk. True when the frame stops.
bool Walk(Luddra& t) {
    t.vx = 0.0f;
    if (Airborne(t)) {
        t.vy = 0.0f;
        t.GotoPart(kAirborne);
        return true;
    }
    t.y = t.GetFloorHeight();
    if (t.halfDamageTimer == 0) {  // a cost that drove it below 0 lets the walk go on
        Shrink(t);
        return true;
    }
    if (t.frame == 6 && t.frameTimer == 0) Rearm(t);
    const std::int16_t attack = TappedAttack(t, kAttackA, kAttackB, kAttackC);
    if (attack >= 0) {
        StartAttack(t, attack);
        return true;
    }
    if (t.stickX == 0) {
        t.GotoPart(kStance);
        return true;
    }
    t.facing = t.stickX > 0 ? 1 : -1;
    t.vx = kWalkSpeed;
    if (t.stickY < 0) {  // a jump forward
        t.vx = 0.0f;
        t.vy = 0.0f;
        t.actionParam() = 1.0f;
        t.GotoPart(kJumpCrouch);
        return true;
    }
    return false;
}

bool Lands(Luddra& t) {
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.StopMotion();
    t.y = t.GetFloorHeight();
    return true;
}

// In the air after a jump. True when the frame stops.
bool Airtime(Luddra& t) {
    if (Lands(t)) {
        t.GotoPart(kJumpLanding);
        t.PlayCharacterSound(kStepSound);
        ShakeCamera(4.0f);
        GiantRing(t, 0.0f);
        return true;
    }
    const std::int16_t attack = TappedAttack(t, kAirA, kBodyPress, kAirC);
    if (attack < 0) return false;
    StartAttack(t, attack);
    if (attack == kBodyPress) {
        t.vy = 5.0f;
        t.gravity = 0.45f;
    }
    return true;
}

// True when the frame stops.
bool BeforeStep(Luddra& t) {
    switch (t.part) {
        case kGrowth:
            Growth(t);
            return false;
        case kStance:
            return Stance(t);
        case kWalk:
            return Walk(t);
        case kTakeOff:
        case kAirborne:
            return Airtime(t);
        case kJumpLanding:
        case kAttackA:
        case kAttackB:
        case kAttackC:
        case kAirLanding:
        case kPressLanding:
            if (!Airborne(t)) return false;
            t.StopMotion();
            t.GotoPart(kAirborne);
            return true;
        case kBodyPress:
            if (!Lands(t)) return false;
            Rearm(t);
            t.PlayCharacterSound(kHeavySound);
            ShakeCamera(10.0f);
            t.GotoPart(kPressLanding);
            GiantRing(t, 0.0f);
            return true;
        case kAirA:
        case kAirC:
        case kAirC + 1:
            if (!Lands(t)) return false;
            t.GotoPart(kAirLanding);
            return true;
        case kShrinking:
            if (t.frame != 0) return false;
            t.scaleX -= 0.03f;
            if (t.scaleX < 0.333f) {
                SetScales(t, 0.333f);
                t.NextFrame();
                return true;
            }
            t.scaleY = t.scaleX;
            return false;
        default:
            return false;
    }
}

// The parts that return to the stance once the one before them has played out.
bool BackToStance(const Luddra& t) {
    for (const std::int16_t part :
         {kAttackA, kAttackB, kAttackC, kAirA, kBodyPress, kShrinking, kAirC}) {
        if (PartStarted(t, part)) return true;
    }
    return false;
}

void Blow(Luddra& t, int sound, float ahead) {
    Rearm(t);
    t.PlayCharacterSound(sound);
    ShakeCamera(10.0f);
    GiantRing(t, ahead);
}

// The timeline's cues after the step.
void Cues(Luddra& t) {
    if (t.part == kGrowth && t.frame >= 6) t.halfDamageTimer = kModeFrames;
    if (FrameStarted(t, kGrowth, 6)) {
        Spawn(t, kObjectShockWave, t.x, t.y, kLayerBack, {0.0f, 0.0f, 0.0f});
        GiantRing(t, 40.0f);
        t.PlayCharacterSound(kGrowSound);
    }
    if (FrameStarted(t, kGrowth, 16)) SetScales(t, 1.0f);
    if (FrameStarted(t, kStance, 3) || FrameStarted(t, kJumpCrouch, 4)) Rearm(t);
    if (FrameStarted(t, kWalk, 3) || FrameStarted(t, kWalk, 7)) {
        t.PlayCharacterSound(kStepSound);
        ShakeCamera(2.0f);
        SpawnRing(t, kStepRing, t.x + 70.0f * t.facing, t.y, InFrontWhenRising);
    }
    if (FrameStarted(t, kAttackA, 10)) Blow(t, kStrikeSound, 420.0f);
    if (FrameStarted(t, kAttackB, 6)) Blow(t, kHeavySound, 310.0f);
    if (FrameStarted(t, kAttackC, 7)) {
        Blow(t, kStrikeSound, 240.0f);
        Spawn(t, kObjectShockWave, t.x + 250.0f * t.facing, t.y + 460.0f, kLayerFront,
              {-65.0f, 20.0f, 5.0f, 180.0f});
    }
    if (FrameStarted(t, kAirA, 4)) {
        Rearm(t);
        t.PlayCharacterSound(kStrikeSound);
    }
    if (FrameStarted(t, kStamp, 7)) {
        t.PlayCharacterSound(kHeavySound);
        ShakeCamera(10.0f);
        Spawn(t, kObjectShockWave, t.x + 210.0f * t.facing, t.y, kLayerFront, {0.0f, 7.0f, 3.0f});
    }
    if (FrameStarted(t, kAirC, 3)) {
        t.vy = 12.0f;
        Rearm(t);
        t.gravity = 0.3f;
        t.vx = std::min(t.vx + 4.0f, 5.0f);
        t.PlayCharacterSound(kStrikeSound);
    }
}

void UpdateGiantMode(Luddra& t) {
    ShowBackdrop(t);
    if (BeforeStep(t)) return;
    if (t.StepAnimation()) {  // the giant outlives its sequence
        t.GotoPart(kStance);
        return;
    }
    if (PartStarted(t, kStance)) SetScales(t, 1.0f);
    if (PartStarted(t, kTakeOff)) {
        t.vy = 10.0f;
        t.gravity = 0.3f;
        t.vx = 5.0f * t.actionParam();
        GiantRing(t, 0.0f);
    }
    if (BackToStance(t)) {
        t.GotoPart(kStance);
        return;
    }
    if (PartStarted(t, kStamp)) {  // the shrinking has played out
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
