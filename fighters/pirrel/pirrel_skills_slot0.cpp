// Pirrel's slot 0 skills (236 + B / C): the grounded shots 500, 501, 505, 506, 510 and 511
// fired at 0:4 (the homing shot 810, the splitting shot 811, the held mines 812), and the
// air shots 507 and 508 of the second variant with their recoil.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/pirrel/pirrel_attack_steps.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

using namespace fighter_kit;
using namespace pirrel;

constexpr float kFixedAngle = 1000.0f;

// A grounded shot: its card index, aim range (or a fixed angle in `lowest`), object and
// parameters, where it fires from and its sound.
struct GroundShot {
    std::int16_t action;
    std::int8_t cardIndex;
    float lowest, highest;  // highest kFixedAngle: `lowest` is the fixed angle
    std::int16_t object;
    float speed;
    float secondPart;  // the second object's part (-1: one object only)
    float heldMode;    // the mines' p3 while the button is held (0: no fourth parameter)
    float ahead, up;
    int sound;
};

constexpr GroundShot kGroundShots[] = {
    {500, 0, -10.0f, 10.0f, kObjectSeekingShot, 1.0f, 5.0f, 0.0f, 72.0f, 95.0f, 5},
    {501, 0, -50.0f, -30.0f, kObjectSeekingShot, 1.0f, 5.0f, 0.0f, 68.0f, 127.0f, 5},
    {505, 4, -10.0f, 10.0f, kObjectSplittingShot, 20.0f, 4.0f, 0.0f, 72.0f, 95.0f, 15},
    {506, 4, -50.0f, -30.0f, kObjectSplittingShot, 20.0f, -1.0f, 0.0f, 68.0f, 127.0f, 15},
    {510, 8, -40.0f, kFixedAngle, kObjectMine, 30.0f, 5.0f, 1.0f, 68.0f, 127.0f, 5},
    {511, 8, -30.0f, kFixedAngle, kObjectMine, 50.0f, 5.0f, 2.0f, 68.0f, 127.0f, 5},
};

const GroundShot& GroundShotOf(std::int16_t action) {
    for (const GroundShot& s : kGroundShots) {
        if (s.action == action) return s;
    }
    return kGroundShots[0];
}

// The shot's angle, kept in action value 3.
float SkillAngle(Pirrel& t, float lowest, float highest) {
    const float angle = highest == kFixedAngle ? lowest : AimAt(t, lowest, highest);
    t.actionValues[2] = angle;
    return angle;
}

void EnterGroundShot(Pirrel& t) {
    EnterSkillFrame(t, GroundShotOf(t.action).cardIndex, SkillMotion::kStop);
    t.holdFlag() = 1;
    t.momentumFlag = 0;
}

void FireGroundShot(Pirrel& t, const GroundShot& s) {
    FireSkill(t);
    const float angle = SkillAngle(t, s.lowest, s.highest);
    const float x = t.x + s.ahead * t.facing;
    const float y = t.y + s.up;
    if (s.heldMode != 0.0f) {
        const float mode = t.holdFlag() ? s.heldMode : 0.0f;
        Spawn(t, s.object, x, y, kLayerFront, {angle, s.speed, 0.0f, mode});
        Spawn(t, s.object, x, y, kLayerFront, {angle, s.speed, s.secondPart, mode});
    } else {
        Spawn(t, s.object, x, y, kLayerFront, {angle, s.speed, 0.0f});
        if (s.secondPart >= 0.0f)
            Spawn(t, s.object, x, y, kLayerFront, {angle, s.speed, s.secondPart});
    }
    t.PlayCharacterSound(s.sound);
}

// Only part 0 plays: the moment part 1 would begin the fighter stands.
void UpdateGroundShot(Pirrel& t) {
    const GroundShot& s = GroundShotOf(t.action);
    BeginSkillUpdate(t, true, s.cardIndex);
    if (s.heldMode != 0.0f) ReleaseClearsHold(t, SkillButton(t.action));
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 4)) FireGroundShot(t, s);
}

// 507 and 508: nearly stopped in the air, a shot and a recoil at 0:4.
void EnterAirShot(Pirrel& t) {
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.gravity = 0.0f;
    t.hitResult = 1;
    t.holdFlag() = 1;
}

void FireAirShot(Pirrel& t) {
    constexpr int kSplitSound = 15;
    const bool down = t.action == 508;
    if (down) {
        t.ConsumeSpirit(200, 60);
    } else {
        t.hitResult = 1;
        t.ConsumeSpirit(200, 120);
        GainSkillCardGauge(t);
    }
    const float angle = down ? SkillAngle(t, 20.0f, 50.0f) : SkillAngle(t, -10.0f, 10.0f);
    const float x = t.x + (down ? 64.0f : 62.0f) * t.facing;
    const float y = t.y + (down ? 105.0f : 127.0f);
    Spawn(t, kObjectSplittingShot, x, y, kLayerFront, {angle, 20.0f, 0.0f});
    Spawn(t, kObjectSplittingShot, x, y, kLayerFront, {angle, 20.0f, 4.0f});
    t.PlayCharacterSound(kSplitSound);
    t.vx = -6.0f;
    t.vy = 5.0f;
    t.gravity = 0.6f;
    GainSkillCardGauge(t);
}

void UpdateAirShot(Pirrel& t) {
    if (t.part < 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.GotoPart(2);
            t.StopMotion();
            PutOnFloor(t);
            return;
        }
    }
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1) || PartStarted(t, 2)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 4)) FireAirShot(t);
    if (FrameStarted(t, 0, 13)) t.gravity = 0.5f;
}

constexpr Pirrel::Entry kSkillsSlot0Entries[] = {
    {500, 501, EnterGroundShot, UpdateGroundShot},
    {505, 506, EnterGroundShot, UpdateGroundShot},
    {507, 508, EnterAirShot, UpdateAirShot},
    {510, 511, EnterGroundShot, UpdateGroundShot},
};

}  // namespace

namespace pirrel {

std::span<const Pirrel::Entry> SkillSlot0Actions() {
    return kSkillsSlot0Entries;
}

}  // namespace pirrel
