// The spells declared in the air: the wave shower 651 (the fighter halts for its
// declaration) and the butterfly volley 656; and the system cards' frames 695 (the card
// shown) and 696 (a lunge out of the guard).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/card_shown.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_attack_steps.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_spell_steps.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

constexpr int kOwnSoundAirShower = 51;
constexpr int kOwnSoundAirVolley = 10;

// Keeps a fifth of the speed instead of stopping, so vx 10 becomes 2. With gravity 0 the fighter
// drifts on until part 2 gives it weight again.
void EnterAirShower(Halmet& t) {
    t.gravity = 0.0f;
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.hitResult = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

// 651: its motion kept in the fourth and fifth floats while it halts to declare.
void UpdateAirShower(Halmet& t) {
    if (t.part <= 2) ShowSpellBackdrop(t, kSpellBackdrop);
    // Part 4 is the landing part, the one FallAndLand is given below; parts 2 and 3 are the fall.
    if (t.part == 4 && t.FollowFloor()) return;
    if ((t.part == 2 || t.part == 3) && FallAndLand(t, 4)) return;
    if (StepEndsSpell(t)) return;
    // Reaching part 3 means the fall outlasted the spell's own frames without a landing, so the
    // common fall takes over.
    if (PartStarted(t, 3)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 2)) {
        // Saved before StopMotion clears the motion; the next frame of the animation puts both
        // values back.
        t.actionValues[3] = t.vx;
        t.actionValues[4] = t.vy;
        t.StopMotion();
        Declare(t, -40.0f, 150.0f);
    }
    if (FrameStarted(t, 0, 3)) {
        t.vx = t.actionValues[3];
        t.vy = t.actionValues[4];
    }
    if (PartStarted(t, 1)) {
        // Part 4 of the object is the charge orb, and 105, 146 is the offset at which ChargeOrb
        // goes on following the hand.
        SpawnAt(t, kObjectWaveShower, 105.0f, 146.0f, {0.0f, 0.0f, 4.0f});
        t.PlayCharacterSound(kOwnSoundAirShower);
    }
    // Part 1 is held to tick 63 while the orb follows only to tick 48, so the orb closes before
    // the fighter starts to fall.
    if (HoldReached(t, 1, 63)) return;
    if (FrameStarted(t, 2, 1)) t.gravity = 0.2f;
}

void UpdateAirVolley(Halmet& t) {
    if (t.part <= 3) ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 5 && t.FollowFloor()) return;
    if ((t.part == 3 || t.part == 4) && FallAndLand(t, 5)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 2)) Declare(t, 0.0f, 125.0f);
    if (FrameStarted(t, 0, 4)) {
        // Twelve shots 30 degrees apart make a full circle; 12 is the rising-shot part, which
        // later splits into aimed bullets.
        FireRing(t, kObjectButterflyVolley, 12, 4.0f, 12.0f);
        t.PlayCharacterSound(kOwnSoundAirVolley);
    }
    if (t.part == 2 && t.partTicks >= 40) {
        // Weight returns just as the falling part 3 begins.
        t.gravity = 0.5f;
        t.NextPart();
    }
}

void EnterSystemCard(Halmet& t) {
    t.EnterCommonAction();
}

void UpdateCardShown(Halmet& t) {
    t.FollowFloor();
    if (StepEndsIn(t, kStand)) return;
    // Placed after the step, so an action that has just ended does not show the card.
    if (FrameStarted(t, 0, 6)) card_shown::Show(t);
}

void UpdateGuardLunge(Halmet& t) {
    t.FollowFloor();
    // The brake runs before the lunge sets its speed, so the lunge's first frame has the whole 10.
    // From frame 6 the stronger brake cuts the slide short.
    if (t.frame >= 6) {
        BrakeForward(t, 1.2f);
    } else {
        BrakeToRest(t, 0.5f);
    }
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) {
        Spawn(t, kObjectLimb, t.x, t.y, kLayerFront, {0.0f, 0.0f, 4.0f});
        t.vx = 10.0f;
        t.momentumFlag = 0;
    }
    if (FrameStarted(t, 0, 5)) t.PlayCharacterSound(kOwnSoundSwing);
}

constexpr Halmet::Entry kHalmetAirSpells[] = {
    {651, 651, EnterAirShower, UpdateAirShower},
    {656, 656, EnterSpell, UpdateAirVolley},
    {695, 695, EnterSystemCard, UpdateCardShown},
    {696, 696, EnterSystemCard, UpdateGuardLunge},
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> AirSpellActions() {
    return kHalmetAirSpells;
}

}  // namespace halmet
