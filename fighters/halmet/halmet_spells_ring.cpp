// The ring of pillars 619: a double ring of pillars 869 that turns, slows and settles, its
// size and pace growing with the spells of the round; once settled the pillars strike while
// waves of bullets leave the inner ring and petals fall around the fighter.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_spell_steps.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

// Casts a spell that grows with spell219UseCount. The declaration raises the count, the start of
// part 1 picks a shape by it and creates both rings of pillars, and parts 1 and 2 turn the ring
// while part 2 also fires waves and drops petals. The ring's state lives in the fighter's
// actionValues and actionCounters, reached through the small reference functions, so those slots
// belong to this spell while it runs.
constexpr int kOwnSoundPillars = 21;
constexpr int kOwnSoundRingWave = 11;
constexpr std::int32_t kGreyscale = 1;
// Squashes the vertical offset so that the circle looks laid flat: a radius of 200 reaches only 30
// above and below the fighter.
constexpr float kFlatten = 0.15f;
constexpr float kInner = 0.75f;

// The ring by the round's count of these spells (1-4).
struct RingShape {
    std::int16_t radiusA;
    float countA;
    std::int16_t radiusB;
    float angleB;
    // The number of points around the ring that fire in each wave, not the number of waves, which
    // UpdatePillarRing limits to 4.
    float waves;
};
constexpr RingShape kRingShapes[] = {
    {100, 6.0f, 150, 0.0f, 8.0f},
    {150, 8.0f, 200, 8.0f, 10.0f},
    {175, 10.0f, 225, 10.0f, 12.0f},
    {200, 12.0f, 250, 12.0f, 14.0f},
};

// The ring's state, where the pillars read it.
float& AngleA(Halmet& t) {
    return t.actionValues[0];
}
float& CountA(Halmet& t) {
    return t.actionValues[1];
}
float& AngleB(Halmet& t) {
    return t.actionValues[2];
}
float& TurnSpeed(Halmet& t) {
    return t.actionValues[3];
}
float& WaveCount(Halmet& t) {
    return t.actionValues[4];
}
std::int16_t& Settling(Halmet& t) {
    return t.actionCounters[0];
}
std::int16_t& RadiusA(Halmet& t) {
    return t.actionCounters[1];
}
std::int16_t& RadiusB(Halmet& t) {
    return t.actionCounters[2];
}
std::int16_t& Settled(Halmet& t) {
    return t.actionCounters[3];
}
std::int16_t& Waves(Halmet& t) {
    return t.actionCounters[4];
}

void EnterPillarRing(Halmet& t) {
    // This is the slot behind Settling. RaisePillars sets the rest of the ring's state but not
    // this, so the settling delay depends on the reset here.
    t.actionCounters[0] = 0;
    t.hitResult = 1;
    t.StopMotion();
}

void RaisePillars(Halmet& t) {
    const int n = t.spell219UseCount;
    // The clamp lets a count of 0 use the first row; kMostRingSpells must not exceed the number of
    // rows in kRingShapes.
    const RingShape& shape = kRingShapes[std::clamp(n, 1, kMostRingSpells) - 1];
    t.colorMode = kGreyscale;
    TurnSpeed(t) = 5.0f;
    Settled(t) = 0;
    AngleA(t) = 0.0f;
    RadiusA(t) = shape.radiusA;
    CountA(t) = shape.countA;
    RadiusB(t) = shape.radiusB;
    AngleB(t) = shape.angleB;
    Waves(t) = 0;
    WaveCount(t) = shape.waves;
    const auto back = static_cast<std::int8_t>(-t.facing);
    const float rA = RadiusA(t);
    const float rB = RadiusB(t);
    const float tilt = 5.0f * n + 20.0f;
    const int count = static_cast<int>(CountA(t));
    for (int i = 0; i < count; ++i) {
        const float a = 360.0f / CountA(t) * i + AngleA(t);
        const float inner[] = {a, rA, 2.0f, tilt};
        t.CreateObject(kObjectPillar, t.x + t.facing * rA * CosDeg(-a - AngleA(t)),
                       t.y + kFlatten * rA * SinDeg(-a - AngleA(t)), t.facing, kLayerFront, inner,
                       4);
        const float outer[] = {a, rB, 4.0f, tilt};
        t.CreateObject(kObjectPillar, t.x - t.facing * rB * CosDeg(-a - AngleB(t)),
                       t.y + kFlatten * rB * SinDeg(-a - AngleB(t)), back, kLayerFront, outer, 4);
    }
    t.PlayCharacterSound(kOwnSoundPillars);
}

