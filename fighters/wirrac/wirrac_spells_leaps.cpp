// Wirrac's leaping spell cards. The rising column 602 (card 202): a stream of sparks 852 for
// 20 ticks, then a leap off a burst of 18 chunks with the column 852 on the fighter, down
// into a landing. The crushing fall 605 (card 205): the same leap, a hover of 30 ticks, a
// dive with its aura 855 that stops 150 above the floor in a ring of chunks, and a hop back
// down.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/floor_table.h"
#include "battle/stage_services.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_spell_steps.h"

namespace {
namespace wirrac_spells_leaps_local {

using namespace fighter_kit;
using namespace wirrac;

constexpr int kSoundLeap = 50;
constexpr int kSoundDive = 53;
constexpr int kSoundCrash = 54;
constexpr float kSparkPart = 2.0f;
constexpr float kGlowPart = 3.0f;
constexpr float kColumnPart = 4.0f;
constexpr float kCrashHeight = 150.0f;

// The leap of frame 0:9 off 18 chunks 100 ahead, at `forward` and 35 up; the last chunk's
// heading is returned.
float Leap(Wirrac& t, float forward) {
    const float lastHeading = ChunkBurstAhead(t, 18, 20.0f, 100.0f, 25.0f, kAuraOtherDust);
    t.vx = forward;
    t.vy = 35.0f;
    t.gravity = 0.5f;
    t.PlayCharacterSound(kSoundLeap);
    return lastHeading;
}

// 602's part 1: a spark every tick and a glow every other at the hand, then after 20 ticks
// the rise slows to a quarter. True when the part changed.
bool SparksThenRise(Wirrac& t) {
    const float x = t.x + 45.0f * t.facing;
    const float y = t.y + 166.0f;
    const float heading = 80.0f + Roll(60);
    const float speed = 5.0f + Roll(10);
    Spawn(t, kObjectColumn, x, y, kLayerFront, {heading, speed, kSparkPart});
    if (t.partTicks % 2 == 0)
        Spawn(t, kObjectColumn, x, y, kLayerFront, {heading, 0.5f, kGlowPart});
    if (t.partTicks <= 19) return false;
    t.NextPart();
    t.vy *= 0.25f;
    return true;
}

void UpdateColumnSpell(Wirrac& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    const bool grounded = (t.part == 0 && t.frame < 4) || t.part == 4;
    if (grounded && t.FollowFloor()) return;
    if (t.part == 1 && SparksThenRise(t)) return;
    if (t.part == 2 || t.part == 3) {
        BrakeForward(t, 0.25f);
        if (FallAndLand(t, 4)) return;
    }
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 2)) Declare(t, -25.0f, 160.0f);
    if (FrameStarted(t, 0, 9)) {
        const float heading = Leap(t, 15.0f);
        Spawn(t, kObjectColumn, t.x, t.y, kLayerBack, {heading, 25.0f, kColumnPart});
    }
}

// Stopped 150 above the floor: the camera shakes and 18 chunks fly from the floor 100 ahead.
void Crash(Wirrac& t) {
    t.StopMotion();
    ShakeCamera(20.0f);
    t.GotoPart(4);
    const float floor = FloorHeightAt(t.x);
    t.y = floor + kCrashHeight;
    ChunkBurst(t, 18, 20.0f, t.x + 100.0f * t.facing, floor, 25.0f, kAuraDust);
    t.PlayCharacterSound(kSoundCrash);
}

// The hits of the leap land again every 6 ticks. True when the frame's program stops.
bool FallBeforeStep(Wirrac& t) {
    if (t.part <= 1 && t.hitResult != 0 && ++t.actionCounter() > 5) {
        t.actionCounter() = 0;
        t.hitResult = 0;
        t.hitsLeft = 1;
    }
    switch (t.part) {
        case 1:
            if (t.partTicks <= 19) return false;
            t.NextPart();
            t.vy = 0.0f;
            t.gravity = 1.0f;
            return true;
        case 2:
            if (t.partTicks <= 29) return false;
            t.NextPart();
            t.vy = -50.0f;
            t.hitsLeft = 1;
            t.PlayCharacterSound(kSoundDive);
            Spawn(t, kObjectFallAura, t.x, t.y, kLayerBack, {0.0f, 0.0f, 0.0f});
            return true;
        case 3:
            t.vy -= t.gravity;
            if (t.y > FloorHeightAt(t.x) + kCrashHeight) return false;
            Crash(t);
            return true;
        case 4:
        case 5:
            return FallAndLand(t, 6);
        default:
            return false;
    }
}

void UpdateFallSpell(Wirrac& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    const bool grounded = (t.part == 0 && t.frame < 4) || t.part == 6;
    if (grounded && t.FollowFloor()) return;
    if (FallBeforeStep(t)) return;
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 2)) Declare(t, -25.0f, 160.0f);
    if (FrameStarted(t, 0, 9)) Leap(t, 7.0f);
    if (FrameStarted(t, 4, 5)) {
        t.vx = -5.0f;
        t.vy = 10.0f;
        t.gravity = 0.5f;
    }
}

constexpr Wirrac::Entry kWirracLeapSpells[] = {
    {602, 602, EnterSpell, UpdateColumnSpell},
    {605, 605, EnterSpell, UpdateFallSpell},
};

}  // namespace wirrac_spells_leaps_local
using namespace wirrac_spells_leaps_local;
}  // namespace

namespace wirrac {

std::span<const Wirrac::Entry> LeapSpellActions() {
    return kWirracLeapSpells;
}

}  // namespace wirrac
