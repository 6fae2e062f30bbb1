// The spell card 212: the shock-wave dance 612. After a dance of 40 frames (1) the fighter
// spins three times (2-4), each spin throwing a ring of sparks 862 along the floor from the
// frame's hand, growing and shrinking back (5).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_spell_steps.h"

namespace {
namespace spells_dance_local {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int16_t kDance = 612;
constexpr std::int32_t kDanceFrames = 40;
constexpr int kSpinSound = 10;
constexpr int kLastSpinSound = 20;
constexpr int kGrowSound = 53;
constexpr int kShrinkSound = 54;

// A spin: the frame of its ring, its ring, and from which frames it slows and grows.
struct Spin {
    int ringFrame;
    SpellRing ring;
    int sound;
    float shake;
    int slowFrom;
    int growFrom;
    float grow;
    float largest;
};
constexpr Spin kSpins[] = {
    {2,
     {kObjectSparkRing, 12, 30.0f, 0.0f, 0, 12.0f, 30, 0.1f, 6.0f},
     kSpinSound,
     4.0f,
     3,
     6,
     0.1f,
     2.0f},
    {3,
     {kObjectSparkRing, 18, 20.0f, 0.0f, 0, 18.0f, 30, 0.1f, 6.0f},
     kSpinSound,
     10.0f,
     4,
     7,
     0.05f,
     1.5f},
    {3,
     {kObjectSparkRing, 20, 18.0f, 0.0f, 0, 20.0f, 30, 0.1f, 6.0f},
     kLastSpinSound,
     4.0f,
     4,
     99,
     0.0f,
     1.0f},
};

// Sparks heading up along the ring show behind, the rest in front.
std::int8_t BehindWhenRising(float angle) {
    return SinDeg(-angle) > 0.0f ? kLayerBack : kLayerFront;
}

void EnterDance(Luddra& t) {
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.hitResult = 0;
    t.hitsLeft = 1;
    t.StopMotion();
}

void RunSpin(Luddra& t, const Spin& spin) {
    if (t.frame >= spin.slowFrom) t.vx = std::max(t.vx - 0.5f, 0.0f);
    if (t.frame >= spin.growFrom) SetScales(t, std::min(t.scaleX + spin.grow, spin.largest));
    if (FrameStarted(t, t.part, spin.ringFrame)) {
        t.PlayCharacterSound(spin.sound);
        ShakeCamera(spin.shake);
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        SpawnRing(t, spin.ring, hand.x, hand.y, BehindWhenRising);
    }
}

// The last part: the fighter shrinks to a third, then comes back at its size.
void Shrink(Luddra& t) {
    t.scaleX -= 0.05f;
    if (t.scaleX < 0.33f) {
        SetScales(t, 1.0f);
        t.NextFrame();
    } else {
        t.scaleY = t.scaleX;
    }
}

void UpdateDance(Luddra& t) {
    ShowBackdrop(t);
    if (t.FollowFloor()) return;
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, 1)) DeclareAtHand(t);
    if (t.part == 1 && t.partTicks >= kDanceFrames) {
        t.vx = 10.0f;
        t.NextPart();
        return;
    }
    if (PartStarted(t, 3) || PartStarted(t, 4)) {
        SetScales(t, 1.0f);
        t.hitsLeft = 1;
        t.hitResult = 0;
    }
    if (FrameStarted(t, 3, 1) || FrameStarted(t, 4, 1)) t.vx = 12.0f;
    if (FrameStarted(t, 2, 6) || FrameStarted(t, 3, 7)) t.PlayCharacterSound(kGrowSound);
    if (t.part >= 2 && t.part <= 4) RunSpin(t, kSpins[t.part - 2]);
    if (PartStarted(t, 5)) t.PlayCharacterSound(kShrinkSound);
    if (t.part == 5 && t.frame == 0) Shrink(t);
}

constexpr Luddra::Entry kDanceEntries[] = {
    {kDance, kDance, EnterDance, UpdateDance},
};

}  // namespace spells_dance_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> DanceActions() {
    return spells_dance_local::kDanceEntries;
}

}  // namespace luddra
