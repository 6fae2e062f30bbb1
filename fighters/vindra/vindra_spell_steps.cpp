/*
 * Gives the spell updates their common actions: ending earlier time effects and declaring, turning
 * a frame point into a declaration offset, and creating stage-centred overlays.
 */
#include "fighters/vindra/vindra_spell_steps.h"

#include "battle/object/frame_point_position.h"
#include "fighters/vindra/vindra.h"

namespace vindra {

namespace {

// The overlays stand at the middle of the stage picture, facing right, behind everything.
constexpr float kOverlayX = 640.0f;
constexpr float kOverlayY = 480.0f;
constexpr std::int8_t kOverlayLayer = -2;

}  // namespace

void DeclareVindraSpell(Vindra& t, fighter_kit::DeclarePoint at) {
    // A spell sets its own timer only after declaring, as 601 does in part 4; set earlier, it
    // would be wiped here.
    t.vindraTimeStopTimer = 0;
    t.slowTimer = 0;
    fighter_kit::DeclareSpell(t, at, fighter_kit::DeclareOrder::kFreezeFirst);
}

fighter_kit::DeclarePoint EffectPointOffset(const Vindra& t) {
    const WorldPoint point = FramePointPosition(t, kEffectPoint);
    // Multiplying by facing makes x a forward distance: with facing -1, a point 30 to the left
    // gives +30.
    return {(point.x - t.x) * static_cast<float>(t.facing), point.y - t.y};
}

void SpawnOverlay(Vindra& t, std::int16_t id) {
    const float params[3] = {0.0f, 0.0f, 0.0f};
    t.CreateObject(id, kOverlayX, kOverlayY, 1, kOverlayLayer, params, 3);
}

}  // namespace vindra
