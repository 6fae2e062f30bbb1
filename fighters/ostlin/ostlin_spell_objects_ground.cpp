// The ground spells' objects: the wave 851 that runs along the floor raising spikes and
// glows (601), and the debris 857 and impact 858 of the rising charge and the falling strike
// (607, 608).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object.h"
#include "fighters/ostlin/ostlin_object_kinds.h"
#include "fighters/ostlin/ostlin_skill_bursts.h"
#include "fighters/ostlin/ostlin_spell_kinds.h"

namespace {
namespace spell_objects_ground {

using namespace ostlin;
using namespace ostlin::spell_kinds;
using namespace object_kit;
using ostlin::bursts::FadeAtOrBelow;
using ostlin::kinds::CommonTail;
using ostlin::kinds::HeadingVelocity;
using Object = OstlinObject;

// 851 ---------------------------------------------------------------------------------
constexpr std::int16_t kSpike = 5;
constexpr std::int16_t kTallSpike = 6;
constexpr std::int16_t kWave = 10;

// The second spawned number means something different to each part: a spike's wait in ticks, a
// glow's full scale, a mote's speed.
void EnterWave(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 2:
            EnterMote(o);
            break;
        case kSpike:
        case kTallSpike:
            // Spikes are given no hit of their own; the wave, part 10, gets the one hit in this
            // switch.
            o.hitsLeft = 0;
            o.CreateMaskSprite(995);
            // The mask sits on the height the wave stood at, give or take the drawn offset,
            // because spikes start 120 or 240 below it. With the floor at 0 and an offset of 5, a
            // short spike starts at -115 and its mask is at 5.
            if (o.mask) {
                o.mask->scaleX = o.mask->scaleY = 10.0f;
                o.mask->x = o.x;
                o.mask->y = o.y + (o.part == kSpike ? 120.0f : 240.0f);
            }
            // A heading of -90 gives rotation 0, so a spike going straight up is drawn unturned.
            o.rotationZ = o.params[0] + 90.0f;
            SetScale(o, DrawF(20) * 0.01f + 0.8f);
            break;
        case 8:
        case 9:
            EnterChip(o);
            break;
        case kWave:
            o.hitsLeft = 1;
            break;
        case 11:
        case 12:
        case 13:
        case 14:
            SetScale(o, 0.1f);
            break;
        default:
            break;
    }
}

// A spike rooted a little higher than the wave goes behind it, one rooted lower goes in front.
std::int8_t BelowFirst(float r) {
    return r > 0.0f ? kLayerBack : kLayerFront;
}

// Runs along the floor; motes circle it, spikes and glows rise behind it.
bool RunWave(Object& o) {
    o.x += 30.0f * o.facing;
    o.y = o.GetFloorHeight();
    if (o.x >= 1380.0f || o.x < -100.0f) {
        Die(o);
        return true;
    }
    const std::int32_t tick = o.partTicks;
    if (tick % 4 == 0) {
        // The pair turns 16 degrees between spawns and is always half a turn apart. At tick 20 the
        // headings are 80 and 260: the sine of 80 is positive, so the first mote goes behind and
        // the second in front. At tick 0 the sine is 0 and the roles swap.
        const float a = 4.0f * tick;
        const bool firstBehind = SinDeg(a) > 0.0f;
        for (float heading : {a, a + 180.0f}) {
            const bool behind = (heading == a) == firstBehind;
            Spawn(o, kObjectGroundWave, o.x + o.facing * CosDeg(-heading) * 150.0f,
                  o.y + SinDeg(-heading) * 25.0f, o.facing, behind ? kLayerBack : kLayerFront,
                  heading, 3.0f, 2.0f);
        }
    }
    if (tick % 3 == 0) {
        // Drawing into locals fixes the order of the random draws. C++ leaves the order in which
        // call arguments are evaluated open, so moving several draws into the call could change
        // which value gets which draw.
        const float h = -85.0f - DrawF(10);
        const float r = DrawF(40) - 20.0f;
        const float dx = DrawF(150) - 75.0f;
        // The 30 in the speed slot is the spike's wait in ticks before it breaks up; its climb
        // uses fixed steps instead.
        Spawn(o, kObjectGroundWave, o.x + dx, o.y + r - 120.0f, o.facing, BelowFirst(r), h, 30.0f,
              kSpike);
        const float h2 = -85.0f - DrawF(10);
        const float r2 = DrawF(20) - 10.0f;
        const float dx2 = DrawF(100) - 50.0f;
        Spawn(o, kObjectGroundWave, o.x + dx2, o.y + r2 - 240.0f, o.facing, BelowFirst(r2), h2,
              30.0f, kTallSpike);
        // This size travels in the speed slot and becomes the scale that RunGlow grows towards.
        const float size = DrawF(5) * 0.1f + 1.0f;
        const float part = DrawF(4) + 11.0f;
        const float dy = DrawF(10) - 5.0f;
        const float gx = DrawF(100) - 50.0f;
        Spawn(o, kObjectGroundWave, o.x + gx, o.y + dy, o.facing, kLayerFront, h2, size, part);
    }
    return false;
}

bool RunSpike(Object& o) {
    if (ostlin::kinds::Overpowered(o)) return true;
    const bool tall = o.part == kTallSpike;
    // values[0] is the distance climbed so far. It is tested before the step, so the climb ends
    // one step past the limit: at scale 0.9 a short spike's limit is 90, and five steps of 20 take
    // it to 100. A tall one at scale 1 has a limit of 230 and travels 250.
    if (o.values[0] <= o.scaleX * (tall ? 230.0f : 100.0f)) {
        const float step = tall ? 50.0f : 20.0f;
        o.values[0] += step;
        o.x += o.facing * CosDeg(-o.params[0]) * step;
        o.y += SinDeg(-o.params[0]) * step;
    }
    if (o.partTicks < static_cast<std::int32_t>(o.params[1])) return false;
    for (int i = 0; i < (tall ? 4 : 3); ++i) {
        // Headings from 0 down to -180 have an upward or level direction, so no chip starts out
        // downwards.
        const float heading = -DrawF(180);
        const float speed = DrawF(10) + 10.0f;
        const float part = Draw(100) < 50 ? 9.0f : 8.0f;
        const float dy = DrawF(tall ? 150 : 100);
        const float dx = 20.0f - DrawF(40);
        Spawn(o, kObjectGroundWave, o.x + dx, o.y + dy, o.facing, kLayerFront, heading, speed,
              part);
    }
    Die(o);
    return true;
}

// Grows by 0.1 a tick from 0.1, capped at the scale in params[1], then shrinks and fades from tick
// 60. A glow with a size of 1.2 is full after 11 ticks and holds until then.
bool RunGlow(Object& o) {
    if (o.partTicks < 60) {
        SetScale(o, std::min(o.params[1], o.scaleX + 0.1f));
        return false;
    }
    ScaleUp(o, -0.005f);
    return FadeAtOrBelow(o, 6);
}

void UpdateWave(Object& o) {
    bool removed = false;
    switch (o.part) {
        case 2:
            removed = RunMote(o);
            break;
        case kSpike:
        case kTallSpike:
            removed = RunSpike(o);
            break;
        case 8:
        case 9:
            removed = RunTumblingChip(o, 0.5f);
            break;
        case kWave:
            removed = RunWave(o);
            break;
        case 11:
        case 12:
        case 13:
        case 14:
            removed = RunGlow(o);
            break;
        default:
            break;
    }
    // Whatever removed the object has already ended its frame, so the common tail is for survivors
    // only.
    if (!removed) CommonTail(o);
}

// 857, 858 ----------------------------------------------------------------------------
constexpr std::int16_t kImpact = 0;

// Serves both 857 and 858, so part 0 has to ask which one it is before taking a hit. values[0] is
// the spin per tick. Parts 1 and 2 get their velocity once here, while 3 and 4 work it out again
// each tick in RunPiece.
void EnterDebris(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case kImpact:
            if (o.action == kObjectImpact) o.hitsLeft = 1;
            break;
        case 1:
        case 2:
            o.values[0] = DrawF(11) - 5.0f;
            o.rotationZ = DrawF(360);
            SetScale(o, DrawF(6) * 0.1f + 0.8f);
            HeadingVelocity(o);
            break;
        case 3:
            o.values[0] = DrawF(5) - 2.0f;
            o.rotationZ = DrawF(360);
            SetScale(o, DrawF(15) * 0.1f + 0.5f);
            break;
        case 4:
            o.values[0] = DrawF(11) - 5.0f;
            o.rotationZ = DrawF(360);
            SetScale(o, DrawF(3) * 0.1f + 0.9f);
            break;
        default:
            break;
    }
}

