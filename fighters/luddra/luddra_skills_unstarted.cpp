// Two skill actions no input, card or script of Luddra's starts, as they run when something
// sets them: the air volley 562 (its set-up the common one: a charge in part 1, shots 808
// every fourth frame of parts 2 and 3 aimed a little toward the opponent, a landing in
// part 5) and the rock march 599 (from frame 5 up to eleven rock pairs 807 and 801, one a
// frame, each 20 further ahead).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"

namespace {
namespace skills_unstarted_local {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int8_t kVolleySkill = 3;
constexpr int kVolleySound = 9;
constexpr int kMarchSound = 0;
constexpr int kButtonCIndex = 2;
constexpr std::int16_t kLandingPart = 5;

float RandomBelow(std::uint32_t n) {
    return static_cast<float>(RandomU32() % n);
}

// 562 ----------------------------------------------------------------------------------
// Before the step; true when it landed (the frame stops).
bool VolleyLanded(Luddra& t) {
    if (t.part == kLandingPart) t.FollowFloor();
    t.vy -= t.gravity;
    if (t.GetFloorHeight() < t.y + t.vy || t.vy >= 0.0f || t.part >= kLandingPart) return false;
    t.GotoPart(kLandingPart);
    t.gravity = 0.0f;
    t.airActionCount = 0;
    PutOnFloor(t);
    t.StopMotion();
    return true;
}

// One shot every fourth frame of the volley, aimed at most 10 degrees toward the opponent.
void Volley(Luddra& t) {
    if (t.actionCounter() <= 0 || (t.part != 2 && t.part != 3)) return;
    if (t.actionCounter() % 4 == 1) {
        t.GainCardGauge(10);
        t.hitResult = 1;
        const float aim =
            t.target ? -Atan2Deg(t.target->y - t.y, t.facing * (t.target->x - t.x)) : 0.0f;
        t.actionStep() = static_cast<std::int16_t>(std::clamp(static_cast<int>(aim), -10, 10));
        t.PlayCharacterSound(kVolleySound);
        const float heading = t.actionStep() + 30.0f - RandomBelow(60);
        const float form = Roll(4);
        SpawnFrom(t, kObjectVolleyShot, 44.0f, 85.0f, kLayerFront, {heading, 15.0f, form});
    }
    ++t.actionCounter();
}

void UpdateVolley(Luddra& t) {
    t.skillSlot = kVolleySkill;
    if (VolleyLanded(t)) return;
    if (t.part <= 1) ReleaseClearsHold(t, kButtonCIndex);
    Volley(t);
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, kLandingPart)) {
        t.SetAction(kFall);
        return;
    }
    if (t.part == 1 && t.partTicks > 4 && (!t.holdFlag() || t.partTicks > 25)) t.NextPart();
    if (PartStarted(t, 1)) {
        if (t.holdFlag() == 1) Effect(t, kEffectCharge, t.x - 23.0f * t.facing, t.y + 107.0f);
        SpawnFrom(t, kObjectVolleyShot, -23.0f, 107.0f, kLayerFront, {0.0f, 0.0f, 4.0f});
    }
    if (FrameStarted(t, 2, 2)) {
        t.actionCounter() = 1;
        t.ConsumeSpirit(200, 120);
    }
    if (t.part == 3 && (t.partTicks > 25 || (t.partTicks > 10 && !t.holdFlag()))) t.NextPart();
    if (FrameStarted(t, 4, 5)) t.gravity = 0.6f;
}

// 599 ----------------------------------------------------------------------------------
void EnterRockMarch(Luddra& t) {
    t.hitResult = 1;
    t.StopMotion();
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.actionFrames() = 0;
    t.actionFlag() = 0;
}

void March(Luddra& t) {
    const std::int16_t c = t.actionCounter();
    if (c <= 0 || t.frame >= 7 || c >= 12) return;
    t.actionStep() = static_cast<std::int16_t>(RandomU32() % 35);
    const float ahead = 20.0f * static_cast<float>(c + 1);
    const float speed = RandomBelow(5) + 10.0f;
    SpawnFrom(t, kObjectMarchRock, ahead, 0.0f, kLayerFront,
              {-20.0f - t.actionStep(), speed, 0.0f});
    const float spin = RandomBelow(360);
    SpawnFrom(t, kObjectRingShell, ahead, 0.0f, kLayerFront, {spin, 0.0f, 1.0f});
    if (c == 1) {
        t.PlayCharacterSound(kMarchSound);
        t.ConsumeSpirit(200, 120);
    }
    ++t.actionCounter();
}

void UpdateRockMarch(Luddra& t) {
    March(t);
    if (StepSkill(t, kStand)) return;
    if (AtFrame(t, 5)) t.actionCounter() = 1;
}

constexpr Luddra::Entry kUnstartedEntries[] = {
    {562, 562, nullptr, UpdateVolley},
    {599, 599, EnterRockMarch, UpdateRockMarch},
};

}  // namespace skills_unstarted_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> UnstartedSkillActions() {
    return skills_unstarted_local::kUnstartedEntries;
}

}  // namespace luddra
