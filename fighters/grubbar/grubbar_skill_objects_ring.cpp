// The objects of Grubbar's cards 102, 106, 103 and 107. 820: the ring pieces, which close
// from 300 to 150 about the ring's centre while turning (parts 0 and 4), then drift ahead
// (1, made by 541) or stay while the boss holds 540 (5), shedding sparks (3), and fade (2).
// 821: the star (0) the boss steers with its stick, sending up to five shots (1) that chase
// it, and its sparkles (3). 825: the rush's dust (0, 1); 826: the bursts (0) and their debris
// (1-4). Only the ring pieces and the star's shots hit. 807 and 808, the spray's drops and
// the gatling's shots, only show.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/common/shot_steps.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_object_steps.h"

namespace {
namespace grubbar_skill_objects_ring_local {

using namespace grubbar;
using namespace shot_steps;
using object_kit::Die;
using object_kit::DrawF;
using object_kit::FadeOut;

constexpr std::int8_t kRingCard = 2;
constexpr std::int8_t kStarCard = 6;
constexpr std::int8_t kRushCard = 3;
constexpr std::int8_t kBurstCard = 7;
constexpr std::int16_t kTrailAction = 990;

const Grubbar& Boss(const GrubbarObject& o) {
    return o.Owner();
}

// 820: the centre (values 0 and 1), its drift (value 2), the turn (counter 4), the radius
// (the speed parameter).
void EnterRingPiece(GrubbarObject& o) {
    object_kit::EnsureParams(o, 3);
    o.skillSlot = kRingCard;
    o.hitsLeft = 3;
    o.values[0] = Boss(o).x + 50.0f * Boss(o).facing;
    o.values[1] = Boss(o).y + 170.0f;
    o.values[2] = 1.0f;
    StartInPart(o);
    if (Kind(o) == 3) o.vy = 5.0f;
}

void PlaceOnRing(GrubbarObject& o) {
    const float angle = 4.0f * static_cast<float>(o.counters[4]) + o.Param(0);
    o.x = o.values[0] + o.facing * CosDeg(angle) * o.Param(1);
    o.y = o.values[1] + SinDeg(angle) * o.Param(1);
}

// Parts 0 and 4: 300 to 150 in ten frames while turning 4 degrees a frame.
bool CloseRing(GrubbarObject& o) {
    if (EndedByOwnerHit(o, 0, 4)) return false;
    ++o.counters[4];
    o.params[1] = 150.0f + 150.0f * CosDegInt(9 * o.partTicks);
    PlaceOnRing(o);
    if (o.partTicks > 9) o.NextPart();
    return true;
}

std::int32_t RingLasts(const GrubbarObject& o) {
    return OwnerCardLevel(o, kRingCard) >= 4 ? 90 : 60;
}

// Parts 1 and 5: the ring turns (drifting ahead in part 1), sheds sparks and hits, a graze
// giving the hit back and a contact re-arming it after 20 frames. False when it ended.
bool TurnRing(GrubbarObject& o, bool drifts) {
    if (Boss(o).IsInHitStun()) {
        for (int i = 0; i < 4; ++i)
            o.CreateEffect(kEffectHitFlash, o.x, o.y, o.facing, kLayerFront);
        Die(o);
        return false;
    }
    if (drifts) {
        o.values[2] *= 0.94f;
        o.values[0] += o.facing * o.values[2] * 7.5f;
        o.values[1] += o.values[2] * 15.0f;
    }
    ++o.counters[4];
    PlaceOnRing(o);
    if (o.partTicks % 3 == 0) {
        const float dy = DrawF(50) - 25.0f;
        const float dx = DrawF(50) - 25.0f;
        object_kit::Spawn(o, kObjectRingPiece, o.x + dx, o.y + dy, o.facing, kLayerBack, 0.0f, 0.0f,
                          3.0f);
    }
    o.CheckGrazed(0);
    object_kit::ReArm(o, 19, o.counters[0]);
    return true;
}

bool HeldRingLetGo(const GrubbarObject& o) {
    const Grubbar& boss = Boss(o);
    return boss.action != 540 || boss.part == 0 || boss.part == 3 || o.partTicks >= RingLasts(o);
}

bool StepRingPiece(GrubbarObject& o) {
    switch (Kind(o)) {
        case 0:
        case 4:
            return CloseRing(o);
        case 1:
            if (!TurnRing(o, true)) return false;
            if (o.partTicks > RingLasts(o) - 1) o.NextPart();
            return true;
        case 5:
            if (!TurnRing(o, false)) return false;
            if (HeldRingLetGo(o)) o.GotoPart(2);
            return true;
        case 3:
            o.vy += 0.1f;
            [[fallthrough]];
        default:
            object_kit::ScaleBy(o, 0.94f);
            return !FadeOut(o, 13);
    }
}

void UpdateRingPiece(GrubbarObject& o) {
    o.skillSlot = kRingCard;
    if (StepRingPiece(o)) MovingTail(o);
}

// 821.
void PlaceAroundParent(GrubbarObject& o) {
    const CharacterObjectExBase& parent = *o.parentObject;
    o.x = parent.x + CosDeg(o.Param(0)) * o.Param(1);
    o.y = parent.y + SinDeg(o.Param(0)) * o.Param(1);
}

void EnterStar(GrubbarObject& o) {
    object_kit::EnsureParams(o, 3);
    o.skillSlot = kStarCard;
    StartInPart(o);
    switch (Kind(o)) {
        case 0:
            HeadingMotion(o);
            break;
        case 1:
            o.values[0] = 255.0f;
            o.hitsLeft = 1;
            HeadingMotion(o);
            break;
        case 3:
            if (o.parentObject) PlaceAroundParent(o);
            object_kit::SetScale(o, DrawF(10) * 0.1f + 0.5f);
            break;
        default:
            break;
    }
}

// 0.25 a frame toward the push's side (at most 10 either way), or toward 0 without one.
float Steer(float velocity, int push) {
    if (push > 0) return std::min(velocity + 0.25f, 10.0f);
    if (push < 0) return std::max(velocity - 0.25f, -10.0f);
    if (velocity > 0.0f) return std::max(velocity - 0.25f, 0.0f);
    return std::min(velocity + 0.25f, 0.0f);
}

bool BossSteersStar(const GrubbarObject& o) {
    const Grubbar& boss = Boss(o);
    return boss.action >= 545 && boss.action <= 548 && boss.part <= 2;
}

bool StepStar(GrubbarObject& o) {
    const Grubbar& boss = Boss(o);
    if (BossSteersStar(o)) {
        if (o.partTicks % 4 == 0) {
            const float heading = DrawF(360);
            const float radius = DrawF(125) + 50.0f;
            object_kit::SpawnChild(o, kObjectStar, o.x, o.y, o.facing, kLayerFront, heading, radius,
                                   3.0f);
        }
        if (o.partTicks % 6 == 0 && o.values[0] < 5.0f) {
            object_kit::SpawnChild(o, kObjectStar, boss.x + boss.facing * 55.0f, boss.y + 180.0f,
                                   o.facing, kLayerFront, o.Param(0) + 144.0f - 72.0f * o.values[0],
                                   6.0f, 1.0f);
            o.values[0] += 1.0f;
        }
        const int ahead = boss.facing * boss.stickX;
        o.vx = Steer(o.vx, ahead > 0 ? 1 : (ahead < 0 ? -1 : 0));
        o.vy = Steer(o.vy, boss.stickY > 0 ? -1 : (boss.stickY < 0 ? 1 : 0));
    } else {
        o.counters[0] = 1;
    }
    if (o.counters[0] == 0) {
        object_kit::SetScale(o, SinDeg(3.0f * static_cast<float>(o.partTicks)) * 0.2f + 0.8f);
        return true;
    }
    object_kit::ScaleBy(o, 0.9f);
    return !FadeOut(o, 25);
}

// A shot chases the star; once it has hit (or ten frames after the star is gone) it slows,
// shrinks and its trail fades.
bool StepStarShot(GrubbarObject& o) {
    if (EndedByOwnerHit(o, 0, 4)) return false;
    if (o.partTicks == 0) o.AttachRibbonTrail(kTrailAction, 15.0f, 60, 1, 2);
    o.CheckGrazed(20);
    if (o.hitsLeft < 1) {
        o.vx *= 0.95f;
        o.vy *= 0.95f;
        object_kit::ScaleBy(o, 0.95f);
        if (o.scaleX < 0.1f) {
            Die(o);
            return false;
        }
        o.values[0] = std::max(o.values[0] - 25.0f, 0.0f);
        o.SetRibbonTrailAlpha(static_cast<std::uint8_t>(o.values[0]));
        return true;
    }
    const CharacterObjectExBase* star = o.parentObject;
    if (!star) {
        if (++o.counters[0] >= 10) o.hitsLeft = 0;
        o.vx *= 0.98f;
        o.vy *= 0.98f;
        return true;
    }
    const float ahead = o.facing * (o.x - star->x);
    if (ahead < 0.0f) o.vx += 0.2f;
    if (ahead > 0.0f) o.vx -= 0.2f;
    if (o.y > star->y) o.vy -= 0.2f;
    if (o.y < star->y) o.vy += 0.2f;
    o.vx = std::clamp(o.vx, -6.0f, 6.0f);
    o.vy = std::clamp(o.vy, -6.0f, 6.0f);
    return true;
}

bool StepSparkle(GrubbarObject& o) {
    if (!o.parentObject) return !FadeOut(o, 35);
    o.params[1] *= 0.95f;
    PlaceAroundParent(o);
    return !FadeOut(o, 5);
}

void UpdateStar(GrubbarObject& o) {
    bool goesOn = true;
    switch (Kind(o)) {
        case 0:
            goesOn = StepStar(o);
            break;
        case 1:
            goesOn = StepStarShot(o);
            break;
        default:
            goesOn = StepSparkle(o);
            break;
    }
    if (goesOn) MovingTail(o);
}

// 825.
void EnterRushDust(GrubbarObject& o) {
    object_kit::EnsureParams(o, 3);
    StartInPart(o);
    if (Kind(o) == 0) {
        o.rotationX = 40.0f;
        o.rotationY = -40.0f * o.facing;
        o.rotationZ = DrawF(360);
    } else {
        EnterScatter(o, 2);
    }
}

void UpdateRushDust(GrubbarObject& o) {
    o.skillSlot = kRushCard;
    if (Kind(o) == 1) {
        StepScatter(o);
        if (!o.alive) return;
    }
    object_kit::Move(o);
    object_kit::StepAndRelease(o, Kind(o) == 0 ? 1 : -1);
}

// 826.
void EnterCardBurst(GrubbarObject& o) {
    object_kit::EnsureParams(o, 3);
    o.skillSlot = kBurstCard;
    o.rotationZ = o.Param(0);
    StartInPart(o);
    if (Kind(o) == 0) {
        for (int i = 0; i < 8; ++i) {
            const float heading = DrawF(360);
            const float speed = DrawF(50) * 0.1f + 5.0f;
            object_kit::Spawn(o, kObjectCardBurst, o.x, o.y, o.facing, kLayerFront, heading, speed,
                              1.0f);
        }
    } else {
        EnterScatter(o, 2);
    }
}

void UpdateCardBurst(GrubbarObject& o) {
    if (EndedByClash(o)) return;
    if (Kind(o) == 0) {
        object_kit::ScaleBy(o, 0.6f);
        if (o.partTicks > 9) {
            Die(o);
            return;
        }
    } else {
        StepScatter(o);
        if (!o.alive) return;
    }
    StandardTail(o);
}

// 807 and 808 have no program of their own; left to the common code they would never end
// and fill the pool, so they play their sequence once where they were made.
void UpdateShownOnce(GrubbarObject& o) {
    object_kit::StepOrDie(o);
}

constexpr GrubbarObject::Entry kGrubbarRingSkillObjects[] = {
    {kObjectSprayDrop, kObjectGatlingShot, nullptr, UpdateShownOnce},
    {kObjectRingPiece, kObjectRingPiece, EnterRingPiece, UpdateRingPiece},
    {kObjectStar, kObjectStar, EnterStar, UpdateStar},
    {kObjectRushDust, kObjectRushDust, EnterRushDust, UpdateRushDust},
    {kObjectCardBurst, kObjectCardBurst, EnterCardBurst, UpdateCardBurst},
};

}  // namespace grubbar_skill_objects_ring_local
using namespace grubbar_skill_objects_ring_local;
}  // namespace

namespace grubbar {

std::span<const GrubbarObject::Entry> RingSkillObjects() {
    return kGrubbarRingSkillObjects;
}

}  // namespace grubbar
