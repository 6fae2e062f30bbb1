// Slot 3 (the 2N2 motion), variant 2: the vortex grab and piledriver (570 B, 571 C). A whirl
// 823 pulls the opponent in for up to 40 frames (part 1); caught, the fighter leaps with it
// (3, 4), spins it over (5), slams it into the floor (6, direct damage on 6:2) and hops back
// (7, 8). Missed, the pull plays out (2) and the skill ends.
#include "battle/character/character_ex.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_hold_steps.h"
#include "fighters/luddra/luddra_ids.h"

namespace {
namespace skills_piledriver_local {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int8_t kPiledriverSkill = 11;
constexpr int kPullSound = 15;
constexpr std::int16_t kHeldAction = 100;
constexpr std::int16_t kCarriedAction = 107;
constexpr std::int16_t kSlammedAction = 97;
constexpr std::int16_t kPullFrames = 40;
constexpr float kRingRadius = 250.0f;

int Level(const Luddra& t) {
    return SkillLevel(t, kPiledriverSkill);
}

void EnterPiledriver(Luddra& t) {
    t.skillSlot = kPiledriverSkill;
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.hitsLeft = 0;
    t.hitResult = 0;
    t.StopMotion();
}

// A ring of twelve streaks flowing in from 250 out.
void StreakRing(Luddra& t) {
    for (int i = 0; i < 12; ++i) {
        const float angle = 30.0f * static_cast<float>(i) + Roll(20);
        const float x = t.x + kRingRadius * t.facing * CosDeg(-angle);
        const float y = t.y + kRingRadius * 0.2f * SinDeg(-angle);
        const std::int8_t layer = SinDeg(-angle) > 0.0f ? kLayerBack : kLayerFront;
        Spawn(t, kObjectWhirl, x, y, layer, {angle, kRingRadius, 2.0f});
    }
}

// Part 1 before the step; true when it caught the opponent (the frame stops).
bool Pull(Luddra& t) {
    if (t.partTicks % 20 == 0) StreakRing(t);
    if (!Caught(t) || !t.target) return false;
    t.StopMotion();
    t.GotoPart(3);
    t.target->StopMotion();
    HoldOpponent(t, 70.0f, 0.0f, 0.0f, kHeldAction);
    return true;
}

// Parts 4 and 5 before the step; true when it landed (the frame stops).
bool CarryDown(Luddra& t) {
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.StopMotion();
    t.GotoPart(6);
    PutOnFloor(t);
    if (t.target) HoldOpponent(t, 21.0f, 140.0f, 180.0f, kCarriedAction);
    return true;
}

// Parts 7 and 8 before the step; true when it landed.
bool HopBackLanded(Luddra& t) {
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    PutOnFloor(t);
    t.SetAction(kLanding);
    t.StopMotion();
    return true;
}

bool BeforeStep(Luddra& t) {
    switch (t.part) {
        case 1:
            return Pull(t);
        case 4:
        case 5:
            return CarryDown(t);
        case 7:
        case 8:
            return HopBackLanded(t);
        default:
            return false;
    }
}

void Slam(Luddra& t) {
    const auto base = static_cast<std::int32_t>(Level(t) * 0.1f + 1500.0f);
    SlamIntoFloor(t, kSlammedAction, static_cast<std::int32_t>(base * t.specialDamageFactor), 750);
    SpawnFrom(t, kObjectDust, 37.0f, 0.0f, kLayerBack, {0.0f, 0.0f, 2.0f});
}

// The wind-up's frame 4 lasts (8 - level) x 2 frames (570) or 27 - 2 x level (571).
std::int16_t WindUpFrames(const Luddra& t) {
    const int level = Level(t);
    return static_cast<std::int16_t>(t.action == 570 ? (8 - level) * 2 : 27 - 2 * level);
}

void OpenWhirl(Luddra& t) {
    PaySkill(t);
    t.PlayCharacterSound(kPullSound);
    const int level = Level(t);
    const float pull = t.action == 570 ? level + 7.0f : 1.25f * level + 9.0f;
    Spawn(t, kObjectWhirl, t.x, t.y + 100.0f, kLayerBack, {0.0f, pull, 0.0f});
}

// After the step: what each part does with the opponent.
void HoldByPart(Luddra& t) {
    switch (t.part) {
        case 3:
            if (t.partTicks == 0) break;
            if (t.frame == 0) HoldOpponent(t, 70.0f, 0.0f, 0.0f, kHeldAction);
            if (t.frame == 1) HoldOpponent(t, 48.0f, 120.0f, 0.0f, kCarriedAction);
            break;
        case 4:
            t.target->facing = t.facing;
            LockCamera(t);
            HoldOpponent(t, 45.0f, 120.0f, t.target->rotationZ, kCarriedAction);
            break;
        case 5:
            LockCamera(t);
            SpinOverHead(t, t.frame, true);
            break;
        case 6:
            LockCamera(t);
            if (FrameStarted(t, 6, 2)) Slam(t);
            if (t.frame == 0) HoldOpponent(t, 21.0f, 140.0f, 180.0f, kCarriedAction);
            if (t.frame == 1) {
                HoldOpponent(t, 85.0f, 85.0f, 120.0f, kCarriedAction);
                t.target->facing = static_cast<std::int8_t>(-t.facing);
            }
            break;
        default:
            break;
    }
}

void UpdatePiledriver(Luddra& t) {
    t.skillSlot = kPiledriverSkill;
    if (BeforeStep(t)) return;
    if (StepSkill(t, kStand)) return;
    if (t.part == 0 && t.frame == 4 && t.frameTimer >= WindUpFrames(t)) t.NextFrame();
    if (PartStarted(t, 1)) OpenWhirl(t);
    if (t.part == 1) {
        t.hitsLeft = 1;
        if (t.partTicks >= kPullFrames) t.NextPart();
    }
    if (PartStarted(t, 3)) {
        t.SetAction(kStand);
        return;
    }
    if (t.target) HoldByPart(t);
    if (PartStarted(t, 4)) {
        t.vx = 2.0f;
        t.vy = 25.0f;
        t.gravity = 0.85f;
    }
    if (PartStarted(t, 7)) {
        t.vx = -10.0f;
        t.vy = 7.0f;
        t.gravity = 0.5f;
        FreeCamera(t);
        if (t.target) t.target->hitStop = 0;
    }
}

constexpr Luddra::Entry kPiledriverEntries[] = {
    {570, 571, EnterPiledriver, UpdatePiledriver},
};

}  // namespace skills_piledriver_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> PiledriverActions() {
    return skills_piledriver_local::kPiledriverEntries;
}

}  // namespace luddra
