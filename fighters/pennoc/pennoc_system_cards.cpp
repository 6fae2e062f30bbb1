// Pennoc's side of the system cards: the display of card 0 (695) and the dash out of a
// ground guard of card 13 (696). Their set-ups are the framework's.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr int kSoundCardShown = 55;
constexpr std::int32_t kEffectCardGlow = 140;
constexpr std::int32_t kEffectCardBack = 141;
constexpr std::int32_t kEffectCardFloor = 142;

void UpdateCardShown(Pennoc& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (!FrameStarted(t, 0, 7)) return;
    PlayCommonSound(kSoundCardShown);
    for (int i = 0; i < 3; ++i) Effect(t, kEffectCardGlow, t.x, t.y + 100.0f);
    Effect(t, kEffectCardBack, t.x, t.y + 100.0f, t.facing, kLayerBack);
    Effect(t, kEffectCardFloor, t.x, t.y, t.facing, kLayerBack);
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
