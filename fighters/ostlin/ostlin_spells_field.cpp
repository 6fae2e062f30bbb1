// Ostlin's spell cards that work the ground and the air around it: the twin ground waves 601,
// the hanging orb 604/654 whose bullets halt and fly again, the vortex 606, the rising charge
// 607 and the falling strike 608.
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/fighter_kit/spell_frame.h"
#include "battle/object/frame_point_position.h"
#include "battle/stage_services.h"
#include "engine/core/random.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"

namespace {
namespace spells_field {

using namespace ostlin;
using namespace fighter_kit;

// Also played when the orb spell halts its bullets.
constexpr int kSoundWave = 100;
constexpr int kSoundVortex = 104;
constexpr int kSoundCharge = 105;
constexpr int kSoundLanding = 106;
constexpr int kSoundFall = 107;

void Declare(Ostlin& t, float ahead, float up) {
    DeclareSpell(t, {ahead, up}, DeclareOrder::kFreezeFirst);
}
void Backdrop(Ostlin& t, int lastPart = 99) {
    if (t.part <= lastPart) ShowSpellBackdrop(t, kSpellCardBackdrop);
}
// Sets no gravity, so a spell that ends in the air must have set its own before this. On true the
// caller has to return, as the action has changed.
bool Ends(Ostlin& t, std::int16_t next) {
    if (!t.StepAnimation()) return false;
    t.SetAction(next);
    return true;
}
// Leaves the momentum flag untouched; of the spells here, 608 alone enters this way.
void EnterPlain(Ostlin& t) {
    t.hitResult = 0;
    t.StopMotion();
}
void EnterSpell(Ostlin& t) {
    EnterPlain(t);
    t.momentumFlag = 0;
}

// 601 ----------------------------------------------------------------------------------
void UpdateWaves(Ostlin& t) {
    Backdrop(t);
    t.FollowFloor();
    if (Ends(t, kStand)) return;
    if (PartStarted(t, 1)) Declare(t, 0.0f, 195.0f);
    // Everything below happens once, on frame 2 of part 2.
    if (!FrameStarted(t, 2, 2)) return;
    t.PlayCharacterSound(kSoundWave);
    const float params[3] = {0.0f, 0.0f, 10.0f};
    const float x = t.x + 100.0f * t.facing;
    const float floor = t.GetFloorHeight();
    // Both waves start from the same floor point 100 ahead and differ in facing alone. The negated
    // facing becomes an int, hence the cast back.
    t.CreateObject(kObjectGroundWave, x, floor, t.facing, kLayerFront, params, 3);
    t.CreateObject(kObjectGroundWave, x, floor, static_cast<std::int8_t>(-t.facing), kLayerFront,
                   params, 3);
}

// 604, 654 -----------------------------------------------------------------------------
void EnterOrb(Ostlin& t) {
    EnterSpell(t);
    // Serves as the halt flag: 0 from entry until frame 10 of part 2 sets it to 1.
    t.actionCounter() = 0;
}

void UpdateOrb(Ostlin& t) {
    const bool air = t.action == 654;
    Backdrop(t, air ? 2 : 99);
    // The air version runs no falling step in parts 0 and 1, so it hangs under the orb. Parts 2
    // and 3 fall and land into part 4.
    if (!air) {
        t.FollowFloor();
    } else if (t.part == 4) {
        t.FollowFloor();
    } else if ((t.part == 2 || t.part == 3) && FallAndLand(t, 4)) {
        return;
    }
    // Part 1 is held to tick 90 with the orb in place, then the halt follows in part 2.
    if (t.part == 1 && t.partTicks >= 90) {
        t.NextPart();
        return;
    }
    if (Ends(t, air ? 3 : kStand)) return;
    if (FrameStarted(t, 0, 4)) {
        Declare(t, 0.0f, 300.0f);
        Spawn(t, kObjectHangingOrb, t.x, t.y + 300.0f, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
    if (FrameStarted(t, 2, 10)) {
        t.actionCounter() = 1;  // the bullets halt
        t.PlayCharacterSound(kSoundWave);
        const float x = t.x - 7.0f * t.facing;
        Spawn(t, kObjectHangingOrb, x, t.y + 115.0f, kLayerFront, {0.0f, 0.0f, 12.0f});
        Spawn(t, kObjectHangingOrb, x, t.y + 115.0f, kLayerFront, {0.0f, 0.0f, 13.0f});
        const float flash[3] = {0.0f, 0.075f, 14.0f};
        // Fixed coordinates and facing 1, so this object appears in the same place wherever the
        // fighter stands.
        t.CreateObject(kObjectHangingOrb, 320.0f, 480.0f, 1, kLayerFront, flash, 3);
        ShakeCamera(8.0f);
    }
    // Comes 14 frames after the halt; the fall step already running in part 2 pulls with it from
    // then on.
    if (air && FrameStarted(t, 2, 24)) t.gravity = 0.5f;
}

// 606 ----------------------------------------------------------------------------------
void UpdateVortex(Ostlin& t) {
    Backdrop(t, 4);
    t.FollowFloor();
    // Holds part 4 for 150 ticks; the backdrop, limited to part 4, goes away with it.
    if (t.part == 4 && t.partTicks > 149) {
        t.NextPart();
        return;
    }
    if (Ends(t, kStand)) return;
    if (PartStarted(t, 1)) Declare(t, 0.0f, 115.0f);
    if (PartStarted(t, 3)) {
        t.PlayCharacterSound(kSoundVortex);
        Spawn(t, kObjectSpellVortex, t.x, t.y + 115.0f, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
}

// 607, 608 -----------------------------------------------------------------------------
// Debris and sparks about the hand point, drawn a, b, c, d (0..80) and e, f (0..40).
void AboutTheHand(Ostlin& t, std::int16_t id, bool third) {
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    // The rolls go into locals because C++ leaves the order of evaluating arguments open, and
    // rolling inside the calls could change the random sequence. Each offset is centred on the
    // hand: a roll of 0 gives 40, a roll of 60 gives -20.
    const float a = Roll(80);
    const float b = Roll(80);
    const float c = Roll(80);
    const float d = Roll(80);
    Spawn(t, id, hand.x + 40.0f - b, hand.y + 40.0f - a, kLayerFront, {0.0f, 0.0f, 6.0f});
    Spawn(t, id, hand.x + 40.0f - d, hand.y + 40.0f - c, kLayerFront, {0.0f, 0.0f, 3.0f});
    // Leaves before e and f are drawn, so a call without the third object uses four rolls.
    if (!third) return;
    const float e = Roll(40);
    const float f = Roll(40);
    Spawn(t, id, hand.x + 20.0f - f, hand.y + 20.0f - e, kLayerFront, {0.0f, 0.0f, 4.0f});
}

// Landing from the air parts: stopped on the floor, the next part, the impact.
bool LandsWithImpact(Ostlin& t) {
    // Applies gravity itself before testing for the floor, so it must run once per update and in
    // air parts alone. On true the part has already moved on and the caller returns.
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.StopMotion();
    PutOnFloor(t);
    t.NextPart();
    Spawn(t, kObjectImpact, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
    return true;
}

void EnterCharge(Ostlin& t) {
    EnterSpell(t);
    t.actionCounter() = 0;
    t.hitsLeft = 4;
}

void UpdateCharge(Ostlin& t) {
    Backdrop(t, 2);
    if (t.part == 4) {
        t.FollowFloor();
    } else if ((t.part == 2 || t.part == 3) && LandsWithImpact(t)) {
        return;
    }
    if (Ends(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) Declare(t, -30.0f, 130.0f);
    // Kept in the fighter's action values because the damped speed must carry over from one update
    // to the next.
    float& angle = t.actionValues[0];
    float& speed = t.actionValues[1];
    if (PartStarted(t, 1)) {
        angle = -60.0f;
        speed = 30.0f;
        t.SetVelocityPolar(angle, speed);
        Spawn(t, kObjectDebris, t.x, t.y, kLayerFront, {0.0f, 0.0f, 7.0f});
    }
    if (t.part == 1) {
        // Runs in the starting update too, so the first speed used is 27.6 rather than 30. It then
        // shrinks by 8% a step and reaches the floor of 1 at the 41st.
        speed = std::max(1.0f, speed * 0.92f);
        t.SetVelocityPolar(angle, speed);
        if (t.partTicks % 10 == 0) t.PlayCharacterSound(kSoundCharge);
        // The counter moves only while a hit result stands; on the tenth such update the result is
        // cleared, so that a new hit can register. hitsLeft is not refilled here.
        if (t.hitResult != 0 && ++t.actionCounter() > 9) {
            t.actionCounter() = 0;
            t.hitResult = 0;
        }
        AboutTheHand(t, kObjectDebris, true);
        if (t.partTicks > 47) {
            t.NextPart();
            t.StopMotion();
            Spawn(t, kObjectDebris, t.x, t.y, kLayerFront, {0.0f, 0.0f, 9.0f});
        }
    }
    // The landing blow gets a clean hit result and one hit of its own, whatever the rise has used
    // up.
    if (FrameStarted(t, 2, 1)) {
        t.PlayCharacterSound(kSoundLanding);
        ShakeCamera(10.0f);
        t.hitResult = 0;
        t.hitsLeft = 1;
    }
    if (FrameStarted(t, 2, 11)) t.gravity = 0.5f;
}

void UpdateFall(Ostlin& t) {
    Backdrop(t);
    if (t.part == 2 || t.part == 0) {
        t.FollowFloor();
    } else if (t.part == 1 && LandsWithImpact(t)) {
        return;
    }
    if (Ends(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) Declare(t, -30.0f, 130.0f);
    // The falling step has already run in this update. From the next one it takes 5 off the rise
    // each time, 35, 30 and so on, reaching 0 at the eighth before the drop.
    if (PartStarted(t, 1)) {
        t.vx = 4.0f;
        t.vy = 40.0f;
        t.gravity = 5.0f;
    }
    if (t.part == 1) AboutTheHand(t, kObjectImpact, false);
    if (FrameStarted(t, 2, 1)) {
        t.PlayCharacterSound(kSoundFall);
        ShakeCamera(10.0f);
    }
}

constexpr Ostlin::Entry kFieldSpells[] = {
    {601, 601, EnterSpell, UpdateWaves},  {604, 604, EnterOrb, UpdateOrb},
    {606, 606, EnterSpell, UpdateVortex}, {607, 607, EnterCharge, UpdateCharge},
    {608, 608, EnterPlain, UpdateFall},   {654, 654, EnterOrb, UpdateOrb},
};

}  // namespace spells_field
}  // namespace

namespace ostlin {

std::span<const Ostlin::Entry> FieldSpellActions() {
    return spells_field::kFieldSpells;
}

}  // namespace ostlin
