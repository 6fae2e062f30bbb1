// Wirrac's spell cards of many small hits. The looping strikes 608 (card 208): four passes
// of a strike with its overlay 858, then a dash. The orb stream 609 (card 209) and its air
// form 659: a pair of rising orbs 859 from the hand every other tick for 90 ticks.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_spell_steps.h"

namespace {
namespace wirrac_spells_streams_local {

using namespace fighter_kit;
using namespace wirrac;

constexpr int kSoundStrikePass = 14;
constexpr int kSoundDash = 17;
constexpr int kSoundOrbs = 56;
constexpr int kStrikePasses = 4;
constexpr float kPassOverlay = 0.0f;
constexpr float kLoopOverlay = 1.0f;
constexpr float kDashOverlay = 2.0f;
constexpr float kOrbPart = 0.0f;
constexpr float kOrbSparkPart = 1.0f;

void Overlay(Wirrac& t, float part) {
    Spawn(t, kObjectStrikeOverlay, t.x, t.y, kLayerFront, {0.0f, 0.0f, part});
}

// Each pass of the looping part 1 begins a strike, four times; the fifth goes on to the dash.
void StrikePass(Wirrac& t) {
    if (t.actionCounter() < kStrikePasses) {
        Overlay(t, kPassOverlay);
        t.PlayCharacterSound(kSoundStrikePass);
        ++t.actionCounter();
        return;
    }
    t.NextPart();
    Arm(t, 1);
}

void UpdateStrikesSpell(Wirrac& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.FollowFloor()) return;
    if (t.part == 1 || t.part == 2) BrakeForward(t, 0.5f);
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) DeclareAtHand(t);
    if (FrameStarted(t, 1, 1) || FrameStarted(t, 1, 6)) Arm(t, 1);
    if (FrameStarted(t, 1, 5)) {
        t.PlayCharacterSound(kSoundStrikePass);
        Overlay(t, kLoopOverlay);
    }
    if (FrameStarted(t, 1, 0)) StrikePass(t);
    if (FrameStarted(t, 2, 2)) {
        t.vx = 17.5f;
        Overlay(t, kDashOverlay);
        t.PlayCharacterSound(kSoundDash);
    }
}

// An orb and a spark from the hand.
void OrbPair(Wirrac& t) {
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    const float orbHeading = Roll(70) - 25.0f;
    const float orbSpeed = 17.5f + Roll(125) * 0.01f;
    SpawnAt(t, kObjectOrb, hand, {orbHeading, orbSpeed, kOrbPart});
    const float sparkHeading = Roll(360);
    const float sparkSpeed = 10.0f + Roll(15) * 0.1f;
    SpawnAt(t, kObjectOrb, hand, {sparkHeading, sparkSpeed, kOrbSparkPart});
}

// Before the step: part 1 streams for 90 ticks and lasts 100; part 2 passes at once; the air
// form falls in parts 3-4 into part 5. True when the frame's program stops.
bool OrbsBeforeStep(Wirrac& t) {
    switch (t.part) {
        case 1:
            if (t.partTicks < 91 && t.partTicks % 2 == 0) OrbPair(t);
            if (t.partTicks <= 99) return false;
            t.NextPart();
            return true;
        case 2:
            t.NextPart();
            return true;
        case 3:
        case 4:
            return t.action == 659 && SpellFallLands(t);
        default:
            return false;
    }
}

void UpdateOrbsSpell(Wirrac& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (OrbsBeforeStep(t)) return;
    if (StepEnds(t, kStand)) return;
    if (t.action == 659 && FrameStarted(t, 3, 1)) t.gravity = 0.5f;
    if (PartStarted(t, 1)) {
        ShakeCamera(3.0f);
        t.PlayCharacterSound(kSoundOrbs);
    }
    if (FrameStarted(t, 0, 8)) Declare(t, -55.0f, 220.0f);
}

constexpr Wirrac::Entry kWirracStreamSpells[] = {
    {608, 608, EnterSpell, UpdateStrikesSpell},
    {609, 609, EnterSpell, UpdateOrbsSpell},
    {659, 659, EnterSpell, UpdateOrbsSpell},
};

}  // namespace wirrac_spells_streams_local
using namespace wirrac_spells_streams_local;
}  // namespace

namespace wirrac {

std::span<const Wirrac::Entry> StreamSpellActions() {
    return kWirracStreamSpells;
}

}  // namespace wirrac
