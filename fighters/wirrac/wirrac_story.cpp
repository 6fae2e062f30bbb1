// Wirrac's story program and scenario events until its own story fight is built: the pattern
// cards 248-255 hand the fighter to its CPU play (the other patterns press nothing), and the
// scenario's camera, placement and carrier events are the shared ones.
#include <optional>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/wirrac/wirrac.h"
#include "fighters/wirrac/wirrac_ids.h"

namespace {

constexpr std::uint16_t kFirstCpuPattern = 248;
constexpr std::uint16_t kLastCpuPattern = 255;

constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, true};

}  // namespace

void Wirrac::UpdateStoryAI() {
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kKeepsPhase);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern < kFirstCpuPattern || pattern > kLastCpuPattern) return;
    if (action == common_action::kStoryStand) SetAction(wirrac::kStand);
    UpdateAI();
}

bool Wirrac::OnCharacterEvent(std::uint32_t kind) {
    if (const std::optional<bool> busy = AnswerCommonScriptEvent(*this, kind, kCommonEvents)) {
        return *busy;
    }
    return CharacterEx::OnCharacterEvent(kind);
}
