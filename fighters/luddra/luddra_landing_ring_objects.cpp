// The effects 820 of the stomp's landing ring, harmless: a flat shock wave (part 0, p1 its
// starting scale), streaks flying out (1), a glow (2, growing by p1) and bouncing debris (3).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {
namespace landing_ring_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

// The parameters are filled up first because the parts read them. Part 2 needs no set-up, as its
// p1 is a growth rate and not a size.
void EnterLandingRing(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            SetScale(o, o.params[1]);
            break;
        case 1:
            o.rotationZ = Roll(360);
            SetScale(o, 1.0f + Roll(10) * 0.1f);
            // The spin can go either way: a roll of 30 gives 2 degrees a frame, a roll of 80 gives
            // -3.
            o.values[0] = 5.0f - Roll(100) * 0.1f;
            break;
        case 3:
            o.scaleX = 0.5f + Roll(10) * 0.1f;
            o.scaleY = 0.5f + Roll(10) * 0.1f;
            o.rotationZ = Roll(360);
            // Debris gets its velocity once, here; gravity then changes it, so the part's frame
            // must not rebuild it.
            PolarFromParams(o);
            break;
        default:
            break;
    }
}

// Fade returns true once the object has faded away, hence the negations: false tells
// UpdateLandingRing to stop there.
bool LandingRingPart(Object& o) {
    switch (o.part) {
        case 0:
            o.scaleY *= 0.98f;
            o.scaleX += 0.1f;
            return !Fade(o, 20, 21, kAlphaOnly);
        case 1:
            ScaleUp(o, 0.01f);
            // The velocity is rebuilt from the shrinking speed each frame, so the cut to vy does
            // not pile up: a rise of 10 becomes 1.5, and the streaks spread nearly flat.
            o.params[1] *= 0.98f;
            PolarFromParams(o);
            o.vy *= 0.15f;
            o.rotationZ += o.values[0];
            o.values[0] *= 0.98f;
            return !Fade(o, 5, 5, kAlphaOnly);
        case 2:
            ScaleUp(o, o.params[1]);
            // Growth slows by 8% a frame, 0.5 to 0.46, but the floor of 0.01 keeps the glow
            // swelling.
            o.params[1] = std::max(o.params[1] * 0.92f, 0.01f);
            return !Fade(o, 5, 5, kAlphaOnly);
        case 3:
            // Falling at 8 below the floor turns into rising at 6. The test for falling keeps a
            // piece still under the floor from being turned down again.
            o.vy -= 0.75f;
            // A bounce off the floor, losing a quarter of its speed.
            if (o.vy < 0.0f && o.y < FloorUnder(o)) o.vy *= -0.75f;
            return !Fade(o, 10, 10, kAlphaOnly);
        default:
            return true;
    }
}

void UpdateLandingRing(Object& o) {
    if (EndedByResult(o) || !LandingRingPart(o)) return;
    StandardTail(o);
}

constexpr Object::Entry kLandingRingEntries[] = {
    {kObjectLandingRing, kObjectLandingRing, EnterLandingRing, UpdateLandingRing},
};

}  // namespace landing_ring_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> LandingRingObjects() {
    return landing_ring_objects_local::kLandingRingEntries;
}

}  // namespace luddra
