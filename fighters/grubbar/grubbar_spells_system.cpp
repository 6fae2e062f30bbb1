// Grubbar's frames of the system cards' actions: 695 (system card 0, the card shown on frame
// 6) and 696 (system card 13 out of a guard: a lunge carrying the riding hit 848); and the
// set-ups of the spell slots 610-615, which no card or code starts.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/card_shown.h"
#include "fighters/grubbar/grubbar.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_spell_steps.h"

namespace {
namespace grubbar_spells_system_local {

using namespace fighter_kit;
using namespace grubbar;

constexpr float kLungeSpeed = 10.0f;
constexpr float kRidingHitKind = 4.0f;

void UpdateCardShown(Grubbar& t) {
    t.FollowFloor();
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 6)) card_shown::Show(t);
}

// The slide dies by 0.5 a frame (its flag cleared at rest), and from frame 6 the lunge by a
// further 1.2.
void BrakeLunge(Grubbar& t) {
    t.vx -= 0.5f;
    if (t.vx < 0.0f) {
        t.vx = 0.0f;
        t.momentumFlag = 0;
    }
    if (t.frame >= 6) BrakeForward(t, 1.2f);
}

void UpdateGuardCard(Grubbar& t) {
    t.FollowFloor();
    BrakeLunge(t);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) {
        Spawn(t, kObjectRidingHit, t.x, t.y, kLayerFront, {0.0f, 0.0f, kRidingHitKind});
        t.vx = kLungeSpeed;
        t.momentumFlag = 0;
    }
    if (FrameStarted(t, 0, 5)) t.PlayCharacterSound(kSoundThud);
}

void EnterSlotAsLauncher(Grubbar& t) {
    EnterSpell(t, true);
}

void EnterSlotAsNormal(Grubbar& t) {
    t.holdFlag() = 1;
    for (std::int16_t& counter : t.actionCounters) counter = 0;
}

void EnterSlotUnarmed(Grubbar& t) {
    t.hitResult = 0;
    t.holdFlag() = 1;
}

constexpr Grubbar::Entry kGrubbarSystemCards[] = {
    {695, 695, nullptr, UpdateCardShown},     {696, 696, nullptr, UpdateGuardCard},
    {610, 611, EnterSlotAsLauncher, nullptr}, {612, 612, EnterSlotAsNormal, nullptr},
    {613, 613, EnterSlotUnarmed, nullptr},    {615, 615, EnterSlotAsNormal, nullptr},
};

}  // namespace grubbar_spells_system_local
using namespace grubbar_spells_system_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> SystemCardActions() {
    return kGrubbarSystemCards;
}

}  // namespace grubbar
