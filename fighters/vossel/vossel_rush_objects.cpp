// The objects of the burning rush and the grab: 811, the charge aura (it hurts from level 2)
// and the flames circling the rushing fighter; 812, the flame on the grabbing hand and its
// sparks (it never hits).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_rush_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

// 811 -----------------------------------------------------------------------------------------

constexpr std::int16_t kFrontFlame = 0;
constexpr std::int16_t kCirclingFlame = 1;
constexpr std::int16_t kChargeAura = 2;
constexpr int kGrow = 0;  // values: the circling flame's size

bool OwnerRushes(const Vossel& owner) {
    return owner.action == 505 || owner.action == 506;
}

void EnterRushFlame(Object& o) {
    object_kit::GotoStartPart(o);
    o.skillSlot = kRushIndex;
    if (o.part == kChargeAura) {
        object_kit::SetScale(o, 0.2f);
        if (o.Owner().effectiveSkillLevels[kRushIndex] >= 2) o.hitsLeft = 1;
    } else if (o.part == kCirclingFlame) {
        o.values[kGrow] = 0.0f;
        object_kit::SetScale(o, 0.0f);
    }
}

void RunChargeAura(Object& o, const Vossel& owner) {
    o.rotationZ = DrawF(360);
    o.x = owner.x;
    o.y = owner.y + 120.0f;
    // The scale starts at 0.2 and gains 0.2 a frame, reaching the cap of 2.5 on the twelfth. The
    // attack box is set again from the new scale each time, so it grows with the picture, from 20
    // units either side of the centre to 125.
    object_kit::SetScale(o, std::min(2.5f, o.scaleX + 0.2f));
    const float s = o.scaleX;
    o.SetExtraAttackBox(static_cast<std::int32_t>(-50.0f * s), static_cast<std::int32_t>(50.0f * s),
                        static_cast<std::int32_t>(50.0f * s), static_cast<std::int32_t>(-50.0f * s),
                        static_cast<std::int16_t>(o.Param(0)), 0, 0);
}

// Two flames on a tilted circle about the fighter's chest, in front and behind in turn.
void RunCirclingFlame(Object& o, const Vossel& owner) {
    // At 11.25 degrees a tick the circle closes in 32 ticks. UpdateRushFlame returns before the
    // step during hit-stop, which holds the angle; the growth needs its own test below because it
    // doesn't depend on partTicks.
    const float a = o.Param(0) + 11.25f * static_cast<float>(o.partTicks);
    if (owner.hitStop == 0) o.values[kGrow] = std::min(1.5f, o.values[kGrow] + 0.15f);
    const float along = static_cast<float>(owner.facing);
    o.x = owner.x + 45.0f * along + 10.0f * along * CosDeg(-a);
    o.y = owner.y + 115.0f + 75.0f * SinDeg(-a);
    // Layer and size follow the same angle. At a = 0 the cosine is 1, so the flame is drawn behind
    // the fighter at 0.85 of its grown size; half a circle later it is in front at 1.15.
    o.layer = CosDeg(-a) > 0.0f ? kLayerBack : kLayerFront;
    o.rotationZ = 30.0f * SinDeg(-a);
    object_kit::SetScale(o, (1.0f - 0.15f * CosDeg(-a)) * o.values[kGrow]);
}

void UpdateRushFlame(Object& o) {
    const Vossel& owner = o.Owner();
    // The aura belongs to the fighter's part 0 and the flames to part 1. A piece dies below as
    // soon as the fighter is in another part, so the aura doesn't last into the rush.
    const std::int16_t ownerPart = o.part == kChargeAura ? 0 : 1;
    if (EndedByClash(o) || !OwnerRushes(owner) || owner.part != ownerPart) {
        object_kit::Die(o);
        return;
    }
    switch (o.part) {
        case kChargeAura:
            RunChargeAura(o, owner);
            break;
        case kCirclingFlame:
            RunCirclingFlame(o, owner);
            break;
        default:
            o.rotationZ = DrawF(360);
            o.x = owner.x + 50.0f * static_cast<float>(owner.facing);
            o.y = owner.y + 115.0f;
            break;
    }
    // The flames hold still while the fighter is in hit-stop.
    if (owner.hitStop != 0) return;
    // The part is saved before the step, so a flame that steps on into part 2 is ended instead of
    // becoming a charge aura.
    const std::int16_t part = o.part;
    if (object_kit::StepOrDie(o)) return;
    if (part != kChargeAura && o.part == kChargeAura) object_kit::Die(o);
}

// 812 -----------------------------------------------------------------------------------------

