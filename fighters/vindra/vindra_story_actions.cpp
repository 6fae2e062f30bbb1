// Vindra's story actions of the rings and the vanish: the declaration 770, the story dash 707
// and hop back 708, the standing ring 710 and the jumping ring 711 of knives 900, the burst 720
// and the jumping fans 721 of holding rings 901, and the vanish 722 to the other half of the
// stage.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/vindra/vindra_attack_steps.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_spell_steps.h"
#include "fighters/vindra/vindra_story.h"

namespace {
namespace story_actions {

using namespace vindra;
using namespace fighter_kit;

constexpr int kDeclarationBackdrop = 2;
constexpr float kLandingGravity = 0.25f;
constexpr float kStageMiddle = 640.0f;

void EnterStopped(Vindra& t) {
    t.StopMotion();
}

// 770: the pattern card declared at 0:7, full health, the story program at its first step.
void UpdateDeclaration(Vindra& t) {
    if (StepEndsIn(t, kStoryStand)) return;
    if (FrameStarted(t, 0, 7)) DeclareStoryPattern(t, kDeclarationBackdrop);
}

// 708 starts standing still, keeping no momentum of what came before.
void EnterHopBack(Vindra& t) {
    t.actionCounters[0] = 0;
    t.vx = 0.0f;
}

// The ring of 710 and 711: knives 900 on the circle of 100 around a point 150 up, more and
// faster by difficulty; at difficulty 3 a second, slower ring of ten.
struct KnifeRing {
    int count;
    float step;
    float speed;
};
constexpr KnifeRing kRings[kStoryDifficultyCount] = {
    {15, 24.0f, 6.0f}, {20, 18.0f, 8.0f}, {30, 12.0f, 8.0f}, {30, 12.0f, 8.0f}};
constexpr KnifeRing kSlowRing = {10, 12.0f, 6.0f};

void ThrowKnives(Vindra& t, const KnifeRing& ring) {
    for (int k = 0; k < ring.count; ++k) {
        const float angle = ring.step * static_cast<float>(k);
        SpawnOnCircle(t, kObjectStoryRingKnife, 0.0f, 150.0f, 100.0f, angle,
                      {angle, ring.speed, 0.0f});
    }
}

void ThrowDifficultyRing(Vindra& t) {
    t.PlayCharacterSound(kOwnSoundThrowBlade);
    ThrowKnives(t, kRings[StoryCpuDifficulty()]);
    if (StoryCpuDifficulty() == 3) ThrowKnives(t, kSlowRing);
}

// 710: the ring at 0:7, part 1 held 90 frames.
void UpdateStandingRing(Vindra& t) {
    if (t.FollowFloor()) return;
    if (t.part == 1 && t.partTicks > 90) {
        t.NextPart();
        return;
    }
    if (StepEndsIn(t, kStoryStand)) return;
    if (FrameStarted(t, 0, 7)) ThrowDifficultyRing(t);
}

void EnterStillJump(Vindra& t) {
    t.StopMotion();
    t.momentumFlag = 0;
}

// The jump of 711 and 721: launched as part 1 starts, hanging at the top of the rise until
// part 4 has been held `hangFrames`; then it falls (part 5), landing in 709, or falls on in
// the story fall 704 when its animation runs out first. False when the frame stopped.
bool JumpGoesOn(Vindra& t, std::int32_t hangFrames) {
    if (t.part == 4 && t.partTicks > hangFrames) {
        t.NextPart();
        return false;
    }
    if (t.part >= 1) {
        t.vy -= t.gravity;
        if (t.part < 5 && t.vy < 0.0f) {
            t.vy = 0.0f;
            t.vx = 0.0f;
        }
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.SetAction(kStoryLanding);
            return false;
        }
    }
    if (t.StepAnimation()) {
        t.SetAction(kStoryFall);
        t.gravity = kLandingGravity;
        return false;
    }
    if (PartStarted(t, 1)) {
        t.vx = t.storyJumpVelocityX;
        t.vy = t.storyJumpVelocityY;
        t.gravity = t.storyJumpGravity;
    }
    if (FrameStarted(t, 5, 1)) t.gravity = kLandingGravity;
    return true;
}

// 711: the jump, with the ring at 3:7 at the top.
void UpdateJumpingRing(Vindra& t) {
    if (!JumpGoesOn(t, 90)) return;
    if (FrameStarted(t, 3, 7)) {
        t.gravity = 0.0f;
        ThrowDifficultyRing(t);
    }
}

// 720: as part 3 starts, the three bursts of a holding ring 901 at a random heading and a
// ring of 901s around it, more by difficulty.
void EnterBurst(Vindra& t) {
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.hitResult = 1;
    t.StopMotion();
}

struct HoldingRings {
    int count;
    float step;
};
constexpr HoldingRings kHoldingRings[kStoryDifficultyCount] = {
    {4, 90.0f}, {5, 72.0f}, {6, 60.0f}, {8, 45.0f}};

void Burst(Vindra& t) {
    t.PlayCharacterSound(kOwnSoundStop);
    const float y = t.y + 130.0f;
    const float a = Roll(360);
    Spawn(t, kObjectStoryHoldingRing, t.x, y, kLayerFront, {a, 15.0f, 4.0f});
    Spawn(t, kObjectStoryHoldingRing, t.x, y, kLayerFront, {a, 15.0f, 5.0f});
    Spawn(t, kObjectStoryHoldingRing, t.x, y, kLayerFront, {a, -15.0f, 6.0f});
    const float base = Roll(360);
    const HoldingRings& rings = kHoldingRings[StoryCpuDifficulty()];
    for (int k = 0; k < rings.count; ++k) {
        const float params[3] = {base + rings.step * static_cast<float>(k), 15.0f, 0.0f};
        t.CreateObject(kObjectStoryHoldingRing, t.x, y, 1, kLayerBehind, params, 3);
    }
}

void UpdateBurst(Vindra& t) {
    if (t.FollowFloor()) return;
    if (t.part == 1 && t.partTicks >= 40) {
        t.NextPart();
    } else if (t.part == 3 && t.partTicks >= 45) {
        t.NextPart();
    }
    if (StepEndsIn(t, kStoryStand)) return;
    if (PartStarted(t, 3)) Burst(t);
}

// 721: the jump; from 3:7, every fourth tick, a fan of three knives 901 aimed at the
// opponent, each fan one slower than the one before, up to the difficulty's count.
void EnterJumpingFans(Vindra& t) {
    t.actionValues[0] = 0.0f;
    t.actionCounters[0] = 0;
    EnterStillJump(t);
}

float& FansThrown(Vindra& t) {
    return t.actionValues[0];
}

void ThrowFan(Vindra& t) {
    const float dx = t.target ? t.target->x - t.x : 0.0f;
    const float dy = t.target ? t.target->y - t.y : 0.0f;
    const float aim = -Atan2Deg(dy, static_cast<float>(t.facing) * dx);
    t.actionValues[1] = aim;
    for (int k = 0; k < 3; ++k) {
        const float angle = aim - 15.0f + 15.0f * static_cast<float>(k);
        SpawnOnCircle(t, kObjectStoryHoldingRing, 0.0f, 150.0f, 100.0f, angle,
                      {angle, 15.0f - FansThrown(t), 7.0f});
    }
    FansThrown(t) += 1.0f;
}

void UpdateJumpingFans(Vindra& t) {
    if (!JumpGoesOn(t, 60)) return;
    if (FrameStarted(t, 3, 7)) {
        t.gravity = 0.0f;
        t.PlayCharacterSound(kOwnSoundFan);
        t.actionCounters[0] = 1;
    }
    const float fans = ByDifficulty<float>({4.0f, 6.0f, 8.0f, 10.0f});
    if (t.actionCounters[0] == 1 && t.partTicks % 4 == 0 && FansThrown(t) < fans) ThrowFan(t);
}

// 722: the vanish: from part 1's tenth tick one frame's leap of 250 to 700 toward the half of
// the stage Vindra is not on, then a fall back onto the floor (part 3), with the passing
// jump's effects 813 as she goes and as she comes back.
void EnterVanish(Vindra& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[3] = 0;
}

void SpawnPassing(Vindra& t, float x, float y, float p0, float part) {
    Spawn(t, kObjectPassingEffect, x, y, kLayerFront, {p0, 0.0f, part});
}

void Leap(Vindra& t) {
    SpawnPassing(t, t.x, t.y, 10.0f, 6.0f);
    SpawnPassing(t, t.x, t.y, -10.0f, 7.0f);
    t.NextPart();
    const bool headsRight = t.facing > 0 ? t.x <= kStageMiddle : t.x > kStageMiddle;
    const float distance = 250.0f + Roll(450);
    t.vx = headsRight ? distance : -distance;
    t.vy = 30.0f;
    t.gravity = 0.25f;
    t.PlayCharacterSound(kOwnSoundVanish);
}

void UpdateVanish(Vindra& t) {
    if ((t.part == 0 || t.part == 4) && t.FollowFloor()) return;
    // Part 2 is entered by the leap, so its start is seen before the step: the leap's speed
    // carries her for that one frame only.
    if (t.part == 2 && t.partTicks == 0) {
        t.vx = 0.0f;
        t.vy = 0.0f;
    }
    if (t.part == 1 && t.partTicks >= 10) {
        Leap(t);
        return;
    }
    if (t.part == 3) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.NextPart();
            t.StopMotion();
            PutOnFloor(t);
            return;
        }
    }
    if (StepEndsIn(t, kStoryStand)) return;
    if (PartStarted(t, 3)) {
        SpawnPassing(t, t.x, t.y + 100.0f, 0.0f, 8.0f);
        SpawnPassing(t, t.x, t.y, 10.0f, 9.0f);
        SpawnPassing(t, t.x, t.y, -10.0f, 10.0f);
    }
    if (PartStarted(t, 1)) {
        for (int k = 0; k <= 5; ++k) {
            SpawnPassing(t, t.x - 8.0f * t.facing, t.y + 115.0f, 0.0f, static_cast<float>(k));
        }
    }
}

constexpr Vindra::Entry kStoryActionEntries[] = {
    {kStoryDash, kStoryDash, EnterStopped, [](Vindra& t) { UpdateStoryDash(t); }},
    {kStoryHopBack, kStoryHopBack, EnterHopBack, [](Vindra& t) { UpdateStoryHopBack(t); }},
    {kStoryRing, kStoryRing, EnterStillJump, UpdateStandingRing},
    {kStoryJumpingRing, kStoryJumpingRing, EnterStillJump, UpdateJumpingRing},
    {kStoryBurst, kStoryBurst, EnterBurst, UpdateBurst},
    {kStoryJumpingFans, kStoryJumpingFans, EnterJumpingFans, UpdateJumpingFans},
    {kStoryVanish, kStoryVanish, EnterVanish, UpdateVanish},
    {kStoryDeclaration, kStoryDeclaration, nullptr, UpdateDeclaration},
};

}  // namespace story_actions
}  // namespace

namespace vindra {

std::span<const Vindra::Entry> StoryActions() {
    return story_actions::kStoryActionEntries;
}

}  // namespace vindra
