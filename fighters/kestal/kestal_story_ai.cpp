// Kestal::UpdateStoryAI: the story opponent's program.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/kestal/kestal.h"

void Kestal::UpdateStoryAI() {
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kKeepsPhase);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern >= 248 && pattern <= 255) {
        if (action == 700) SetAction(0);
        UpdateSharedAI1(*this);
    }
}
