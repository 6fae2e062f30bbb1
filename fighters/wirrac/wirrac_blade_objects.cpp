// The thrown blade 812 of skill 510 / 511 (skill index 8): it flies out slowing down, hitting
// once every three ticks, turns back with its hits refilled and flies home to the fighter,
// who catches it (action 514) within 50 of the point 100 above its feet. Its trail sparks and
// afterimages are parts of the same id.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/pattern/character_frame_data.h"
#include "engine/core/cos_table.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"

namespace {
namespace wirrac_blade_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int8_t kBladeSkillIndex = 8;
// 812's parts.
constexpr std::int16_t kBlade = 0;
constexpr std::int16_t kTrail = 1;
constexpr std::int16_t kAfterimage = 2;
constexpr float kCatchReachSquared = 2500.0f;
constexpr float kHomeSpeed = 25.0f;
constexpr std::int16_t kCatch = 514;

// Its hits: 3, 4 from level 2, 5 from level 4.
std::int8_t BladeHits(const Object& o) {
    const int level = o.Owner().effectiveSkillLevels[kBladeSkillIndex];
    if (level > 3) return 5;
    return level > 1 ? 4 : 3;
}

void EnterBlade(Object& o) {
    o.skillSlot = kBladeSkillIndex;
    GotoStartPart(o);
    if (o.part == kBlade) {
        o.hitsLeft = BladeHits(o);
    } else if (o.part == kTrail) {
        SetScale(o, DrawF(50) * 0.01f + 0.75f);
        o.rotationZ = DrawF(360);
    } else if (o.part == kAfterimage) {
        o.rotationZ = o.Param(0);
    }
}

// The fighter's frames that put the blade away (frame value 1 of 1 or more).
bool OwnerDropsBlade(const Object& o) {
    const CharacterFrameData* frame = o.Owner().characterFrame;
    return frame && frame->frameParams[0] >= 1;
}

// The owner catches it: on the floor the catch's part 0, in the air its part 1.
void Catch(Object& o) {
    Wirrac& owner = o.Owner();
    if (owner.y > FloorUnder(owner)) {
        owner.SetActionAtPart(kCatch, 1);
    } else {
        owner.SetAction(kCatch);
    }
    Die(o);
}

// False when the frame's program stops.
bool RunBlade(Object& o) {
    if (VanishesWhenOwnerHit(o, 4, 5)) return false;
    if (OwnerDropsBlade(o)) {
        Die(o);
        return false;
    }
    o.rotationZ = SinDeg(static_cast<float>(o.partTicks * 8)) * 20.0f;
    if (o.hitsLeft > 0 && o.partTicks % 3 == 0) {
        Spawn(o, kObjectBlade, o.x, o.y, o.facing, o.layer, o.rotationZ, 0.0f, kAfterimage);
    }
    EnsureParams(o, 2);
    if (o.counters[0] == 0) {
        o.CheckGrazed(0);
        ReArm(o, 2, o.counters[1]);
        o.params[1] -= 0.4f;
        if (o.params[1] <= 0.0f) {
            o.params[1] = 0.0f;
            o.counters[0] = 1;
            o.hitsLeft = BladeHits(o);
        }
    } else {
        const Wirrac& owner = o.Owner();
        const float dx = owner.x - o.x;
        const float dy = owner.y + 100.0f - o.y;
        o.params[0] = -Atan2Deg(dy, o.facing * dx);
        o.params[1] = std::min(kHomeSpeed, o.params[1] + 0.75f);
        if (dx * dx + dy * dy <= kCatchReachSquared) {
            Catch(o);
            return false;
        }
        ReArm(o, 2, o.counters[1]);
    }
    PolarVelocity(o);
    Move(o);
    return true;
}

bool RunBladePart(Object& o) {
    switch (o.part) {
        case kBlade:
            return RunBlade(o);
        case kTrail:
            ScaleUp(o, 0.02f);
            if (Fades(o, 5, 5)) return false;
            PolarVelocity(o);
            o.vx *= 0.2f;
            Move(o);
            return true;
        default:
            ScaleUp(o, 0.02f);
            return !Fades(o, 15, 15);
    }
}

void UpdateBlade(Object& o) {
    if (RunBladePart(o)) StepOrDie(o);
}

constexpr Object::Entry kWirracBladeObjects[] = {
    {kObjectBlade, kObjectBlade, EnterBlade, UpdateBlade},
};

}  // namespace wirrac_blade_objects_local
using namespace wirrac_blade_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> BladeObjects() {
    return kWirracBladeObjects;
}

}  // namespace wirrac
