/*
 * Supplies the small steps that the programs of Pirrel's pooled objects are put together from:
 * ends, movement along an angle, repeated hits, and the growth and fading of debris, smoke and
 * sparks. The steps keep their state in the object itself, in params, values and counters, so a
 * program must not use the same slots for something else. Enter functions draw the random starting
 * values that the matching steps then use up tick by tick. Most steps that can end the object
 * return true when it is gone, and the caller should then leave it alone.
 */
#include "fighters/pirrel/pirrel_object_steps.h"

#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace pirrel {

using namespace object_kit;

bool OffStage(const PirrelObject& o, float bottom, float top) {
    // The limits themselves still count as on stage: x 1380 stays, anything beyond it is off.
    return o.x > 1380.0f || o.x < -100.0f || o.y > top || o.y < bottom;
}

bool EndsOffStage(PirrelObject& o, float bottom, float top) {
    if (!OffStage(o, bottom, top)) return false;
    Die(o);
    return true;
}

bool EndsOnVanish(PirrelObject& o) {
    if (o.hitResult != kResultVanish) return false;
    Die(o);
    return true;
}

bool OwnerIn(const PirrelObject& o, std::int16_t first, std::int16_t last) {
    const std::int16_t action = o.Owner().action;
    return action >= first && action <= last;
}

// params[0] is the angle and params[1] the speed, so a step that slows an object changes params[1]
// and calls this again.
void HeadAlongParams(PirrelObject& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
}

void SpawnHere(PirrelObject& o, std::int16_t action, float p0, float p1, float p2) {
    constexpr std::int8_t kFront = 1;
    Spawn(o, action, o.x, o.y, o.facing, kFront, p0, p1, p2);
}

bool ReHit(PirrelObject& o, std::int32_t limit) {
    if (o.hitResult == 0) return false;
    // Counts only while there is a contact result. With a limit of 5 the 6th call clears it, and
    // true tells the caller that the object can hit again.
    if (++o.counters[0] <= limit) return false;
    o.counters[0] = 0;
    o.hitResult = 0;
    return true;
}

// Frame 0 grows by 0.2 a tick, arms the hits at full size and flickers while they last; frame 1
// shrinks by 0.1 a tick until the object dies. limit is also stored in a 16-bit counter and has to
// fit there.
bool BurstFlash(PirrelObject& o, std::int8_t hits, std::int32_t limit, FlashClash clash) {
    constexpr std::int32_t kLostClash = 4;
    constexpr std::int32_t kSurvivedClash = 8;
    if (o.frame == 0) {
        if (o.scaleX < 1.0f) {
            ScaleUp(o, 0.2f);
            if (o.scaleX >= 1.0f) {
                SetScale(o, 1.0f);
                o.hitsLeft = hits;
                o.counters[1] = 1;
            }
        }
        // The flicker never goes below 1, so the growth above is not entered again and the hits
        // are not refilled.
        if (o.counters[1] == 1) SetScale(o, o.partTicks % 2 == 1 ? 1.1f : 1.0f);
    }
    o.CheckGrazed(0);
    if (clash == FlashClash::kLostDisarms) {
        if (o.hitResult == kLostClash) o.hitsLeft = 0;
    } else if (o.hitResult == kLostClash || o.hitResult == kSurvivedClash) {
        // Puts the counter at the limit, so that ReHit below passes it in the same tick and the
        // flash is armed again at once.
        o.counters[0] = static_cast<std::int16_t>(limit);
    }
    if (o.hitsLeft > 0) ReHit(o, limit);
    // The size is tested because hitsLeft can also be 0 while the flash is still growing.
    if (o.frame == 0 && o.hitsLeft == 0 && o.scaleX >= 1.0f) o.SetFrame(1);
    if (o.frame == 1) {
        ScaleUp(o, -0.1f);
        if (o.scaleX <= 0.0f) {
            Die(o);
            return true;
        }
    }
    return false;
}

void EnterSpinningDebris(PirrelObject& o, float growthBase, std::uint32_t growthSteps) {
    o.rotationZ = DrawF(360);
    o.rotationX = 30.0f - DrawF(60);
    o.rotationY = 30.0f - DrawF(60);
    // values[0] is the turn and values[1] the growth of each tick; SpinningDebris applies both and
    // then lets them decay.
    o.values[0] = 4.0f + DrawF(8);
    o.values[1] = growthBase + DrawF(growthSteps) * 0.01f;
    SetScale(o, 1.0f + DrawF(100) * 0.01f);
}

