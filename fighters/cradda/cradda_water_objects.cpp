// Cradda's water effects 989, one id for many pieces chosen by the part it starts in: the big
// splashes (1, 15) and the long splash (12) that throw drops (2) and sprays (3, 4), and the
// water blades of the A attacks (5, 6, 10, 11) that give their contact to the attack. The
// other pieces are in cradda_water_pieces.cpp.
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"
#include "fighters/cradda/cradda_water_parts.h"

namespace {
namespace cradda_water_objects_local {

using namespace cradda;
using object_kit::DrawF;

constexpr int kSplashDrops = 7;
constexpr int kSplashSprays = 8;
constexpr float kBehindOwner = 50.0f;

// A fan of drops ahead of the splash, behind the fighters where they rise.
void Drops(CraddaObject& o) {
    for (int i = 0; i < kSplashDrops; ++i) {
        const float angle = 20.0f * static_cast<float>(i) - 70.0f + DrawF(10);
        const float speed = 10.0f + DrawF(20);
        SpawnFrom(o, kObjectWater, o.x + 100.0f * o.facing, o.y, o.facing, angle, speed, 2.0f,
                  SinDeg(angle) > 0.0f ? kLayerBack : kLayerFront);
    }
}

// Sprays thrown up and back from `near` to `near` + 200 ahead.
void Sprays(CraddaObject& o, float near) {
    for (int i = 0; i < kSplashSprays; ++i) {
        const float angle = -30.0f - DrawF(60);
        const float speed = 5.0f + DrawF(10);
        const float kind = RandomInt(10) > 5 ? 4.0f : 3.0f;
        const float ahead = DrawF(200) + near;
        SpawnFrom(o, kObjectWater, o.x + o.facing * ahead, o.y, o.facing, angle, speed, kind);
    }
}

void EnterWater(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    switch (o.part) {
        case 1:
        case 15:
            object_kit::PutMask(o, kObjectMask, o.x, o.y, 20.0f, 20.0f, o.facing);
            Drops(o);
            Sprays(o, 20.0f);
            break;
        case 2:
            RandomRotation(o);
            RandomSpin(o);
            break;
        case 3:
        case 4:
            RandomRotation(o);
            RandomSmallScale(o);
            RandomSpin(o);
            PolarVelocity(o);
            break;
        case 5:
        case 6:
            o.JoinObjectList(&o.Owner());
            o.hitsLeft = 1;
            break;
        case 10:
        case 11:
            o.hitsLeft = 1;
            break;
        case 12:
            o.hitsLeft = 1;
            Drops(o);
            Sprays(o, 100.0f);
            break;
        default:
            EnterWaterPiece(o);
            break;
    }
}

// A blade's first contact counts for the attack that made it; outside it the blade is spent.
void GiveContact(CraddaObject& o, bool ownerAttacking) {
    if (!ownerAttacking) {
        o.hitsLeft = 0;
        return;
    }
    if (o.hitResult != 0 && o.counters[0] == 0) {
        o.Owner().hitResult = o.hitResult;
        o.counters[0] = 1;
    }
}

// False when the piece ended this frame.
bool RunPart(CraddaObject& o) {
    const std::int16_t owner = OwnerAction(o);
    switch (o.part) {
        case 1:
        case 15: {
            if (o.frame <= 6) {
                const float behind = o.part == 15 ? kBehindOwner * o.Owner().facing : 0.0f;
                o.x = o.Owner().x - behind;
                o.y = o.Owner().y;
                return true;
            }
            o.vy -= 0.5f;
            o.y += o.vy;
            return !object_kit::FadeOut(o, 7);
        }
        case 2:
            if (object_kit::FadeOut(o, 7)) return false;
            object_kit::ScaleUp(o, 0.01f);
            o.rotationZ += o.values[0];
            o.values[0] *= 0.92f;
            PolarVelocity(o);
            o.params[1] *= 0.94f;
            o.x += o.facing * o.vx;
            o.y += o.vy * 0.25f;
            return true;
        case 3:
        case 4:
            if (object_kit::FadeOut(o, 7)) return false;
            o.rotationZ += o.values[0];
            o.values[0] *= 0.95f;
            o.vy -= 0.5f;
            if (o.vy < 0.0f && o.y <= object_kit::FloorUnder(o)) o.vy *= -0.85f;
            object_kit::Move(o);
            return true;
        case 5:
        case 6:
            GiveContact(o, owner == 302 || owner == 408);
            return o.frame <= 4 || !object_kit::FadeOut(o, 10);
        case 10:
        case 11:
            GiveContact(o, owner == 309);
            return o.frame <= 4 || !object_kit::FadeOut(o, 10);
        case 12:
            if (o.frame <= 6) {
                if (owner != 303) {
                    o.SetFrame(7);
                } else if (o.hitResult != 0) {
                    o.Owner().hitResult = o.hitResult;
                }
                return true;
            }
            return !object_kit::FadeOut(o, 10);
        default:
            return RunWaterPiece(o);
    }
}

void UpdateWater(CraddaObject& o) {
    if (!RunPart(o)) return;
    const bool paused = (o.part == 1 || o.part == 16) && o.Owner().hitStop != 0;
    if (paused) return;
    if (object_kit::StepOrDie(o)) return;
    for (const std::int16_t last : {6, 7, 9, 11, 12}) {
        if (object_kit::PartJustBegun(o, last)) {
            object_kit::Die(o);
            return;
        }
    }
}

constexpr CraddaObject::Entry kCraddaWaterObjects[] = {
    {kObjectWater, kObjectWater, EnterWater, UpdateWater},
};

}  // namespace cradda_water_objects_local
using namespace cradda_water_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> WaterObjects() {
    return kCraddaWaterObjects;
}

}  // namespace cradda
