// Slot 0 (the 236 motion), variant 2: the leaping stomp, from the ground (510 B, 511 C) or
// the air (512 B, 513 C): a leap as part 1 starts, and on the floor a landing ring of
// effects 820 whose size and landing part grow with the skill's level.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"

namespace {
namespace skills_stomp_local {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int8_t kStompSkill = 8;
constexpr int kLandingSound = 12;

// The landing ring of a level: its streaks, their angle step and speed, the shock wave's
// starting scale, the landing part and the shake.
struct LandingRing {
    int streaks;
    float step;
    float speed;
    float waveScale;
    std::int16_t part;
    float shake;
};
constexpr LandingRing kLowRing = {10, 36.0f, 10.0f, 1.0f, 3, 10.0f};
constexpr LandingRing kMiddleRing = {15, 24.0f, 15.0f, 1.5f, 4, 12.0f};
constexpr LandingRing kHighRing = {15, 24.0f, 15.0f, 2.0f, 5, 15.0f};

const LandingRing& RingOf(int level) {
    if (level < 2) return kLowRing;
    return level < 4 ? kMiddleRing : kHighRing;
}

bool FromGround(const Luddra& t) {
    return t.action <= 511;
}

void EnterStomp(Luddra& t) {
    t.holdFlag() = 1;
    EnterSkillFrame(t, kStompSkill, SkillMotion::kStop);
    t.hitsLeft = 1;
    t.actionCounter() = 0;
    t.momentumFlag = 0;
    t.actionTimer() = 0;
}

void Ring(Luddra& t, std::int16_t part, float p0, float p1, std::int8_t layer) {
    Spawn(t, kObjectLandingRing, t.x, t.y, layer, {p0, p1, static_cast<float>(part)});
}

// Streaks (part 1) all round, six bouncing pieces (3), then the flat shock wave (0) at the
// last piece's angle; at level 4 also a glow (2) behind.
void LandingRingAt(Luddra& t, const LandingRing& ring, bool glow) {
    for (int i = 0; i < ring.streaks; ++i) {
        const float angle = ring.step * static_cast<float>(i) + Roll(20);
        const float speed = Roll(25) * 0.1f + ring.speed;
        Ring(t, 1, angle, speed, object_kit::LayerForAngle(angle));
    }
    float angle = 0.0f;
    for (int i = 0; i < 6; ++i) {
        angle = Roll(160) + 10.0f;
        const float speed = Roll(25) * 0.1f + 10.0f;
        Ring(t, 3, angle, speed, object_kit::LayerForAngle(angle));
    }
    Ring(t, 0, angle, ring.waveScale, kLayerFront);
    if (glow) Ring(t, 2, angle, 0.5f, kLayerBack);
}

void Land(Luddra& t) {
    t.StopMotion();
    PutOnFloor(t);
    const int level = SkillLevel(t, kStompSkill);
    const LandingRing& ring = RingOf(level);
    LandingRingAt(t, ring, level >= 4);
    t.PlayCharacterSound(kLandingSound);
    t.GotoPart(ring.part);
    ShakeCamera(ring.shake);
}

// Before the step; true when it landed (the frame stops).
bool FollowOrFall(Luddra& t) {
    if ((t.part == 0 && FromGround(t)) || t.part >= 3) {
        t.FollowFloor();
        return false;
    }
    if (t.part != 1 && t.part != 2) return false;
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    Land(t);
    return true;
}

void Leap(Luddra& t) {
    const bool withC = t.action == 511 || t.action == 513;
    t.vx = withC ? 12.5f : 7.5f;
    t.vy = withC ? 15.0f : 13.5f;
    t.gravity = 1.25f;
    PaySkill(t);
}

void UpdateStomp(Luddra& t) {
    t.skillSlot = kStompSkill;
    if (FollowOrFall(t)) return;
    if (StepSkill(t, kStand)) return;
    // Parts 4 and 5 are only jumped to: reached by the animation, the landing has played out.
    if (PartStarted(t, 4) || PartStarted(t, 5)) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 1)) Leap(t);
}

constexpr Luddra::Entry kStompEntries[] = {
    {510, 513, EnterStomp, UpdateStomp},
};

}  // namespace skills_stomp_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> StompActions() {
    return skills_stomp_local::kStompEntries;
}

}  // namespace luddra
