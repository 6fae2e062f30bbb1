// The block 808 of the crouching and jumping down C: it grows in the hand while C is held,
// is thrown when the attack reaches its throw, and shatters on the floor, on its hit or
// once it has absorbed 1000 damage.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object.h"
#include "fighters/ostlin/ostlin_object_kinds.h"

namespace {
namespace held_block {

using namespace ostlin;
using namespace ostlin::kinds;
using namespace object_kit;
using Object = OstlinObject;

constexpr int kSoundThrow = 3;
constexpr int kSoundShatter = 4;
constexpr std::int32_t kBreakingDamage = -1000;

constexpr std::int16_t kHeld = 0;
constexpr std::int16_t kThrown = 1;
constexpr std::int16_t kDust = 3;
constexpr std::int16_t kShard = 4;
constexpr std::int16_t kChip = 6;
constexpr std::int16_t kChipB = 7;
// The owner's throw: part 2, frame 1 of 412 and 416; part 3 is past it.
constexpr std::int16_t kOwnerThrowPart = 2;
constexpr std::int16_t kOwnerDonePart = 3;

void Make(Object& o, float x, float y, float heading, float speed, std::int16_t part) {
    Spawn(o, kObjectHeldBlock, x, y, o.facing, kLayerFront, heading, speed,
          static_cast<float>(part));
}

void EnterHeldBlock(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case kHeld:
            o.hitsLeft = 1;
            break;
        case kDust:
            o.rotationZ = DrawF(360);
            o.values[0] = DrawF(10) - 5.0f;
            SetScale(o, DrawF(60) / 100.0f + 0.7f);
            break;
        case kShard:
            EnterFadeShard(o);
            break;
        case kChip:
        case kChipB:
            EnterBounceChip(o, 80);
            break;
        default:
            break;
    }
}

bool OwnerHolds(const Ostlin& owner) {
    return (owner.action == 412 || owner.action == 416) && owner.part != kOwnerDonePart;
}

void RunHeld(Object& o) {
    if (o.partTicks % 6 == 0) {
        const float pointY = o.y - FramePointPosition(o, kEffectPoint).y;
        const float heading = DrawF(360);
        Make(o, o.x, o.y - pointY * o.scaleY, heading, 2.0f, kShard);
    }
    const Ostlin& owner = o.Owner();
    if (!OwnerHolds(owner)) {
        Die(o);
        return;
    }
    ScaleUp(o, 0.05f);
    const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
    o.x = hand.x;
    o.y = hand.y;
    if (owner.part == kOwnerThrowPart && owner.frame == 1) {
        o.PlayCharacterSound(kSoundThrow);
        o.NextPart();
        o.hittable = 1;  // the opponent's attacks wear the thrown block down
        o.vx = owner.vx + 7.5f;
        o.vy = owner.vy + 10.0f;
        return;
    }
    StepOrDie(o);
}

// Eight chips flung from 3 x their speed away along their angle, and a shake.
void Shatter(Object& o) {
    o.PlayCharacterSound(kSoundShatter);
    for (int i = 0; i < 4; ++i) {
        for (std::int16_t part : {kChip, kChipB}) {
            const float a = -DrawF(180);
            const float s = DrawF(6) + 8.0f;
            Make(o, o.x + o.facing * 3.0f * s * CosDeg(-a),
                 o.y + 3.0f * s * SinDeg(-a) + 24.0f * o.scaleY, a, s, part);
        }
    }
    ShakeCamera(3.0f);
    Die(o);
}

void RunThrown(Object& o) {
    if (Overpowered(o) || OwnerHitCancel(o, 2, 5)) return;
    o.CheckGrazed(0);
    o.SetExtraAttackBox(static_cast<std::int32_t>(-25.0f * o.scaleX),
                        static_cast<std::int32_t>(-50.0f * o.scaleY),
                        static_cast<std::int32_t>(25.0f * o.scaleX), 0,
                        static_cast<std::int16_t>(o.params[0]), 0, 0);
    if (o.y < o.GetFloorHeight() || o.hitsLeft <= 0 || o.hp <= kBreakingDamage) {
        Shatter(o);
        return;
    }
    if (o.partTicks % 4 == 0) {
        const float heading = DrawF(360);
        Make(o, o.x, o.y, heading, DrawF(10) * 0.1f + 2.0f, kShard);
    }
    if (o.partTicks % 5 == 0) {
        const float heading = DrawF(360);
        Make(o, o.x, o.y, heading, DrawF(100) * 0.1f + 10.0f, kDust);
    }
    // It may fall out of sight below; only the sides and the top bound it.
    if (o.x > 1380.0f || o.x < -100.0f || o.y < -100.0f) {
        Die(o);
        return;
    }
    o.vy -= 0.75f;
    CommonTail(o);
}

// The dust of the block: spins and shrinks as it drifts, sinking faster and faster.
void RunDust(Object& o) {
    o.rotationZ += o.values[0];
    o.values[0] *= 0.95f;
    ScaleBy(o, 0.95f);
    HeadingVelocity(o);
    o.params[1] *= 0.95f;
    o.vy += o.values[1];
    o.values[1] = std::max(-5.0f, o.values[1] - 0.05f);
    if (FadeOut(o, 10)) return;
    CommonTail(o);
}

void UpdateHeldBlock(Object& o) {
    switch (o.part) {
        case kHeld:
            RunHeld(o);
            return;
        case kThrown:
            RunThrown(o);
            return;
        case kDust:
            RunDust(o);
            return;
        case kShard:
            RunDriftShard(o, 0.1f);
            return;
        case kChip:
        case kChipB:
            RunHeavyChip(o);
            return;
        default:
            CommonTail(o);
            return;
    }
}

constexpr Object::Entry kHeldBlockObjects[] = {
    {kObjectHeldBlock, kObjectHeldBlock, EnterHeldBlock, UpdateHeldBlock},
};

}  // namespace held_block
}  // namespace

namespace ostlin {

std::span<const OstlinObject::Entry> HeldBlockObjects() {
    return held_block::kHeldBlockObjects;
}

}  // namespace ostlin
