// The overlays of the slow-down (851) and of the time stop (854): while their timer runs
// they fade in to full, and once it is over they fade out and end. They run through the
// opponent's freeze and neither move nor animate.
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr std::int32_t kOverlayRise = 25;
constexpr std::int32_t kOverlayFull = 220;
constexpr std::int32_t kOverlayFall = 10;
constexpr float kSlowOverlayTurn = 0.25f;

void EnterOverlay(Object& o) {
    o.freezeExempt = 1;
    SetAlpha(o, 0);
    GotoStartPart(o);
}

// `running`: the owner's timer of this overlay.
void StepOverlay(Object& o, bool running) {
    std::int16_t& fading = o.counters[0];
    if (!running) fading = 1;
    if (fading == 0) {
        SetAlpha(o, Alpha(o) >= kOverlayFull ? 255 : Alpha(o) + kOverlayRise);
        return;
    }
    FadeBelow(o, kOverlayFall, kOverlayFall + 1);
}

void UpdateSlowOverlay(Object& o) {
    o.rotationZ += kSlowOverlayTurn;
    StepOverlay(o, o.Owner().slowTimer > 0);
}

void UpdateStopOverlay(Object& o) {
    StepOverlay(o, o.Owner().vindraTimeStopTimer > 0);
}

constexpr VindraObject::Entry kOverlayObjects[] = {
    {kObjectSlowOverlay, kObjectSlowOverlay, EnterOverlay, UpdateSlowOverlay},
    {kObjectStopOverlay, kObjectStopOverlay, EnterOverlay, UpdateStopOverlay},
};

}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> OverlayObjects() {
    return kOverlayObjects;
}

}  // namespace vindra
