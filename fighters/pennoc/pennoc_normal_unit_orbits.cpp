// The orbiting units of the dash C (parts 21 and 23): two units circle one ellipse ahead of
// the fighter in opposite senses, 10 degrees a frame, each with a glow (part 22), and can hit
// on their 18th and 19th ticks only.
#include <algorithm>

#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_normal_unit.h"
#include "fighters/pennoc/pennoc_object.h"

namespace pennoc::normal_unit {

namespace {

constexpr std::int16_t kDashC = 418;
constexpr std::int32_t kHitFromDegrees = 170;
constexpr std::int32_t kHitUntilDegrees = 190;
constexpr std::int32_t kEndTick = 35;
constexpr std::int32_t kGlowFade = 30;
constexpr std::uint32_t kRedAndGreen = 0x00FFFF00u;

}  // namespace

// Place, scale and layer are worked out afresh from the tick and the owner's current position, so
// the orbit follows a moving fighter.
bool UpdateOrbit(PennocObject& o) {
    const std::int32_t t = o.partTicks;
    if (t == 0) {
        object_kit::SpawnChild(o, kObjectNormalUnit, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                               kOrbitGlow);
    }
    if (OwnerHit(o)) {
        o.GotoPart(kKnockedAway);
        return true;
    }
    if (o.Owner().action != kDashC) {
        // Returning true skips RunTail, which does the same turn and reset when it sees part 3
        // begin.
        o.GotoPart(kReturning);
        FaceOwner(o);
        o.values[0] = 0.0f;
        return true;
    }
    const Pennoc& owner = o.Owner();
    const bool low = o.part == kLowOrbit;
    // Both start at 180 degrees, at the owner's x, and meet 300 ahead on tick 18. On tick 9 the
    // low one is at 90 degrees, 100 up, the high one at 270, level with the owner.
    const int place = low ? (18 - t) * 10 : (t + 18) * 10;
    // On tick 9 the low unit is at scale 0.85 and the high one at 1.15; by tick 27 they have
    // swapped.
    const int swell = low ? (t - 18) * 10 : (-18 - t) * 10;
    o.x = owner.x + o.facing * (150.0f + 150.0f * CosDegInt(place));
    o.y = owner.y + 50.0f + 50.0f * SinDegInt(place);
    object_kit::SetScale(o, 1.0f + 0.15f * SinDegInt(swell));
    if (t * 10 >= 180) o.layer = low ? kLayerFront : kLayerBack;
    if (t * 10 == kHitFromDegrees) {
        o.hitsLeft = 1;
        o.hitResult = 0;
    }
    if (t * 10 == kHitUntilDegrees) o.hitsLeft = 0;
    // Both units write the same owner field, so a unit without contact must not overwrite the
    // other's result with zero.
    if (o.hitResult != 0) HandContactToOwner(o);
    if (t >= kEndTick) {
        object_kit::Die(o);
        return true;
    }
    return false;
}

void EnterOrbitGlow(PennocObject& o) {
    object_kit::SetScale(o, 2.0f);
    o.rotationX = 70.0f + object_kit::DrawF(5);
    o.rotationZ = object_kit::DrawF(360);
    object_kit::SetAlpha(o, 0);
}

bool UpdateOrbitGlow(PennocObject& o) {
    o.rotationZ += 25.0f;
    // With no parent left the glow fades where it stands, widening; a parent that merely left its
    // orbit part ends it at once.
    if (!o.parent) {
        if (object_kit::FadeOutDarkening(o, kGlowFade, kRedAndGreen)) return true;
        o.scaleX += 0.1f;
        return false;
    }
    o.layer = o.parent->layer;
    if (o.parent->part != kLowOrbit && o.parent->part != kHighOrbit) {
        object_kit::Die(o);
        return true;
    }
    o.x = o.parent->x;
    o.y = o.parent->y;
    object_kit::SetScale(o, 2.0f * o.parent->scaleX);
    // From 0, full alpha comes on the ninth tick, 270 capped to 255.
    object_kit::SetAlpha(o, std::min(object_kit::Alpha(o) + 30, 255));
    return false;
}

}  // namespace pennoc::normal_unit
