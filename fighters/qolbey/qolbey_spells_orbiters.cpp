// The orbiters of card 215 (615). With none out it releases four orbiters 865 around the
// fighter for 600 frames with a burst of eight sparkles 848 (part 0, the action ends as it
// runs into part 1); with orbiters out it goes at once to part 1 and launches one orbiter
// at the opponent, which the four then circle until it comes back.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_orbit.h"
#include "fighters/qolbey/qolbey_spell_frame.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spells_orbiters_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr int kVoiceOrbiters = 24;
constexpr int kReleasePart = 0;
constexpr int kLaunchPart = 1;
constexpr std::int8_t kBehind = -1;
constexpr int kOrbiters = 4;
constexpr int kSparkles = 8;
constexpr float kOrbitHeight = 100.0f;
constexpr std::int16_t kLaunchedPart = 22;

void EnterOrbiters(Qolbey& t) {
    t.hitResult = 1;
    t.StopMotion();
    t.actionCounter() = t.actionTimer() = t.actionFrames() = t.actionFlag() = 0;
    t.holdFlag() = 1;
    if (t.orbitTime > 0) t.NextPart();
}

void Release(Qolbey& t) {
    t.PlayCharacterSound(kVoiceOrbiters);
    t.orbitTime = kOrbitLifetime;
    t.orbitMode = Qolbey::kOrbitCircling;
    for (int k = 0; k < kOrbiters; ++k) {
        const float fk = static_cast<float>(k);
        Spawn(t, kObjectOrbiter, t.x, t.y + kOrbitHeight, kBehind, {90.0f * fk, 0.0f, fk});
    }
    for (int j = 0; j < kSparkles; ++j) {
        const float a = static_cast<float>(45 * j + 30) + static_cast<float>(RandomInt(40));
        const std::int8_t layer = a >= 0.0f && a <= 180.0f ? 1 : kBehind;
        Spawn(t, kObjectSparkle, t.x, t.y, layer, {a, 13.0f, 2.0f});
    }
}

void Launch(Qolbey& t) {
    t.PlayCharacterSound(kVoiceOrbiters);
    t.orbitMode = Qolbey::kOrbitLaunched;
    t.AimAtOpponent(20.0f, -20.0f);
    Spawn(t, kObjectOrbiter, t.x, t.y + kOrbitHeight, kBehind,
          {t.aimAngle(), 15.0f, static_cast<float>(kLaunchedPart)});
    t.launchedOrbiterX = t.x;
    t.launchedOrbiterY = t.y + kOrbitHeight;
}

void UpdateOrbiters(Qolbey& t) {
    t.FollowFloor();
    ShowQolbeyBackdrop(t);
    if (StepEndsSpell(t)) return;
    // The release form ends where its animation runs into the launch form.
    if (PartStarted(t, kLaunchPart)) {
        EndSpell(t, kSpellBackdrop, 0);
        return;
    }
    if (FrameStarted(t, kReleasePart, 3)) DeclareQolbeySpell(t, -36.0f, 83.0f);
    if (FrameStarted(t, kReleasePart, 7)) Release(t);
    if (FrameStarted(t, kLaunchPart, 3)) DeclareQolbeySpell(t, 61.0f, 95.0f);
    if (FrameStarted(t, kLaunchPart, 5)) Launch(t);
}

constexpr Qolbey::Entry kSpellOrbiterEntries[] = {
    {kSpellOrbiters, kSpellOrbiters, EnterOrbiters, UpdateOrbiters},
};

}  // namespace spells_orbiters_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SpellOrbiterActions() {
    return spells_orbiters_local::kSpellOrbiterEntries;
}

}  // namespace qolbey
