// 859: the holding rings and bursts of spell 609, parameters (angle, speed, part), on the
// holding ring's program (vindra_holding_ring_program). A ring drifts out, slowing to 1 a
// frame, grows to full size and then, for 360 frames, holds the opponent in hit-stop
// whenever the opponent's middle is inside it; then it shrinks and fades. Another spell of
// the fighter ends the hold at once. Parts 4-6 are the spell's bursts.
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_holding_ring_program.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_object_steps.h"

namespace {
namespace holding_ring {

using namespace vindra;
using namespace object_kit;
using Object = VindraObject;

constexpr std::int16_t kHoldFrames = 360;
constexpr std::int16_t kHeldHitStop = 2;
constexpr std::int16_t kBurstSpell = 609;

// Another spell of the fighter, or 609 started again, ends the hold.
bool OwnerCastsAnew(const Object& ring) {
    const Vindra& owner = ring.Owner();
    if (owner.action < 600 || owner.action > 699) return false;
    return owner.action != kBurstSpell || owner.part == 0;
}

void HoldOpponent(Object& ring) {
    ring.Owner().holdTimer = kHeldHitStop;
}

constexpr HoldingRingRules kSpellHoldingRing = {kHoldFrames, 0, 1.0f, HoldOpponent, OwnerCastsAnew};

void UpdateSpellHoldingRing(Object& o) {
    UpdateHoldingRing(o, kSpellHoldingRing);
}

constexpr VindraObject::Entry kHoldingRingObjects[] = {
    {kObjectHoldingRing, kObjectHoldingRing, EnterHoldingRing, UpdateSpellHoldingRing},
};

}  // namespace holding_ring
}  // namespace

namespace vindra {

std::span<const VindraObject::Entry> HoldingRingObjects() {
    return holding_ring::kHoldingRingObjects;
}

}  // namespace vindra
