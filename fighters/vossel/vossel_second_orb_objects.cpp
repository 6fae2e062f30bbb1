// The second orb 821 of skills 545/546: it follows the hand, rising and drawing sparks in,
// until the fighter throws it down ahead (part 3); where it meets the floor it bursts into a
// blast, a ground glow, eight ground sparks and a fire column (the taller one from level 3)
// that rises on its base, burns and fades.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_second_orb_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

// RunColumn leaves its part through NextPart, so a burning part must be numbered right after its
// column: 10 then 11, 13 then 14. StepPiece also takes any part from 10 up, bar the base, for one
// with a scrolling texture, so a new part numbered above 10 would scroll too.
constexpr std::int16_t kLaunched = 3;
constexpr std::int16_t kRing = 4;
constexpr std::int16_t kBlast = 7;
constexpr std::int16_t kGroundGlow = 8;
constexpr std::int16_t kGroundSpark = 9;
constexpr std::int16_t kColumn = 10;
constexpr std::int16_t kColumnBurning = 11;
constexpr std::int16_t kColumnBase = 12;
constexpr std::int16_t kTallColumn = 13;
constexpr std::int16_t kTallColumnBurning = 14;
constexpr int kSoundThrown = 52;
constexpr int kSoundBlast = 53;
// Counters.
constexpr int kFading = 0;
// Values.
constexpr int kRise = 0;   // the orb's rise; a spark's spin; a column's texture scroll
constexpr int kWidth = 1;  // a column's width

// Once the fighter is in neither skill, RunOrb turns the held orb over to its fading.
bool OwnerHoldsOrb(const Vossel& owner) {
    return owner.action == 545 || owner.action == 546;
}

bool IsColumn(std::int16_t part) {
    return part == kColumn || part == kTallColumn;
}
bool IsBurningColumn(std::int16_t part) {
    return part == kColumnBurning || part == kTallColumnBurning;
}

// GotoStartPart must come first, since the switch reads the part it sets. Pieces that
// EnterOrbPiece takes on are finished there and skip the switch.
void EnterSecondOrb(Object& o) {
    object_kit::GotoStartPart(o);
    o.skillSlot = kSecondOrbIndex;
    if (EnterOrbPiece(o)) return;
    switch (o.part) {
        case kLaunched:
            // Param 0 is the angle RunOrb threw it at, 30 or 45 degrees, so the picture points
            // along the path.
            o.rotationZ = o.Param(0);
            break;
        case kBlast: {
            o.hitsLeft = 1;
            // The skill level is read as the blast appears, not at the throw. At level 2 the blast
            // raises part 10, at level 3 part 13; both run the same code afterwards.
            const bool tall = fighter_kit::SkillLevel(o.Owner(), kSecondOrbIndex) >= 3;
            object_kit::SpawnChild(o, kObjectSecondOrb, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                                   tall ? kTallColumn : kColumn);
            break;
        }
        case kGroundSpark:
            // The spin goes either way: a draw of 2 gives 3 degrees a frame, a draw of 8 gives -3.
            o.values[kRise] = 5.0f - DrawF(10);
            o.rotationZ = DrawF(360);
            break;
        case kColumn:
        case kTallColumn:
            if (o.parent) o.JoinObjectList(o.parent);
            // The width is kept apart from scaleX because RunColumn rebuilds scaleX from it every
            // frame with a flicker on top. The column has no width until that first run.
            o.values[kWidth] = 0.3f;
            o.scaleX = 0.0f;
            o.hitsLeft = 1;
            // The base is a child of the column, not of the blast: RunColumnBase reads the
            // column's part and ticks through its parent.
            object_kit::SpawnChild(o, kObjectSecondOrb, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                                   kColumnBase);
            break;
        default:
            break;
    }
}