// The moving sequences 1-4; true when removed.
bool RunPiece(Object& o) {
    switch (o.part) {
        case 1:
        case 2:
            ScaleUp(o, -0.001f);
            o.rotationZ += o.values[0];
            // The pull can act on vy directly because nothing resets the velocity of these two
            // parts. A piece launched with vy 10 stops rising after 20 ticks.
            o.vy -= 0.5f;
            if (FadeOut(o, 4)) return true;
            if (o.x > 1380.0f || o.x < -100.0f) {
                Die(o);
                return true;
            }
            Move(o);
            return false;
        case 3:
            ScaleBy(o, 0.995f);
            o.rotationZ += o.values[0];
            o.values[0] *= 0.99f;
            // HeadingVelocity rebuilds vy from heading and speed, which would wipe out a pull
            // applied to vy itself. The pull is therefore summed in values[1], 0.1 more each tick,
            // and added after the rebuild.
            o.values[1] -= 0.1f;
            HeadingVelocity(o);
            o.params[1] = std::max(1.0f, o.params[1] * 0.95f);
            // The exact comparison works because std::max hands back the literal 1.0f once the
            // speed has decayed that far. Until then FadeOut is not called at all.
            if (o.params[1] == 1.0f && FadeOut(o, 10)) return true;
            o.vy += o.values[1];
            Move(o);
            return false;
        case 4:
            ScaleUp(o, 0.001f);
            o.rotationZ += o.values[0];
            o.values[0] *= 0.95f;
            HeadingVelocity(o);
            o.params[1] = std::max(1.0f, o.params[1] * 0.95f);
            if (o.params[1] == 1.0f && FadeOut(o, 10)) return true;
            // Steps by hand instead of through Move, with the vertical part cut to 15 percent, so
            // the ring of sparks spreads as a flat ellipse. A spark launched at 16 slows for 55
            // ticks before it starts to fade.
            o.x += o.facing * o.vx;
            o.y += o.vy * 0.15f;
            return false;
        case 5:
            ScaleUp(o, 0.3f);
            return FadeOut(o, 20);
        case 6:
            ScaleBy(o, 0.9f);
            return FadeOut(o, 30);
        default:
            return false;
    }
}

