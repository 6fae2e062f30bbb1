// The thrown charge 821 of 545-548: the charge (part 0) falls to the floor and lies there
// (3), raising three to five pillars (5) one after another ahead of it, each with its glows
// (7, 8) and smoke (6).
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace pillar_objects_local {

using namespace qolbey;
using namespace object_kit;
using fighter_kit::SkillLevel;
using Object = QolbeyObject;

constexpr std::int8_t kPillarIndex = 6;
constexpr int kChargeFlying = 0;
constexpr int kChargeLanded = 3;
constexpr int kPillar = 5;
constexpr int kPillarSmoke = 6;
constexpr int kPillarGlow = 7;
constexpr int kPillarBackGlow = 8;
constexpr int kSoundPillar = 27;

// One more object of the charge with `count` parameters.
void Make(Object& o, float x, float y, std::int8_t layer, std::initializer_list<float> params) {
    o.CreateObject(kObjectPillarCharge, x, y, o.facing, layer, params.begin(),
                   static_cast<std::int32_t>(params.size()));
}

void EnterPillarCharge(Object& o) {
    EnsureParams(o, 1);
    o.skillSlot = kPillarIndex;
    o.hitsLeft = 1;
    o.GotoPart(static_cast<std::int16_t>(o.params[0]));
    if (o.part <= 2) {
        o.vx = o.Param(1);
        o.vy = o.Param(2);
        o.castsShadow = true;
        o.shadowOffset = -6.0f;
    }
    if (o.part == kPillar) {
        o.vy = o.Param(1);
        Make(o, o.x, o.y, 1, {static_cast<float>(kPillarGlow)});
        Make(o, o.x, o.y, -1, {static_cast<float>(kPillarBackGlow)});
    }
    if (o.part == kPillarSmoke) o.vy = 0.0f;
}

// Fades alpha, red and green by `step`; true when it died (alpha at or below it).
bool FadeAway(Object& o, std::int32_t step) {
    if (Alpha(o) <= step) {
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - step);
    LowerChannels(o, step, true, true, false);
    return false;
}

bool FlyCharge(Object& o) {
    if (o.CheckOwnerHit(0, 3, 7)) {
        Die(o);
        return false;
    }
    o.vy -= 1.0f;
    if (FloorUnder(o) >= o.y + o.vy) {
        o.GotoPart(kChargeLanded);
        o.vx = o.vy = 0.0f;
        o.y = 0.0f;  // on the ground line, whatever the floor under it
        return false;
    }
    o.rotationZ += 8.0f;
    o.y += o.vy;
    o.x += o.vx * o.facing;
    return true;
}

// Raises a pillar every sixth frame, 120 units further ahead each time: three, four from
// level 2, five at level 4; it dies after the last.
bool RaisePillars(Object& o) {
    const int level = SkillLevel(o.Owner(), kPillarIndex);
    const int last = level == 4 ? 4 : (level >= 2 ? 3 : 2);
    if (o.partTicks % 6 == 0 && o.counters[0] <= last) {
        o.PlayCharacterSound(kSoundPillar);
        static constexpr float kRise[5] = {9.0f, 9.0f, 11.0f, 13.0f, 18.0f};
        const float ahead = 20.0f * static_cast<float>(o.partTicks);
        Make(o, o.x + ahead * o.facing, o.y, 1, {static_cast<float>(kPillar), kRise[level]});
        ++o.counters[0];
    }
    if (o.counters[0] > last) {
        Die(o);
        return false;
    }
    return true;
}

bool RisePillar(Object& o) {
    o.vy -= 0.15f;
    if (o.frame == 1) o.vy *= 0.95f;
    o.vy = std::max(o.vy, 0.5f);
    SetScale(o, 0.9f - 0.1f * static_cast<float>(o.partTicks % 3));
    o.CheckGrazed(0);
    if (o.partTicks >= 15) {
        o.vy = std::max(o.vy - 0.2f, 0.5f);
        o.hitsLeft = 0;
        if (FadeAway(o, 10)) return false;
    }
    if (o.partTicks % 3 == 0 && o.partTicks < 20) {
        const float dy = static_cast<float>(RandomInt(60)) - 30.0f;  // y is drawn first
        const float dx = static_cast<float>(RandomInt(60)) - 30.0f;
        Make(o, o.x + dx, o.y + dy, 1, {static_cast<float>(kPillarSmoke)});
    }
    o.y += o.vy;
    return true;
}

void UpdatePillarCharge(Object& o) {
    bool goesOn = true;
    switch (o.part) {
        case kChargeFlying:
            goesOn = FlyCharge(o);
            break;
        case kChargeLanded:
            goesOn = RaisePillars(o);
            break;
        case kPillar:
            goesOn = RisePillar(o);
            break;
        case kPillarSmoke:
            ScaleBy(o, 0.98f);
            goesOn = !FadeAway(o, 10);
            if (goesOn) {
                o.vy += 0.05f;
                o.y += o.vy;
            }
            break;
        case kPillarGlow:
            ScaleUp(o, 0.1f);
            goesOn = !FadeAway(o, 10);
            break;
        case kPillarBackGlow:
            ScaleUp(o, 0.05f);
            goesOn = !FadeAway(o, 8);
            break;
        default:
            break;
    }
    if (goesOn) StepOrDie(o);
}

constexpr Object::Entry kPillarObjectsEntries[] = {
    {kObjectPillarCharge, kObjectPillarCharge, EnterPillarCharge, UpdatePillarCharge},
};

}  // namespace pillar_objects_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> PillarObjects() {
    return pillar_objects_local::kPillarObjectsEntries;
}

}  // namespace qolbey
