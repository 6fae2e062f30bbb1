// The dashing spells' objects. 858 (spell 608): the aura on the dash, the fist of flame
// thrust at the hand (five hits, one more for each projectile it clashes with, 40 frames),
// its rings and sparks. 859 (spells 609/659): the spinning flame on the diving fighter and
// the sparks of the jump. 860 (spell 610): two flares circling the rushing fighter, the body
// flame with its sparks and sweeping waves, and the glow of the declaration.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_dash_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

constexpr std::uint32_t kGreenRed = 0x00FFFF00u;

// 858 -----------------------------------------------------------------------------------------

constexpr std::int16_t kDashAura = 0;
constexpr std::int16_t kRing = 1;
constexpr std::int16_t kSparks = 2;
constexpr std::int16_t kFist = 3;
constexpr int kState = 0;   // counters: 0 growing, 1 burning, 2 ending
constexpr int kRehit = 1;   // counters
constexpr int kFrames = 2;  // counters
constexpr std::int8_t kFistHits = 5;

// The fist starts at size zero because RunFist grows it from there. The sparks keep p0 as their
// rotation, so they point along their heading, while a ring replaces it with a random turn.
void EnterFlameFist(Object& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    o.rotationZ = o.params[0];
    if (o.part == kRing) {
        o.rotationZ = DrawF(360);
        o.rotationY = 70.0f;
        object_kit::SetScale(o, 0.5f);
    } else if (o.part == kFist) {
        object_kit::SetScale(o, 0.0f);
    }
}

// Uses the frame's own effect point, so the fist follows the hand through the owner's animation.
void AtTheHand(Object& o) {
    const WorldPoint hand = FramePointPosition(o.Owner(), kEffectPoint);
    o.x = hand.x;
    o.y = hand.y;
}

// The state in counters[kState] only moves forward, from growing to burning to ending. The return
// value is true only when the final fade is over, and UpdateFlameFist then leaves the object
// alone.
bool RunFist(Object& o) {
    switch (o.counters[kState]) {
        case 0:
            AtTheHand(o);
            object_kit::ScaleUp(o, 0.2f);
            // The hits are loaded once, on the run that takes the size past 1.0. The size is put
            // back to exactly 1.0 and burning begins on the next run.
            if (o.scaleX > 1.0f) {
                object_kit::SetScale(o, 1.0f);
                o.counters[kState] = 1;
                o.hitsLeft = kFistHits;
            }
            return false;
        case 1: {
            // A spark leaves on every even tick within 120 degrees either side of straight ahead.
            // A draw of 120 gives angle 0.
            if (o.partTicks % 2 == 0) {
                const float angle = DrawF(240) - 120.0f;
                const float speed = DrawF(10) + 15.0f;
                SpawnHere(o, kObjectFlameFist, angle, speed, kSparks);
            }
            if (o.partTicks % 10 == 0) SpawnHere(o, kObjectFlameFist, 0.0f, 0.0f, kRing);
            // The size is redrawn on each run for a flicker, not accumulated. A draw of 10 gives
            // exactly 1.0.
            object_kit::SetScale(o, 0.9f + 0.01f * DrawF(20));
            AtTheHand(o);
            o.CheckGrazed(0);
            // Clearing the result keeps one clash from being counted again on the next run. ReArm
            // is skipped on such a run, so its count waits.
            if (o.hitResult == 4 || o.hitResult == 8) {
                o.hitResult = 0;  // a projectile met: it burns through with a hit more
                ++o.hitsLeft;
            } else {
                object_kit::ReArm(o, 6, o.counters[kRehit]);
            }
            // Counts burning runs alone, whereas partTicks also includes the time spent growing.
            // The fortieth run sets the ending state.
            if (++o.counters[kFrames] >= 40) o.counters[kState] = 2;
            return false;
        }
        default:
            // The fist stops hitting and stays where it last was, since the hand is no longer
            // followed. It stretches slightly and thins while it fades.
            o.hitsLeft = 0;
            o.scaleX += 0.005f;
            o.scaleY *= 0.95f;
            return object_kit::FadeOutDarkening(o, 10, kGreenRed);
    }
}

