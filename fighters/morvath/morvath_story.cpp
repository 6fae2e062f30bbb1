// Morvath as a story opponent and in scenes: until its story program and scene events come,
// the story opponent plays the shared CPU program (so it fights instead of standing still),
// and the scenario's events are the ones every fighter answers alike.
#include "battle/character/common_script_events.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/morvath/morvath.h"

void Morvath::UpdateStoryAI() {
    UpdateSharedAI1(*this);
}

bool Morvath::OnCharacterEvent(std::uint32_t kind) {
    if (const std::optional<bool> busy = AnswerCommonScriptEvent(*this, kind, {})) return *busy;
    return false;
}
