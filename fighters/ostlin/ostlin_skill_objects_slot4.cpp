// The objects of skill slot 4: the short cones 825 of the circle burst, the spears 826 that
// rise and are launched, and the effects 827 that follow the leaping fighter.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object.h"
#include "fighters/ostlin/ostlin_object_kinds.h"
#include "fighters/ostlin/ostlin_skill_bursts.h"

namespace {
namespace skill_objects_slot4 {

using namespace ostlin;
using namespace ostlin::kinds;
using namespace ostlin::bursts;
using namespace object_kit;
using Object = OstlinObject;

constexpr std::int16_t kFloorMask = 995;

bool OwnerIn(const Object& o, int first, int last) {
    return o.Owner().action >= first && o.Owner().action <= last;
}

// 825 ---------------------------------------------------------------------------------
constexpr std::int16_t kCone = 0;
constexpr std::int16_t kSparkle = 1;
constexpr std::int16_t kSparkleB = 2;
constexpr std::int16_t kPuff = 3;
constexpr std::int16_t kShard = 4;
constexpr std::int32_t kConeLife = 13;

void EnterCone(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = 3;
    switch (o.part) {
        case kCone:
            o.hitsLeft = 1;
            break;
        case kSparkle:
        case kSparkleB:
            EnterSparkle(o, 0.5f);
            break;
        case kPuff:
            o.rotationZ = DrawF(360);
            o.values[0] = DrawF(10) - 5.0f;
            SetScale(o, DrawF(40) / 100.0f + 0.8f);
            break;
        case kShard:
            EnterFadeShard(o);
            break;
        default:
            break;
    }
}

// The early returns skip CommonTail, which moves the cone at the end of an ordinary update. The
// trail is spawned before the stage and lifetime checks, so a cone can still shed pieces on its
// last update.
void FlyCone(Object& o) {
    if (Overpowered(o) || OwnerHitCancel(o, 0, 5)) return;
    // A tenth of the speed goes per update, 20, 18, 16.2, with 1 as the lowest. HeadingVelocity
    // must come after it to use the new value.
    o.params[1] = std::max(1.0f, o.params[1] * 0.9f);
    HeadingVelocity(o);
    if (o.partTicks % 3 == 0) {
        const float part = Draw(100) <= 50 ? kSparkleB : kSparkle;
        const float dy = DrawF(100) - 50.0f;
        const float dx = DrawF(100) - 50.0f;
        Spawn(o, kObjectCone, o.x + dx, o.y + dy, o.facing, kLayerFront, 0.0f, 0.0f, part);
    }
    if (o.partTicks % 2 == 0) {
        const float heading = DrawF(360);
        Spawn(o, kObjectCone, o.x, o.y, o.facing, kLayerFront, heading, DrawF(50) * 0.1f + 5.0f,
              kShard);
    }
    o.CheckGrazed(0);
    if (DiesOffStage(o)) return;
    // The cone still flies at tick 13 and dies on the first update past it.
    if (o.partTicks > kConeLife) {
        Die(o);
        return;
    }
    CommonTail(o);
}

void UpdateCone(Object& o) {
    switch (o.part) {
        case kCone:
            FlyCone(o);
            return;
        case kSparkle:
        case kSparkleB:
            RunSparkle(o);
            return;
        case kPuff:
            // Shrinks to about half its size in four updates. The animation is stepped only while
            // the fade has not finished the puff.
            ScaleBy(o, 0.85f);
            if (!FadeOut(o, 40)) StepOrDie(o);
            return;
        case kShard:
            RunDriftShard(o, 0.1f);
            return;
        default:
            CommonTail(o);
            return;
    }
}

// 826 ---------------------------------------------------------------------------------
constexpr std::int16_t kSpear = 6;

void EnterSpear(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = 7;
    if (o.part != kSpear) {
        EnterBurst(o, kGrowingRing);
        return;
    }
    // No hit while it comes out of the ground; Rise gives it one at full height or at the launch.
    o.hitsLeft = 0;
    o.CreateMaskSprite(kFloorMask);
    if (o.mask) {
        o.mask->scaleX = o.mask->scaleY = 10.0f;
        o.mask->x = o.x;
        o.mask->y = o.y + 120.0f;
    }
    o.rotationZ = o.params[0];
    o.scaleX = DrawF(20) / 100.0f + 0.8f;
    // Half as tall as long: a draw of 10 gives 0.9 by 0.45. Rise also uses scaleX to decide how
    // far the spear comes out.
    o.scaleY = o.scaleX / 2.0f;
}

// Eight chips along the spear, and the spear is gone.
void Break(Object& o) {
    for (int i = 0; i < 8; ++i) {
        const float heading = DrawF(360);
        const float speed = DrawF(5) + 5.0f;
        const float part = Draw(100) > 50 ? 9.0f : 8.0f;
        // The chips start at 0, 20 and so on up to 140 units along the spear's own heading. The
        // minus sign makes heading -90 point up, so an upright spear breaks into a column above
        // its position.
        Spawn(o, kObjectSpear, o.x + o.facing * 20.0f * i * CosDeg(-o.params[0]),
              o.y + 20.0f * i * SinDeg(-o.params[0]), o.facing, kLayerFront, heading, speed, part);
    }
    Die(o);
}

// Rising out of the ground; true when the frame is over.
bool Rise(Object& o) {
    // values[0] is the distance already risen, in steps of 25. At scale 1.0 the limit is 115, so
    // the spear takes five steps and stops at 125; at 0.8 the limit is 92 and four steps reach
    // 100.
    if (o.values[0] <= 115.0f * o.scaleX) {
        o.values[0] += 25.0f;
        o.x += o.facing * 25.0f * CosDeg(-o.params[0]);
        o.y += 25.0f * SinDeg(-o.params[0]);
    } else if (o.counters[2] == 0) {
        o.counters[2] = 1;
        o.hitsLeft = 1;
    }
    if (OwnerHitCancel(o, 1, 2)) return true;
    // An owner who leaves actions 565-569 before the launch breaks the waiting spear.
    if (!OwnerIn(o, 565, 569)) {
        Break(o);
        return true;
    }
    const Ostlin& owner = o.Owner();
    // The launch gives a new hit and clears the old contact, since Launched would otherwise break
    // the spear on a result left from the rise. params[1] becomes the flight speed, and the spear
    // starts to move on the next update.
    if (owner.part == 2 && owner.frame == 4) {
        o.counters[0] = 1;
        o.hitsLeft = 1;
        o.hitResult = 0;
        o.params[1] = DrawF(25) + 35.0f;
        return true;
    }
    return false;
}

bool Launched(Object& o) {
    HeadingVelocity(o);
    o.CheckGrazed(0);
    if (o.partTicks % 5 == 0) {
        const float heading = DrawF(360);
        Spawn(o, kObjectSpear, o.x, o.y, o.facing, kLayerFront, heading, DrawF(5) + 5.0f, 3.0f);
    }
    // Results 0 and 1 let the spear fly on; other results break it into chips.
    if (o.hitResult != 0 && o.hitResult != 1) {
        Break(o);
        return true;
    }
    // Past the top the spear is removed without chips.
    if (o.y >= 1480.0f) {
        Die(o);
        return true;
    }
    return false;
}

void UpdateSpear(Object& o) {
    if (o.part != kSpear) {
        if (!RunBurst(o, kGrowingRing)) CommonTail(o);
        return;
    }
    // This check covers both states, so it stands before the choice between rising and flying.
    if (Overpowered(o)) return;
    if (o.counters[0] == 0 ? Rise(o) : Launched(o)) return;
    CommonTail(o);
}

// 827 ---------------------------------------------------------------------------------
constexpr std::int16_t kEndPart = 13;

void EnterLeapEffect(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = 11;
}

// The effect lives as long as the owner is in the part of the leap it belongs to. Parts 9 and 12
// go with the owner's part 2, the others with parts 0, 1 and 3; part 9 while the owner is in part
// 1 dies at once.
void UpdateLeapEffect(Object& o) {
    const Ostlin& owner = o.Owner();
    const bool leaping = OwnerIn(o, 570, 574);
    const bool landing = o.part == 9 || o.part == 12;
    const bool follows =
        leaping && (landing ? owner.part == 2 : owner.part != 2 && owner.part <= 3);
    if (!follows || (landing && owner.frame > 4)) {
        Die(o);
        return;
    }
    // The position is copied before the hit stop test, so the effect stays on the fighter while
    // its animation is frozen.
    o.x = owner.x;
    o.y = owner.y;
    if (leaping && owner.part == 2 && owner.hitStop >= 1) return;
    if (StepOrDie(o)) return;
    // Part 13 serves as an end mark: when the animation runs into it, the effect dies.
    if (PartJustBegun(o, kEndPart)) Die(o);
}

constexpr Object::Entry kSlot4Objects[] = {
    {kObjectCone, kObjectCone, EnterCone, UpdateCone},
    {kObjectSpear, kObjectSpear, EnterSpear, UpdateSpear},
    {kObjectLeapEffect, kObjectLeapEffect, EnterLeapEffect, UpdateLeapEffect},
};

}  // namespace skill_objects_slot4
}  // namespace

namespace ostlin {

std::span<const OstlinObject::Entry> SkillSlot4Objects() {
    return skill_objects_slot4::kSlot4Objects;
}

}  // namespace ostlin
