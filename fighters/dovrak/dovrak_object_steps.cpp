/*
 * Small steps that object programs call from their enter and update functions. Most work on the
 * object's own parameters: p0 is the heading in degrees, p1 the speed, and the velocity is derived
 * from them anew, so a change to either counts only once HeadingMotion has run. A step that may
 * remove the object reports it, and the caller has to stop there. The sense differs: the end,
 * bounds, fade and chain link steps answer true for removed, while the debris, spark, dust and
 * owner-riding steps answer false.
 */
#include "fighters/dovrak/dovrak_object_steps.h"

#include <algorithm>
#include <cmath>

#include "battle/collision/hit_result.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/pattern/character_frame_data.h"
#include "engine/core/cos_table.h"

namespace dovrak {

namespace {

using namespace object_kit;

constexpr std::int32_t kResultEnds = kHitOverpoweredInClash;
constexpr std::uint32_t kGreenBlue = 0x0000FFFFu;
constexpr float kHomingGain = 0.5f;
constexpr float kHomingTurnsFrom = 6.0f;
constexpr float kHomingTop = 12.0f;
constexpr float kHomingAimAbove = 100.0f;

}  // namespace

bool EndedByResult(DovrakObject& o) {
    if (o.hitResult != kResultEnds) return false;
    Die(o);
    return true;
}

bool OutOfStandardBounds(DovrakObject& o) {
    if (o.x > 1380.0f || o.x < -100.0f || o.y > 1060.0f || o.y < -100.0f) {
        Die(o);
        return true;
    }
    return false;
}

void HeadingMotion(DovrakObject& o) {
    o.SetVelocityPolar(o.Param(0), o.Param(1));
}

// The test comes before the subtraction, so alpha never reaches 0 here: from 255 with step 10 it
// falls to 5 in 25 calls, and the 26th removes the object.
bool FadeInclusive(DovrakObject& o, std::int32_t step) {
    if (Alpha(o) <= step) {
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - step);
    return false;
}

bool FadeDarkeningInclusive(DovrakObject& o, std::int32_t step) {
    if (FadeInclusive(o, step)) return true;
    LowerGreenBlue(o, step);
    return false;
}

bool FadeDarkening(DovrakObject& o, std::int32_t step) {
    return FadeOutDarkening(o, step, kGreenBlue);
}

// With `frames` 3, the first two calls under a standing result only count and the third clears.
// Without a result the counter is left as it is.
bool RehitWait(DovrakObject& o, std::int16_t frames, int counter) {
    if (o.hitResult == 0) return false;
    std::int16_t& count = o.counters[counter];
    if (++count < frames) return false;
    o.hitResult = 0;
    count = 0;
    return true;
}

// The speed is raised before the turn test and the velocity is set last, so it uses the new
// heading and the capped speed. From speed 2 the object flies straight for seven calls and first
// turns on the eighth, when it reaches 6.
void HomingAcceleration(DovrakObject& o, float turn) {
    EnsureParams(o, 2);
    o.params[1] += kHomingGain;
    if (o.params[1] >= kHomingTurnsFrom) o.TurnTowardTarget(0.0f, turn, kHomingAimAbove);
    o.params[1] = std::min(o.params[1], kHomingTop);
    HeadingMotion(o);
    o.rotationZ = o.Param(0);
}

void SpawnHere(DovrakObject& o, std::int16_t id, float p0, float p1, float p2) {
    Spawn(o, id, o.x, o.y, o.facing, kLayerFront, p0, p1, p2);
}

// Headings count positive downward while y grows upward, so p0 is negated: at p0 = -90 a reach of
// 28 lands 28 higher.
float AheadX(const DovrakObject& o, float reach) {
    return o.x + static_cast<float>(o.facing) * reach * CosDeg(-o.Param(0));
}
float AheadY(const DovrakObject& o, float reach) {
    return o.y + reach * SinDeg(-o.Param(0));
}

// Without a frame, or with too few points in it, the owner's own position stands in. The offset is
// mirrored by the object's facing, even if the owner has turned since.
float OwnerPointX(const DovrakObject& o) {
    const Dovrak& owner = o.Owner();
    const auto* frame = owner.characterFrame;
    if (!frame || frame->framePoints.size() <= static_cast<std::size_t>(kEffectPoint)) {
        return owner.x;
    }
    return owner.x +
           static_cast<float>(o.facing) * static_cast<float>(frame->framePoints[kEffectPoint].x);
}
float OwnerPointY(const DovrakObject& o) {
    const Dovrak& owner = o.Owner();
    const auto* frame = owner.characterFrame;
    if (!frame || frame->framePoints.size() <= static_cast<std::size_t>(kEffectPoint)) {
        return owner.y;
    }
    return owner.y - static_cast<float>(frame->framePoints[kEffectPoint].y);
}

void SetUpFlash(DovrakObject& o) {
    o.rotationZ = DrawF(360);
    o.rotationX = 85.0f * o.facing;
}

void SetUpDebris(DovrakObject& o) {
    o.rotationZ = DrawF(360);
    // A draw of 10 gives no spin; lower and higher draws turn it in opposite directions.
    o.values[1] = DrawF(20) * 0.1f - 1.0f;
}

void SetUpSpark(DovrakObject& o) {
    o.rotationZ = DrawF(360);
    o.rotationX = (DrawF(20) + 50.0f) * o.facing;
    if (Draw(100) < 50) o.rotationY = 180.0f;
    SetScale(o, DrawF(40) * 0.01f + 0.8f);
}

void SetUpDust(DovrakObject& o) {
    o.scaleX = DrawF(200) * 0.01f + 1.0f;
    o.scaleY = DrawF(100) * 0.01f + 1.0f;
}

// The velocity is taken before the speed drops, so each slowdown shows one frame later. Speed
// stops falling at 0.5, and only a quarter of the vertical speed is used, which keeps the spray
// flat.
bool RunDebris(DovrakObject& o) {
    HeadingMotion(o);
    EnsureParams(o, 2);
    o.params[1] = std::max(0.5f, o.params[1] - 0.5f);
    o.x += o.facing * o.vx;
    o.y += o.vy * 0.25f;
    o.rotationZ += o.values[1];
    ScaleUp(o, 0.02f);
    return !FadeInclusive(o, 5);
}

bool RunSpark(DovrakObject& o) {
    o.rotationZ += 5.0f;
    ScaleUp(o, 0.05f);
    return !FadeInclusive(o, 10);
}

bool RunDust(DovrakObject& o) {
    o.scaleX += 0.05f;
    o.scaleY *= 0.98f;
    return !FadeDarkeningInclusive(o, 10);
}

bool RideOwner(DovrakObject& o, bool holds) {
    if (!holds) {
        Die(o);
        return false;
    }
    const Dovrak& owner = o.Owner();
    // One frame of the owner's velocity is added to its position; the horizontal part is signed by
    // the object's facing.
    o.x = owner.x + o.facing * owner.vx;
    o.y = owner.y + owner.vy;
    return true;
}

// Without a target the heading stays p0. The wrap makes the chain turn the short way: from p0 170
// to an aimed -170 the difference -340 becomes 20, so a limit of 10 gives 180 and a limit of 30
// gives -170 itself.
float ChainHeading(const DovrakObject& o, float limit) {
    const Character* target = o.Owner().target;
    if (!target) return o.Param(0);
    const float aimed = -Atan2Deg(target->y + kHomingAimAbove - o.y, o.facing * (target->x - o.x));
    // The difference in whole degrees, brought into -180..180.
    int turn = static_cast<int>(aimed - o.Param(0)) % 360;
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    if (std::abs(static_cast<float>(turn)) <= limit) return aimed;
    return o.Param(0) + (turn > 0 ? limit : -limit);
}

void ChainEndFlash(DovrakObject& o, std::int16_t part) {
    const float params[] = {0.0f, 0.0f, static_cast<float>(part), 0.0f};
    o.CreateObject(o.action, AheadX(o, kChainStep), AheadY(o, kChainStep), o.facing, kLayerFront,
                   params, 4);
}

bool RunChainLink(DovrakObject& o, bool holds, const ChainLinkRules& rules) {
    // Tested before the growth below, so a lifetime of 1 would end a link before it made a
    // successor.
    if (o.partTicks >= rules.lifetime) {
        ChainEndFlash(o, rules.endFlashPart);
        o.Owner().PlayCharacterSound(kSoundChainEnd);
        Die(o);
        return true;
    }
    if (o.partTicks == 1 && holds) {
        const float heading = ChainHeading(o, rules.turnLimit);
        // The place is measured along this link's own p0. The turned heading goes into the next
        // link's p0, so the bend shows only from that link onward.
        const float x = AheadX(o, kChainStep);
        const float y = AheadY(o, kChainStep);
        const float index = o.Param(3) + 1.0f;
        const float next[] = {heading, 0.0f, o.part == 1 ? 2.0f : 1.0f, index};
        o.CreateObject(o.action, x, y, o.facing, kLayerFront, next, 4);
        const float flash[] = {heading, 0.0f, static_cast<float>(kChainFlashPart), index};
        o.CreateObject(o.action, x, y, o.facing, kLayerFront, flash, 4);
        o.NextFrame();
    }
    return false;
}

}  // namespace dovrak
