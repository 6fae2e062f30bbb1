// The rolling orb 900 of the story action 710: it forms (part 0, state 0), rolls along the
// floor and up the walls slowing by 0.4 a tick (1), bursts into rings of bullets (2, from
// the second difficulty on) and vanishes (3); its bullets (part 1), flash (2) and sparks
// (3). Also the piece 899, which only sets itself up.
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"
#include "fighters/wirrac/wirrac_story.h"

namespace {
namespace wirrac_story_orb_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

// 900's parts.
constexpr std::int16_t kOrb = 0;
constexpr std::int16_t kOrbBullet = 1;
constexpr std::int16_t kOrbFlash = 2;
constexpr std::int16_t kOrbSpark = 3;
// The orb's states (work counter 1).
constexpr std::int16_t kForming = 0;
constexpr std::int16_t kRolling = 1;
constexpr std::int16_t kBursting = 2;
constexpr std::int16_t kVanishing = 3;
constexpr std::int16_t kLastBurstsGuarded = 3;
constexpr int kSoundRoll = 11;

std::int16_t& State(Object& o) {
    return o.counters[0];
}
std::int16_t& StoppedTicks(Object& o) {
    return o.counters[1];
}
std::int16_t& Bursts(Object& o) {
    return o.counters[2];
}

void EnterPiece(Object& o) {
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part == 1) o.rotationZ = DrawF(360);
}

void EnterOrb(Object& o) {
    GotoStartPart(o);
    switch (o.part) {
        case kOrb:
            SetAlpha(o, 0);
            o.scaleX = 0.0f;
            o.scaleY = 3.0f;
            break;
        case kOrbBullet:
            o.hitsLeft = 1;
            PolarVelocity(o);
            break;
        case kOrbSpark:
            o.rotationZ = DrawF(360);
            SetScale(o, DrawF(75) * 0.01f + 0.75f);
            PolarVelocity(o);
            break;
        default:
            break;
    }
}

// Grows from a flat splash into a ball in 20 ticks, then sets off at 15 to 39.
void Form(Object& o) {
    SetAlpha(o, Alpha(o) < 216 ? Alpha(o) + 40 : 255);
    o.scaleX = std::min(o.scaleX + 0.1f, 1.0f);
    o.scaleY = std::max(o.scaleY - 0.2f, 1.0f);
    if (o.partTicks < 20) return;
    SetScale(o, 1.0f);
    o.partTicks = 0;
    o.vy = 0.0f;
    o.vx = 15.0f + DrawF(25);
    o.Owner().PlayCharacterSound(kSoundRoll);
    o.hitsLeft = 1;
    o.hitResult = 0;
    State(o) = kRolling;
}

// Rolls (up a wall it reaches), throwing sparks while fast; harmless once slow, and 45 ticks
// after it stopped it bursts.
void Roll(Object& o) {
    if (o.vx > 0.0f && (o.x > 1220.0f || o.x < 60.0f)) {
        o.vy = o.vx;
        o.vx = 0.0f;
    }
    o.vx = std::max(o.vx - 0.4f, 0.0f);
    o.vy = std::max(o.vy - 0.4f, 0.0f);
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (o.vx >= 3.0f || o.vy >= 3.0f) {
        if (o.partTicks % 3 == 0) {
            const float x = o.x + 20.0f - DrawF(40);
            const float y = o.y + 20.0f - DrawF(40);
            const float heading = DrawF(360);
            const float speed = DrawF(40) * 0.1f + 2.0f;
            Spawn(o, kObjectRollingOrb, x, y, o.facing, kLayerBack, heading, speed, kOrbSpark);
        }
    } else {
        o.hitsLeft = 0;
    }
    if (o.vx == 0.0f && o.vy == 0.0f && ++StoppedTicks(o) > 44) {
        State(o) = kBursting;
        o.partTicks = 0;
    }
    Move(o);
}

struct OrbBursts {
    int bullets;
    std::int16_t limit;
    std::int32_t duration;
};

// A ring of bullets every 60 ticks up to the difficulty's count; none at the lowest.
void Burst(Object& o) {
    const OrbBursts bursts = fighter_kit::ByDifficulty<OrbBursts>(
        {OrbBursts{0, 0, 60}, {10, 2, 180}, {12, 4, 240}, {16, 5, 300}});
    if (o.partTicks % 60 == 0 && Bursts(o) < bursts.limit) {
        for (int i = 0; i < bursts.bullets; ++i) {
            Spawn(o, kObjectRollingOrb, o.x, o.y, o.facing, kLayerFront,
                  360.0f * static_cast<float>(i) / static_cast<float>(bursts.bullets), 4.0f,
                  kOrbBullet);
        }
        Spawn(o, kObjectRollingOrb, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kOrbFlash);
        o.Owner().PlayCharacterSound(kSoundRing);
        ++Bursts(o);
    }
    if (o.partTicks >= bursts.duration) State(o) = kVanishing;
}

// False when the orb faded away.
bool RunOrb(Object& o) {
    if (Bursts(o) < kLastBurstsGuarded && o.Owner().hp < 1) State(o) = kVanishing;
    switch (State(o)) {
        case kForming:
            Form(o);
            return true;
        case kRolling:
            Roll(o);
            return true;
        case kBursting:
            Burst(o);
            return true;
        default:
            o.scaleX *= 0.95f;
            o.scaleY += 0.1f;
            return !Fades(o, 10, 10);
    }
}

// The bullet flies until it touches anything or leaves the stage, then swells and fades
// where it is.
bool RunBullet(Object& o) {
    if (State(o) == 0) {
        if (LeavesStage(o, -100.0f, 1380.0f, 1000.0f, -200.0f)) return false;
        if (o.hitResult != 0 || o.Owner().hp < 1) {
            State(o) = 1;
            SetScale(o, 2.0f);
        }
        Move(o);
        return true;
    }
    ScaleBy(o, 0.95f);
    return !Fades(o, 10, 10);
}

void UpdateOrb(Object& o) {
    bool goesOn = true;
    switch (o.part) {
        case kOrb:
            goesOn = RunOrb(o);
            break;
        case kOrbBullet:
            goesOn = RunBullet(o);
            break;
        case kOrbFlash:
            ScaleBy(o, 0.95f);
            goesOn = !Fades(o, 10, 10);
            break;
        case kOrbSpark:
            ScaleUp(o, 0.01f);
            goesOn = !Fades(o, 10, 10);
            break;
        default:
            break;
    }
    if (goesOn) StepOrDie(o);
}

constexpr Object::Entry kStoryOrbEntries[] = {
    {kObjectStoryPiece, kObjectStoryPiece, EnterPiece, nullptr},
    {kObjectRollingOrb, kObjectRollingOrb, EnterOrb, UpdateOrb},
};

}  // namespace wirrac_story_orb_objects_local
}  // namespace

std::span<const WirracObject::Entry> wirrac::StoryOrbObjects() {
    return wirrac_story_orb_objects_local::kStoryOrbEntries;
}
