// The burning shot 810 of the charge punch: the shot (part 0 from B, part 4 from C) leaving
// smoke (1, 5) and flame (2) every fifth frame until its lifetime p3, and the embers (3) the
// smoke throws.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

constexpr std::int8_t kBurningShotSkill = kChargePunchSkill;
constexpr float kFlamePart = 2.0f;
constexpr float kEmberPart = 3.0f;

void EnterBurningShot(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kBurningShotSkill;
    o.hitsLeft = 1;
    GotoStartPart(o);
    o.rotationZ = o.params[0];
    PolarFromParams(o);
    switch (o.part) {
        case 1:
        case 5:
            for (int i = 0; i < 4; ++i) {
                // Named rolls: arguments have no fixed order of evaluation, and gcc and
                // clang must draw the same numbers (speed first, as the pins were made).
                const float speed = Roll(8) + 4.0f;
                const float angle = Roll(360);
                SpawnHere(o, kObjectBurningShot, angle, speed, kEmberPart);
            }
            break;
        case 2:
            o.rotationX = Roll(360);
            o.rotationY = Roll(360);
            break;
        case 3:
            o.values[0] = Roll(100) * 0.1f - 5.0f;
            o.rotationZ = Roll(360);
            SetScale(o, 1.0f + Roll(10) * 0.1f);
            break;
        default:
            break;
    }
}

// The shot: smoke of `smokePart` and flame every fifth frame, gone after p3 frames or when
// its owner is hit. False when it ended.
bool BurnOn(Object& o, float smokePart) {
    if (o.CheckOwnerHit(1, 3, 5)) {
        Die(o);
        return false;
    }
    if (o.partTicks % 5 == 0) {
        SpawnHere(o, kObjectBurningShot, 0.0f, 0.0f, smokePart);
        SpawnHere(o, kObjectBurningShot, 0.0f, 0.0f, kFlamePart);
    }
    if (static_cast<float>(o.partTicks) < o.params[3]) return true;
    Die(o);
    return false;
}

bool BurningShotPart(Object& o) {
    switch (o.part) {
        case 0:
            return BurnOn(o, 1.0f);
        case 4:
            return BurnOn(o, 5.0f);
        case 1:
        case 5:
            ScaleUp(o, -0.05f);
            return !Fade(o, 20, 21, kFadeToRed);
        case 2:
            ScaleUp(o, 0.4f);
            return !Fade(o, 15, 16, kFadeToRed);
        case 3:
            o.params[1] *= 0.95f;
            o.values[0] *= 0.995f;
            o.rotationZ += o.values[0];
            ScaleUp(o, 0.01f);
            if (Fade(o, 10, 11, kFadeToRed)) return false;
            PolarFromParams(o);
            return true;
        default:
            return true;
    }
}

void UpdateBurningShot(Object& o) {
    if (EndedByResult(o) || !BurningShotPart(o)) return;
    StandardTail(o);
}

constexpr Object::Entry kBurningShotEntries[] = {
    {kObjectBurningShot, kObjectBurningShot, EnterBurningShot, UpdateBurningShot},
};

}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> BurningShotObjects() {
    return kBurningShotEntries;
}

}  // namespace luddra
