// System card 20's slab that drops from above (parts 1 to 6), the quake across the stage
// when it lands (part 7) and its debris (part 8).
#include "battle/character/character_ex.h"
#include "battle/object/actions/common_object_programs.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/common_object_ids.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"

using namespace object_kit;

namespace {

constexpr std::int16_t kFallingPart = 1;
constexpr std::int16_t kRestingPart = 3;
constexpr std::int16_t kRisingPart = 5;
constexpr std::int16_t kQuakePart = 7;
constexpr std::int16_t kDebrisPart = 8;
constexpr int kDebrisCount = 18;
constexpr int kWarningSound = 70;
constexpr int kLandingSound = 71;
constexpr float kWarningHeight = 640.0f;
constexpr float kFallLimit = -800.0f;
constexpr float kRiseLimit = -600.0f;

// Move; step (the end of the sequence kills it and the update goes on); part 5 starting
// throws the slab up, part 7 starting ends it.
void MoveAndStep(CharacterObjectExBase& object) {
    Move(object);
    StepOrDie(object);
    if (PartJustBegun(object, kRisingPart)) {
        // Move has already run, so this speed is first used in the next update, where gravity
        // comes off before the slab moves: 10 becomes 9.5.
        object.vy = 10.0f;
        object.gravity = 0.5f;
    }
    if (PartJustBegun(object, kQuakePart)) Die(object);
}

// The height is set to the floor first because the quake and the debris take theirs from it;
// leaving the falling part keeps the landing from running again.
void Land(CharacterObjectExBase& object, float floor) {
    object.y = floor;
    object.vy = 0.0f;
    object.NextPart();
    Spawn(object, kObjectDroppedSlab, 640.0f, object.y, object.facing, 1, 0.0f, 0.0f, kQuakePart);
    for (int i = 0; i < kDebrisCount; ++i) {
        // Steps of 20 degrees spread the pieces from 0 to 340, each shifted by a draw. Angle and
        // speed are drawn in separate statements so that the order of the draws is fixed.
        const float angle = DrawF(10) + 20.0f * static_cast<float>(i);
        const float speed = 15.0f + DrawF(7);
        // Pieces start on a flat ellipse: at 90 degrees one starts 40 below the slab on layer 1,
        // at 270 degrees 40 above it on layer -1.
        Spawn(object, kObjectDroppedSlab, object.x + 200.0f * CosDeg(angle),
              object.y + 40.0f * SinDeg(-angle), object.facing, LayerForAngle(angle), angle, speed,
              kDebrisPart);
    }
    ShakeCamera(20.0f);
    PlayCommonSound(kLandingSound);
}

void UpdateFalling(CharacterObjectExBase& object) {
    object.vy -= 0.15f;
    // `counters`[0] latches the warning so that it sounds once.
    if (object.counters[0] == 0 && object.y - FloorUnder(object) < kWarningHeight) {
        PlayCommonSound(kWarningSound);
        object.counters[0] = 1;
    }
    const float floor = FloorUnder(object);
    // Testing the height after the coming move stops the slab before it sinks in: at 5 with `vy`
    // -8 over a floor at 0 it would reach -3, so it lands. With `noFloor` set it falls on to the
    // limit below.
    if (floor >= object.y + object.vy && Owner(object).noFloor == 0) {
        Land(object, floor);
        return;
    }
    if (object.y <= kFallLimit) {
        Die(object);
        return;
    }
    MoveAndStep(object);
}

// While it falls back, the slab is cut by a wide mask along the ground.
void CutWhileFalling(CharacterObjectExBase& object) {
    object.CreateMaskSprite(kObjectDroppedSlabMask);
    if (!object.mask) return;
    object.mask->x = object.x + 640.0f * object.facing;
    object.mask->y = 0.0f;
    object.mask->scaleX = 40.0f;
    object.mask->scaleY = 20.0f;
    object.mask->facing = object.facing;
}

}  // namespace

namespace common_objects {

void EnterDroppedSlab(CharacterObjectExBase& object) {
    GotoStartPart(object);
    if (object.part == kQuakePart) {
        object.hitsLeft = 1;
    } else if (object.part == kDebrisPart) {
        // The turn in degrees a frame, which Swirl adds to `rotationZ` and slowly damps.
        object.values[0] = DrawF(9) - 4.0f;
        object.rotationZ = DrawF(360);
        SetScale(object, 0.75f + DrawF(50) * 0.01f);
    }
}

void UpdateDroppedSlab(CharacterObjectExBase& object) {
    switch (object.part) {
        case kFallingPart:
            UpdateFalling(object);
            return;
        case kRestingPart:
            if (object.partTicks >= 60) {
                object.NextPart();
                return;
            }
            break;
        case kRisingPart:
            object.vy -= object.gravity;
            // From 10, losing 0.5 a frame, `vy` is 0 after 20 updates, so the cut starts with the
            // twenty-first.
            if (object.vy < 0.0f) CutWhileFalling(object);
            if (object.y <= kRiseLimit) {
                Die(object);
                return;
            }
            break;
        case kQuakePart:
            if (object.partTicks >= 10) {
                Die(object);
                return;
            }
            break;
        case kDebrisPart:
            if (!Swirl(object, 6)) return;
            // Swirl rebuilds the velocity from heading and speed in each update, so this
            // flattening has to follow it and does not add up over frames.
            object.vy *= 0.2f;
            break;
        default:
            break;
    }
    MoveAndStep(object);
}

}  // namespace common_objects
