// The decoys 920 of the story action 730: each leaps up and away, falls, turns to the
// opponent and fires a sweep of shots as it drops to the floor; the marked one then becomes
// the fighter, which stands where it landed. The decoys' shots, flashes, sparks and glows are
// parts of the same action.
#include <algorithm>

#include "battle/character/character_ex.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_object_steps.h"
#include "fighters/pirrel/pirrel_story.h"

namespace {
namespace pirrel_story_decoy_objects_local {

using namespace object_kit;
using namespace pirrel;
using Object = PirrelObject;

constexpr std::int16_t kLeap = 1;
constexpr std::int16_t kDecoyFall = 3;
constexpr std::int16_t kTurn = 5;
constexpr std::int16_t kLanding = 10;
constexpr std::int16_t kLanded = 11;
constexpr std::int16_t kFiringFall = 12;
constexpr std::int16_t kFiring = 13;
constexpr std::int16_t kShot = 14;
constexpr std::int16_t kFlash = 15;
constexpr std::int16_t kSpark = 16;
constexpr std::int16_t kGlow = 17;
constexpr std::int16_t kBecomesFighterAfter = 60;

bool OwnerDown(const Object& o) {
    return o.Owner().hp < 1;
}

// Object counter 1: the owner went down and the decoy fades away.
bool Dismissed(const Object& o) {
    return o.counters[0] != 0;
}

void DismissWithOwner(Object& o) {
    if (!Dismissed(o) && OwnerDown(o)) o.counters[0] = 1;
}

void SpraySparks(Object& o) {
    for (int i = 0; i < 2; ++i) {
        const float heading = DrawF(360);
        const float speed = 10.0f + DrawF(15);
        SpawnHere(o, kObjectDecoy, heading, speed, kSpark);
    }
}

void EnterDecoy(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    switch (o.part) {
        case kLeap:
            HeadAlongParams(o);
            SetAlpha(o, 192);
            break;
        case kShot:
            o.Owner().PlayCharacterSound(2);
            o.rotationZ = o.params[0];
            HeadAlongParams(o);
            o.hitsLeft = 1;
            SpawnHere(o, kObjectDecoy, o.rotationZ, 0.0f, kFlash);
            SpawnChild(o, kObjectDecoy, o.x, o.y, o.facing, kLayerBack, o.rotationZ, 0.0f, kGlow);
            break;
        case kFlash:
            o.rotationZ = DrawF(360);
            SetScale(o, 0.8f + DrawF(20) * 0.1f);
            SpraySparks(o);
            break;
        case kSpark:
            SetScale(o, 0.5f + DrawF(50) * 0.01f);
            break;
        case kGlow:
            SetScale(o, 2.0f);
            break;
        default:
            break;
    }
}

// A decoy never walks off the stage: at its edges its run stops.
void KeepToStage(Object& o) {
    const float along = o.facing * o.vx;
    if ((o.x > 1220.0f && along > 0.0f) || (o.x < 60.0f && along < 0.0f)) o.vx = 0.0f;
}

// False when the tick ends here.
bool Leap(Object& o) {
    if (!Dismissed(o)) {
        o.vx = std::max(1.0f, o.vx - 0.25f);
        o.vy -= 0.4f;
        if (o.vy < -3.0f) {
            o.GotoPart(kDecoyFall);
            return false;
        }
        DismissWithOwner(o);
    }
    if (Dismissed(o) && FadeOut(o, 10)) return false;
    Move(o);
    return true;
}

bool Fall(Object& o) {
    DismissWithOwner(o);
    if (Dismissed(o) && FadeOut(o, 10)) return false;
    Move(o);
    return true;
}

// Falls firing every fifth frame of part 13, the aim sweeping up; lands into part 10.
bool FiringFall(Object& o) {
    if (!Dismissed(o)) {
        DismissWithOwner(o);
        if (!Dismissed(o) && o.part == kFiring && o.partTicks % 5 == 0) {
            const float params[] = {o.values[1] + o.values[0], 15.0f, static_cast<float>(kShot)};
            o.CreateObject(kObjectDecoy, o.x + 58.0f * o.facing, o.y + 110.0f, o.facing,
                           kLayerFront, params, 3);
        }
        o.values[1] *= 0.95f;
    }
    if (Dismissed(o) && FadeOut(o, 5)) return false;
    Move(o);
    if (FloorUnder(o) >= o.y + o.vy) {
        o.StopMotion();
        o.y = FloorUnder(o);
        o.GotoPart(kLanding);
    }
    return true;
}

// False when the shot ended.
bool FlyShot(Object& o) {
    if (OwnerDown(o)) {
        Die(o);
        return false;
    }
    if (EndsOffStage(o)) return false;
    if (fighter_kit::StoryCpuDifficulty() == 3) o.CheckGrazed(0);
    if (o.hitResult != 0) {
        SpraySparks(o);
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

// Turned toward the opponent, keeping its course.
void TurnToTarget(Object& o) {
    if (!o.target) return;
    const bool behind =
        (o.facing == 1 && o.target->x < o.x) || (o.facing == -1 && o.target->x > o.x);
    if (!behind) return;
    o.facing = static_cast<std::int8_t>(-o.facing);
    o.vx = -o.vx;
}

// The marked decoy hands the fighter its place: the fighter stands there, and its story
// program waits a second before it jumps.
void BecomeTheFighter(Object& o) {
    Pirrel& owner = o.Owner();
    owner.x = o.x;
    owner.y = o.y;
    owner.SetAction(kStoryStance);
    owner.aiTimer() = kBecomesFighterAfter;
    Die(o);
}

void UpdateDecoy(Object& o) {
    if (EndsOnVanish(o)) return;
    if (o.part >= kLeap && o.part <= kFiring) KeepToStage(o);
    bool goesOn = true;
    switch (o.part) {
        case kLeap:
            goesOn = Leap(o);
            break;
        case kDecoyFall:
        case kDecoyFall + 1:
            goesOn = Fall(o);
            break;
        case kFiringFall:
        case kFiring:
            goesOn = FiringFall(o);
            break;
        case kLanded:
            goesOn = !FadeOut(o, 5);
            break;
        case kShot:
            goesOn = FlyShot(o);
            break;
        case kFlash:
            ScaleUp(o, -0.1f);
            break;
        case kSpark:
            goesOn = FlyBulletSpark(o);
            break;
        case kGlow:
            goesOn = FollowBullet(o);
            break;
        default:
            break;
    }
    if (!goesOn || StepOrDie(o)) return;
    if (PartJustBegun(o, kTurn)) {
        o.GotoPart(kFiringFall);
        TurnToTarget(o);
    } else if (PartJustBegun(o, kLanded) && o.params[3] == 1.0f) {
        BecomeTheFighter(o);
    } else if (PartJustBegun(o, kFiring)) {
        o.values[0] = 50.0f - DrawF(50);
        o.values[1] = fighter_kit::StoryCpuDifficulty() >= 2 ? -30.0f : 0.0f;
    } else if (PartJustBegun(o, kSpark)) {
        Die(o);
    }
}

constexpr Object::Entry kStoryDecoyObjectsEntries[] = {
    {kObjectDecoy, kObjectDecoy, EnterDecoy, UpdateDecoy},
};

}  // namespace pirrel_story_decoy_objects_local
}  // namespace

namespace pirrel {

std::span<const PirrelObject::Entry> StoryDecoyObjects() {
    return pirrel_story_decoy_objects_local::kStoryDecoyObjectsEntries;
}

}  // namespace pirrel
