// Luddra's side of the system cards: the display of card 0 (695) and the slide out of a
// ground guard of card 13 (696). Their set-ups are the framework's.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/common/card_shown.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"

namespace {
namespace system_cards_local {

using namespace luddra;
using namespace fighter_kit;

constexpr int kSoundGuardSlide = 29;

void UpdateCardShown(Luddra& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) card_shown::Show(t);
}

void UpdateGuardSlide(Luddra& t) {
    if (t.FollowFloor()) return;
    if (t.vx - 0.5f <= 0.0f) t.momentumFlag = 0;
    t.vx = std::max(t.vx - 0.5f, 0.0f);
    if (StepEndsIn(t, kStand)) return;
    if (!FrameStarted(t, 0, 6)) return;
    PlayCommonSound(kSoundGuardSlide);
    t.momentumFlag = 0;
}

constexpr Luddra::Entry kSystemCardEntries[] = {
    {695, 695, nullptr, UpdateCardShown},
    {696, 696, nullptr, UpdateGuardSlide},
};

}  // namespace system_cards_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> SystemCardActions() {
    return system_cards_local::kSystemCardEntries;
}

}  // namespace luddra
