// Three spell cards of one part on the ground: the growing stomp 602 (card 202), the fan of
// pillars 606 (card 206) and the ground wave 607 (card 207).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_spell_steps.h"

namespace {
namespace spells_ground_local {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int16_t kGrowingStomp = 602;
constexpr std::int16_t kPillarFan = 606;
constexpr std::int16_t kGroundWave = 607;

// 602 ----------------------------------------------------------------------------------
constexpr int kStompSound = 53;
constexpr int kShrinkSound = 54;
constexpr int kLastGrowingFrame = 17;
constexpr int kStompFrame = 6;
constexpr int kShrinkFrame = 18;
constexpr int kLandingFrame = 19;
// Rocks 811 thrown about the stomp.
constexpr SpellRing kStompRocks = {kObjectRockBurst, 8, 45.0f, -20.0f, 40, 30.0f, 0, 1.0f, 1.0f};

void EnterGrowingStomp(Luddra& t) {
    t.actionCounter() = 0;
    t.hitResult = 0;
    // The share of growth still to come: 1 means normal size, 0 would be twice the size.
    t.actionParam() = 1.0f;
    t.hitsLeft = 1;
    t.StopMotion();
}

// The fighter grows toward twice its size (frames 6-17), then shrinks back (18).
void Grow(Luddra& t) {
    if (t.frame >= kStompFrame && t.frame <= kLastGrowingFrame) {
        t.pivotX = 0.0f;
        t.pivotY = 0.0f;
        // Runs on every tick of these frames, not once a frame: the scale goes 1.0, 1.25, 1.4375,
        // 1.578 and closes in on 2 without passing it.
        SetScales(t, 2.0f - t.actionParam());
        t.actionParam() *= 0.75f;
    }
    // From nearly 2 this needs about ten ticks to get back to 1, where the lower limit holds it.
    if (t.frame == kShrinkFrame) SetScales(t, std::max(t.scaleX - 0.1f, 1.0f));
}

// The frames count through the whole sequence, whatever part they are in.
void UpdateGrowingStomp(Luddra& t) {
    ShowBackdrop(t);
    // The floor is followed only on the last frames' landing; a true result skips the step and the
    // cues.
    if (t.frame == kLandingFrame && t.FollowFloor()) return;
    // Tested before the step, while the part, the frame and both timers are all still 0, so the
    // card is declared on the first tick only.
    if (t.part == 0 && t.frame == 0 && t.partTicks == 0 && t.frameTimer == 0) {
        Declare(t, 20.0f, 50.0f);
    }
    Grow(t);
    if (StepEndsSpell(t)) return;
    if (AtFrame(t, kStompFrame)) {
        Spawn(t, kObjectStompFlash, t.x, t.y, kLayerBack, {0.0f, 0.0f, 0.0f});
        // The first rock heads -20 to 19, so it may show on either side; the second heads 25 to 64
        // and shows in front.
        SpawnRing(t, kStompRocks, t.x + 40.0f * t.facing, t.y, InFrontWhenRising);
        t.PlayCharacterSound(kStompSound);
    }
    if (AtFrame(t, kShrinkFrame)) t.PlayCharacterSound(kShrinkSound);
    // Sets the exact size again, in case frame 18 was too short for the shrinking to finish.
    if (AtFrame(t, kLandingFrame)) SetScales(t, 1.0f);
}

// 606 ----------------------------------------------------------------------------------
constexpr int kPillarSound = 19;
constexpr float kPillarAhead = 140.0f;
constexpr float kPillarUp = 70.0f;
// Streaks 856 fanned out about the orb, without a random term.
constexpr SpellRing kPillarStreaks = {kObjectPillarOrb, 8, 45.0f, -20.0f, 0, 30.0f, 0, 1.0f, 3.0f};

// Streaks heading back (90-270) show in front.
std::int8_t InFrontWhenBackward(float angle) {
    // The streaks head -20, 25, 70, 115, 160, 205, 250 and 295, so the four from 115 to 250 show
    // in front and the other four behind.
    return angle >= 90.0f && angle <= 270.0f ? kLayerFront : kLayerBack;
}

void EnterPillarFan(Luddra& t) {
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
}

void UpdatePillarFan(Luddra& t) {
    ShowBackdrop(t);
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 2)) Declare(t, -20.0f, 135.0f);
    if (FrameStarted(t, 0, 7)) {
        const float x = t.x + kPillarAhead * t.facing;
        const float y = t.y + kPillarUp;
        Spawn(t, kObjectPillarOrb, x, y, kLayerFront, {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kPillarSound);
        // Same object and point as the one above, but started in part 1 with speed 2; the streaks
        // below use part 3 of it.
        Spawn(t, kObjectPillarOrb, x, y, kLayerFront, {0.0f, 2.0f, 1.0f});
        SpawnRing(t, kPillarStreaks, x, y, InFrontWhenBackward);
    }
}

// 607 ----------------------------------------------------------------------------------
constexpr int kWaveSound = 59;
constexpr float kWaveShake = 8.0f;
constexpr float kWaveAhead = 100.0f;
// Rocks 811 thrown up about the falling mass.
constexpr SpellRing kWaveRocks = {kObjectRockBurst, 10, 36.0f, 0.0f, 20, 30.0f, 8, 1.0f, 1.0f};

void EnterGroundWave(Luddra& t) {
    t.StopMotion();
    t.momentumFlag = 0;
    t.actionCounter() = 0;
}

void UpdateGroundWave(Luddra& t) {
    ShowBackdrop(t);
    // When the floor is lost the frame stops here, before the step, so neither the declaration nor
    // the wave comes out on it.
    if (t.FollowFloor()) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) Declare(t, -50.0f, 130.0f);
    if (FrameStarted(t, 0, 7)) {
        ShakeCamera(kWaveShake);
        const float x = t.x + kWaveAhead * t.facing;
        // Heading -82 points almost straight down, since headings from 0 to 180 go up; the speed
        // is 30.
        Spawn(t, kObjectShatterMass, x, t.y, kLayerFront, {-82.0f, 30.0f, 0.0f});
        Effect(t, kEffectGroundDust, t.x, t.y, t.facing, kLayerBack);
        t.PlayCharacterSound(kWaveSound);
        // Rocks 0 to 4 head between 0 and 163 and show in front. Rock 5 heads 180 to 199, in front
        // only on a draw of 0, and the last four show behind. Speeds run from 30 to 37.
        SpawnRing(t, kWaveRocks, x, t.y, InFrontWhenRising);
    }
}

constexpr Luddra::Entry kGroundSpellEntries[] = {
    {kGrowingStomp, kGrowingStomp, EnterGrowingStomp, UpdateGrowingStomp},
    {kPillarFan, kPillarFan, EnterPillarFan, UpdatePillarFan},
    {kGroundWave, kGroundWave, EnterGroundWave, UpdateGroundWave},
};

}  // namespace spells_ground_local
}  // namespace

namespace luddra {

// The span only points at the table, which lives as long as the program, so callers may keep it.
std::span<const Luddra::Entry> GroundSpellActions() {
    return spells_ground_local::kGroundSpellEntries;
}

}  // namespace luddra
