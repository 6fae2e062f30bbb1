// Orvane's story objects: the gap 899 of the entrances (the fighter walks out of it or rises
// through it) and the rods 940 of the final phase, which spin into place, turn into beams and
// throw side shots along them.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/orvane/orvane_object_steps.h"
#include "fighters/orvane/orvane_story.h"

namespace {

using namespace orvane;
using namespace object_kit;
using Object = OrvaneObject;

// 899 -------------------------------------------------------------------------------------
constexpr std::int16_t kParticlePart = 4;
constexpr std::int16_t kRisingGapPart = 5;

void EnterEntranceGap(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    Orvane& owner = o.Owner();
    if (o.part == 0) {
        o.scaleX = 0.0f;
        // The first step of the widening. RunOpeningGap adds it and then cuts it by a tenth, so
        // scaleX goes 0.1, 0.19, 0.271 and settles towards 1.
        o.values[0] = 0.1f;
        // This mask is put on the fighter, not on the gap, which is why RunOpeningGap releases it
        // from the owner. The rising gap's mask below belongs to the gap.
        PutMask(owner, kObjectMaskGap, o.x, o.y, 2.0f, 2.0f, owner.facing);
    } else if (o.part == kParticlePart) {
        o.rotationX = 85.0f;
        o.rotationZ = DrawF(360);
        // Gives a whole number from -10 to 9.
        o.values[0] = static_cast<float>(fighter_kit::RollSigned(20) - 10);
    } else if (o.part == kRisingGapPart) {
        PutMask(o, kObjectMaskFloor, o.x, o.y, 2.0f, 2.0f, o.facing);
    }
}

// The entrance's gap opens wide, and after a second lets the fighter show whole and fades.
bool RunOpeningGap(Object& o) {
    o.scaleX += o.values[0];
    o.values[0] *= 0.9f;
    if (o.partTicks < 60) return true;
    o.Owner().ReleaseMaskSprite();
    return !FadeOut(o, 5);
}

// The gap risen through sinks away below the floor.
bool RunSinkingGap(Object& o) {
    // Gathers 0.3 a tick and is held at 5 downward, which it reaches from rest on the 17th tick.
    o.vy = std::max(-5.0f, o.vy - 0.3f);
    if (o.y <= -230.0f) {
        Die(o);
        return false;
    }
    o.y += o.vy;
    return true;
}

void UpdateEntranceGap(Object& o) {
    const Orvane& owner = o.Owner();
    bool goesOn = true;
    switch (o.part) {
        case 0:
            goesOn = RunOpeningGap(o);
            break;
        case 1:
            o.x = owner.x;
            break;
        case 2:
            o.x = owner.x;
            // Waits under the fighter until it enters part 1 or leaves the action, then returns so
            // that the new part is not stepped in the same tick.
            if (owner.action != kStoryRiseThroughGap || owner.part == 1) {
                o.NextPart();
                return;
            }
            break;
        case kParticlePart:
            goesOn = RunGapParticle(o);
            break;
        case kRisingGapPart:
            goesOn = RunSinkingGap(o);
            break;
        default:
            break;
    }
    if (!goesOn || !o.alive) return;
    if (StepOrDie(o)) return;
    // A gap whose animation runs out of part 3 would go on as a particle, so it ends here instead.
    if (PartJustBegun(o, kParticlePart)) Die(o);
}

// 940 -------------------------------------------------------------------------------------
constexpr std::int16_t kRodPart = 1;
// Must follow the rod part directly, since RunRod gets here with NextPart. The others are started
// by the third spawn parameter: RodBursts passes 1 and 5, RunBeam 3 and 4.
constexpr std::int16_t kBeamPart = 2;
constexpr std::int16_t kSideShotPart = 3;
constexpr std::int16_t kSideShotBurstPart = 4;
constexpr std::int16_t kFlashPart = 5;
constexpr int kOwnSoundSideShots = 2;
constexpr float kBeamReach = 1480.0f;

bool OwnerDown(const Object& o) {
    return o.Owner().hp < 1;
}

void EnterRod(Object& o) {
    // Has to come first, as params[0] is read on the next line and RunBeam later reads params[1].
    EnsureParams(o, 3);
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    if (o.part == kRodPart) {
        // The shares of growth and turn still to come. RunRod shrinks both towards 0.
        o.values[0] = 1.0f;
        o.values[1] = 1.0f;
        o.scaleX = 0.0f;
        o.scaleY = 0.1f;
    } else if (o.part == kSideShotPart) {
        o.hitsLeft = 1;
        HeadingMotion(o);
    }
}

bool FadeRod(Object& o) {
    o.hitsLeft = 0;
    o.scaleY *= 0.9f;
    return !FadeOutDarkening(o, 5, kRedGreen);
}

// The rod spins once into place as it grows, then thickens into a beam.
bool RunRod(Object& o) {
    // counters[0] is the switch to fading, here and in the beam: once set, nothing but FadeRod
    // runs for the rod's movement.
    if (o.counters[0] != 0) return FadeRod(o);
    if (OwnerDown(o)) {
        o.counters[0] = 1;
        return false;
    }
    o.scaleX = 15.0f * (1.0f - o.values[0]);
    o.values[0] *= 0.95f;
    // Ends near params[0] + 360, the heading it began with. The second tick has already turned it
    // 360 * 0.08 = 28.8 degrees.
    o.rotationZ = 360.0f * (1.0f - o.values[1]) + o.params[0];
    o.values[1] *= 0.92f;
    if (o.partTicks < 60) return true;
    // From 0.1 this takes about 38 ticks. The min lands on exactly 2, so the next test lets the
    // rod become a beam.
    if (o.scaleY < 2.0f) o.scaleY = std::min(2.0f, o.scaleY + 0.05f);
    if (o.scaleY < 2.0f) return true;
    o.NextPart();
    o.hitsLeft = 1;
    return false;
}

// The beam throws side shots from points ever farther along it, more often with the
// difficulty, none past its reach, and fades after 90 frames.
bool RunBeam(Object& o) {
    // Both checks stand before the fade test, so they go on while the beam fades.
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (o.counters[0] != 0) return FadeRod(o);
    if (OwnerDown(o)) {
        o.counters[0] = 1;
        return false;
    }
    const std::int32_t t = o.partTicks;
    const std::int32_t every = fighter_kit::ByDifficulty<std::int32_t>({20, 10, 8, 6});
    // At the lowest difficulty shots leave at ticks 40, 60 and 80, from 200, 400 and 600 along the
    // beam. The fade is set at tick 90, where the distance is 700, so the reach is not met at this
    // length.
    const float d = static_cast<float>(t - 20) * 10.0f;
    if (t >= 30 && t % every == 0 && d <= kBeamReach) {
        o.PlayCharacterSound(kOwnSoundSideShots);
        // The rotation is negated for stage angles, where y grows upward: at -90 the point lies
        // straight above the rod.
        const float x = o.x + d * CosDeg(-o.rotationZ);
        const float y = o.y + d * SinDeg(-o.rotationZ);
        // params[1] is the angle between neighbouring rods. With six rods it is 60, so the shots
        // leave at 120 degrees to either side of the beam.
        const float spread = 0.5f * o.params[1];
        SpawnAt(o, kObjectRod, x, y, o.rotationZ + 90.0f + spread, 3.0f, 3.0f);
        SpawnAt(o, kObjectRod, x, y, o.rotationZ - 90.0f - spread, 3.0f, 3.0f);
        SpawnAt(o, kObjectRod, x, y, 0.0f, 0.0f, 4.0f);
    }
    if (t > 89) o.counters[0] = 1;
    return true;
}

bool RunSideShot(Object& o) {
    o.scaleX += 0.01f;
    // Tested before the move, so a shot that dips below the floor bursts on the following tick.
    if (o.hitResult != 0 || o.y <= 0.0f || OwnerDown(o)) {
        SetScale(o, 2.0f);
        o.GotoPart(kSideShotBurstPart);
        return false;
    }
    Move(o);
    if (!Outside(o, -200.0f, 1480.0f, -150.0f, 1100.0f)) return true;
    Die(o);
    return false;
}

void UpdateRod(Object& o) {
    bool goesOn = true;
    switch (o.part) {
        case kRodPart:
            goesOn = RunRod(o);
            break;
        case kBeamPart:
            goesOn = RunBeam(o);
            break;
        case kSideShotPart:
            goesOn = RunSideShot(o);
            break;
        case kSideShotBurstPart:
            ScaleBy(o, 0.9f);
            goesOn = !FadeOutDarkening(o, 10, kRedGreen);
            break;
        case kFlashPart:
            ScaleUp(o, 0.2f);
            goesOn = !FadeOutDarkening(o, 10, kRedGreen);
            break;
        default:
            break;
    }
    if (goesOn && o.alive) StepOrDie(o);
}

constexpr OrvaneObject::Entry kStoryObjectEntries[] = {
    {kObjectEntranceGap, kObjectEntranceGap, EnterEntranceGap, UpdateEntranceGap},
    {kObjectRod, kObjectRod, EnterRod, UpdateRod},
};

}  // namespace

namespace orvane {

std::span<const OrvaneObject::Entry> StoryObjects() {
    return kStoryObjectEntries;
}

}  // namespace orvane
