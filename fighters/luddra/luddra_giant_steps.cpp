/*
 * Steps that carry a giant through growth, falling, landing and shrinking, with all progress kept
 * in the fighter itself. Apart from StartGiantFall, they leave the choice of the next part to the
 * caller.
 */
#include "fighters/luddra/luddra_giant_steps.h"

#include "battle/fighter_kit/action_steps.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_spell_steps.h"

namespace luddra {

namespace {

constexpr float kAboveFloor = 10.0f;
constexpr float kGiantSize = 3.0f;
constexpr float kShrunkSize = 0.333f;

}  // namespace

void RearmGiant(Luddra& t) {
    t.hitsLeft = 1;
    t.hitResult = 0;
}

bool GiantAirborne(const Luddra& t) {
    return t.y >= t.GetFloorHeight() + kAboveFloor;
}

bool StartGiantFall(Luddra& t) {
    t.StopMotion();
    t.GotoPart(kGiantAirborne);
    return true;
}

bool GiantLands(Luddra& t) {
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.StopMotion();
    t.y = t.GetFloorHeight();
    return true;
}

void GrowGiant(Luddra& t) {
    if (t.frame < 6 || t.frame > 15) return;
    t.pivotX = 0.0f;
    t.pivotY = 0.0f;
    // The parameter is the size still missing and must be set before frame 6: starting at 2,
    // successive calls give 1, 1.5 and 1.875, nearing 3 without a jump.
    SetScales(t, kGiantSize - t.actionParam());
    t.actionParam() *= 0.75f;
}

std::int16_t TappedGiantAttack(const Luddra& t, std::int16_t a, std::int16_t b, std::int16_t c) {
    if (fighter_kit::Tapped(t, kButtonA)) return a;
    if (fighter_kit::Tapped(t, kButtonB)) return b;
    if (fighter_kit::Tapped(t, kButtonC)) return c;
    return -1;
}

bool ShrinkGiant(Luddra& t) {
    if (t.frame != 0) return false;
    t.scaleX -= 0.03f;
    // The last step overshoots, so the size is set exactly: from 3, the 89th call reaches 0.33 and
    // snaps to 0.333.
    if (t.scaleX < kShrunkSize) {
        SetScales(t, kShrunkSize);
        t.NextFrame();
        return true;
    }
    t.scaleY = t.scaleX;
    return false;
}

}  // namespace luddra
