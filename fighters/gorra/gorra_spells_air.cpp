// The air-only spell 603 (card 203): the fighter hangs, places its body 853 at 0:5,
// declares as part 1 starts, holds 40 ticks, then leaps up (17.5) leaving the burst and the
// chain that reaches down to the floor, and falls.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_spell_steps.h"

namespace {

using namespace fighter_kit;
using namespace gorra;

constexpr int kOwnSoundBody = 6;
constexpr int kOwnSoundLeap = 24;
constexpr std::int32_t kHangTicks = 40;

void EnterHangingSpell(Gorra& t) {
    t.hitResult = 0;
    t.StopMotion();
    for (std::int16_t& word : t.actionCounters) word = 0;
}

void LeapIntoAir(Gorra& t) {
    t.PlayCharacterSound(kOwnSoundLeap);
    SpawnAt(t, kObjectSpellBody, 0.0f, 0.0f, {0.0f, 0.0f, 8.0f});
    SpawnAt(t, kObjectSpellBody, 0.0f, 0.0f, {0.0f, 0.0f, 9.0f});
    t.vx = 0.0f;
    t.vy = 17.5f;
    t.gravity = 0.75f;
}

void UpdateHangingSpell(Gorra& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (HoldReached(t, 1, kHangTicks)) return;
    if (t.part >= 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            Land(t);
            return;
        }
    }
    if (StepEndsIn(t, kFall)) return;
    if (PartStarted(t, 1)) DeclareSpell(t, {0.0f, 120.0f}, DeclareOrder::kFreezeFirst);
    if (FrameStarted(t, 0, 5)) {
        t.PlayCharacterSound(kOwnSoundBody);
        SpawnAt(t, kObjectSpellBody, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    }
    if (PartStarted(t, 3)) LeapIntoAir(t);
}

constexpr Gorra::Entry kAirSpellEntries[] = {
    {603, 603, EnterHangingSpell, UpdateHangingSpell},
};

}  // namespace

namespace gorra {

std::span<const Gorra::Entry> AirSpellActions() {
    return kAirSpellEntries;
}

}  // namespace gorra
