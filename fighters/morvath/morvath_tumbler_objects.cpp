// The tumbling shots 811 of skills 505-508 (part 0 drifting and slowing, part 1 climbing
// faster and faster; each grows while it may hit and fades once spent) and the blasts 812
// of skills 510 and 511 (held before the fighter while it bursts, parts 0 and 2, passing
// their contact to it) with the particles that float up from them (part 1).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_tumbler_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

constexpr std::int8_t kTumblerSkillIndex = 5;
constexpr std::int8_t kBlastSkillIndex = 10;
constexpr std::uint32_t kGreen = 0x0000FF00u;

std::int32_t Green(const Object& o) {
    return static_cast<std::int32_t>((o.color & kGreen) >> 8);
}

void EnterTumbler(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kTumblerSkillIndex;
    GotoStartPart(o);
    o.hitsLeft = 1;
    o.rotationZ = o.params[0];
    if (o.part > 1) return;
    o.rotationZ = DrawF(360);
    Head(o, o.params[0], o.params[1]);
    o.values[0] = static_cast<float>(fighter_kit::RollSigned(10) - 5);
}

// False when it faded away.
bool Tumble(Object& o) {
    const auto half = static_cast<std::int32_t>(20.0f * o.scaleX);
    o.SetExtraAttackBox(-half, half, half, -half, 0, 0, 0);
    if (o.CheckOwnerHit(0, 0, 2)) {
        Die(o);
        return false;
    }
    o.rotationZ += o.values[0];
    o.values[0] *= 0.95f;
    if (o.part == 0) {
        o.vx = std::max(o.vx - 0.25f, 1.0f);
        o.vy = std::min(o.vy + 0.2f, 4.0f);
        if (o.partTicks < 45 && o.hitsLeft > 0) {
            ScaleUp(o, 0.05f);
            return true;
        }
        o.hitsLeft = 0;
        // Reddens first (green and blue down), then fades.
        if (Green(o) >= 10) {
            LowerGreenBlue(o, 10);
            return true;
        }
        return !FadeOut(o, 10);
    }
    o.values[1] = std::min(o.values[1] + 0.2f, 4.0f);
    o.vy += o.values[1];
    if (o.partTicks < 30 && o.hitsLeft > 0) {
        ScaleUp(o, 0.025f);
        return true;
    }
    o.hitsLeft = 0;
    if (Green(o) < 10) {
        Die(o);
        return false;
    }
    LowerGreenBlue(o, 10);
    SetAlpha(o, Alpha(o) - 10);
    return true;
}

void UpdateTumbler(Object& o) {
    if (RemovedByContact(o)) return;
    if (o.part > 1) {
        StepOrDie(o);
        return;
    }
    if (!Tumble(o)) return;
    MoveAndStep(o);
}

void EnterHeldBlast(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kBlastSkillIndex;
    GotoStartPart(o);
    if (o.part == 0 || o.part == 2) o.hitsLeft = 1;
    if (o.part == 1) {
        o.rotationZ = DrawF(360);
        o.values[0] = static_cast<float>(fighter_kit::RollSigned(10) - 5);
    }
}

// False when the object ended.
bool RunBlastPart(Object& o) {
    if (o.part == 1) {
        o.rotationZ += o.values[0];
        o.values[0] *= 0.98f;
        ScaleUp(o, 0.01f);
        if (FadeOut(o, 5)) return false;
        o.params[1] *= 0.95f;
        Head(o, o.params[0], o.params[1]);
        o.vy = 0.2f * o.vy + o.values[1];
        o.values[1] += 0.05f;
        return true;
    }
    Morvath& owner = o.Owner();
    if (owner.action < 510 || owner.action > 514) {
        Die(o);
        return false;
    }
    o.x = owner.x + o.facing * o.params[0];
    o.y = owner.y + o.params[1];
    if (o.hitResult != 0) {
        owner.hitResult = o.hitResult;
        ReHitCycle(o, 10, o.counters[0]);
    }
    return true;
}

void UpdateHeldBlast(Object& o) {
    if (RemovedByContact(o) || !RunBlastPart(o)) return;
    MoveAndStep(o, 1);
}

constexpr MorvathObject::Entry kMorvathTumblerObjects[] = {
    {kObjectTumbler, kObjectTumbler, EnterTumbler, UpdateTumbler},
    {kObjectHeldBlast, kObjectHeldBlast, EnterHeldBlast, UpdateHeldBlast},
};

}  // namespace morvath_tumbler_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> TumblerObjects() {
    return morvath_tumbler_objects_local::kMorvathTumblerObjects;
}

}  // namespace morvath
