// Halmet's story program and scenario events, as far as the playable fighter needs them:
// the frame's opening, the pattern cards that hand the fighter to its CPU program, and the
// scenario's waits for the story stance; the shared answers take the camera, placement and
// carrier events.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/halmet/halmet.h"

namespace {

constexpr std::uint16_t kCpuPatternFirst = 248;
constexpr std::uint16_t kCpuPatternLast = 255;

bool WaitForStance(Halmet& t) {
    return WaitForStoryStand(t);
}

using EventAnswer = ScriptEventAnswer<Halmet>;
constexpr EventAnswer kEvents[] = {
    {102, WaitForStance},
    {106, WaitForStance},
    {111, WaitForStance},
    {121, WaitForStance},
};

// The camera pans down for the scene from the fighter placed at x 100.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, true};

}  // namespace

void Halmet::UpdateStoryAI() {
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kKeepsPhase);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern < kCpuPatternFirst || pattern > kCpuPatternLast) return;
    if (action == common_action::kStoryStand) SetAction(common_action::kStand);
    UpdateAI();
}

bool Halmet::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