// Parts 0-2: on the hand until the fighter throws it (frame 2 of its part 2).
void RunOrb(Object& o) {
    // Tested before everything else, so an orb that has begun to fade can neither follow the hand
    // nor be thrown.
    if (o.counters[kFading]) {
        RunFadingOrb(o);
        return;
    }
    if (EndedByOwnerHit(o, 3, 5)) return;
    Vossel& owner = o.Owner();
    const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
    // Half of the remaining distance is covered each frame: 80 units away becomes 40, then 20,
    // then 10. The height aimed at climbs by 1.5 a frame, so after 30 frames the orb heads for a
    // point 45 above the hand.
    o.x += (hand.x - o.x) * 0.5f;
    o.y += (hand.y + o.values[kRise] - o.y) * 0.5f;
    o.values[kRise] += 1.5f;
    if (!OwnerHoldsOrb(owner)) {
        o.counters[kFading] = 1;
        object_kit::StepOrDie(o);
        return;
    }
    if (o.part == 0) {
        o.rotationZ = DrawF(360);
        const std::int32_t t = o.partTicks;
        // The three beats all fall on tick 0, so the orb starts with both kinds of spark and a
        // ring at once. The last argument of a spawn is the part the piece starts in; the two
        // before it are its params 0 and 1, here angle and reach.
        if (t % 3 == 0) {
            const float angle = DrawF(360);
            const float reach = DrawF(150) + 50.0f;
            object_kit::SpawnChild(o, kObjectSecondOrb, o.x, o.y, o.facing, kLayerFront, angle,
                                   reach, 6.0f);
        }
        if (t % 20 == 0) SpawnHere(o, kObjectSecondOrb, 0.0f, 1.0f, kRing);
        if (t % 6 == 0) {
            const float angle = DrawF(360);
            const float reach = DrawF(150) + 100.0f;
            object_kit::SpawnChild(o, kObjectSecondOrb, o.x, o.y, o.facing, kLayerFront, angle,
                                   reach, 5.0f);
        }
    }
    // The held orb dies in the same frame it makes the thrown one, so the throw happens once even
    // if the fighter stays on frame 2 for several ticks. A held orb in part 1 or 2 ends without a
    // throw.
    if (owner.part == 2 && owner.frame == 2) {
        owner.PlayCharacterSound(kSoundThrown);
        if (o.part == 0) {
            SpawnHere(o, kObjectSecondOrb, owner.action == 546 ? 30.0f : 45.0f, 60.0f, kLaunched);
        }
        object_kit::Die(o);
        return;
    }
    object_kit::StepOrDie(o);
}

// The ground glow and eight sparks about it (the sky beam's flames throw them too).
void ThrowGroundSparks(Object& o, float floor, float leastSpeed) {
    // Spawn and not SpawnChild: the steps of the glow and sparks look at no parent, and
    // BurstOnFloor kills the orb right after this.
    object_kit::Spawn(o, kObjectSecondOrb, o.x, floor, o.facing, kLayerBack, 0.0f, 0.0f,
                      kGroundGlow);
    for (int k = 0; k < 8; ++k) {
        // Spaced 45 degrees apart with a draw smaller than the gap, so the sparks keep their order
        // round the ring: k = 2 starts from 90, k = 3 from 135.
        const float angle = 45.0f * static_cast<float>(k) + DrawF(20);
        const float speed = DrawF(5) + leastSpeed;
        object_kit::Spawn(o, kObjectSecondOrb, o.x, floor, o.facing,
                          SinDeg(angle) > 0.0f ? kLayerBack : kLayerFront, angle, speed,
                          kGroundSpark);
    }
}

// Where the thrown orb meets the floor: the blast, the glow and eight sparks about it.
void BurstOnFloor(Object& o) {
    // The floor height is used and not the orb's own, because the orb may already have sunk below
    // the floor in its last move.
    const float floor = FloorHeightAt(o.x);
    object_kit::Spawn(o, kObjectSecondOrb, o.x, floor, o.facing, kLayerFront, 0.0f, 0.0f, kBlast);
    ThrowGroundSparks(o, floor, 15.0f);
    o.Owner().PlayCharacterSound(kSoundBlast);
    object_kit::Die(o);
}

void RunLaunched(Object& o) {
    if (EndedByOwnerHit(o, 3, 5)) return;
    PolarVelocity(o);
    // The orb draws out along its path: from a scale of 1 the length reaches 2 in five frames,
    // while the thickness shrinks by 2% a frame down to a quarter.
    o.scaleX = std::min(2.0f, o.scaleX + 0.2f);
    o.scaleY = std::max(0.25f, o.scaleY * 0.98f);
    if (object_kit::FloorUnder(o) >= o.y) {
        BurstOnFloor(o);
        return;
    }
    // The height limits are too wide to matter; below, the floor test above ends the orb.
    if (EndedOutside(o, -100.0f, 1380.0f, -1.0e9f, 1.0e9f)) return;
    MoveAndStep(o);
}

