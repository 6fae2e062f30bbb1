// The spell card 203: the leaping grab and air spin 603. The fighter leaps (1) and catches
// the opponent in flight (2), rises with it (3), spins it over the head for 120 frames
// while a grab 853 gathers (4), hurls it down (5, frame 2) and drops (6) or lands (7).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_hold_steps.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_spell_steps.h"

namespace {
namespace spells_air_spin_local {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int16_t kAirSpin = 603;
constexpr std::int16_t kHurledAction = 88;
constexpr std::int16_t kSpinFrames = 120;
constexpr int kSpinSound = 50;
constexpr int kHurlSound = 51;
constexpr std::int16_t kLandingPart = 7;

void EnterAirSpin(Luddra& t) {
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.hitResult = 0;
    t.hitsLeft = 1;
    t.StopMotion();
}

// The opponent carried above the hands, the fighter's velocity added.
void Carry(Luddra& t) {
    HoldOpponent(t, 45.0f, 120.0f, t.target ? t.target->rotationZ : 0.0f, kCarriedPose);
}

// Gravity comes off before the landing test, so the test sees this frame's speed. It comes off
// even when the result is false, so a caller must not subtract it again.
bool LandsIn(Luddra& t, std::int16_t part) {
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.GotoPart(part);
    PutOnFloor(t);
    t.StopMotion();
    return true;
}

// True when the frame stops.
bool BeforeStep(Luddra& t) {
    switch (t.part) {
        case 0:
        case kLandingPart:
            if (t.FollowFloor()) return true;
            if (t.part == kLandingPart) t.vx = std::max(t.vx - 0.75f, 0.0f);
            return false;
        case 1:
        case 2:
            // Landing is tested before the catch: a fighter that reaches the floor in part 2
            // lands, even if it caught the opponent on the same frame.
            if (LandsIn(t, kLandingPart)) return true;
            if (t.part == 2 && Caught(t)) {
                // The fighter stops before Carry runs, because Carry adds the fighter's velocity
                // to the opponent's place.
                t.StopMotion();
                t.NextPart();
                if (t.target) t.target->StopMotion();
                Carry(t);
                return true;
            }
            return false;
        case 3:
            // The rise slows but never drops below 1, so the fighter climbs until the part ends.
            // From 12.5 with gravity 0.5 it reaches that minimum after 23 frames.
            t.vy = std::max(t.vy - t.gravity, 1.0f);
            LockCamera(t);
            if (t.target) {
                // The velocity is added so the opponent keeps pace with the rise; vy already has
                // this frame's gravity taken off. At vy 12 the opponent is put 132 above t.y.
                t.target->x = t.x + t.facing * (t.vx + 45.0f);
                t.target->y = t.y + 120.0f + t.vy;
            }
            return false;
        case 4:
            LockCamera(t);
            // The counter starts at 0 on entry and goes up once a frame, so 120 frames are spent
            // here and the next one moves to part 5.
            if (t.actionCounter() >= kSpinFrames) {
                t.NextPart();
                return true;
            }
            ++t.actionCounter();
            if (t.target) t.target->facing = t.facing;
            return false;
        case 5:
            // The frame test comes first, so before frame 4 LandsIn does not run and takes no
            // gravity off.
            return t.frame >= 4 && LandsIn(t, kLandingPart);
        case 6:
            t.vy -= t.gravity;
            if (!t.IsLanding()) return false;
            // Landing from the drop leaves the spell for the common landing action, where LandsIn
            // would stay in 603 and go to part 7.
            t.SetAction(kLanding);
            PutOnFloor(t);
            t.StopMotion();
            return true;
        default:
            return false;
    }
}

void Hurl(Luddra& t) {
    // Ends the camera lock that parts 3 and 4 renew each frame; it stands outside the target test
    // so that it happens without an opponent too.
    FreeCamera(t);
    if (t.target) {
        Character& foe = *t.target;
        foe.facing = static_cast<std::int8_t>(-t.facing);
        foe.knockbackX = 36.0f;
        foe.knockbackY = -18.0f;
        foe.SetAction(kHurledAction);
    }
    t.vy = 6.0f;
    // Speed along x is measured along the facing, so the minus sign makes the fighter recoil
    // backward from the throw.
    t.vx = -6.0f;
    t.gravity = 0.75f;
    t.PlayCharacterSound(kHurlSound);
}

// Part 5 before the throw: the opponent swung over (frame 0) and down in front (frame 1).
void SwingDown(Luddra& t) {
    // From frame 2 the opponent has been hurled and must no longer be placed by hand.
    if (!t.target || t.frame > 1) return;
    Character& foe = *t.target;
    const bool over = t.frame == 0;
    foe.x = t.x + (over ? 21.0f : 85.0f) * t.facing;
    foe.y = t.y + (over ? 140.0f : 85.0f);
    foe.rotationZ = over ? 180.0f : 120.0f;
    if (!over) foe.facing = static_cast<std::int8_t>(-t.facing);
}

void UpdateAirSpin(Luddra& t) {
    ShowBackdrop(t);
    if (BeforeStep(t)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) Declare(t, 0.0f, 100.0f);
    if (PartStarted(t, 1)) {
        // The leap: LandsIn takes 0.6 off vy each frame, giving 9.4, 8.8 and so on, and the
        // fighter starts to fall on the seventeenth.
        t.vx = 10.0f;
        t.vy = 10.0f;
        t.gravity = 0.6f;
    }
    if (FrameStarted(t, 3, 2)) {
        t.vy = 12.5f;
        t.gravity = 0.5f;
    }
    if (PartStarted(t, 4)) {
        t.PlayCharacterSound(kSpinSound);
        Spawn(t, kObjectSpinGrab, t.x + 20.0f * t.facing, t.y + 50.0f, kLayerFront,
              {0.0f, 0.0f, 0.0f});
    }
    if (t.part == 4) SpinOverHead(t, t.frame, false);
    if (FrameStarted(t, 5, 2)) Hurl(t);
    // Set on the frame from which LandsIn begins to work in part 5; the drop of part 6 goes on
    // with the same value.
    if (FrameStarted(t, 5, 4)) t.gravity = 0.5f;
    if (t.part == 5) SwingDown(t);
}

constexpr Luddra::Entry kAirSpinEntries[] = {
    {kAirSpin, kAirSpin, EnterAirSpin, UpdateAirSpin},
};

}  // namespace spells_air_spin_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> AirSpinActions() {
    return spells_air_spin_local::kAirSpinEntries;
}

}  // namespace luddra