bool SpinningDebris(PirrelObject& o, float spinDecay, float growthDecay, bool reverse) {
    o.rotationZ += reverse ? -o.values[0] : o.values[0];
    o.values[0] *= spinDecay;
    ScaleUp(o, o.values[1]);
    o.values[1] *= growthDecay;
    return FadeOut(o, 5);
}

bool FadeDarkeningBelow(PirrelObject& o, std::int32_t step, std::int32_t below) {
    // Looks at the alpha before fading, so the object dies on the tick after it has dropped below
    // the limit.
    if (Alpha(o) < below) {
        Die(o);
        return true;
    }
    return FadeOutDarkening(o, step, 0x0000FFFF);
}

bool SmokePuff(PirrelObject& o, float floor, std::int32_t fade, std::int32_t endBelow,
               float slowing) {
    // Slows down to the floor and no further, so a puff never turns round.
    o.params[1] = std::max(floor, o.params[1] - slowing);
    HeadAlongParams(o);
    Move(o);
    ScaleUp(o, 0.05f);
    return FadeDarkeningBelow(o, fade, endBelow);
}

bool Ring(PirrelObject& o) {
    o.rotationZ += 10.0f;
    ScaleUp(o, 0.25f);
    return FadeDarkeningBelow(o, 10, 11);
}

bool Blink(PirrelObject& o, std::int32_t lastTick) {
    ScaleBy(o, 0.5f);
    if (o.partTicks <= lastTick) return false;
    Die(o);
    return true;
}

bool GlowGrowth(PirrelObject& o, float step, std::int32_t fade) {
    ScaleUp(o, step);
    return FadeOut(o, fade);
}

void EnterRingPiece(PirrelObject& o) {
    SetScale(o, 0.8f + DrawF(40) * 0.01f);
    o.rotationX = o.params[0];
    o.rotationY = 45.0f + DrawF(30);
    o.rotationZ = DrawF(360);
}
void EnterPuff(PirrelObject& o) {
    SetScale(o, 0.8f + DrawF(40) * 0.01f);
    o.rotationZ = DrawF(360);
}

void EnterBurstPiece(PirrelObject& o) {
    // Each part is a different piece of the burst with its own start; parts not listed keep the
    // values they were spawned with.
    switch (o.part) {
        case 1:
            SetScale(o, 0.2f);
            break;
        case 2:
            SetScale(o, 1.0f + DrawF(100) * 0.01f);
            break;
        case 3:
            EnterPuff(o);
            break;
        case 4:
            EnterRingPiece(o);
            break;
        case 5:
            o.rotationZ = DrawF(360);
            break;
        case 6:
        case 7:
            EnterSpinningDebris(o, 0.1f, 15);
            break;
        default:
            break;
    }
}

// The other way round from the steps above: true means the spark still flies, false that it has
// faded out and was not moved.
bool FlySpark(PirrelObject& o, float floor, std::int32_t fadeFrom) {
    o.params[1] = std::max(floor, o.params[1] - 0.5f);
    HeadAlongParams(o);
    if (o.partTicks >= fadeFrom) {
        ScaleBy(o, 0.95f);
        if (FadeOut(o, 10)) return false;
    }
    Move(o);
    return true;
}

void DropTrailPuff(PirrelObject& o, float heading, float puffPart) {
    constexpr float kBehind = 35.0f;
    // The puff starts 35 behind the object: at heading 0 straight back along the facing, at
    // heading 90 directly above it. It runs the object's own action and flies off opposite to the
    // heading, with a small random spread.
    const float x = o.x - CosDeg(-heading) * kBehind * o.facing;
    const float y = o.y - SinDeg(-heading) * kBehind;
    const float spread = DrawF(14) - 7.0f;
    constexpr std::int8_t kFront = 1;
    Spawn(o, o.action, x, y, o.facing, kFront, heading + 180.0f + spread, 10.0f, puffPart);
}

}  // namespace pirrel
