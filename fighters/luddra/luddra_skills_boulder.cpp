// Slot 0 (the 236 motion), variant 1: the boulder, from the ground (505 B, 506 C) or the air
// (507 B, 508 C): on 0:2 a rock 815 gathers over the head, growing while the button is held
// (at most 181 frames), and on 2:2 it is thrown with a ring of rocks 811 at the feet; from
// the air the fighter hops back and lands (part 3).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"

namespace {
namespace skills_boulder_local {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int8_t kBoulderSkill = 4;
constexpr std::int16_t kLongestHold = 180;
constexpr float kAirDrag = 0.1f;

bool FromAir(const Luddra& t) {
    return t.action >= 507;
}

void EnterBoulder(Luddra& t) {
    t.skillSlot = kBoulderSkill;
    t.holdFlag() = 1;
    if (FromAir(t)) {
        t.vx *= kAirDrag;
        t.vy *= kAirDrag;
        t.gravity = 0.025f;
    } else {
        t.StopMotion();
    }
    t.hitResult = 1;
    t.hitsLeft = 0;
    t.actionCounter() = 0;
    t.momentumFlag = 0;
    t.actionTimer() = 0;
}

// Before the step, from the air; true when it landed (the frame stops).
bool AirBoulderLanded(Luddra& t) {
    if (t.part == 3) {
        t.FollowFloor();
        return false;
    }
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.StopMotion();
    PutOnFloor(t);
    t.GotoPart(3);
    return true;
}

void Gather(Luddra& t) {
    const float mode = t.action == 505 || t.action == 507 ? 0.0f : 1.0f;
    SpawnFrom(t, kObjectBoulder, -10.0f, 250.0f, kLayerFront, {0.0f, 0.0f, 7.0f, mode});
    PaySkill(t);
}

// Part 1 holds while the button does, at most 181 frames.
void Hold(Luddra& t) {
    const std::int16_t held = t.actionCounter();
    if (held >= 0 && (!t.holdFlag() || held >= kLongestHold)) {
        t.NextPart();
        return;
    }
    ++t.actionCounter();
}

// The owner's action timer 1 is the rock's sign to leave the hands.
void Throw(Luddra& t) {
    t.actionTimer() = 1;
    RockRing(t, kRockFragmentPart);
    if (!FromAir(t)) return;
    t.gravity = 0.5f;
    t.vx = -6.0f;
    t.vy = 7.5f;
}

void UpdateBoulder(Luddra& t) {
    t.skillSlot = kBoulderSkill;
    ReleaseClearsHold(t, SkillButton(t.action));
    if (FromAir(t)) {
        if (AirBoulderLanded(t)) return;
    } else {
        t.FollowFloor();
    }
    if (StepSkill(t, kStand)) return;
    if (FromAir(t) && PartStarted(t, 3)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 2)) Gather(t);
    if (t.part == 1) Hold(t);
    if (FrameStarted(t, 2, 2)) Throw(t);
    if (FromAir(t) && FrameStarted(t, 2, 8)) t.gravity = 0.5f;
}

constexpr Luddra::Entry kBoulderEntries[] = {
    {505, 508, EnterBoulder, UpdateBoulder},
};

}  // namespace skills_boulder_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> BoulderActions() {
    return skills_boulder_local::kBoulderEntries;
}

}  // namespace luddra
