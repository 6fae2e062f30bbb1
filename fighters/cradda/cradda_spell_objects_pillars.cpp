// The objects of Cradda's pillars and balls. The pillar 852 (602, 652) rises out of the ground
// where the fighter's work values put it, stands at ground level once her frame signals it,
// throwing debris, and stops hitting where the pillars meet; with it the meeting's flash, the
// rocks thrown out of the ground, debris and sparks. The ball 854 (604, 654) spins along its
// heading, bounces off the floor and the camera view's sides and top while it has bounces
// left, and breaks when its owner is hit or its hits are spent.
#include <cmath>

#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/pattern/character_frame_data.h"
#include "effects/battle_camera.h"
#include "engine/core/cos_table.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_spell_objects_pillars_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int16_t kObjectPillar = 852;
constexpr std::int16_t kObjectBall = 854;
constexpr std::uint32_t kGreenAndBlue = 0x0000FFFF;

bool OwnerInPillars(const CraddaObject& o) {
    const std::int16_t action = OwnerAction(o);
    return action == 602 || action == 652;
}

// The owner's frame marks the pillars' rise as done (its signal value 1).
bool OwnerSignals(const CraddaObject& o) {
    const CharacterFrameData* frame = o.Owner().characterFrame;
    return frame && frame->frameParams[2] == 1;
}

void EnterPillar(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.vy = 25.0f;
            o.hitsLeft = 1;
            object_kit::PutMask(o, kObjectMask, o.x, 0.0f, 100.0f, 10.0f, o.facing);
            break;
        case 2:
            o.hitsLeft = 1;
            o.values[0] = 0.5f;
            break;
        case 3:
            o.values[0] = 0.7f;
            break;
        case 4:
            object_kit::PutMask(o, kObjectMask, o.x, o.y + 150.0f, 10.0f, 10.0f, o.facing);
            object_kit::EnsureParams(o, 2);
            o.params[0] = -std::abs(o.params[0]);
            o.rotationZ = o.params[0];
            PolarVelocity(o);
            object_kit::SetScale(o, DrawF(30) * 0.01f + 0.75f);
            break;
        case 5:
        case 6:
            PolarVelocity(o);
            RandomRotation(o);
            RandomSmallScale(o);
            RandomSpin(o);
            break;
        case 7:
            RandomRotation(o);
            RandomSpin(o);
            break;
        default:
            break;
    }
}

float PillarX(const CraddaObject& o) {
    return o.Owner().x - static_cast<float>(o.facing) * o.Owner().actionValues[0];
}

// Released: no more hits, slowing as it fades.
void Released(CraddaObject& o) {
    o.hitsLeft = 0;
    o.vy -= 0.25f;
    if (object_kit::FadeOut(o, 10)) return;
    MoveAndStep(o);
}

void RisingPillar(CraddaObject& o) {
    if (o.counters[0] != 0) {
        Released(o);
        return;
    }
    o.x = PillarX(o);
    o.y = o.Owner().actionValues[1];
    o.CheckGrazed(0);
    if (object_kit::ReArm(o, 10, o.counters[2])) o.hitsLeft = 1;
    if (!OwnerInPillars(o)) {
        o.counters[0] = 1;
    } else if (OwnerSignals(o)) {
        o.hitsLeft = 1;
        o.hitResult = 0;
        o.counters[2] = 0;
        o.NextPart();
    }
    object_kit::StepOrDie(o);
}

void ThrowDebris(CraddaObject& o) {
    const float x = o.x - static_cast<float>(o.facing) * DrawF(200);
    const float heading = -60.0f - DrawF(60);
    const float speed = DrawF(10) + 15.0f;
    const float part = object_kit::Draw(10) > 3 ? 6.0f : 5.0f;
    SpawnFrom(o, kObjectPillar, x, 0.0f, o.facing, heading, speed, part);
}

void GroundPillar(CraddaObject& o) {
    if (o.counters[0] != 0) {
        Released(o);
        return;
    }
    const float apart = o.Owner().actionValues[0];
    o.x = PillarX(o);
    o.y = 0.0f;
    o.vy = 0.0f;
    if (apart >= 30.0f) {
        if (o.partTicks % 3 == 0) {
            ThrowDebris(o);
            ThrowDebris(o);
        }
        const float x = o.x - static_cast<float>(o.facing) * DrawF(200);
        const float angle = DrawF(360);
        SpawnFrom(o, kObjectPillar, x, 0.0f, o.facing, angle, DrawF(6), 7.0f,
                  SinDeg(-angle) >= 0.0f ? kLayerBack : kLayerFront);
    }
    if (!OwnerInPillars(o) || o.Owner().part > 4) {
        o.counters[0] = 1;
    } else {
        if (object_kit::ReArm(o, 3, o.counters[1])) o.hitsLeft = 1;
        if (apart < 30.0f) o.hitsLeft = 0;  // the pillars have met
    }
    object_kit::StepOrDie(o);
}

// The thrown rock: flung for 30 ticks at a speed falling by a fifth a tick, then sinking.
bool ThrownRock(CraddaObject& o) {
    if (o.partTicks < 30) {
        PolarVelocity(o);
        o.params[1] *= 0.8f;
        if (o.params[1] < 1.0f) o.params[1] = 0.0f;
        return false;
    }
    o.vy -= 0.3f;
    return object_kit::FadeOut(o, 20);
}

