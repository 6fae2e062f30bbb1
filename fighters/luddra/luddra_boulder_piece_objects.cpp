// The pieces of a gathered boulder, the skills' 815 and the story's 940 alike: the break's
// flash, the fragments and dust that spin down and fade toward red, the streaks, and the
// sparks and streaks that close in on a gathering rock, its growth's flash and ring.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"

namespace {
namespace boulder_pieces_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using Object = LuddraObject;

void PlaceOnParent(Object& o) {
    if (!o.parentObject) return;
    o.x = o.parentObject->x + CosDeg(o.params[0]) * o.params[1];
    o.y = o.parentObject->y + SinDeg(o.params[0]) * o.params[1];
}

std::int32_t Green(const Object& o) {
    return static_cast<std::int32_t>((o.color >> 8) & 0xFFu);
}

// Green and blue fall by `step` while green allows it (toward red), then, at 0 when
// `zeroes`, the fade by `fade`. False once gone.
bool DarkenThenFade(Object& o, std::int32_t step, std::int32_t fade, bool zeroes) {
    if (Green(o) >= step) {
        LowerGreenBlue(o, step);
        return true;
    }
    if (zeroes) LowerGreenBlue(o, Green(o));
    return !Fade(o, fade, fade, kAlphaOnly);
}

// Sparks close in on the rock along a fixed heading; false once gone.
bool CloseIn(Object& o) {
    if (!o.parentObject) {
        Die(o);
        return false;
    }
    o.params[1] *= 0.9f;
    PlaceOnParent(o);
    return DarkenThenFade(o, 20, 20, false);
}

bool Streak(Object& o) {
    if (!o.parentObject) {
        Die(o);
        return false;
    }
    PolarFromParams(o);
    o.values[0] += o.vx * o.facing;
    o.values[1] += o.vy;
    o.x = o.parentObject->x + o.values[0];
    o.y = o.parentObject->y + o.values[1];
    o.vx = 0.0f;
    o.vy = 0.0f;
    o.scaleX += 0.1f;
    return DarkenThenFade(o, 30, 20, false);
}

// Fragments and dust spin down, grow a little and fade toward red.
bool Spin(Object& o) {
    o.values[0] *= 0.995f;
    o.rotationZ += o.values[0];
    ScaleUp(o, 0.01f);
    return !Fade(o, 10, 11, kFadeToRed);
}

}  // namespace boulder_pieces_local
}  // namespace

namespace luddra {

bool EnterBoulderPiece(LuddraObject& o) {
    using namespace boulder_pieces_local;
    switch (o.part) {
        case 4:
        case 5:
            o.values[0] = Roll(100) * 0.1f - 5.0f;
            o.rotationZ = Roll(360);
            SetScale(o, Roll(10) * 0.1f + o.params[3]);
            return true;
        case 10:
            o.vx = 0.0f;
            o.vy = 0.0f;
            PlaceOnParent(o);
            return true;
        default:
            return false;
    }
}

bool UpdateBoulderPiece(LuddraObject& o) {
    using namespace boulder_pieces_local;
    switch (o.part) {
        case 3:
            ScaleUp(o, 0.4f);
            return !Fade(o, 15, 16, kFadeToRed);
        case 4:
            o.params[1] *= 0.85f;
            if (!Spin(o)) return false;
            PolarFromParams(o);
            return true;
        case 5:
            if (!Spin(o)) return false;
            o.vy -= 0.1f;
            return true;
        case 6:
            o.params[1] = std::max(o.params[1] - 0.25f, 1.0f);
            PolarFromParams(o);
            return o.params[1] > 6.0f || DarkenThenFade(o, 15, 15, true);
        case 10:
            return CloseIn(o);
        case 11:
            return Streak(o);
        case 12:
            ScaleUp(o, -0.05f);
            return DarkenThenFade(o, 128, 80, true);
        case 13:
            ScaleUp(o, 0.5f);
            return DarkenThenFade(o, 30, 30, true);
        default:
            return true;
    }
}

}  // namespace luddra
