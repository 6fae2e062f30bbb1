// The spell of card 209 (609, and 659 in the air): no object; the fighter's own frames carry
// the attack through its part 1.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_spell_steps.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr int kOwnSoundRush = 35;
constexpr std::int16_t kRushLandedPart = 5;
constexpr int kRushBackdropLastPart = 2;

void EnterRush(Pennoc& t) {
    EnterSpellFrame(t);
}

void ShowRushBackdrop(Pennoc& t) {
    if (t.part <= kRushBackdropLastPart) ShowSpellBackdrop(t, kSpellBackdrop);
}

// Declared on frame 2 of part 0, the rush's sound as part 1 starts; part 2 lasts 24 frames.
// True when the frame stops.
bool RunRushTimeline(Pennoc& t, DeclarePoint at, bool falls) {
    if (t.part == 2 && t.partTicks >= 24) {
        t.NextPart();
        if (falls) t.gravity = 0.5f;
    }
    if (StepEndsSpell(t)) return true;
    if (FrameStarted(t, 0, 2)) DeclareSpell(t, at, DeclareOrder::kFreezeFirst);
    if (PartStarted(t, 1)) t.PlayCharacterSound(kOwnSoundRush);
    return false;
}

void UpdateRush(Pennoc& t) {
    if (t.FollowFloor()) return;
    ShowRushBackdrop(t);
    RunRushTimeline(t, {13.0f, 110.0f}, false);
}

// 659: falls in every part but the landing part 5, where it follows the floor.
void UpdateAirRush(Pennoc& t) {
    ShowRushBackdrop(t);
    if (t.part == kRushLandedPart) {
        if (t.FollowFloor()) return;
    } else if (FallAndLand(t, kRushLandedPart)) {
        return;
    }
    RunRushTimeline(t, {8.0f, 136.0f}, true);
}

constexpr Pennoc::Entry kPennocRushSpellEntries[] = {
    {609, 609, EnterRush, UpdateRush},
    {659, 659, EnterRush, UpdateAirRush},
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> RushSpellActions() {
    return kPennocRushSpellEntries;
}

}  // namespace pennoc
