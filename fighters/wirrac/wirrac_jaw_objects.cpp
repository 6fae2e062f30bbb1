// The closing jaws 821 of skill 545-548 (skill index 6): two jaws, one above the fighter and
// one below the point 100 above its feet, open apart while the fighter holds its cast, then
// swing shut on that point as the cast goes on; the upper one strikes there with sparks and
// an impact. The jaws break into bouncing debris when they close or the fighter is hit.
#include <algorithm>
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"

namespace {
namespace wirrac_jaw_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int8_t kJawSkillIndex = 6;
constexpr std::int32_t kClashEnded = 5;
// 821's parts: the jaw opens in part 1 (9: the stronger jaw) and closes in 2 / 10 (upper)
// or 3 / 11 (lower).
constexpr std::int16_t kOpening = 1;
constexpr std::int16_t kStrongOpening = 9;
constexpr std::int16_t kFirstDebris = 4;
constexpr std::int16_t kLastDebris = 6;
constexpr std::int16_t kImpact = 7;
constexpr std::int16_t kSpark = 8;
constexpr std::int16_t kStrongImpact = 12;
constexpr float kCentreUp = 100.0f;
constexpr int kSoundJawsShut = 15;

bool Upper(const Object& o) {
    return o.Param(1) > 0.0f;
}

void EnterJaw(Object& o) {
    o.skillSlot = kJawSkillIndex;
    GotoStartPart(o);
    if (o.part == kOpening || o.part == kStrongOpening) {
        o.values[1] = 15.0f;
        o.hitsLeft = 1;
        SetAlpha(o, 0);
        o.values[0] = o.Param(3);
    } else if (o.part >= kFirstDebris && o.part <= kLastDebris) {
        EnterDebris(o);
    } else if (o.part == kImpact || o.part == kStrongImpact) {
        o.hitsLeft = 1;
    } else if (o.part == kSpark) {
        o.rotationZ = o.Param(0);
    }
}

// Four, five and six pieces of the three kinds of debris, and the jaw is gone.
void Burst(Object& o) {
    for (std::int16_t part = kFirstDebris; part <= kLastDebris; ++part) {
        for (int k = 0; k < part; ++k) {
            const float angle = DrawF(360);
            const float speed = DrawF(10) + 4.0f;
            Spawn(o, kObjectJaw, o.x, o.y, o.facing, kLayerFront, angle, speed, part);
        }
    }
    Die(o);
}

bool OwnerCasting(const Wirrac& owner) {
    return owner.action >= 545 && owner.action <= 549;
}

// False when the frame's program stops.
bool RunOpening(Object& o) {
    const Wirrac& owner = o.Owner();
    if (!OwnerCasting(owner)) {
        o.CheckOwnerHit(0, 2, 5);
        Burst(o);
        return false;
    }
    SetAlpha(o, std::min(255, Alpha(o) + 20));
    const float centreY = owner.y + kCentreUp;
    if (owner.part < 2) {
        o.x = owner.x;
        o.values[0] += o.values[1];
        o.values[1] = std::max(2.0f, o.values[1] * 0.85f);
        o.y = centreY + (o.values[0] + 100.0f) * o.Param(1);
        return true;
    }
    o.values[1] = std::fabs(o.y - centreY);
    SetAlpha(o, 255);
    const bool strong = o.part == kStrongOpening;
    const std::int16_t upperPart = strong ? 10 : 2;
    o.GotoPart(Upper(o) ? upperPart : static_cast<std::int16_t>(upperPart + 1));
    o.values[2] = Upper(o) ? -90.0f : 90.0f;
    return true;
}

bool RunClosing(Object& o) {
    if (o.CheckOwnerHit(0, 2, 5)) {
        Burst(o);
        return false;
    }
    Wirrac& owner = o.Owner();
    const float centreY = owner.y + kCentreUp;
    const float b = o.values[2];
    const float radius = o.values[1];
    o.x = owner.x + o.facing * CosDeg(-b) * radius;
    o.y = centreY + SinDeg(-b) * radius;
    if (std::fabs(o.y - centreY) > 50.0f) {
        o.CheckGrazed(0);
        o.values[2] *= 0.75f;
        return true;
    }
    if (Upper(o)) {
        ShakeCamera(10.0f);
        owner.PlayCharacterSound(kSoundJawsShut);
        for (int k = 0; k < 8; ++k) {
            const float angle = DrawF(360);
            const float speed = DrawF(10) + 4.0f;
            Spawn(o, kObjectJaw, o.x, centreY, o.facing, kLayerFront, angle, speed, kSpark);
        }
        const bool strong = owner.effectiveSkillLevels[kJawSkillIndex] > 2;
        Spawn(o, kObjectJaw, o.x, centreY, o.facing, kLayerFront, 0.0f, 0.0f,
              strong ? kStrongImpact : kImpact);
    }
    Burst(o);
    return false;
}

bool RunJawPart(Object& o) {
    switch (o.part) {
        case kOpening:
        case kStrongOpening:
            return RunOpening(o);
        case 2:
        case 3:
        case 10:
        case 11:
            return RunClosing(o);
        case kImpact:
        case kStrongImpact:
            ScaleUp(o, 0.4f);
            return !Fades(o, 10, 10);
        case kSpark:
            PolarVelocity(o);
            if (Fades(o, 15, 15)) return false;
            o.scaleY *= 0.9f;
            o.scaleX += 0.1f;
            Move(o);
            return true;
        default:
            return RunBouncingDebris(o, 10);
    }
}

void UpdateJaw(Object& o) {
    if (o.hitResult == kClashEnded) {
        Die(o);
        return;
    }
    if (RunJawPart(o)) StepOrDie(o);
}

constexpr Object::Entry kWirracJawObjects[] = {
    {kObjectJaw, kObjectJaw, EnterJaw, UpdateJaw},
};

}  // namespace wirrac_jaw_objects_local
using namespace wirrac_jaw_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> JawObjects() {
    return kWirracJawObjects;
}

}  // namespace wirrac