// The ring turns ever slower; at the slowest it settles after (4 - n) x 5 frames.
void TurnRing(Halmet& t) {
    AngleA(t) += TurnSpeed(t);
    TurnSpeed(t) *= 0.85f;
    // From 5.0 the speed first drops below 0.5 on the 15th call and is then held there, so the
    // ring keeps creeping by 0.5 a frame even once settled. That call already counts as the first
    // settling frame: with n = 1 the flag is set on the 29th call, with n = 4 on the 15th.
    if (TurnSpeed(t) >= 0.5f) return;
    TurnSpeed(t) = 0.5f;
    ++Settling(t);
    if (Settling(t) >= (4 - t.spell219UseCount) * 5) Settled(t) = 1;
}

// A wave of bullets from the inner ring, mirrored on odd waves.
void FirePillarWave(Halmet& t) {
    t.PlayCharacterSound(kOwnSoundRingWave);
    const int n = t.spell219UseCount;
    const int w = Waves(t);
    const bool odd = w % 2 == 1;
    const float side = odd ? -1.0f : 1.0f;
    const auto facing = static_cast<std::int8_t>(odd ? -t.facing : t.facing);
    const float bulletPart = odd ? 9.0f : 6.0f;
    const float r = kInner * RadiusA(t);
    const int count = static_cast<int>(WaveCount(t));
    for (int i = 0; i < count; ++i) {
        const float a = 360.0f / WaveCount(t) * i;
        const float x = t.x + side * t.facing * r * CosDeg(-a - AngleA(t));
        const float y = t.y + kFlatten * r * SinDeg(-a - AngleA(t));
        float heading = 0.0f;
        float speed = 0.0f;
        for (int j = 0; j < n; ++j) {
            // In wave 0, facing right, the point at a = 0 gets headings -55, -75, -95 and speeds
            // 9, 7, 5 as j rises. The ring's own turn shifts where bullets start but does not
            // enter the heading.
            heading = 10.0f * w + side * 25.0f * t.facing * CosDeg(a) - 80.0f - 20.0f * j;
            speed = 9.0f - 2.0f * j;
            const float params[] = {heading, speed, bulletPart};
            t.CreateObject(kObjectPillar, x, y, facing, kLayerFront, params, 3);
        }
        // Reuses the heading and speed left by the last pass of the inner loop, so this extra
        // object matches the slowest bullet and each point creates n + 1 objects.
        const float closing[] = {heading, speed, 5.0f};
        t.CreateObject(kObjectPillar, x, y, facing, kLayerFront, closing, 3);
    }
    ++Waves(t);
}

void FallingPetal(Halmet& t) {
    const float x = t.x - 300.0f + Roll(600);
    const auto facing = static_cast<std::int8_t>(Roll(100) > 50.0f ? -1 : 1);
    const float heading = -60.0f - Roll(60);
    const float speed = 15.0f + Roll(7);
    const float params[] = {heading, speed, 1.0f};
    t.CreateObject(kObjectBlossomTree, x, t.y, facing, kLayerFront, params, 3);
}

void UpdatePillarRing(Halmet& t) {
    if (BeginSpellFrame(t, true) || StepEndsSpell(t)) return;
    const int n = t.spell219UseCount;
    if (FrameStarted(t, 0, 2)) {
        Declare(t, 0.0f, 125.0f);
        // Raised before part 1 so that RaisePillars already sees this cast in the count. The local
        // n keeps the old value for the rest of this frame.
        t.spell219UseCount = std::min(kMostRingSpells, n + 1);
    }
    if (PartStarted(t, 1)) RaisePillars(t);
    if (t.part == 1 || t.part == 2) TurnRing(t);
    if (t.part == 2) {
        // Waves leave at ticks 60, 90, 120 and 150; the limit of 4 keeps tick 180, when the part
        // ends, from firing a fifth.
        if (t.partTicks >= 60 && t.partTicks % 30 == 0 && Waves(t) < 4) FirePillarWave(t);
        if (t.partTicks % 15 == 2 * n) FallingPetal(t);
        if (t.partTicks >= 180) {
            t.NextPart();
            t.colorMode = 0;
        }
    }
    HoldReached(t, 3, (5 - n) * 10);
}

constexpr Halmet::Entry kHalmetRingSpells[] = {
    {619, 619, EnterPillarRing, UpdatePillarRing},
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> RingSpellActions() {
    return kHalmetRingSpells;
}

}  // namespace halmet
