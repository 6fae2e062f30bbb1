// The pieces of Cradda's rock volley 812 (skills 510-513): the rock (parts 0 and 4-8 by the
// card's level; 4, 6 and 8 fall no faster than 5), which grows as it flies, hits once and
// breaks where it hits, lands or has flown for 180 ticks; its sparks (1), puff (2) and the
// mark it leaves on the floor (3).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_volley_objects_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int8_t kSkillIndex = 8;
constexpr std::int16_t kSpark = 1;
constexpr std::int16_t kPuff = 2;
constexpr std::int16_t kMark = 3;
constexpr std::int16_t kRockLife = 180;
constexpr float kFallLimit = -5.0f;

bool IsRock(std::int16_t part) {
    return part == 0 || (part >= 4 && part <= 8);
}
bool FallsSlowly(std::int16_t part) {
    return part == 4 || part == 6 || part == 8;
}

void EnterVolleyRock(CraddaObject& o) {
    o.skillSlot = kSkillIndex;
    object_kit::GotoStartPart(o);
    if (IsRock(o.part)) {
        o.hitsLeft = 1;
        o.values[0] = 1.0f + 0.01f * DrawF(75);
        o.values[1] = 0.0f;
        object_kit::SetScale(o, 0.0f);
        o.vx = o.Param(0);
        o.vy = o.Param(1);
    } else if (o.part == kSpark) {
        PolarVelocity(o);
        RandomRotation(o);
        object_kit::SetScale(o, 0.8f + 0.1f * DrawF(4));
    } else if (o.part == kMark) {
        object_kit::SetScale(o, o.Param(1));
        o.values[0] = 0.025f;
    }
}

void Spark(CraddaObject& o, float angle) {
    SpawnFrom(o, kObjectVolleyRock, o.x, o.y, o.facing, angle, 6.0f, 1.0f);
}
float SparkAngle() {
    return -10.0f - DrawF(160);
}

// Breaks in the air: a puff and two sparks where the rock is.
void Break(CraddaObject& o) {
    SpawnFrom(o, kObjectVolleyRock, o.x, o.y, o.facing, 0.0f, 6.0f, 2.0f);
    Spark(o, SparkAngle());
    Spark(o, SparkAngle());
    object_kit::Die(o);
}

// Lands: its mark on the floor under it, three sparks and the rock's sound.
void LandRock(CraddaObject& o, float floor) {
    SpawnFrom(o, kObjectVolleyRock, o.x, floor, o.facing, 0.0f, o.scaleX, 3.0f);
    Spark(o, 0.0f);
    Spark(o, SparkAngle());
    Spark(o, SparkAngle());
    o.Owner().PlayCharacterSound(kSoundRock);
    object_kit::Die(o);
}

bool InsideVolleyArea(const CraddaObject& o) {
    return o.x <= 1380.0f && o.x >= -100.0f && o.y <= 1200.0f && o.y >= -200.0f;
}

// False when the rock is gone.
bool RunRock(CraddaObject& o) {
    if (EndedByClash(o) || EndedByOwnerHit(o, 0, 0, 2)) return false;
    if (o.hitsLeft < 1) {
        Break(o);
        return false;
    }
    if (o.counters[0] == 0) {
        o.values[1] = std::min(1.0f, o.values[1] + 0.15f);
        if (o.values[1] >= 1.0f) o.counters[0] = 1;
    }
    object_kit::SetScale(o, o.values[0] * o.values[1]);
    if (o.counters[0] == 1 && o.partTicks > kRockLife) {
        Break(o);
        return false;
    }
    o.vy -= 1.25f;
    if (FallsSlowly(o.part)) o.vy = std::max(kFallLimit, o.vy);
    const float floor = object_kit::FloorUnder(o);
    if (o.y <= floor) {
        LandRock(o, floor);
        return false;
    }
    if (!InsideVolleyArea(o)) {
        object_kit::Die(o);
        return false;
    }
    return true;
}

void UpdateVolleyRock(CraddaObject& o) {
    bool goesOn = true;
    if (IsRock(o.part)) {
        goesOn = RunRock(o);
    } else if (o.part == kSpark) {
        o.vy -= 0.3f;
        object_kit::ScaleUp(o, 0.02f);
        goesOn = !object_kit::FadeOut(o, 7);
    } else if (o.part == kPuff) {
        object_kit::ScaleUp(o, 0.15f);
        goesOn = !object_kit::FadeOut(o, 15);
    } else if (o.part == kMark) {
        goesOn = SpreadBlast(o, 15, 0x00FFFFFFu);
    }
    if (goesOn) MoveAndStep(o);
}

constexpr CraddaObject::Entry kCraddaVolleyObjects[] = {
    {kObjectVolleyRock, kObjectVolleyRock, EnterVolleyRock, UpdateVolleyRock},
};

}  // namespace cradda_volley_objects_local
using namespace cradda_volley_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> VolleyObjects() {
    return kCraddaVolleyObjects;
}

}  // namespace cradda
