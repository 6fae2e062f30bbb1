// Morvath's spell cards 611-613: paired shots whose impacts run as waves along the floor
// and the top of the stage (611, 661 in the air), two chains of masses bursting out of the
// floor either side (612), and a spinning centre whose five satellites fire along their
// orbit (613).
#include "battle/object/frame_point_position.h"
#include "battle/stage_services.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_spell_steps.h"

namespace {
namespace morvath_spells_waves_local {

using namespace morvath;
using fighter_kit::HoldReached;
using fighter_kit::Roll;
using fighter_kit::Spawn;
using fighter_kit::StepEndsSpell;

// 611 and 661: six pairs of shots 861 -------------------------------------------------------
constexpr int kSoundPair = 64;
constexpr std::int16_t kPairVolleys = 6;
constexpr float kPairHeading = 80.0f;

// Every eighth frame of the clock a rising and a falling shot; the air form's headings
// wander by up to 4.9 degrees.
void PairVolley(Morvath& t, std::int16_t clock) {
    if (clock % 8 != 1 || t.actionCounters[1] >= kPairVolleys) return;
    const float x = t.x + 63.0f * t.facing;
    const float y = t.y + 117.0f;
    const bool air = IsAirStream(t);
    const float rising = air ? Roll(50) * 0.1f - kPairHeading : -kPairHeading;
    Spawn(t, kObjectWave, x, y, kLayerFront, {rising, 25.0f, 0.0f});
    const float falling = air ? Roll(50) * 0.1f + kPairHeading : kPairHeading;
    Spawn(t, kObjectWave, x, y, kLayerFront, {falling, 25.0f, 1.0f});
    t.PlayCharacterSound(kSoundPair);
    ++t.actionCounters[1];
}

void UpdatePairs(Morvath& t) {
    UpdateStreamSpell(t, PairVolley);
}

void EnterStillArmed(Morvath& t) {
    t.hitResult = 1;
    t.StopMotion();
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[3] = 0;
    t.actionCounters[4] = 0;
}

// 612: the two chains of masses 862 ---------------------------------------------------------
constexpr int kSoundMass = 17;
constexpr float kMassSide = 150.0f;
constexpr float kMassDepth = 512.0f;

void Mass(Morvath& t, float x, std::int8_t facing) {
    const float params[4] = {-90.0f, 100.0f, 0.0f, 0.0f};
    t.CreateObject(kObjectMass, x, t.y - kMassDepth, facing, kLayerBack, params, 4);
}

void UpdateMasses(Morvath& t) {
    if (!OpenSpellFrame(t, true)) return;
    if (HoldReached(t, 1, 40)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 4)) Declare(t, 30.0f, 100.0f);
    if (FrameStarted(t, 0, 9)) {
        ShakeCamera(5.0f);
        t.PlayCharacterSound(kSoundMass);
        // One chain runs each way, whatever the fighter's facing.
        Mass(t, t.x + kMassSide, 1);
        Mass(t, t.x - kMassSide, -1);
    }
}

// 613: the hand glow and the centre 863 -----------------------------------------------------
constexpr int kSoundCentre = 53;

void UpdateCentre(Morvath& t) {
    if (!OpenSpellFrame(t, true)) return;
    if (HoldReached(t, 1, 41)) return;
    if (StepEndsSpell(t)) return;
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    if (FrameStarted(t, 0, 4)) {
        Spawn(t, kObjectCentre, hand.x, hand.y, kLayerFront, {0.0f, 0.0f, 3.0f});
    }
    if (FrameStarted(t, 0, 8)) {
        Declare(t, 20.0f, 240.0f);
        t.PlayCharacterSound(kSoundCentre);
    }
    if (PartStarted(t, 1)) {
        Spawn(t, kObjectCentre, hand.x, hand.y + 50.0f, kLayerFront, {0.0f, 0.0f, 5.0f, -90.0f});
    }
}

constexpr Morvath::Entry kMorvathWaveSpells[] = {
    {611, 611, EnterStreamSpell, UpdatePairs},
    {661, 661, EnterStreamSpell, UpdatePairs},
    {612, 612, EnterStillArmed, UpdateMasses},
    {613, 613, EnterStillArmed, UpdateCentre},
};

}  // namespace morvath_spells_waves_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> WaveSpellActions() {
    return morvath_spells_waves_local::kMorvathWaveSpells;
}

}  // namespace morvath
