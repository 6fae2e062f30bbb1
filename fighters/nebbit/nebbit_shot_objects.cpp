// The straight shot 800 of the B fans, flashing out where it touches anything, and the
// skipping shot 802 of the low hop 412 with its glow, ring pieces, splashes and fade.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/random.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"
#include "fighters/nebbit/nebbit_skip_pieces.h"

namespace {
namespace nebbit_shot_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

// 800: part 0 flies, part 1 the flash it turns into, gone as part 2 would begin.
constexpr std::int32_t kShotLongestFrame = 180;

void EnterShot(Object& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
}

void UpdateShot(Object& o) {
    if (EndedByClash(o)) return;
    if (o.part == 0) {
        if (EndedByOwnerHit(o, 0, 0, 3)) return;
        PolarVelocity(o);
        if (EndedOffStage(o)) return;
        if (o.frameTimer > kShotLongestFrame || o.hitResult != 0 || o.y <= 0.0f) {
            o.rotationZ = DrawF(360);
            o.NextPart();
            o.vx = 0.0f;
            o.vy = 0.0f;
            return;
        }
    } else if (o.part == 1) {
        ScaleUp(o, 0.05f);
    }
    if (MoveAndStep(o)) return;
    if (EnteredPart(o, 2)) Die(o);
}

// 802: 0 the shot, 1 its fade, 2 and 5 splashes, 3 the glow on the shot, 4 a ring piece.
constexpr std::int16_t kSkipShot = 0;
constexpr std::int16_t kSplash = kSkipSplash;
constexpr std::int16_t kGlow = kSkipGlow;
constexpr std::int16_t kRingPiece = kSkipRingPiece;
constexpr std::int16_t kSplashVariant = kSkipSplashVariant;

void EnterSkipShot(Object& o) {
    GotoStartPart(o);
    switch (o.part) {
        case kSkipShot:
            o.hitsLeft = 3;
            SpawnChild(o, kObjectSkipShot, o.x, o.y, o.facing, kLayerFront, -20.0f, 0.0f,
                       static_cast<float>(kGlow));
            break;
        case kSplash:
        case kSplashVariant:
            o.rotationZ = o.Param(0);
            PickSpinSide(o);
            break;
        case kGlow:
            o.rotationX = o.facing * o.Param(0);
            o.rotationY = 70.0f;
            break;
        case kRingPiece:
            o.rotationY = 70.0f;
            o.rotationZ = o.Param(0);
            o.rotationX = -20.0f * o.facing;
            break;
        default:
            break;
    }
}

// The shot skims the floor for 90 frames, splashing every 20 while within 200 of it, and
// hits up to three times, 5 frames apart.
void RunSkipShot(Object& o) {
    if (EndedByOwnerHit(o, 0, 2, 5)) return;
    const float floor = FloorUnder(o);
    if (o.y < floor) {
        o.NextPart();
        return;
    }
    o.rotationZ += 38.0f;
    o.CheckGrazed(0);
    if (o.partTicks > 89) {
        o.hitsLeft = 0;
        o.NextPart();
        return;
    }
    if (o.hitResult != 0) {
        if (o.hitResult == 4) o.hitsLeft = 0;
        if (o.hitsLeft < 1) {
            o.NextPart();
            return;
        }
        if (++o.counters[1] > 5) {
            o.hitResult = 0;
            o.counters[1] = 0;
        }
    }
    if (o.partTicks % 20 == 0 && o.y - floor <= 200.0f) SixSplashes(o, floor);
    EnsureParams(o, 3);
    o.params[1] = std::max(3.0f, o.params[1] - 0.5f);
    PolarVelocity(o);
    Move(o);
}

bool IsSkipShotPart(std::int16_t part) {
    return part == kSkipShot;
}

void UpdateSkipShot(Object& o) {
    if (EndedByClash(o)) return;
    switch (o.part) {
        case kSkipShot:
            RunSkipShot(o);
            break;
        default:
            if (RunSkipPiece(o, IsSkipShotPart)) return;
            break;
    }
    StepOrDie(o);
}

constexpr Object::Entry kNebbitShotObjects[] = {
    {kObjectShot, kObjectShot, EnterShot, UpdateShot},
    {kObjectSkipShot, kObjectSkipShot, EnterSkipShot, UpdateSkipShot},
};

}  // namespace nebbit_shot_objects_local
using namespace nebbit_shot_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> ShotObjects() {
    return kNebbitShotObjects;
}

}  // namespace nebbit
