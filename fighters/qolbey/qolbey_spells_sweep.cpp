// The sweep of card 207 (607): a carrier 857 pulls Qolbey back, then a rider and its
// companion race across the stage and take it along off the screen; once the rider has gone
// (it sets the first action counter) Qolbey drops back from above the screen and lands.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_spell_frame.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spells_sweep_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr int kPullPart = 1;
constexpr int kCarriedPart = 2;
constexpr int kDropPart = 3;
constexpr int kLandingPart = 4;
constexpr std::int32_t kPullLasts = 60;
constexpr int kVoiceSweep = 16;
constexpr float kPullSpeed = -30.0f;
constexpr float kDropFrom = 1600.0f;
constexpr float kDropGravity = 0.5f;

void EnterSweep(Qolbey& t) {
    t.StopMotion();
    t.momentumFlag = 0;
    t.actionCounters[0] = 0;
}

void UpdateSweep(Qolbey& t) {
    if (t.part == kLandingPart) t.FollowFloor();
    if (t.part <= kCarriedPart) ShowQolbeyBackdrop(t);
    if (t.part == kPullPart && t.partTicks > kPullLasts) {
        t.NextPart();
        t.PlayCharacterSound(kVoiceSweep);
        SpawnAt(t, kObjectSweepCarrier, -200.0f, 275.0f, {0.0f, 0.0f, 3.0f});
        SpawnAt(t, kObjectSweepCarrier, -200.0f, 275.0f, {0.0f, 0.0f, 4.0f});
    }
    // The rider has left the stage: Qolbey reappears above the screen.
    if (t.part == kCarriedPart && t.actionCounters[0] == 1) {
        t.NextPart();
        t.StopMotion();
        t.gravity = kDropGravity;
        t.y = kDropFrom;
    }
    if (t.part == kDropPart) {
        t.vy -= kDropGravity;
        LandIn(t, kLandingPart);
    }
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, kPullPart)) {
        SpawnAt(t, kObjectSweepCarrier, 0.0f, 0.0f, {0.0f, 0.0f, 1.0f});
        DeclareQolbeySpell(t, 66.0f, 81.0f);
        t.vx = kPullSpeed;
    }
}

constexpr Qolbey::Entry kSpellSweepEntries[] = {
    {kSpellSweep, kSpellSweep, EnterSweep, UpdateSweep},
};

}  // namespace spells_sweep_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SpellSweepActions() {
    return spells_sweep_local::kSpellSweepEntries;
}

}  // namespace qolbey
