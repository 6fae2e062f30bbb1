// Orvane's spell cards and the card actions 695 and 696. Every spell renews the backdrop
// each frame, declares once at its frame, and stands when its animation ends.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_attack_steps.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_spell_frame.h"

namespace {

using namespace fighter_kit;
using namespace orvane;

constexpr int kOwnSoundOrb = 50;
constexpr int kOwnSoundCardStrike = 0;
constexpr int kSoundBurst = 55;

void EnterSpell(Orvane& t) {
    EnterSpellFrame(t);
}

void Declare(Orvane& t, float ahead, float up) {
    DeclareSpell(t, {ahead, up}, DeclareOrder::kFreezeFirst);
}

// The start of a ground spell's frame: the backdrop, the floor; false when the frame stops.
bool GroundSpellGoesOn(Orvane& t) {
    ShowSpellBackdrop(t, kOrvaneBackdrop);
    return !t.FollowFloor() && !StepEndsSpell(t);
}

// 600: an orb over the hand that grinds the opponent while the spell lasts.
void UpdateOrbSpell(Orvane& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (FrameStarted(t, 0, 1)) Declare(t, -55.0f, 122.0f);
    if (FrameStarted(t, 0, 4)) {
        SpawnAt(t, kObjectOrb, 150.0f, 145.0f, {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kOwnSoundOrb);
    }
}

// 695: a burst of light; 696: a short dash strike.
void UpdateCardBurst(Orvane& t) {
    if (t.FollowFloor() || StepEndsIn(t, kStand)) return;
    if (!FrameStarted(t, 0, 4)) return;
    PlayCommonSound(kSoundBurst);
    for (int i = 0; i < 3; ++i) Effect(t, 140, t.x, t.y + 100.0f);
    Effect(t, 141, t.x, t.y + 100.0f, t.facing, kLayerBack);
    Effect(t, 142, t.x, t.y, t.facing, kLayerBack);
}
void UpdateCardStrike(Orvane& t) {
    if (t.FollowFloor()) return;
    if (t.frame >= 2) BrakeForward(t, 2.0f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) {
        t.vx = 5.0f;
        t.momentumFlag = 0;
    }
    if (AtFrame(t, 4)) {
        t.PlayCharacterSound(kOwnSoundCardStrike);
        t.momentumFlag = 0;
    }
}

constexpr Orvane::Entry kSpellEntries[] = {
    {600, 600, EnterSpell, UpdateOrbSpell},
    {695, 695, nullptr, UpdateCardBurst},
    {696, 696, nullptr, UpdateCardStrike},
};

}  // namespace

namespace orvane {

std::span<const Orvane::Entry> SpellActions() {
    return kSpellEntries;
}

}  // namespace orvane
