// Skill slot 1, variant 1 (skill index 5): the rush 525-528 that a held button turns in
// flight, and the turned rush 529, which may turn again at levels 2 and 4. The trail 816
// follows the fighter.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_attack_steps.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_skill_steps.h"

namespace {

using namespace fighter_kit;
using namespace gorra;

constexpr std::int8_t kTurnIndex = 5;
constexpr float kTurnSpeed = 15.0f;

std::int16_t& TurnCount(Gorra& t) {
    return t.actionCounters[4];
}

bool AnyButtonHeld(const Gorra& t) {
    return t.heldCounts[kButtonA] > 0 || t.heldCounts[kButtonB] > 0 || t.heldCounts[kButtonC] > 0;
}

bool OnGround(const Gorra& t) {
    return t.y <= t.GetFloorHeight();
}

// The direction code from the stick: forward (or back, turning round first) 1 up, -1 down,
// 0 level; straight 2 up, -2 down. Without downward codes down counts as level.
std::int16_t DirectionCode(Gorra& t, bool downward) {
    if (t.stickX * t.facing < 0) t.facing = static_cast<std::int8_t>(-t.facing);
    const std::int16_t along = t.stickX != 0 ? 1 : 2;
    if (t.stickY < 0) return along;
    if (t.stickY > 0 && downward) return static_cast<std::int16_t>(-along);
    return 0;
}

void Turn(Gorra& t, bool downward) {
    t.actionCounter() = DirectionCode(t, downward);
    t.SetAction(529);
}

void EnterTurningRush(Gorra& t) {
    EnterSkill(t, kTurnIndex);
    t.StopMotion();
    t.momentumFlag = 0;
    t.hitsLeft = 1;
}

// 525-528: the angle of the dash and the parts it follows the floor in (a bit each).
struct TurningRush {
    float angle;
    unsigned groundParts;
};
constexpr TurningRush k525 = {0.0f, 0b11001u};
constexpr TurningRush k526 = {-45.0f, 0b100001u};
constexpr TurningRush k527 = {0.0f, 0b100000u};
constexpr TurningRush k528 = {45.0f, 0b100000u};

// 528 dives: it may reach the floor while dashing.
bool DiveLanded(Gorra& t) {
    if (t.action != 528 || !t.IsLanding()) return false;
    t.vy = 0.0f;
    t.GotoPart(5);
    PutOnFloor(t);
    return true;
}

// Parts 1 and 2, the dash: any contact but a lost clash ends part 1; 30 ticks end it, from
// the 20th a held button turns it; part 2 runs 20 ticks, turnable throughout.
bool UpdateDash(Gorra& t) {
    const bool level = t.action == 525;
    if (t.part == 1) {
        if (t.hitResult != 0 && t.hitResult != kHitClashed) {
            t.NextPart();
            return true;
        }
        if (DiveLanded(t)) return true;
        if (t.partTicks >= 30) {
            t.GotoPart(3);
            t.vx *= 0.5f;
            if (!level) t.vy *= 0.5f;
            return true;
        }
        if (t.partTicks >= 20 && AnyButtonHeld(t)) {
            Turn(t, !level);
            return true;
        }
        return false;
    }
    if (DiveLanded(t)) return true;
    if (t.partTicks > 19) {
        t.NextPart();
        if (!level) {
            t.vx *= 0.5f;
            t.vy *= 0.5f;
        }
        return true;
    }
    if (AnyButtonHeld(t)) {
        Turn(t, !level);
        return true;
    }
    return false;
}

template <const TurningRush& kRush>
void UpdateTurningRush(Gorra& t) {
    t.skillSlot = kTurnIndex;
    if (((kRush.groundParts >> t.part) & 1u) != 0 && t.FollowFloor()) return;
    if ((t.part == 1 || t.part == 2) && UpdateDash(t)) return;
    if (t.part == 3 || t.part == 4) {
        if (t.action == 525) {
            Friction(t, 0.35f);
        } else {
            t.vy -= 0.5f;
            if (LandIn(t, 5)) return;
        }
    }
    if (t.action == 528 && t.part == 5) Friction(t, 0.75f);
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        SpawnAt(t, kObjectTurningRushTrail, 0.0f, 45.0f, {kRush.angle, 0.0f, 0.0f});
        Effect(t, kEffectRushDust, t.x, t.y, t.facing, kLayerBack);
        t.SetVelocityPolar(kRush.angle, kTurnSpeed);
        PaySkillQuietly(t);
        t.PlayCharacterSound(kOwnSoundRush);
    }
}