// The impact's burst on the first tick of its second frame: debris, sparks, a flash.
void Burst(Object& o) {
    for (int i = 0; i < 16; ++i) {
        // Headings between -10 and -170 throw the debris upwards, and the cosine spreads the
        // starting points up to about 135 to either side of a spot 200 ahead.
        const float a = -DrawF(160) - 10.0f;
        const float speed = DrawF(4) + 10.0f;
        const float part = Draw(100) > 50 ? 2.0f : 1.0f;
        Spawn(o, kObjectImpact, o.x + o.facing * (CosDeg(-a) * 135.0f + 200.0f), o.y, o.facing,
              kLayerFront, a, speed, part);
    }
    float speed = 0.0f;
    for (int i = 0; i < 8; ++i) {
        // The half step of 22.5 keeps the eight headings off the horizontal, so no sine is 0 and
        // the sparks split into four behind and four in front.
        const float a = 45.0f * i + 22.5f;
        speed = DrawF(4) + 16.0f;
        Spawn(o, kObjectImpact, o.x + o.facing * (CosDeg(-a) * 80.0f + 200.0f),
              o.y + SinDeg(-a) * 15.0f, o.facing, SinDeg(a) >= 0.0f ? kLayerBack : kLayerFront, a,
              speed, 4.0f);
    }
    Spawn(o, kObjectImpact, o.x + 200.0f * o.facing, o.y, o.facing, kLayerBack, 337.5f, speed,
          5.0f);
}

// counters[0] is 0 while the impact rides on the owner and 1 once it is let go at the owner's
// frame 10. Before that, leaving 608 removes it; afterwards the owner no longer matters and it
// fades where it stands.
bool RunImpact(Object& o) {
    const Ostlin& owner = o.Owner();
    if (o.counters[0] == 0) {
        if (owner.action != 608) {
            Die(o);
            return true;
        }
        o.x = owner.x;
        o.y = owner.y;
        if (owner.frame == 10) o.counters[0] = 1;
        return false;
    }
    return FadeOut(o, 10);
}

bool RunHanging(Object& o) {
    const Ostlin& owner = o.Owner();
    // Part 9 belongs to the owner's part 2, and there only up to frame 10; parts 7 and 8 belong to
    // part 1. Any other state of the owner removes the piece.
    const bool riding = o.part == 9 ? owner.part == 2 : owner.part == 1;
    if (owner.action != 607 || !riding || (o.part == 9 && owner.frame > 10)) {
        Die(o);
        return true;
    }
    o.x = owner.x;
    o.y = owner.y;
    return false;
}

void UpdateDebris(Object& o) {
    const bool impact = o.action == kObjectImpact;
    bool removed = false;
    if (o.part >= 1 && o.part <= 6) {
        removed = RunPiece(o);
    } else if (impact && o.part == kImpact) {
        removed = RunImpact(o);
    } else if (!impact && o.part >= 7 && o.part <= 9) {
        removed = RunHanging(o);
    }
    if (removed) return;
    const Ostlin& owner = o.Owner();
    // During the owner's hit stop in part 2 of 607 the debris holds its picture, though RunPiece
    // or RunHanging has already placed it for this tick. The impact is not held.
    const bool pausing = owner.action == 607 && owner.part == 2 && owner.hitStop >= 1;
    if (!impact && pausing) return;
    if (StepOrDie(o)) return;
    // Tested after StepOrDie, so the burst comes on the very tick the animation enters frame 1,
    // and not at all if the step ended the object.
    if (impact && o.part == kImpact && o.frame == 1 && o.frameTimer == 0) Burst(o);
}

// One row covers 857 and 858 with the same two functions, which is why those test o.action.
constexpr Object::Entry kGroundObjects[] = {
    {kObjectGroundWave, kObjectGroundWave, EnterWave, UpdateWave},
    {kObjectDebris, kObjectImpact, EnterDebris, UpdateDebris},
};

}  // namespace spell_objects_ground
}  // namespace

namespace ostlin {

std::span<const OstlinObject::Entry> SpellGroundObjects() {
    return spell_objects_ground::kGroundObjects;
}

}  // namespace ostlin
