// The orb of card 219 (619): declared on frame 3, the orb 869 set before the fighter on
// frame 5, its thin beam growing through parts 1-3; part 4 fires the full beam (held 90
// frames, the charge glow 990 behind the fighter) and part 5 lets it die down (40 frames).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_spell_frame.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spells_orb_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr int kVoiceOrb = 10;
constexpr int kFullBeamPart = 4;

void EnterOrb(Qolbey& t) {
    t.actionCounter() = t.actionTimer() = 0;
    t.StopMotion();
}

void UpdateOrb(Qolbey& t) {
    t.FollowFloor();
    ShowQolbeyBackdrop(t);
    if (HoldReached(t, 1, 45) || HoldReached(t, kFullBeamPart, 90) || HoldReached(t, 5, 40)) {
        return;
    }
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, kFullBeamPart))
        Spawn(t, kObjectSpellGlow, t.x - 80.0f * t.facing, t.y + 130.0f, 1, {});
    if (FrameStarted(t, 0, 3)) DeclareQolbeySpell(t, -16.0f, 100.0f);
    if (FrameStarted(t, 0, 5)) {
        SpawnAt(t, kObjectOrb, 100.0f, 105.0f, {0.0f, 0.0f, 11.0f});
        t.PlayCharacterSound(kVoiceOrb);
        ++t.actionTimer();
    }
}

constexpr Qolbey::Entry kSpellOrbEntries[] = {
    {kSpellOrb, kSpellOrb, EnterOrb, UpdateOrb},
};

}  // namespace spells_orb_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SpellOrbActions() {
    return spells_orb_local::kSpellOrbEntries;
}

}  // namespace qolbey
