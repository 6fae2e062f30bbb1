// The spell of card 210 (610, and 660 in the air): the fighter slides forward (660 sinks)
// while slashing units 860 appear around it every fifth frame; 610 closes with a strike of
// its own.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_attack_steps.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_spell_steps.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr int kSoundClosingStrike = 29;

void EnterSpray(Pennoc& t) {
    t.hitResult = 0;
    t.StopMotion();
    ClearWorkCounters(t);
}
void EnterAirSpray(Pennoc& t) {
    t.vx *= 0.25f;
    t.vy *= 0.25f;
    t.gravity = 0.5f;
    t.hitResult = 0;
    ClearWorkCounters(t);
}

// One slashing unit every fifth frame, the first of a part at (20, 100).
void SprayStep(Pennoc& t) {
    if (t.partTicks % 5 == 0) ScatterUnit(t, kObjectSpellSlasher, t.partTicks == 0);
}

void UpdateSpray(Pennoc& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    // Part 1 lasts 120 frames and sends 24 units: none on the tick that leaves it.
    if (t.part == 1) {
        if (t.partTicks >= 120) {
            t.NextPart();
            return;
        }
        SprayStep(t);
    }
    if (t.part == 2) t.vx = std::max(t.vx - 0.3f, 0.0f);
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareSpell(t, {-44.0f, 100.0f}, DeclareOrder::kFreezeFirst);
    if (PartStarted(t, 1)) t.vx = 5.0f;
    if (FrameStarted(t, 2, 4)) {
        t.hitResult = 0;
        t.hitsLeft = 1;
        PlayCommonSound(kSoundClosingStrike);
    }
}

// 660 sinks slowly while it holds the opponent unfrozen, sprays through parts 1 and 2 (part
// 2 100 frames), falls in part 3 and lands into part 4; the declaration stills it for a
// frame.
constexpr std::int16_t kAirSprayLanded = 4;
void UpdateAirSpray(Pennoc& t) {
    if (t.part == kAirSprayLanded && t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 1 || t.part == 2) SprayStep(t);
    if (t.part == 2 && t.partTicks >= 100) {
        t.NextPart();
        return;
    }
    if (t.part <= 2 && t.freezeTimer == 0) t.vy -= 0.05f;
    if (t.part == 3 && FallAndLand(t, kAirSprayLanded)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 2)) {
        t.actionValues[0] = t.vx;
        t.actionValues[1] = t.vy;
        t.vx = t.vy = 0.0f;
        DeclareSpell(t, {8.0f, 136.0f}, DeclareOrder::kFreezeFirst);
    }
    if (FrameStarted(t, 0, 3)) {
        t.vx = t.actionValues[0];
        t.vy = t.actionValues[1];
    }
    if (PartStarted(t, kAirSprayLanded)) t.SetAction(kFall);
}

constexpr Pennoc::Entry kPennocSpraySpellEntries[] = {
    {610, 610, EnterSpray, UpdateSpray},
    {660, 660, EnterAirSpray, UpdateAirSpray},
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> SpraySpellActions() {
    return kPennocSpraySpellEntries;
}

}  // namespace pennoc
