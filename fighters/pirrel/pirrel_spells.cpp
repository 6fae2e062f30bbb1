// Pirrel's spell card 600 (the disc) and its air form 650, and its side of the card actions
// 695 and 696 (their set-ups are the framework's). Every spell renews the backdrop each
// frame and declares once at its frame.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/card_shown.h"
#include "fighters/pirrel/pirrel_attack_steps.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_spell_frame.h"

namespace {

using namespace fighter_kit;
using namespace pirrel;

constexpr int kOwnSoundDisc = 12;

void EnterGroundSpell(Pirrel& t) {
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
}

// 600: declared at frame 3, the disc thrown at frame 6.
void UpdateDiscSpell(Pirrel& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kPirrelBackdrop);
    if (StepEndsSpell(t)) return;
    if (AtFrame(t, 3)) DeclareSpell(t, {-45.0f, 143.0f}, DeclareOrder::kFreezeFirst);
    if (AtFrame(t, 6)) {
        SpawnAt(t, kObjectDisc, 60.0f, 100.0f, {0.0f, 10.0f, 0.0f});
        t.PlayCharacterSound(kOwnSoundDisc);
    }
}

// 650: stops dead in the air at its declaration, hops back as it throws.
void EnterAirDiscSpell(Pirrel& t) {
    t.gravity = 0.0f;
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.vx *= 0.1f;
    t.vy *= 0.1f;
}
void UpdateAirDiscSpell(Pirrel& t) {
    ShowSpellBackdrop(t, kPirrelBackdrop);
    t.vy -= t.gravity;
    if (t.part == 2 && t.IsLanding()) {
        Land(t);
        return;
    }
    if (StepEndsIn(t, kFall)) return;
    if (FrameStarted(t, 0, 4)) {
        DeclareSpell(t, {-10.0f, 145.0f}, DeclareOrder::kFreezeFirst);
        t.StopMotion();
    }
    if (FrameStarted(t, 0, 6)) {
        SpawnAt(t, kObjectDisc, 60.0f, 135.0f, {0.0f, 10.0f, 0.0f});
        t.PlayCharacterSound(kOwnSoundDisc);
        t.vx = -7.0f;
        t.vy = 6.0f;
        t.gravity = 0.35f;
    }
}

// 695: the card shown at 0:5.
void UpdateCardShown(Pirrel& t) {
    if (t.FollowFloor() || StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 5)) card_shown::Show(t);
}

// 696: a dash forward out of the guard at frame 3, braking from frame 5.
void UpdateGuardDash(Pirrel& t) {
    if (t.FollowFloor()) return;
    if (t.frame == 0 && t.frameTimer == 0) {
        StopUnlessMomentum(t);
        t.hitsLeft = 1;
        t.hitResult = 0;
    }
    if (t.frame >= 5) BrakeForward(t, 0.5f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) t.vx = 15.0f;
    if (AtFrame(t, 5)) {
        t.PlayCharacterSound(1);
        t.vx = 5.0f;
        t.momentumFlag = 0;
    }
}

constexpr Pirrel::Entry kSpellsEntries[] = {
    {600, 600, EnterGroundSpell, UpdateDiscSpell},
    {650, 650, EnterAirDiscSpell, UpdateAirDiscSpell},
    {695, 695, nullptr, UpdateCardShown},
    {696, 696, nullptr, UpdateGuardDash},
};

}  // namespace

namespace pirrel {

std::span<const Pirrel::Entry> SpellActions() {
    return kSpellsEntries;
}

}  // namespace pirrel
