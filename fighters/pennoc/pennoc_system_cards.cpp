// Pennoc's side of the system cards: the display of card 0 (695) and the dash out of a
// ground guard of card 13 (696). Their set-ups are the framework's.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/common/card_shown.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

void UpdateCardShown(Pennoc& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 7)) card_shown::Show(t);
}

void UpdateGuardDash(Pennoc& t) {
    if (t.FollowFloor()) return;
    BrakeForward(t, 1.5f);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 8)) t.vx = 15.0f;
    if (FrameStarted(t, 0, 9)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
}

constexpr Pennoc::Entry kPennocSystemCardEntries[] = {
    {695, 695, nullptr, UpdateCardShown},
    {696, 696, nullptr, UpdateGuardDash},
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> SystemCardActions() {
    return kPennocSystemCardEntries;
}

}  // namespace pennoc