void UpdateFlameFist(Object& o) {
    // This result ends the object whatever its part, before anything is moved or spawned.
    if (o.hitResult == 5) {
        object_kit::Die(o);
        return;
    }
    // Kept because StepOrDie can change o.part, and the last line needs the part this run began
    // with.
    const std::int16_t part = o.part;
    bool ended = false;
    switch (part) {
        case kDashAura: {
            const Vossel& owner = o.Owner();
            // The aura lives only in parts 0 and 1 of action 608, and sits on the fighter's own
            // position.
            if (owner.action != 608 || owner.part >= 2) {
                object_kit::Die(o);
                return;
            }
            o.x = owner.x;
            o.y = owner.y;
            break;
        }
        case kRing:
            o.scaleX += 0.3f;
            o.scaleY = o.scaleX;
            ended = object_kit::FadeOutDarkening(o, 10, kGreenRed);
            break;
        case kSparks:
            o.scaleX += 0.1f;
            o.scaleY *= 0.98f;
            // Fading begins at tick 15. Until then the spark only stretches, thins and slows, its
            // speed losing 2% after each move.
            if (o.partTicks >= 15 && Fade(o, 15)) return;
            PolarVelocity(o);
            object_kit::Move(o);
            o.params[1] *= 0.98f;
            break;
        default:
            ended = RunFist(o);
            break;
    }
    if (ended || object_kit::StepOrDie(o)) return;
    // Parts follow one another, so a ring whose frames run out would step from part 1 into part 2
    // and carry on as a spark. It is ended here instead.
    if (part < kSparks && o.part == kSparks) object_kit::Die(o);
}

// 859 -----------------------------------------------------------------------------------------

constexpr std::int16_t kSpinSparks = 3;

void EnterSpin(Object& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    if (o.part == kSpinSparks) {
        object_kit::SetScale(o, 0.75f + 0.1f * DrawF(10));
        o.rotationZ = DrawF(360);
    }
}

// The spinning flame is tied to parts 2 and 3 of the owner's two actions. The sparks skip that
// test, so they can outlast the spell.
void UpdateSpin(Object& o) {
    const Vossel& owner = o.Owner();
    if (o.part != kSpinSparks) {
        const bool spinning =
            (owner.action == 609 || owner.action == 659) && owner.part >= 2 && owner.part <= 3;
        if (!spinning) {
            object_kit::Die(o);
            return;
        }
        o.x = owner.x;
        o.y = owner.y;
    }
    // Placed after the flame's position is copied, so the flame stays on the fighter during hit
    // stop while its frames, and the sparks altogether, stand still.
    if (owner.hitStop > 0) return;
    if (o.part == kSpinSparks) {
        object_kit::ScaleUp(o, 0.02f);
        if (Fade(o, 6)) return;
        o.params[1] *= 0.98f;
        // The velocity is rebuilt from p0 and p1 on each run, so the cut to vy below doesn't build
        // up from run to run.
        PolarVelocity(o);
        o.vy *= 0.15f;  // they spread sideways
    }
    MoveAndStep(o);
}

// 860 -----------------------------------------------------------------------------------------

constexpr std::int16_t kFlares = 0;
constexpr std::int16_t kWave = 1;
constexpr std::int16_t kRushSparks = 2;
constexpr std::int16_t kBodyFlame = 3;
constexpr std::int16_t kBodyTwin = 4;
constexpr std::int16_t kDeclareGlow = 5;
constexpr int kGrowth = 0;  // values: the flares' size; the wave's reach
constexpr std::uint32_t kGreenBlue = 0x0000FFFFu;

// Flares and waves start at size zero because their steps set the scale outright each run. The
// declaration glow starts at 0.2 and grows from there.
void EnterRushFlare(Object& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    switch (o.part) {
        case kFlares:
            o.values[kGrowth] = 0.0f;
            object_kit::SetScale(o, 0.0f);
            break;
        case kWave:
            object_kit::SetScale(o, 0.0f);
            break;
        case kRushSparks:
            object_kit::SetScale(o, 0.5f + 0.1f * DrawF(10));
            break;
        case kDeclareGlow:
            o.freezeExempt = 1;
            object_kit::SetScale(o, 0.2f);
            break;
        default:
            break;
    }
}

// Whether this piece still has its moment of the charge.
bool RushGoesOn(const Object& o, const Vossel& owner) {
    // Sparks are free of the owner's action. The declaration glow belongs to part 0 of action 610,
    // and every other piece to part 1.
    if (o.part == kRushSparks) return true;
    if (owner.action != 610) return false;
    return o.part == kDeclareGlow ? owner.part == 0 : owner.part == 1;
}

void RunFlares(Object& o, const Vossel& owner) {
    o.facing = owner.facing;
    if (owner.hitStop == 0) o.values[kGrowth] = std::min(2.0f, o.values[kGrowth] + 0.15f);
    // A turn of 22.5 degrees per tick closes the circle in 16 ticks. p0 is the starting angle, so
    // two flares whose p0 differ by 180 stay opposite each other.
    const float a = -(22.5f * static_cast<float>(o.partTicks) + o.params[0]);
    // The path is a narrow upright ellipse, 10 to each side and 75 up and down. With p0 0, tick 0
    // puts the flare 55 ahead of the fighter and tick 8 puts it 35 ahead.
    o.x = owner.x + (45.0f + 10.0f * CosDeg(a)) * owner.facing;
    o.y = owner.y + 115.0f + 75.0f * SinDeg(a);
    // Layer and size use the same cosine to give depth. At cosine 1 the flare is behind the
    // fighter at 0.85 of its size, at cosine -1 in front at 1.15.
    o.layer = CosDeg(a) > 0.0f ? kLayerBack : kLayerFront;
    o.rotationZ = 30.0f * SinDeg(a);
    object_kit::SetScale(o, (1.0f - 0.15f * CosDeg(a)) * o.values[kGrowth]);
}

