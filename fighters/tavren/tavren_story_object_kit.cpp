/*
 * Fades, turns, steers and places the object passed in, working from its own `params`, `color` and
 * `partTicks` and keeping no state between calls.
 */
#include "fighters/tavren/tavren_story_object_kit.h"

#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"

using namespace object_kit;

namespace tavren {

bool OwnerBeingHit(const TavrenObject& o) {
    return o.Owner().IsInHitStun();
}

bool FadeRedGreen(TavrenObject& o, std::int32_t k) {
    if (Alpha(o) < k) {
        SetAlpha(o, 0);
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - k);
    const std::uint32_t red = (o.color >> 16) & 0xFF;
    const std::uint32_t green = (o.color >> 8) & 0xFF;
    // Each channel is masked to its own byte so a borrow can't spill into its neighbour; blue is
    // kept, so the object shifts towards blue as it fades.
    const std::uint32_t lowered = ((red - static_cast<std::uint32_t>(k)) & 0xFF) << 16 |
                                  ((green - static_cast<std::uint32_t>(k)) & 0xFF) << 8;
    o.color = (o.color & 0xFF0000FFu) | lowered;
    return false;
}

void Flicker(TavrenObject& o) {
    if (o.partTicks % 4 == 0) o.rotationZ = DrawF(360);
}

void FlyByParams(TavrenObject& o) {
    o.SetVelocityPolar(o.Param(0), o.Param(1));
}

bool Outside(const TavrenObject& o, float left, float right, float bottom, float top) {
    return o.x > right || o.x < left || o.y > top || o.y < bottom;
}

// With facing 1, heading 90 and distance 80 from (100, 100) give (100, 20): positive headings
// point down.
Point Polar(const TavrenObject& o, float centreX, float centreY, float heading, float distance) {
    return {centreX + o.facing * CosDeg(-heading) * distance,
            centreY + SinDeg(-heading) * distance};
}

}  // namespace tavren
