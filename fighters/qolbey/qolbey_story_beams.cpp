// The story spell of group C: 730 charges, fires the beam 920 and hovers high while it holds,
// then goes on as 733 at its part 2, which charges again, spins about its hand sweeping a
// second beam across the stage, and falls back to the floor.
#include <algorithm>
#include <array>
#include <cmath>

#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_story.h"

namespace {
namespace story_beams_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr std::int32_t kWindUpEvery = 10;
// Taken off the charge length to form the limit handed to the spray: a 240-tick charge passes 210.
constexpr std::int32_t kSparksStopBeforeEnd = 30;
constexpr std::int16_t kBeamHolds = 180;
constexpr float kChargeGlowPart = 4.0f;
// Starting growth of the beam object per tick. The object adds 3 after each tick it holds, so it
// lengthens by 25, then 28, then 31.
constexpr float kBeamGrowth = 25.0f;
constexpr float kBeamPart = 10.0f;
constexpr float kSweepingBeamPart = 12.0f;
// Must equal the 200 the beam object uses to place itself from the hand, or the beam would jump on
// its first update.
constexpr float kSweepAhead = 200.0f;

// One counter serves successive parts: first the charge length, then how long the beam holds or
// sweeps.
std::int16_t& Duration(Qolbey& t) {
    return t.actionCounters[0];
}
float& BeamWidth(Qolbey& t) {
    return t.actionValues[0];
}

// A velocity word nudged by `step` toward its target and kept within ±`most`.
void Nudge(float& velocity, bool below, float step, float most) {
    // The step is applied even at the target, so the body sways about the line instead of settling
    // on it.
    velocity = std::clamp(velocity + (below ? step : -step), -most, most);
}

// The width becomes the beam object's vertical scale, which also sizes its hit box: 1.0 gives a
// half height of 35, 2.0 gives 70.
struct BeamStrength {
    std::int16_t charge;
    float width;
};

// 730 ----------------------------------------------------------------------------------
constexpr std::array<BeamStrength, kStoryDifficultyCount> kBeamStrength = {{
    {240, 1.0f},
    {180, 1.0f},
    {150, 1.5f},
    {120, 2.0f},
}};

void EnterBeam(Qolbey& t) {
    t.StopMotion();
}

// Hovering while the beam fires: toward x 320 facing right (960 facing left) and height 150.
void HoverWhileFiring(Qolbey& t) {
    // `vx` runs along the facing, so a positive step moves a left-facing body toward smaller x.
    const bool shortOfLine = t.facing > 0 ? t.x <= 320.0f : t.x >= 960.0f;
    Nudge(t.vx, shortOfLine, 0.05f, 12.0f);
    Nudge(t.vy, t.y < 150.0f, 0.025f, 4.5f);
}

// Part 1 is timed by the charge and part 3 by the hold. The beam object watches this action and
// part, and starts narrowing once part 4 is reached.
void UpdateBeam(Qolbey& t) {
    if (t.part == 0 || t.part == 1 || t.part == 6) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (t.part == 5 && t.IsLanding()) {
            PutOnFloor(t);
            t.StopMotion();
            t.NextPart();
            return;
        }
    }
    if (t.part == 0 && t.partTicks % kWindUpEvery == 0) SpawnChargeParticle(t, kWindUpSpark);
    if (t.part == 1) {
        SprayChargeParticles(t, Duration(t) - kSparksStopBeforeEnd, kChargeSpark);
        if (t.partTicks >= Duration(t)) {
            t.NextPart();
            t.FaceOpponent();
            return;
        }
    }
    if (t.part == 3) {
        HoverWhileFiring(t);
        if (t.partTicks > Duration(t)) {
            t.NextPart();
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        const BeamStrength& beam = ByDifficulty(kBeamStrength);
        // Written after the step, so the part 1 test above reads it from the next update on.
        Duration(t) = beam.charge;
        BeamWidth(t) = beam.width;
        SpawnStory(t, kObjectStoryBeam, EffectPoint(t), {0.0f, 0.0f, kChargeGlowPart});
    }
    if (FrameStarted(t, 2, 2)) {
        t.PlayCharacterSound(kVoiceStoryBeam);
        SpawnStory(t, kObjectStoryBeam, EffectPoint(t),
                   {0.0f, kBeamGrowth, kBeamPart, BeamWidth(t)});
        Duration(t) = kBeamHolds;
    }
    // `SetAction` comes first because the part is chosen within the new action. A 730 beam still
    // narrowing dies here, as its object accepts only actions 730 to 732.
    if (PartStarted(t, 5)) {
        t.SetAction(kStorySweepingBeam);
        t.GotoPart(2);
    }
}

// 733 ----------------------------------------------------------------------------------
constexpr std::array<BeamStrength, kStoryDifficultyCount> kSweepStrength = {{
    {180, 1.0f},
    {120, 1.0f},
    {90, 1.5f},
    {60, 2.0f},
}};
constexpr std::int16_t kSweepLanding = 7;
constexpr float kMostSpin = 3.0f;

// Leaves the velocity alone; parts 2 and 3 damp the drift carried over from the hover.
void EnterSweepingBeam(Qolbey& t) {
    Duration(t) = 0;
    BeamWidth(t) = 0.0f;
    t.actionCounters[1] = 0;
}

// Spinning about the hand, drifting toward the stage centre and height 270; true when the
// sweep ended this frame (the fall begins, the turn unwound to between -720 and -361).
bool Sweep(Qolbey& t) {
    float& spin = t.actionValues[1];
    // Gaining the full 3 degrees per tick takes 150 ticks at 0.02.
    spin = std::min(kMostSpin, spin + 0.02f);
    const WorldPoint hand = EffectPoint(t);
    // Multiplied by the facing to turn the stage offset into a forward one.
    t.pivotX = (hand.x - t.x) * t.facing;
    t.pivotY = hand.y - t.y;
    t.rotationZ += spin;
    const bool leftOfCentre = t.x <= 640.0f;
    // Forward leads to the centre when left of it facing right, or right of it facing left;
    // otherwise the nudge is backward.
    Nudge(t.vx, leftOfCentre == (t.facing > 0), 0.04f, 6.0f);
    Nudge(t.vy, t.y < 270.0f, 0.0125f, 2.5f);
    if (t.partTicks <= Duration(t)) return false;
    t.vy = 7.5f;
    t.gravity = 0.25f;
    // Whole turns are dropped, so the pose barely changes: 800.5 becomes 80 - 720 = -640. Decaying
    // from there to zero keeps turning the way the sweep did.
    t.rotationZ = static_cast<float>(static_cast<std::int32_t>(t.rotationZ) % 360 - 720);
    t.NextPart();
    return true;
}

void UpdateSweepingBeam(Qolbey& t) {
    if (t.part == 0 || t.part == 1 || t.part == 8) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        // Touchdown is tested in this part alone, so the sweep cannot end early by coming low.
        if (t.part == kSweepLanding && t.IsLanding()) {
            PutOnFloor(t);
            t.StopMotion();
            t.NextPart();
            // The decay only approaches zero, so the remainder is cleared on landing.
            t.rotationZ = 0.0f;
            return;
        }
    }
    if (t.part == 2 || t.part == 3) {
        // Halves `vx` in about 34 ticks.
        t.vx *= 0.98f;
        t.vy *= 0.98f;
    }
    if (t.part == 2 && t.partTicks % kWindUpEvery == 0) SpawnChargeParticle(t, kWindUpSpark);
    if (t.part == 3) {
        SprayChargeParticles(t, Duration(t) - kSparksStopBeforeEnd, kChargeSpark);
        if (t.partTicks >= Duration(t)) {
            t.NextPart();
            t.FaceOpponent();
            return;
        }
    }
    if (t.part == 5 && Sweep(t)) return;
    // From -640 the first tick gives -588.8.
    if (t.part == 6 || t.part == kSweepLanding) t.rotationZ *= 0.92f;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 3)) {
        const BeamStrength& sweep = ByDifficulty(kSweepStrength);
        Duration(t) = sweep.charge;
        BeamWidth(t) = sweep.width;
    }
    if (PartStarted(t, 5)) {
        t.PlayCharacterSound(kVoiceStoryBeam);
        const WorldPoint hand = EffectPoint(t);
        SpawnStory(t, kObjectStoryBeam, {hand.x + kSweepAhead * t.facing, hand.y},
                   {0.0f, kBeamGrowth, kSweepingBeamPart, BeamWidth(t)});
        // Replaces the charge length. When it runs out `Sweep` moves to part 6, which makes the
        // beam object narrow.
        Duration(t) = static_cast<std::int16_t>(240.0f + Roll(150));
    }
}

constexpr Qolbey::Entry kStoryBeamEntries[] = {
    {kStoryBeam, kStoryBeam, EnterBeam, UpdateBeam},
    {kStorySweepingBeam, kStorySweepingBeam, EnterSweepingBeam, UpdateSweepingBeam},
};

}  // namespace story_beams_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> StoryBeamActions() {
    return story_beams_local::kStoryBeamEntries;
}

}  // namespace qolbey
