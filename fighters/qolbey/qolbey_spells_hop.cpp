// The hop spell of card 213 (613): Qolbey springs back off the ground setting the mark 863
// where it stood, falls back onto the floor, or lets the common fall take over once the
// hop has hung in the air 21 frames.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_spell_frame.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spells_hop_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr int kVoiceHop = 7;
constexpr int kHangingPart = 1;
constexpr int kLandingPart = 2;
constexpr std::int32_t kHangsAtMost = 21;

// The velocities stay as they were until the declaration stills them.
void EnterHopBack(Qolbey& t) {
    t.hitResult = 0;
    t.holdFlag() = 1;
}

void UpdateHopBack(Qolbey& t) {
    ShowQolbeyBackdrop(t);
    if (HopFallsOrLands(t, kHangingPart, kLandingPart, kHangsAtMost)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) {
        t.vx = 0.0f;
        t.vy = 0.0f;
        t.gravity = 0.0f;
        DeclareQolbeySpell(t, -46.0f, 150.0f);
    }
    if (FrameStarted(t, 0, 6)) {
        t.PlayCharacterSound(kVoiceHop);
        t.vx = -4.0f;
        t.vy = 8.0f;
        t.gravity = 0.5f;
        Spawn(t, kObjectHopMark, t.x + 30.0f * t.facing, t.y + 62.0f, 1, {0.0f, 0.0f, 1.0f, 0.0f});
    }
}

constexpr Qolbey::Entry kSpellHopEntries[] = {
    {kSpellHopBack, kSpellHopBack, EnterHopBack, UpdateHopBack},
};

}  // namespace spells_hop_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SpellHopActions() {
    return spells_hop_local::kSpellHopEntries;
}

}  // namespace qolbey
