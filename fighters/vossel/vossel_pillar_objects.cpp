// The objects of the flame pillar and the dash: 816, the pillar (it burns longer by level),
// its sparks, its base glow, the flash before it and the fighter's glow; 817, the dash aura
// and the flame ball held in the hand (three hits, one per 3 frames) with its burst and sparks.
#include <algorithm>

#include "battle/collision/hit_result.h"
#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_pillar_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

// Covers bits 8 to 23 of the colour, where DimRedGreen finds green and red; blue and the top byte
// stay outside the mask.
constexpr std::uint32_t kRedGreen = 0x00FFFF00u;

// Fades with the red and green falling too; true when it ended.
bool FadeToBlue(Object& o, std::int32_t step) {
    return object_kit::FadeOutDarkening(o, step, kRedGreen);
}

// The burst turns blue: red and green fall by `step` while the green has that much left.
void DimRedGreen(Object& o, std::uint32_t step) {
    // Green alone decides when the dimming stops. With a step of 20, a green of 255 falls to 15
    // after twelve calls, and the thirteenth returns with the colour unchanged.
    const std::uint32_t green = o.color >> 8 & 0xFFu;
    if (green < step) return;
    const std::uint32_t red = ((o.color >> 16) - step) & 0xFFu;
    o.color = (o.color & 0xFF0000FFu) | red << 16 | (green - step) << 8;
}

// 816 -----------------------------------------------------------------------------------------

constexpr std::int16_t kPillarB = 0;
// Parts 0 to 2 and 3 to 5 are two pillars with the same three phases, so `part % 3` gives the
// phase of either one.
constexpr std::int16_t kPillarC = 3;
constexpr std::int16_t kFighterGlow = 6;
constexpr std::int16_t kPillarSpark = 7;
constexpr std::int16_t kBaseGlow = 8;
constexpr std::int16_t kFlash = 9;
constexpr int kFading = 0;  // counters
constexpr int kSpin = 0;    // values
constexpr float kMaskScale = 10.0f;

bool OwnerRaisesPillar(const Vossel& owner) {
    return owner.action == 525 || owner.action == 526;
}

// GotoStartPart has to run before the tests of o.part below, which choose the setup. The last
// number handed to a spawn (kBaseGlow here, kPillarSpark in RunPillar) picks the piece that the
// new object starts as.
void EnterPillar(Object& o) {
    o.rotationZ = o.Param(0);
    object_kit::GotoStartPart(o);
    o.skillSlot = kPillarIndex;
    if (o.part == kPillarB || o.part == kPillarC) {
        o.hitsLeft = 1;
        // Drawn only outside the mask's shape: the pillar shows above the floor.
        o.CreateMaskSprite(kObjectMask);
        if (o.mask) {
            o.mask->x = o.x;
            o.mask->y = o.y;
            o.mask->facing = o.facing;
            o.mask->scaleX = o.mask->scaleY = kMaskScale;
        }
        // Spawned as a child because RunBaseGlow reads this pillar's position and part through
        // o.parent.
        object_kit::SpawnChild(o, kObjectPillar, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f,
                               static_cast<float>(kBaseGlow));
    } else if (o.part == kPillarSpark) {
        o.rotationZ = DrawF(360);
        o.values[kSpin] = DrawF(12) - 6.0f;
    }
}

// How long the pillar burns: 2 ticks below level 2, 8 at levels 2-3, 20 at level 4.
std::int32_t BurnTicks(const Vossel& owner) {
    const int level = owner.effectiveSkillLevels[kPillarIndex];
    return level >= 4 ? 20 : (level >= 2 ? 8 : 2);
}

// Rising ends with its frames, through StepOrDie in UpdatePillar; burning is ended here by time or
// by a spent hit; fading returns early and so throws no sparks. At level 3 BurnTicks gives 8, so
// part 1 moves on once partTicks reaches 8, or sooner if hitsLeft is 0.
bool RunPillar(Object& o) {
    o.CheckGrazed(0);
    const std::int16_t phase = o.part % 3;  // 0 rising, 1 burning, 2 fading
    if (phase == 2) return false;
    if (EndedByOwnerHit(o, 3, 5)) return true;
    if (o.partTicks % 2 == 0) {
        // Angle and speed are drawn in separate statements, which fixes the order of the random
        // draws; inside one argument list C++ leaves that order open. The sine of the angle then
        // picks the back or front layer.
        const float a = DrawF(360);
        const float speed = DrawF(3) + 15.0f;
        object_kit::Spawn(o, kObjectPillar, o.x, FloorHeightAt(o.x), o.facing,
                          SinDeg(a) >= 0.0f ? kLayerBack : kLayerFront, a, speed,
                          static_cast<float>(kPillarSpark));
    }
    if (phase == 1 && (o.partTicks >= BurnTicks(o.Owner()) || o.hitsLeft <= 0)) o.NextPart();
    return false;
}

