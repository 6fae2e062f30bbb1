// The beam spells: the straight beam of card 200 (600) held 60 frames, the two turning beams
// of card 201 (601) held 90, and the rising beam of card 202 (602) that adds a beam every
// 10 frames; each with the charge glow 990 behind the fighter and the card's flare behind.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_spell_frame.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spells_beams_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr int kHoldPart = 1;
constexpr std::int32_t kFlareEvery = 10;
constexpr std::int32_t kEffectFlare = 127;
constexpr std::int8_t kLayerBehind = -1;
constexpr int kVoiceBeamSpell = 10;
constexpr int kVoiceRisingBeam = 11;

// What tells 600 and 601 apart: the beam's object, how long it is held, its three layers.
struct HeldBeam {
    std::int16_t action;
    std::int16_t object;
    std::int32_t hold;
    // Each row is the parameter set of one spawned beam object, so every cast of these spells
    // creates three objects at the same point, told apart only by these numbers.
    float params[3][3];
};
constexpr HeldBeam kHeldBeams[] = {
    {kSpellBeam, kObjectSpellBeam, 60, {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}}},
    {kSpellTurningBeams, kObjectTurningBeam, 90, {{0, 2, 0}, {0, -2, 0}, {0, 0, 2}}},
};

// Any action other than kSpellBeam gets the second row, so a further action routed to
// UpdateHeldBeam would silently take the turning beams' settings.
const HeldBeam& HeldBeamOf(const Qolbey& t) {
    return t.action == kSpellBeam ? kHeldBeams[0] : kHeldBeams[1];
}

void EnterBeamSpell(Qolbey& t) {
    t.actionCounters[0] = t.actionCounters[1] = 0;
    t.hitResult = 1;
    t.StopMotion();
}

// Effect is given a stage position, so the facing is applied here: at x 500 the flare appears at
// 400 when facing is 1 and at 600 when it is -1.
void FlareBehind(Qolbey& t) {
    Effect(t, kEffectFlare, t.x - 100.0f * t.facing, t.y, t.facing, kLayerBehind);
}

void ChargeGlowBehind(Qolbey& t) {
    SpawnAt(t, kObjectSpellGlow, -80.0f, 130.0f, {});
}

void UpdateHeldBeam(Qolbey& t) {
    const HeldBeam& beam = HeldBeamOf(t);
    t.FollowFloor();
    ShowQolbeyBackdrop(t);
    if (t.part == kHoldPart) {
        // The test is strict: with a hold of 60, tick 60 still flares and tick 61 moves on.
        // Returning at once keeps the step below from also running on the part just entered.
        if (t.partTicks > beam.hold) {
            t.NextPart();
            return;
        }
        if (t.partTicks % kFlareEvery == 0) FlareBehind(t);
    }
    if (StepEndsSpell(t)) return;
    // The start checks come after the step, so they see the frame or part it has just reached.
    if (FrameStarted(t, 0, 2)) DeclareQolbeySpell(t, -23.0f, 94.0f);
    if (PartStarted(t, kHoldPart)) {
        ChargeGlowBehind(t);
        t.PlayCharacterSound(kVoiceBeamSpell);
        for (const auto& p : beam.params) SpawnAt(t, beam.object, 25.0f, 87.0f, {p[0], p[1], p[2]});
    }
}

// The bound is exclusive and beams come on multiples of 10, so the last one is added at tick 90;
// the pose then holds without new ones until tick 121.
constexpr std::int32_t kRisingBeamsUntil = 91;
constexpr std::int32_t kRisingHold = 120;

void UpdateRisingBeam(Qolbey& t) {
    t.FollowFloor();
    ShowQolbeyBackdrop(t);
    if (t.part == kHoldPart) {
        if (t.partTicks % kFlareEvery == 0 && t.partTicks < kRisingBeamsUntil) {
            SpawnAt(t, kObjectRisingBeam, 25.0f, 150.0f, {0.0f, 0.0f, 5.0f});
            FlareBehind(t);
        }
        if (t.partTicks > kRisingHold) {
            t.NextPart();
            return;
        }
    }
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareQolbeySpell(t, 18.0f, 83.0f);
    if (PartStarted(t, kHoldPart)) {
        ChargeGlowBehind(t);
        t.PlayCharacterSound(kVoiceRisingBeam);
        // The opening beams take layers 0, 2 and 4, while those added during the hold use 5.
        for (float layer : {0.0f, 2.0f, 4.0f})
            SpawnAt(t, kObjectRisingBeam, 25.0f, 150.0f, {0.0f, 0.0f, layer});
    }
}

// The first two fields are the first and last action a row serves, so one row covers both held
// beams.
constexpr Qolbey::Entry kSpellBeamEntries[] = {
    {kSpellBeam, kSpellTurningBeams, EnterBeamSpell, UpdateHeldBeam},
    {kSpellRisingBeam, kSpellRisingBeam, EnterBeamSpell, UpdateRisingBeam},
};

}  // namespace spells_beams_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SpellBeamActions() {
    return spells_beams_local::kSpellBeamEntries;
}

}  // namespace qolbey