void ShedFromBody(Object& o, const Vossel& owner) {
    {
        // Each draw has its own statement because C++ doesn't fix the order in which arguments are
        // evaluated. Inside the call, the same random sequence could give different values to
        // angle, speed and offsets.
        const float angle = DrawF(360);
        const float speed = DrawF(5) + 3.0f;
        const float dy = DrawF(200) - 100.0f;
        const float dx = DrawF(100) - 50.0f;
        object_kit::Spawn(o, kObjectRushFlare, o.x + dx, o.y + dy, o.facing, kLayerFront, angle,
                          speed, kRushSparks);
    }
    if (owner.hitStop == 0 && o.partTicks % 5 == 0) {
        const float angle = DrawF(360);
        const float speed = DrawF(5) + 3.0f;
        // The starting place is only provisional, as the wave's own step sets its position from
        // the owner.
        object_kit::Spawn(o, kObjectRushFlare, o.x + 165.0f * o.facing, o.y + 115.0f, o.facing,
                          kLayerFront, angle, speed, kWave);
    }
}

// True when it ended.
bool RunRushFlare(Object& o) {
    const Vossel& owner = o.Owner();
    // Tested before hit stop, so a piece whose moment has passed ends even while the owner is
    // frozen.
    if (!RushGoesOn(o, owner) || (o.part == kFlares && o.hitResult == 5)) {
        object_kit::Die(o);
        return true;
    }
    // Everything holds still during hit stop, the sparks included. No ticks are stepped here, so
    // the angles built on partTicks resume where they stopped.
    if (owner.hitStop > 0) return false;
    switch (o.part) {
        case kFlares:
            RunFlares(o, owner);
            break;
        case kWave: {
            // At 4 degrees per tick the wave starts 150 ahead of the fighter at size 0. By tick 15
            // the angle is 60, the reach 150, so it is level with the fighter at about 3.5, still
            // sweeping backwards.
            const float ticks = 4.0f * static_cast<float>(o.partTicks);
            o.values[kGrowth] = 300.0f * CosDeg(ticks);
            object_kit::SetScale(o, 4.0f * SinDeg(ticks));
            o.x = owner.x + (o.values[kGrowth] - 150.0f) * owner.facing;
            o.y = owner.y + 115.0f;
            if (object_kit::FadeOutDarkening(o, 10, kGreenBlue)) return true;
            break;
        }
        case kRushSparks:
            PolarVelocity(o);
            object_kit::Move(o);
            o.params[1] *= 0.95f;
            object_kit::ScaleBy(o, 0.99f);
            if (o.partTicks >= 20 && object_kit::FadeOutDarkening(o, 10, kGreenBlue)) return true;
            // Sparks are dropped once they are past either side. Only x is checked.
            if (o.x > 1380.0f || o.x < -100.0f) {
                object_kit::Die(o);
                return true;
            }
            break;
        case kBodyFlame:
        case kBodyTwin:
            // The twin shares place and flicker but sheds nothing, so having both doesn't double
            // the sparks and waves.
            if (o.part == kBodyFlame) ShedFromBody(o, owner);
            o.rotationZ = DrawF(360);
            o.x = owner.x + 50.0f * owner.facing;
            o.y = owner.y + 115.0f;
            break;
        default:
            o.rotationZ = DrawF(360);
            o.x = owner.x;
            o.y = owner.y + 120.0f;
            object_kit::ScaleUp(o, 0.01f);
            break;
    }
    return object_kit::StepOrDie(o);
}

// The table's update returns nothing, so the result is dropped. RunRushFlare has already stepped
// or ended the object.
void UpdateRushFlare(Object& o) {
    RunRushFlare(o);
}

constexpr Object::Entry kVosselDashObjects[] = {
    {kObjectFlameFist, kObjectFlameFist, EnterFlameFist, UpdateFlameFist},
    {kObjectSpin, kObjectSpin, EnterSpin, UpdateSpin},
    {kObjectRushFlare, kObjectRushFlare, EnterRushFlare, UpdateRushFlare},
};

}  // namespace vossel_dash_objects_local
using namespace vossel_dash_objects_local;
}  // namespace

namespace vossel {

// Hands out a view of a static table that maps each object id to its enter and update steps.
std::span<const VosselObject::Entry> DashObjects() {
    return kVosselDashObjects;
}

}  // namespace vossel