bool RunGroundSpark(Object& o) {
    // The speed in params[1] is written directly, so the list must hold two entries first.
    object_kit::EnsureParams(o, 2);
    o.params[1] = std::max(2.0f, o.params[1] - 0.5f);
    o.rotationZ += o.values[kRise];
    o.values[kRise] *= 0.98f;
    object_kit::ScaleUp(o, 0.025f);
    PolarVelocity(o);
    if (TintFade(o, 7)) return true;
    // A fifth of the upward speed is kept, which turns the circle of headings into a flat ellipse.
    o.x += static_cast<float>(o.facing) * o.vx;
    o.y += 0.2f * o.vy;
    return false;
}

// The column widens to full size in its first ten ticks, then bursts up tall and burns out.
void RunColumn(Object& o) {
    o.values[kRise] += 20.0f;
    // Odd ticks are a tenth wider, which makes the column flicker. The width is used before it
    // grows, so successive frames see 0.3, 0.5, 0.7, 0.9 and then 1.0.
    o.scaleX = (1.0f + 0.1f * static_cast<float>(o.partTicks % 2)) * o.values[kWidth];
    o.values[kWidth] = std::min(1.0f, o.values[kWidth] + 0.2f);
    o.CheckGrazed(0);
    o.CheckBulletClash(3);
    if (o.partTicks == 10) {
        object_kit::SetScale(o, 4.0f);
        o.values[kRise] = DrawF(256);
        o.NextPart();
    }
}

bool RunBurningColumn(Object& o) {
    o.values[kRise] += 15.0f;
    o.CheckGrazed(0);
    o.CheckBulletClash(3);
    o.scaleX *= 0.9f;
    o.scaleY += 0.1f;
    // The burning column hits for its first five ticks at most. It goes on narrowing by a tenth a
    // frame, and TintFade is not called before tick 15.
    if (o.partTicks >= 5) {
        o.hitsLeft = 0;
    } else {
        o.scaleX -= 0.005f;
    }
    return o.partTicks >= 15 && TintFade(o, 20);
}

bool RunColumnBase(Object& o) {
    // Must stay ahead of the next test, which reads the parent.
    if (ParentGone(o)) {
        object_kit::Die(o);
        return true;
    }
    // The base holds still until the column has burned 10 ticks, so it starts to go 5 ticks before
    // the column's own fade.
    if (IsBurningColumn(o.parent->part) && o.parent->partTicks >= 10) {
        object_kit::ScaleBy(o, 0.95f);
        return TintFade(o, 10);
    }
    return false;
}

// The animation step; a column's texture scrolls, and a piece run into part 8 ends.
void StepPiece(Object& o, std::int16_t part) {
    if (object_kit::StepOrDie(o)) return;
    // `part` is the part the piece had before this frame's update. Without it a blast whose
    // animation ran on into part 8 could not be told from a real ground glow.
    if (o.part == kGroundGlow && part != kGroundGlow) {
        object_kit::Die(o);
        return;
    }
    if (part >= kColumn && part != kColumnBase) o.SetTextureOrigin(o.values[kRise], 0.0f);
}

void UpdateSecondOrb(Object& o) {
    if (EndedByClash(o)) return;
    if (RunOrbPiece(o)) return;
    // Kept from before the update, since RunColumn may change o.part and StepPiece needs the old
    // one.
    const std::int16_t part = o.part;
    bool ended = false;
    if (part <= 2) {
        RunOrb(o);
        return;
    }
    if (part == kLaunched) {
        RunLaunched(o);
        return;
    }
    if (IsColumn(part)) {
        RunColumn(o);
    } else if (IsBurningColumn(part)) {
        ended = RunBurningColumn(o);
    } else if (part == kColumnBase) {
        ended = RunColumnBase(o);
    } else if (part == kBlast) {
        o.CheckGrazed(0);
    } else if (part == kGroundGlow) {
        object_kit::ScaleUp(o, 0.2f);
        ended = Fade(o, 20);
    } else if (part == kGroundSpark) {
        ended = RunGroundSpark(o);
    }
    // A piece that reported its end gets no further animation step.
    if (!ended) StepPiece(o, part);
}

constexpr Object::Entry kVosselSecondOrbObjects[] = {
    {kObjectSecondOrb, kObjectSecondOrb, EnterSecondOrb, UpdateSecondOrb},
};

}  // namespace vossel_second_orb_objects_local
using namespace vossel_second_orb_objects_local;
}  // namespace

namespace vossel {

void SpawnGroundSparks(VosselObject& o, float floor, float leastSpeed) {
    ThrowGroundSparks(o, floor, leastSpeed);
}

std::span<const VosselObject::Entry> SecondOrbObjects() {
    return kVosselSecondOrbObjects;
}

}  // namespace vossel
