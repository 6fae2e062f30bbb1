// Luddra::UpdateStoryAI: the story opponent's program. It presses nothing; the front pattern
// card chooses what it does. Patterns 248-255 hand the fighter to the CPU program.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"

namespace {

constexpr std::uint16_t kFirstCpuPattern = 248;
constexpr std::uint16_t kLastCpuPattern = 255;
constexpr std::int16_t kStoryStand = 700;
constexpr std::int32_t kOpaque = 255;

}  // namespace

void Luddra::UpdateStoryAI() {
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kKeepsPhase);
    // A hit brings the fighter back out of its mist.
    if (IsInHitStun() && object_kit::Alpha(*this) != kOpaque) object_kit::SetAlpha(*this, kOpaque);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern >= kFirstCpuPattern && pattern <= kLastCpuPattern) {
        if (action == kStoryStand) SetAction(luddra::kStand);
        UpdateSharedAI1(*this);
    }
}
