// The system cards' actions: the burst of light of 695 and the forward lunge of 696 with
// its sparkle 848.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/common/card_shown.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spells_system_cards_local {

using namespace qolbey;
using namespace fighter_kit;

void UpdateCardBurst(Qolbey& t) {
    t.FollowFloor();
    // The animation steps before the frame test, and once it ends the return keeps the rest from
    // running on a fighter already sent to kStand.
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) card_shown::Show(t);
}

constexpr float kLungeSpeed = 15.0f;
constexpr float kLungeBrake = 3.0f;

// The push is set once on frame 4 and worn off from frame 6, so frame 5 still runs at full speed.
// At 3 per update, the 15 is used up after five braking updates.
void UpdateLunge(Qolbey& t) {
    t.FollowFloor();
    if (StepEndsIn(t, kStand)) return;
    if (t.frame >= 6) BrakeForward(t, kLungeBrake);
    if (AtFrame(t, 4)) {
        t.vx = kLungeSpeed;
        SpawnAt(t, kObjectSparkle, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    }
    if (AtFrame(t, 5)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
}

// Neither action has a set-up function, so their work hangs entirely on the frame tests in the
// updates.
constexpr Qolbey::Entry kSystemCardEntries[] = {
    {kCardBurst, kCardBurst, nullptr, UpdateCardBurst},
    {kCardLunge, kCardLunge, nullptr, UpdateLunge},
};

}  // namespace spells_system_cards_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SystemCardActions() {
    return spells_system_cards_local::kSystemCardEntries;
}

}  // namespace qolbey