// Follows the fighter until frame 14 or the end of the skill, then latches kFading. From the next
// update on the glow stays where it was, shrinks and fades, even if the fighter starts the skill
// again.
bool RunFighterGlow(Object& o) {
    const Vossel& owner = o.Owner();
    if (o.counters[kFading] == 0) {
        if (OwnerRaisesPillar(owner)) {
            o.x = owner.x;
            o.y = owner.y;
        }
        if (!OwnerRaisesPillar(owner) || owner.frame >= 14) o.counters[kFading] = 1;
        return false;
    }
    o.scaleX -= 0.05f;
    o.scaleY -= 0.05f;
    return FadeToBlue(o, 15);
}

// One value serves as both spin and lift: it is multiplied by 0.9 and then raised by 1, so it
// tends to 10 from whatever it started at. From 0 it goes 1, 1.9, 2.71. Meanwhile the speed in
// params[1] decays to a floor of 2, so the lift gains weight.
bool RunPillarSpark(Object& o) {
    o.rotationZ += o.values[kSpin];
    o.values[kSpin] *= 0.9f;
    PolarVelocity(o);
    o.params[1] = std::max(2.0f, o.params[1] * 0.94f);
    o.values[kSpin] += 1.0f;
    o.vy += o.values[kSpin];
    if (TintFade(o, 8)) return true;
    o.x += o.facing * o.vx;
    o.y += 0.2f * o.vy;
    return false;
}

bool RunBaseGlow(Object& o) {
    // ParentGone must come first, as it guards the reads through o.parent. Parts 2 and 5 are the
    // fading phases, so the glow starts to die down with its pillar, or as soon as the pillar is
    // gone.
    if (!ParentGone(o) && o.parent->part % 3 != 2) {
        o.x = o.parent->x;
        o.y = o.parent->y;
        return false;
    }
    o.scaleX -= 0.05f;
    o.scaleY -= 0.05f;
    return FadeToBlue(o, 15);
}

void UpdatePillar(Object& o) {
    const std::int16_t part = o.part;
    bool ended = false;
    switch (part) {
        case kFighterGlow:
            ended = RunFighterGlow(o);
            break;
        case kPillarSpark:
            ended = RunPillarSpark(o);
            break;
        case kBaseGlow:
            ended = RunBaseGlow(o);
            break;
        case kFlash:
            object_kit::ScaleUp(o, 0.15f);
            ended = FadeToBlue(o, 15);
            break;
        default:
            ended = RunPillar(o);
            break;
    }
    if (ended || object_kit::StepOrDie(o)) return;
    // Stepping past a piece's last frame can lead into the next piece. The pillar of parts 0 to 2
    // ends on reaching 3, and that of parts 3 to 5 on reaching 6, rather than turning into the
    // other pillar or the fighter's glow.
    if (o.part != part && (o.part == kPillarC || o.part == kFighterGlow)) object_kit::Die(o);
}

// 817 -----------------------------------------------------------------------------------------

constexpr std::int16_t kDashAura = 0;
constexpr std::int16_t kBurst = 1;
constexpr std::int16_t kBallSpark = 2;
constexpr int kReleased = 0;  // counters
constexpr int kArmed = 1;     // counters
constexpr int kRehit = 2;     // counters
constexpr int kTurn = 0;      // values: a spark's turn
constexpr int kDrift = 1;     // values: a spark's drift along x
constexpr std::int8_t kBallHits = 3;

bool OwnerDashes(const Vossel& owner) {
    return owner.action == 530 || owner.action == 531;
}
bool IsBall(std::int16_t part) {
    return part >= 4 && part <= 6;
}