constexpr std::int16_t kHandFlame = 0;
constexpr std::int16_t kSpark = 1;
constexpr std::int16_t kRisingSpark = 2;
constexpr std::int16_t kThrownSpark = 3;
// RunHandFlame compares these two with the fighter's part, while the constants above number the
// flame's own pieces; that is why kThrownSpark and kBurnPart can both be 3.
constexpr std::int16_t kBurnPart = 3;
constexpr std::int16_t kThrowPart = 4;
constexpr std::int32_t kBurnTicks = 60;

bool OwnerGrabs(const Vossel& owner) {
    return owner.action == 510;
}

void EnterGrabFlame(Object& o) {
    object_kit::GotoStartPart(o);
    o.skillSlot = kGrabIndex;
    if (o.part == kSpark || o.part == kRisingSpark) {
        o.rotationZ = o.Param(0);
        object_kit::SetScale(o, o.Param(1));
    } else if (o.part == kThrownSpark) {
        o.rotationZ = DrawF(360);
        object_kit::SetScale(o, 1.0f + DrawF(10) * 0.1f);
    }
}

float SparkSize() {
    return 0.5f + DrawF(10) * 0.1f;
}

void ThrowBurnSpark(Object& o) {
    // The angle lies between -180 and 0, so the sine of its negative is not below 0 and the spark
    // starts level with the flame or above it. The same r sets the distance and the speed: r = 30
    // starts 60 units away, and the speed goes 30, 24, 19.2.
    const float a = -DrawF(180);
    const float r = DrawF(25) + 25.0f;
    object_kit::Spawn(o, kObjectGrabFlame, o.x + o.facing * 2.0f * r * CosDeg(-a),
                      o.y + 2.0f * r * SinDeg(-a), o.facing, kLayerFront, a, r, 3.0f);
}

// The flame closes half the way to the reaching hand each frame, throwing sparks; it burns
// big while the fighter burns the opponent.
bool RunHandFlame(Object& o, const Vossel& owner) {
    const WorldPoint hand = FramePointPosition(owner, 0);
    o.rotationZ = DrawF(360);
    o.vx = (hand.x - o.x) * 0.5f * o.facing;
    o.vy = (hand.y - o.y) * 0.5f;
    const float angle = DrawF(360);
    SpawnHere(o, kObjectGrabFlame, angle, SparkSize(), 2.0f);
    if (o.partTicks % 3 == 0 && owner.part <= 2) {
        const float x = o.x + 25.0f - DrawF(50);
        const float y = o.y + 25.0f - DrawF(50);
        // Drawn ahead of the call because SparkSize draws too, and C++ leaves the order of
        // evaluation inside an argument list open.
        const float sparkAngle = DrawF(360);
        object_kit::Spawn(o, kObjectGrabFlame, x, y, o.facing, kLayerFront, sparkAngle, SparkSize(),
                          1.0f);
    }
    if (!OwnerGrabs(owner) || (owner.part == 0 && owner.frame >= 5)) {
        object_kit::Die(o);
        return true;
    }
    // For the first 60 ticks the size is drawn anew each frame, from 2.5 to about 4; after that it
    // keeps 85 percent a frame, which leaves about a fifth after ten frames.
    if (owner.part == kBurnPart) {
        if (owner.partTicks <= kBurnTicks) {
            object_kit::SetScale(o, 2.5f + DrawF(15) * 0.1f);
            if (o.partTicks % 3 == 0) ThrowBurnSpark(o);
        } else {
            object_kit::ScaleBy(o, 0.85f);
        }
    }
    if (owner.part >= kThrowPart) {
        object_kit::Die(o);
        return true;
    }
    return false;
}

void UpdateGrabFlame(Object& o) {
    const std::int16_t part = o.part;
    switch (part) {
        case kHandFlame:
            if (RunHandFlame(o, o.Owner())) return;
            break;
        case kSpark:
            object_kit::ScaleUp(o, 0.02f);
            break;
        case kRisingSpark:
            object_kit::ScaleUp(o, 0.05f);
            // From rest, 0.75 a frame reaches the cap of 12.5 on the seventeenth frame.
            o.vy = std::min(12.5f, o.vy + 0.75f);
            if (TintFade(o, 12)) return;
            break;
        default:
            PolarVelocity(o);
            o.params[1] *= 0.8f;
            object_kit::ScaleUp(o, 0.03f);
            break;
    }
    if (MoveAndStep(o)) return;
    // A spark of part 1 whose frames run out ends here rather than going on as a rising spark.
    if (o.part != part && (o.part == kRisingSpark || o.part == kThrowPart)) object_kit::Die(o);
}

constexpr Object::Entry kVosselRushObjects[] = {
    {kObjectRushFlame, kObjectRushFlame, EnterRushFlame, UpdateRushFlame},
    {kObjectGrabFlame, kObjectGrabFlame, EnterGrabFlame, UpdateGrabFlame},
};

}  // namespace vossel_rush_objects_local
using namespace vossel_rush_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> RushObjects() {
    return kVosselRushObjects;
}

}  // namespace vossel
