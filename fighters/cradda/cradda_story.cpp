// Cradda's story program so far: the pattern cards 248-255 hand the fighter to its CPU
// play; the other patterns press nothing.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/cradda/cradda.h"
#include "fighters/cradda/cradda_ids.h"

namespace {

constexpr std::uint16_t kFirstCpuPattern = 248;
constexpr std::uint16_t kLastCpuPattern = 255;

}  // namespace

void Cradda::UpdateStoryAI() {
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kKeepsPhase);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern < kFirstCpuPattern || pattern > kLastCpuPattern) return;
    if (action == common_action::kStoryStand) SetAction(cradda::kStand);
    UpdateAI();
}
