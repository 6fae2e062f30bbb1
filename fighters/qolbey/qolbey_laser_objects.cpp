// The laser 826 of 565-568: the beam (part 10) as thick as its level makes it, growing by
// the growth its level gives, with glows at the muzzle (9, throwing sparks 3) and at the tip
// (11); and the muzzle glow of the charge (4) with its sparks (5).
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_beam_steps.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace laser_objects_local {

using namespace qolbey;
using namespace object_kit;
using Object = QolbeyObject;

constexpr std::int8_t kLaserIndex = 7;
constexpr int kLaserSpark = 3;
constexpr int kLaserChargeGlow = 4;
constexpr int kLaserChargeSpark = 5;
constexpr int kLaserMuzzleGlow = 9;
constexpr int kLaserBeam = 10;
constexpr int kLaserTipGlow = 11;
constexpr float kLaserTextureHeight = 256.0f;

// The lasers hold the beam while before part 4 (ground) or at part 3 or below (air).
constexpr BeamHolder kLaserHolders[] = {{565, 566, 4, 94.0f, 85.0f}, {567, 568, 4, 98.0f, 104.0f}};
constexpr BeamForm kLaserForm = {-50.0f, kLaserHolders, true};

// Where the charge glow stands by the owner's part and frame (ground and air forms).
struct ChargeGlowRow {
    float x;
    float y;
};
struct ChargeGlowTable {
    std::int16_t first;
    std::int16_t last;
    ChargeGlowRow charge;  // part 1
    ChargeGlowRow aim[4];  // part 2, frames 0, 1, 2 and 3 on
};
constexpr ChargeGlowTable kChargeGlows[] = {
    {565, 566, {-24, 95}, {{-12, 80}, {18, 80}, {86, 85}, {88, 85}}},
    {567, 568, {-23, 107}, {{-21, 96}, {15, 95}, {95, 105}, {97, 103}}},
};

void EnterLaser(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kLaserIndex;
    o.hitsLeft = 10;
    GotoStartPart(o);
    if (o.part == kLaserBeam) {
        o.SetSpriteRect(0.0f, 0.0f, 0.0f, kLaserTextureHeight);
        o.scaleX = 1.0f;
        o.scaleY = o.params[0];
        SpawnChild(o, kObjectLaser, o.x, o.y, o.facing, 1, o.params[0], 0.0f, 9.0f);
        SpawnChild(o, kObjectLaser, o.x, o.y, o.facing, 1, o.params[0], 0.0f, 11.0f);
        o.SetSpriteRect(0.0f, 0.0f, 0.0f, kLaserTextureHeight);
    }
    if (o.part == kLaserMuzzleGlow || o.part == kLaserTipGlow) SetScale(o, o.params[0]);
}

// Shrinks by `factor`; true when it died (below `smallest`).
bool ShrinkAway(Object& o, float factor, float smallest) {
    ScaleBy(o, factor);
    if (o.scaleX >= smallest) return false;
    Die(o);
    return true;
}

// False when the glow ended its frame.
bool HoldMuzzleGlow(Object& o) {
    o.rotationZ = static_cast<float>(RandomInt(360));
    if (o.CheckOwnerHit(0, 0, 0)) {
        Die(o);
        return false;
    }
    const Object* beam = o.parent;
    if (!beam) return !ShrinkAway(o, 0.85f, 0.01f);
    o.x = beam->x;
    o.y = beam->y;
    if (!BeamEnded(*beam)) {
        if (o.partTicks % 6 == 0) {
            SpawnChild(o, kObjectLaser, o.x, o.y, o.facing, 1, 0.0f, 0.0f, 3.0f);
        }
        return true;
    }
    return !ShrinkAway(o, 0.85f, 0.01f);
}

bool HoldTipGlow(Object& o) {
    o.rotationZ = static_cast<float>(RandomInt(360));
    const Object* beam = o.parent;
    if (!beam) {
        Die(o);
        return false;
    }
    o.x = beam->x + beam->facing * CosDeg(-beam->rotationZ) * beam->values[1];
    o.y = beam->y + SinDeg(-beam->rotationZ) * beam->values[1];
    if (!BeamEnded(*beam)) return true;
    ScaleBy(o, 0.8f);
    if (o.scaleX > 0.01f) return true;
    Die(o);
    return false;
}

const ChargeGlowRow* ChargeGlowFor(const Qolbey& owner) {
    for (const ChargeGlowTable& table : kChargeGlows) {
        if (owner.action < table.first || owner.action > table.last) continue;
        if (owner.part == 1) return &table.charge;
        if (owner.part == 2) return &table.aim[std::min<int>(owner.frame, 3)];
        return nullptr;
    }
    return nullptr;
}

bool HoldChargeGlow(Object& o) {
    const Qolbey& owner = o.Owner();
    if (o.partTicks % 2 == 0) SpawnChild(o, kObjectLaser, o.x, o.y, o.facing, 1, 0.0f, 0.0f, 5.0f);
    const bool lasering =
        owner.action >= kChargeGlows[0].first && owner.action <= kChargeGlows[1].last;
    if (!lasering || owner.part >= 3) {
        Die(o);
        return false;
    }
    if (const ChargeGlowRow* row = ChargeGlowFor(owner)) {
        o.x = owner.x + row->x * o.facing;
        o.y = owner.y + row->y;
    }
    SetScale(o, 0.9f + 0.2f * static_cast<float>(o.partTicks % 2));
    return true;
}

// The sparks ride on their parent and flash away.
bool Spark(Object& o, float growth, std::int32_t fade) {
    if (const Object* parent = o.parent) {
        o.x = parent->x;
        o.y = parent->y;
    }
    ScaleUp(o, growth);
    return !FadeOut(o, fade);
}

void UpdateLaser(Object& o) {
    bool goesOn = true;
    switch (o.part) {
        case kLaserBeam:
            UpdateStandingBeam(o, o.params[1], kLaserForm);
            return;
        case kLaserMuzzleGlow:
            goesOn = HoldMuzzleGlow(o);
            break;
        case kLaserTipGlow:
            goesOn = HoldTipGlow(o);
            break;
        case kLaserSpark:
            goesOn = Spark(o, 0.3f, 20);
            break;
        case kLaserChargeGlow:
            goesOn = HoldChargeGlow(o);
            break;
        case kLaserChargeSpark:
            goesOn = Spark(o, 0.4f, 30);
            break;
        default:
            break;
    }
    if (goesOn) StepOrDie(o);
}

constexpr Object::Entry kLaserObjectsEntries[] = {
    {kObjectLaser, kObjectLaser, EnterLaser, UpdateLaser},
};

}  // namespace laser_objects_local
}  // namespace

namespace qolbey {

std::span<const QolbeyObject::Entry> LaserObjects() {
    return laser_objects_local::kLaserObjectsEntries;
}

}  // namespace qolbey
