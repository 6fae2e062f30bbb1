// The laser units 856 of spell 606: thrown out in a fan to both sides, each stops, turns
// about and fires one short laser upward at 60, 52, 44 or 36 degrees (charging 10 frames,
// wobbling as it grows), then flies home. A laser whose unit is hit or heads home vanishes.
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;

// Parts 0 to 6 are the unit's own course and 7 to 9 its attached pieces, all under one action. The
// update compares part numbers with <=, so their order matters.
constexpr std::int16_t kLaserUnitOut = 0;
constexpr std::int16_t kLaserUnitTurn = 1;
constexpr std::int16_t kLaserUnitFiring = 3;
constexpr std::int16_t kLaserUnitDone = 4;
constexpr std::int16_t kLaserUnitHome = 5;
constexpr std::int16_t kLaserUnitKnockedAway = 6;
constexpr std::int16_t kLaserUnitLink = 7;
constexpr std::int16_t kUnitLaser = 8;
constexpr std::int16_t kUnitLaserRoot = 9;
// Frames within the laser's part, not parts of their own; the root reads them from its parent.
constexpr std::int16_t kLaserCharging = 0;
constexpr std::int16_t kLaserFiring = 1;
constexpr std::int16_t kLaserShrinking = 2;
constexpr int kOwnSoundUnitLaser = 29;
constexpr std::int32_t kLaserUnitFade = 20;

// Units, links, lasers and roots all enter here, told apart by their start part. A link or root
// takes neither branch, so the spawning ends with it.
void EnterSpellLaserUnit(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    if (o.part == kLaserUnitOut) {
        SpawnChild(o, kObjectSpellLaserUnit, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                   kLaserUnitLink);
    } else if (o.part == kUnitLaser) {
        o.hitResult = 0;
        o.hitsLeft = 0;
        // The turn fades by a tenth each frame, so it adds up to just under 20 degrees: laser 0
        // swings from 60 towards 40, laser 1 from 52 towards 72.
        o.values[0] = static_cast<int>(o.params[3]) % 2 == 1 ? 2.0f : -2.0f;
        o.scaleX = 4.0f;
        o.scaleY = 0.1f;
        o.rotationZ = o.params[0];
        SpawnChild(o, kObjectSpellLaserUnit, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                   kUnitLaserRoot);
    }
}

// Part 0: out along the fan, slowing by 1 a frame; stopped, it turns about.
bool ThrowOut(Object& o) {
    // Velocity is set before the speed drops: a start of 20 moves at 20, 19 and so on down to 2,
    // and the next frame stops it.
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] -= 1.0f;
    if (o.params[1] > 0.0f) {
        Move(o);
        return false;
    }
    o.params[1] = 0.0f;
    o.facing = static_cast<std::int8_t>(-o.facing);
    o.NextPart();
    return true;
}

bool FireLaser(Object& o) {
    if (o.partTicks == 0) {
        o.PlayCharacterSound(kOwnSoundUnitLaser);
        // Unit 6 gives 6 % 4 = 2, so 60 - 16 = 44 degrees.
        const float aim = 60.0f - 8.0f * static_cast<float>(static_cast<int>(o.params[3]) % 4);
        const float laser[4] = {aim, 0.0f, kUnitLaser, o.params[3]};
        o.CreateChildObject(kObjectSpellLaserUnit, o.x + 20.0f * o.facing, o.y + 5.0f, o.facing,
                            kLayerFront, laser, 4);
    }
    if (o.partTicks >= 120) o.NextPart();
    return false;
}

bool Laser(Object& o) {
    o.rotationZ += o.values[0];
    o.values[0] *= 0.9f;
    // A laser without its unit counts as one whose unit went home, and dies.
    const std::int16_t unitPart = o.parent ? o.parent->part : kLaserUnitHome;
    if (o.hitResult == 5 || unitPart == kLaserUnitHome || unitPart == kLaserUnitKnockedAway) {
        Die(o);
        return true;
    }
    // Held at the start of its shrinking frame while the unit winds down.
    if (unitPart == kLaserUnitDone) {
        o.SetFrame(kLaserShrinking);
        return true;
    }
    switch (o.frame) {
        case kLaserCharging:
            if (o.partTicks < 10) return false;
            o.scaleY += 0.15f;
            if (o.scaleY >= 2.0f) {
                // It can hit only from full width: growing from 0.1 by 0.15, the thirteenth step
                // reaches 2.05 and is cut to 2.
                o.hitsLeft = 4;
                o.scaleY = 2.0f;
                o.NextFrame();
            }
            return false;
        case kLaserFiring:
            // The & 2 yields 0 or 2, so the width switches between 2 and 2.4 every two ticks.
            o.scaleY = 2.0f + 0.2f * static_cast<float>(o.partTicks & 2);
            o.CheckGrazed(0);
            ReArm(o, 6, o.counters[0]);  // armed again on the seventh frame
            return false;
        default:
            // Reached only while the unit is in neither its done, home nor knocked-away part, as
            // those return above.
            o.scaleY *= 0.8f;
            if (o.frameTimer < 20) return false;
            Die(o);
            return true;
    }
}

bool LaserRoot(Object& o) {
    if (!o.parent) {
        Die(o);
        return true;
    }
    // Counter 0 latches once the parent laser shows its shrinking frame; until then the root
    // flickers between scales 1 and 1.2.
    if (o.counters[0] == 0) {
        SetScale(o, 1.0f + 0.2f * static_cast<float>(o.partTicks % 2));
        if (o.parent->frame == kLaserShrinking) o.counters[0] = 1;
        return false;
    }
    o.scaleY *= 0.9f;
    if (o.frameTimer < 60) return false;
    Die(o);
    return true;
}

bool UpdateSpellLaserPart(Object& o) {
    // The limit keeps a unit already knocked away from restarting that part, and leaves links,
    // lasers and roots to follow their parents.
    if (OwnerHit(o) && o.part <= kLaserUnitHome) o.GotoPart(kLaserUnitKnockedAway);
    switch (o.part) {
        case kLaserUnitOut:
            return ThrowOut(o);
        case kLaserUnitTurn:
            if (o.partTicks < 10) return false;
            o.NextPart();
            return true;
        case kLaserUnitFiring:
            return FireLaser(o);
        case kLaserUnitHome:
            return ReturnPart(o);
        case kLaserUnitKnockedAway:
            return KnockedAway(o, kLaserUnitFade);
        case kLaserUnitLink:
            return o.LinkToTarget(kLaserUnitKnockedAway);
        case kUnitLaser:
            return Laser(o);
        case kUnitLaserRoot:
            return LaserRoot(o);
        // Parts 2 and 4 have no code of their own and advance through StepOrDie alone.
        default:
            return false;
    }
}

// True from the part's code skips the step for this frame. Home is entered by that step, so its
// preparation comes after it, before ReturnPart first runs.
void UpdateSpellLaserUnit(Object& o) {
    if (UpdateSpellLaserPart(o)) return;
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, kLaserUnitHome)) PrepareReturn(o);
}

constexpr Object::Entry kSpellLaserObjectsEntries[] = {
    {kObjectSpellLaserUnit, kObjectSpellLaserUnit, EnterSpellLaserUnit, UpdateSpellLaserUnit},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> SpellLaserObjects() {
    return kSpellLaserObjectsEntries;
}

}  // namespace pennoc
