// Tavren's side of the system cards: the display of card 0 (695) and the dash out of a
// ground guard of card 13 (696). The set-ups, and all of 697 and 698, are the framework's;
// every one of them first rearms the hit chain's count.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/common/card_shown.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_spell_ids.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr float kGuardDashSpeed = 20.0f;
constexpr float kGuardDashBrake = 1.5f;

void EnterSystemCard(Tavren& t) {
    t.hitChainLatch = 0;
    t.EnterCommonAction();
}

// True when the action ran out and the fighter stands.
bool StandAtEnd(Tavren& t) {
    if (!t.StepAnimation()) return false;
    t.SetAction(kStand);
    return true;
}

void Update695(Tavren& t) {
    if (t.FollowFloor()) return;
    if (StandAtEnd(t) || !FrameStarted(t, 0, 6)) return;
    card_shown::Show(t);
}

void Update696(Tavren& t) {
    if (t.FollowFloor()) return;
    BrakeForward(t, kGuardDashBrake);
    if (StandAtEnd(t)) return;
    if (FrameStarted(t, 0, 3)) t.vx = kGuardDashSpeed;
    if (FrameStarted(t, 0, 4)) PlayCommonSound(kSoundHeavySwing);
}

constexpr Tavren::Entry kSpellsSystemCardsEntries[] = {
    {kSystemCardModule, kSystemCardModule, EnterSystemCard, Update695},
    {kSystemCardGuardDash, kSystemCardGuardDash, EnterSystemCard, Update696},
    {697, 698, EnterSystemCard, nullptr},
};

}  // namespace

namespace tavren {

std::span<const Tavren::Entry> SystemCardActions() {
    return kSpellsSystemCardsEntries;
}

}  // namespace tavren
