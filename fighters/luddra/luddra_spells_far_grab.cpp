// The spell cards 201 and 204: the far grab 601 and 604. A reach that grabs the opponent far
// ahead (part 2); caught, the fighter is kept off the stage end, the opponent is drawn in
// and crushed (part 3): 601 breaks a spirit orb, 604 drains its spirit for 600 frames.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_spell_steps.h"

namespace {
namespace spells_far_grab_local {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int16_t kOrbBreakGrab = 601;
constexpr std::int16_t kDrainGrab = 604;
constexpr std::int16_t kReelAction = 53;
constexpr std::int16_t kThrownAction = 77;
constexpr float kRightmostCatch = 750.0f;
constexpr float kLeftmostCatch = 550.0f;
constexpr float kGrabbedAhead = 510.0f;
constexpr int kCrushSound = 55;
constexpr float kCrushShake = 5.0f;
constexpr std::int16_t kDrainFrames = 600;
constexpr std::int16_t kPuffEvery = 4;
// Where the opponent is drawn to on frames 2-5 of the crush.
constexpr float kDrawnAhead[] = {470.0f, 450.0f, 400.0f, 330.0f};

void EnterFarGrab(Luddra& t) {
    t.hitsLeft = 1;
    t.hitResult = 0;
    t.StopMotion();
}

// Caught in part 2: the fighter kept off the stage end, the opponent put far ahead.
void Catch(Luddra& t) {
    if (t.facing > 0 && t.x > kRightmostCatch) t.x = kRightmostCatch;
    if (t.facing < 0 && t.x < kLeftmostCatch) t.x = kLeftmostCatch;
    t.NextPart();
    if (!t.target) return;
    Character& foe = *t.target;
    foe.x = t.x + kGrabbedAhead * t.facing;
    foe.y = t.y;
    if (t.action == kOrbBreakGrab) {
        foe.SetAction(kGrabbedPose);
        foe.StopMotion();
    } else {
        foe.StopMotion();
        foe.SetAction(kGrabbedPose);
    }
}

// True when the frame stops.
bool BeforeStep(Luddra& t) {
    const bool fell = t.part <= 2 && t.FollowFloor();
    if (t.part == 2 && t.hitResult == kHitStaggered) {
        Catch(t);
        return true;
    }
    if (!fell) return false;
    if (t.part == 2 && t.target) {
        t.target->knockbackX = 0.0f;
        t.target->knockbackY = 0.0f;
        t.target->SetAction(kReelAction);
    }
    return true;
}

void Finish(Luddra& t) {
    Character& foe = *t.target;
    if (t.action == kOrbBreakGrab) {
        foe.BreakSpiritOrbs(1);
    } else {
        t.spiritDrainTimer = kDrainFrames;
    }
    if (foe.hp > 0) {
        foe.SetAction(kReelAction);
        foe.facing = t.facing;
    } else {
        foe.knockbackX = -5.0f;
        foe.knockbackY = 12.0f;
        foe.SetAction(kThrownAction);
        foe.facing = static_cast<std::int8_t>(-t.facing);
    }
}

// Part 3: the opponent drawn in frame by frame, then crushed on frame 6.
void Crush(Luddra& t) {
    if (FrameStarted(t, 3, 2)) {
        ShakeCamera(kCrushShake);
        const std::int16_t glow =
            t.action == kOrbBreakGrab ? kObjectOrbBreakGlow : kObjectDrainGlow;
        Spawn(t, glow, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kCrushSound);
    }
    if (!t.target) return;
    if (t.frameTimer == 0 && t.frame >= 2 && t.frame <= 5) {
        t.target->x = t.x + kDrawnAhead[t.frame - 2] * t.facing;
    }
    if (FrameStarted(t, 3, 6)) Finish(t);
    if (t.action == kDrainGrab && t.frame == 2 && t.partTicks % kPuffEvery == 0) {
        Spawn(t, kObjectDrainGlow, t.target->x, t.target->y + 100.0f, kLayerFront,
              {0.0f, 0.0f, 1.0f});
    }
}

void UpdateFarGrab(Luddra& t) {
    ShowBackdrop(t);
    if (BeforeStep(t)) return;
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, 3)) {  // the reach ran out without a catch
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 4)) Declare(t, 50.0f, 160.0f);
    if (t.part == 3) Crush(t);
}

constexpr Luddra::Entry kFarGrabEntries[] = {
    {kOrbBreakGrab, kOrbBreakGrab, EnterFarGrab, UpdateFarGrab},
    {kDrainGrab, kDrainGrab, EnterFarGrab, UpdateFarGrab},
};

}  // namespace spells_far_grab_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> FarGrabActions() {
    return spells_far_grab_local::kFarGrabEntries;
}

}  // namespace luddra