// 529: a second turn needs level 2, a third level 4.
bool MayTurnAgain(Gorra& t) {
    const int level = SkillLevel(t, kTurnIndex);
    return AnyButtonHeld(t) &&
           ((TurnCount(t) == 0 && level >= 2) || (TurnCount(t) == 1 && level >= 4));
}

void TurnAgain(Gorra& t) {
    ++TurnCount(t);
    Turn(t, true);
}

// The turned rush keeps its direction code and count.
void EnterTurnedRush(Gorra& t) {
    t.skillSlot = kTurnIndex;
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.hitsLeft = 1;
}

// The first part of each direction, its heading and the height the trail rides at.
struct Heading {
    std::int16_t code;
    std::int16_t part;
    float angle;
    float height;
};
constexpr Heading kHeadings[] = {
    {0, 1, 0.0f, 80.0f},    {1, 4, -45.0f, 100.0f},  {2, 10, -90.0f, 120.0f},
    {-1, 7, 45.0f, 100.0f}, {-2, 13, 90.0f, 100.0f},
};

void Launch(Gorra& t) {
    for (const Heading& heading : kHeadings) {
        if (heading.code != t.actionCounter()) continue;
        if (heading.part != 1) t.GotoPart(heading.part);
        t.SetVelocityPolar(heading.angle, kTurnSpeed);
        SpawnAt(t, kObjectTurningRushTrail, 0.0f, 0.0f, {heading.angle, heading.height, 0.0f});
        if (OnGround(t)) Effect(t, kEffectRushDust, t.x, t.y, t.facing, kLayerBack);
        t.PlayCharacterSound(kOwnSoundRush);
        return;
    }
}

bool IsDashPart(int part) {
    return part >= 2 && part <= 14 && part % 3 == 2;
}

bool IsEndPart(int part) {
    return part >= 3 && part <= 15 && part % 3 == 0;
}

bool LandsTurned(Gorra& t) {
    if (!t.IsLanding()) return false;
    t.GotoPart(19);
    PutOnFloor(t);
    t.vy = 0.0f;
    return true;
}

void UpdateTurnedRush(Gorra& t) {
    t.skillSlot = kTurnIndex;
    if ((t.part == 16 || t.part == 19) && t.FollowFloor()) return;
    if (IsDashPart(t.part)) {
        if (t.partTicks > 19) {
            t.NextPart();
            return;
        }
        if (t.partTicks >= 10 && MayTurnAgain(t)) {
            TurnAgain(t);
            return;
        }
    } else if (IsEndPart(t.part)) {
        if (t.partTicks >= 4) {
            t.GotoPart(OnGround(t) ? 16 : 17);
            t.vx *= 0.5f;
            if (t.vy > 0.0f) t.vy *= 0.25f;
            return;
        }
        if (MayTurnAgain(t)) {
            TurnAgain(t);
            return;
        }
    }
    if (t.part < 16 && LandsTurned(t)) return;
    if (t.part == 16) Friction(t, 0.5f);
    if (t.part == 17 || t.part == 18) {
        t.gravity = 0.5f;
        t.vy -= 0.5f;
        if (LandsTurned(t)) return;
    }
    if (t.part == 19) Friction(t, 1.0f);
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) Launch(t);
    if (PartStarted(t, 17)) {
        t.SetAction(kStand);
        t.StopMotion();
    }
}

constexpr Gorra::Entry kTurningRushEntries[] = {
    {525, 525, EnterTurningRush, UpdateTurningRush<k525>},
    {526, 526, EnterTurningRush, UpdateTurningRush<k526>},
    {527, 527, EnterTurningRush, UpdateTurningRush<k527>},
    {528, 528, EnterTurningRush, UpdateTurningRush<k528>},
    {529, 529, EnterTurnedRush, UpdateTurnedRush},
};

}  // namespace

namespace gorra {

std::span<const Gorra::Entry> TurningRushActions() {
    return kTurningRushEntries;
}

}  // namespace gorra
