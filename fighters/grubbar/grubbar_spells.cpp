// Grubbar's spell cards of orbs: 600, the double ring of curving orbs 850 thrown both ways
// around the boss at two speeds; 603, two such rings of orbs 853 thirty frames apart, the
// second faster; 606, a ring of twelve orbs 856 that split into aimed orbs where they leave
// the view.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/grubbar/grubbar.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_spell_steps.h"

namespace {
namespace grubbar_spells_local {

using namespace fighter_kit;
using namespace grubbar;

constexpr int kSoundRing = 50;
constexpr int kSoundOrbRing = 10;
constexpr std::int32_t kRingHold = 48;
constexpr std::int16_t kRingsGap = 30;
constexpr std::int16_t kSecondRingDone = 60;

void EnterDoubleRing(Grubbar& t) {
    EnterSpell(t, false);
}

void UpdateDoubleRing(Grubbar& t) {
    if (!SpellFrame(t)) return;
    if (HoldReached(t, 2, kRingHold)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 2)) Declare(t, 0.0f, 125.0f);
    if (FrameStarted(t, 0, 4)) {
        DoubleRing(t, kObjectRingOrb, 4.0f, 7.0f);
        t.PlayCharacterSound(kSoundRing);
    }
}

// 603: the clock (work counter 2) runs from part 0, frame 4 (work counter 1); every 30 frames
// a ring, the speeds raised by 5 each time (work value 2), two in all.
void EnterTwinRings(Grubbar& t) {
    EnterSpell(t, true);
    t.actionValues[1] = 0.0f;
}

void UpdateTwinRings(Grubbar& t) {
    if (!SpellFrame(t)) return;
    if (t.part == 2 && t.actionCounters[1] >= kSecondRingDone) {
        t.NextPart();
        return;
    }
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 2)) Declare(t, 0.0f, 125.0f);
    if (FrameStarted(t, 0, 4)) t.actionCounters[0] = 1;
    if (t.actionCounters[0] != 1) return;
    float& raised = t.actionValues[1];
    if (t.actionCounters[1] % kRingsGap == 0 && raised < 6.0f) {
        DoubleRing(t, kObjectTwinRingOrb, 4.0f + raised, 7.0f + raised);
        t.PlayCharacterSound(kSoundRing);
        raised += 5.0f;
    }
    ++t.actionCounters[1];
}

// 606: twelve orbs on a circle of 100, 30 degrees apart.
void UpdateOrbWheel(Grubbar& t) {
    if (!SpellFrame(t)) return;
    if (HoldReached(t, 2, kRingHold)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 2)) Declare(t, 0.0f, 125.0f);
    if (!FrameStarted(t, 0, 4)) return;
    for (int i = 0; i < 12; ++i) {
        const float a = 30.0f * static_cast<float>(i);
        Spawn(t, kObjectWheelOrb, t.x + t.facing * CosDeg(-a) * 100.0f,
              t.y + 100.0f + SinDeg(-a) * 100.0f, kLayerFront, {a, 4.0f, 12.0f});
    }
    t.PlayCharacterSound(kSoundOrbRing);
}

constexpr Grubbar::Entry kGrubbarSpells[] = {
    {600, 600, EnterDoubleRing, UpdateDoubleRing},
    {603, 603, EnterTwinRings, UpdateTwinRings},
    {606, 606, EnterDoubleRing, UpdateOrbWheel},
};

}  // namespace grubbar_spells_local
using namespace grubbar_spells_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> SpellActions() {
    return kGrubbarSpells;
}

}  // namespace grubbar