void EnterDashFlame(Object& o) {
    o.rotationZ = o.Param(0);
    object_kit::GotoStartPart(o);
    o.skillSlot = kDashIndex;
    if (o.part == kBurst) {
        o.rotationY = 80.0f;
        object_kit::SetScale(o, 0.5f);
    } else if (o.part == kBallSpark) {
        o.rotationZ = DrawF(360);
        object_kit::SetScale(o, 0.75f + DrawF(50) * 0.01f);
        o.values[kTurn] = DrawF(9) - 4.0f;
        o.values[kDrift] = 10.0f;
    } else if (IsBall(o.part)) {
        SpawnHere(o, kObjectDashFlame, 0.0f, 0.3f, static_cast<float>(kBurst));
        // Twelve sparks start 30 degrees apart with up to 10 degrees of jitter, so neighbours
        // don't cross: k = 2 gives 60 to 70, k = 3 gives 90 to 100.
        for (int k = 0; k < 12; ++k) {
            const float angle = 30.0f * static_cast<float>(k) + DrawF(10);
            SpawnHere(o, kObjectDashFlame, angle, 10.0f + DrawF(30) * 0.1f,
                      static_cast<float>(kBallSpark));
        }
    }
}

// The ball grows in the hand to full size, then hurts three times at most (one hit per 3
// frames); a lost clash empties it. It fades from the fighter's part 4 on.
bool RunBall(Object& o) {
    const Vossel& owner = o.Owner();
    if (!OwnerDashes(owner)) {
        object_kit::Die(o);
        return true;
    }
    if (o.counters[kReleased] == 0) {
        const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
        o.x = hand.x;
        o.y = hand.y;
        o.facing = owner.facing;
        object_kit::ScaleUp(o, 0.2f);
        if (o.scaleX > 1.0f) {
            object_kit::SetScale(o, 1.0f);
            // SetScale puts the ball back to 1 and the next ScaleUp takes it over 1 again, so this
            // branch is reached on each held frame at full size. Without kArmed, hitsLeft would be
            // refilled to three each time.
            if (o.counters[kArmed] == 0) {
                o.counters[kArmed] = 1;
                o.hitsLeft = kBallHits;
            }
        }
        if (owner.part >= 4) o.counters[kReleased] = 1;
        o.CheckGrazed(0);
        if (o.hitResult == kHitDestroyedInClash) o.hitsLeft = 0;
        object_kit::ReArm(o, 2, o.counters[kRehit]);
        return false;
    }
    o.hitsLeft = 0;
    object_kit::ScaleBy(o, 0.9f);
    return FadeToBlue(o, 20);
}

bool RunBallSpark(Object& o) {
    object_kit::ScaleUp(o, 0.01f);
    o.rotationZ = o.values[kTurn];
    o.values[kTurn] *= 0.99f;
    o.params[1] *= 0.98f;
    PolarVelocity(o);
    // The quartered sideways speed leaves room for a drift that starts at 10 and keeps 92 percent
    // a frame: 10, 9.2, 8.46. Its sum stays under 125 units.
    o.vx = o.vx * 0.25f + o.values[kDrift];
    o.values[kDrift] *= 0.92f;
    if (Fade(o, 7)) return true;
    object_kit::Move(o);
    return false;
}

void UpdateDashFlame(Object& o) {
    if (EndedByClash(o)) return;
    const Vossel& owner = o.Owner();
    const std::int16_t part = o.part;
    bool ended = false;
    if (part == kDashAura) {
        if (!OwnerDashes(owner) || owner.part >= 2) {
            object_kit::Die(o);
            return;
        }
        o.x = owner.x;
        o.y = owner.y;
    } else if (part == kBurst) {
        object_kit::ScaleUp(o, o.params[1]);
        o.params[1] *= 0.95f;
        ended = Fade(o, 10);
        if (!ended) DimRedGreen(o, 20);
    } else if (part == kBallSpark) {
        ended = RunBallSpark(o);
    } else if (IsBall(part)) {
        ended = RunBall(o);
    }
    if (ended || object_kit::StepOrDie(o)) return;
    // A burst whose frames run out would step into part 2 and live on as a spark, so it is ended
    // here.
    if (o.part != part && o.part == kBallSpark) object_kit::Die(o);
}

constexpr Object::Entry kVosselPillarObjects[] = {
    {kObjectPillar, kObjectPillar, EnterPillar, UpdatePillar},
    {kObjectDashFlame, kObjectDashFlame, EnterDashFlame, UpdateDashFlame},
};

}  // namespace vossel_pillar_objects_local
using namespace vossel_pillar_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> PillarObjects() {
    return kVosselPillarObjects;
}

}  // namespace vossel
