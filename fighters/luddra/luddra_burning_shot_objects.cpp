// The burning shot 810 of the charge punch: the shot (part 0 from B, part 4 from C) leaving
// smoke (1, 5) and flame (2) every fifth frame until its lifetime p3, and the embers (3) the
// smoke throws; and the story giant's burning shot 921 on the same pieces.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"
#include "fighters/luddra/luddra_story.h"

namespace {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

constexpr std::int8_t kBurningShotSkill = kChargePunchSkill;
constexpr float kFlamePart = 2.0f;
constexpr float kEmberPart = 3.0f;

// The flame (2) turns every way, the ember (3) gets a spin and a size.
void EnterBurningShotPiece(Object& o) {
    if (o.part == 2) {
        o.rotationX = Roll(360);
        o.rotationY = Roll(360);
    } else if (o.part == 3) {
        o.values[0] = Roll(100) * 0.1f - 5.0f;
        o.rotationZ = Roll(360);
        SetScale(o, 1.0f + Roll(10) * 0.1f);
    }
}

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
        default:
            EnterBurningShotPiece(o);
            break;
    }
}

// The shot: smoke of `smokePart` and flame every fifth frame, gone after p3 frames or once
// `cancelled`. False when it ended.
bool BurnOn(Object& o, float smokePart, bool cancelled) {
    if (cancelled) {
        Die(o);
        return false;
    }
    if (o.partTicks % 5 == 0) {
        SpawnHere(o, o.action, 0.0f, 0.0f, smokePart);
        SpawnHere(o, o.action, 0.0f, 0.0f, kFlamePart);
    }
    if (static_cast<float>(o.partTicks) < o.params[3]) return true;
    Die(o);
    return false;
}

bool BurningShotPart(Object& o) {
    switch (o.part) {
        case 0:
            return BurnOn(o, 1.0f, o.CheckOwnerHit(1, 3, 5));
        case 4:
            return BurnOn(o, 5.0f, o.CheckOwnerHit(1, 3, 5));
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

// The story giant's burning shot 921: the shot (0) with its smoke (1), flame (2) and embers
// (3) as the skill's, gone when its owner is knocked out; and a falling flame (4) that
// rises and fades (5) once it touched something. It flies straight as it was sent, and
// scales with no skill.
enum StoryFirePart : std::int16_t {
    kStoryShot = 0,
    kStorySmoke = 1,
    kStoryFlame = 4,
    kStoryFlameFading = 5,
};

void EnterStoryFire(Object& o) {
    EnsureParams(o, 4);
    o.hitsLeft = 1;
    GotoStartPart(o);
    o.rotationZ = o.params[0];
    PolarFromParams(o);
    switch (o.part) {
        case kStorySmoke:
            for (int i = 0; i < 4; ++i) {
                const float angle = Roll(360);
                const float speed = Roll(8) + 4.0f;
                SpawnHere(o, kObjectStoryFire, angle, speed, kEmberPart);
            }
            break;
        case kStoryFlame: {
            const float size = 0.85f + Roll(30) * 0.01f;
            SetScale(o, size);
            break;
        }
        case kStoryFlameFading:
            break;
        default:
            EnterBurningShotPiece(o);
            break;
    }
}

bool StoryFirePart(Object& o) {
    switch (o.part) {
        case kStoryShot:
            return BurnOn(o, kStorySmoke, o.Owner().hp < 1);
        case kStoryFlame:
            o.CheckGrazed(5);
            if (o.hitResult != 0) {
                o.NextPart();
                o.vx = 0.0f;
                o.vy = 1.0f;
            }
            return true;
        case kStoryFlameFading:
            ScaleBy(o, 0.92f);
            return !Fade(o, 10, 11, kFadeToRed);
        default:
            return BurningShotPart(o);
    }
}

void UpdateStoryFire(Object& o) {
    if (EndedByResult(o) || !StoryFirePart(o)) return;
    StandardTail(o);
}

constexpr Object::Entry kBurningShotEntries[] = {
    {kObjectBurningShot, kObjectBurningShot, EnterBurningShot, UpdateBurningShot},
    {kObjectStoryFire, kObjectStoryFire, EnterStoryFire, UpdateStoryFire},
};

}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> BurningShotObjects() {
    return kBurningShotEntries;
}

}  // namespace luddra