// Debris bounce once off the floor and fade from there, or from tick 30.
bool Debris(CraddaObject& o) {
    o.rotationZ += o.values[0];
    o.vy -= 0.5f;
    if (o.vy < 0.0f && o.y <= object_kit::FloorUnder(o)) {
        o.vy *= -0.85f;
        o.hitsLeft = 0;
        o.counters[0] = 1;
    }
    if (o.partTicks > 29) o.counters[0] = 1;
    return o.counters[0] != 0 && object_kit::FadeOut(o, 7);
}

void UpdatePillar(CraddaObject& o) {
    switch (o.part) {
        case 0:
            RisingPillar(o);
            return;
        case 1:
            GroundPillar(o);
            return;
        case 2:
            object_kit::ScaleUp(o, o.values[0]);
            o.values[0] *= 0.95f;
            if (o.partTicks > 4) o.hitsLeft = 0;
            if (object_kit::FadeOut(o, 6)) return;
            break;
        case 3:
            object_kit::ScaleUp(o, o.values[0]);
            o.values[0] *= 0.9f;
            if (object_kit::FadeOut(o, 10)) return;
            break;
        case 4:
            if (ThrownRock(o)) return;
            break;
        case 5:
        case 6:
            if (Debris(o)) return;
            break;
        default:  // 7, a spark
            object_kit::ScaleUp(o, 0.015f);
            o.rotationZ += o.values[0];
            o.values[0] *= 0.92f;
            PolarVelocity(o);
            o.params[1] *= 0.94f;
            o.vy *= 0.25f;
            if (object_kit::FadeOut(o, 5)) return;
            break;
    }
    MoveAndStep(o);
}

// 854: the ball (0), its trail (1), dust (2) and the broken ball (3).
constexpr std::int16_t kBroken = 3;
constexpr float kBallRadius = 63.0f;

void EnterBall(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 4);
    if (o.part == 0) {
        o.hitsLeft = 4;
        PolarVelocity(o);
    } else if (o.part == 1 || o.part == 2) {
        o.rotationZ = o.params[0];
    }
}

void Break(CraddaObject& o) {
    o.GotoPart(kBroken);
    o.vx *= -0.5f;
    o.vy = 7.5f;
}

// After a contact: broken by a lost clash, spent grazes or clashes or spent hits; otherwise
// struck again 3 frames on. True when it broke.
bool BreaksOnContact(CraddaObject& o) {
    o.CheckGrazed(10);
    o.CheckBulletClash(2);
    const std::int32_t result = o.hitResult;
    if (result == 0) return false;
    if (result == 4 || result == 6 || result == 8 || o.hitsLeft <= 0) {
        Break(o);
        return true;
    }
    object_kit::ReArm(o, 3, o.counters[1]);
    return false;
}

void BallDust(CraddaObject& o, float x, float y, float heading) {
    SpawnFrom(o, kObjectBall, x, y, o.facing, heading, 0.0f, 2.0f, kLayerBack);
}

void BounceBall(CraddaObject& o) {
    if (o.params[3] <= 0.0f) return;
    const float floor = object_kit::FloorUnder(o);
    const BattleCamera& view = GetBattleCamera();
    const float along = o.vx * static_cast<float>(o.facing);
    if (o.vy < 0.0f && o.y - kBallRadius <= floor) {
        o.vy = -o.vy;
        BallDust(o, o.x, floor, 0.0f);
    } else if (along > 0.0f && o.x + kBallRadius >= view.viewRight) {
        o.vx = -o.vx;
        BallDust(o, o.x + kBallRadius, o.y, 90.0f);
    } else if (along < 0.0f && o.x - kBallRadius <= view.viewLeft) {
        o.vx = -o.vx;
        BallDust(o, o.x - kBallRadius, o.y, 90.0f);
    } else if (o.vy > 0.0f && o.y + kBallRadius >= view.viewTop) {
        o.vy = -o.vy;
    } else {
        return;
    }
    o.PlayCharacterSound(kSoundShotRebound);
    o.params[3] -= 1.0f;
}

void FlyingBall(CraddaObject& o) {
    if (EndedByClash(o)) return;
    o.rotationZ += 33.0f;
    if (o.partTicks % 2 == 0) SpawnFrom(o, kObjectBall, o.x, o.y, o.facing, o.rotationZ, 0, 1.0f);
    if (o.x < -400.0f || o.x > 1480.0f || o.y < -300.0f || o.y > 1100.0f) {
        object_kit::Die(o);
        return;
    }
    if (o.Owner().IsInHitStun()) {
        Break(o);
    } else if (!BreaksOnContact(o)) {
        BounceBall(o);
    }
    MoveAndStep(o);
}

void UpdateBall(CraddaObject& o) {
    switch (o.part) {
        case 0:
            FlyingBall(o);
            return;
        case 1:
            o.rotationZ += 10.0f;
            object_kit::ScaleUp(o, 0.04f);
            if (object_kit::FadeOutDarkening(o, 12, kGreenAndBlue)) return;
            break;
        case 2:
            object_kit::ScaleUp(o, 0.05f);
            if (object_kit::FadeOutDarkening(o, 10, kGreenAndBlue)) return;
            break;
        default:
            if (TumbleAway(o)) return;
            break;
    }
    MoveAndStep(o);
}

constexpr CraddaObject::Entry kPillarSpellObjects[] = {
    {kObjectPillar, kObjectPillar, EnterPillar, UpdatePillar},
    {kObjectBall, kObjectBall, EnterBall, UpdateBall},
};

}  // namespace cradda_spell_objects_pillars_local
using namespace cradda_spell_objects_pillars_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> PillarSpellObjects() {
    return kPillarSpellObjects;
}

}  // namespace cradda
