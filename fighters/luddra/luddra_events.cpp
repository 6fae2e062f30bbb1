// Luddra's answers to the scenario's numbered events: the camera, placement, stand-wait and
// carrier events are the shared ones. Each answer is false when the event is done and true
// while the script should wait on it; a kind it does not know is the framework's (done), so
// a script never waits forever on it.
#include "battle/character/common_script_events.h"
#include "fighters/luddra/luddra.h"

namespace {

// The camera pans down for the scene from the fighter placed at x 100.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, true};

}  // namespace

bool Luddra::OnCharacterEvent(std::uint32_t kind) {
    if (const std::optional<bool> busy = AnswerCommonScriptEvent(*this, kind, kCommonEvents)) {
        return *busy;
    }
    return CharacterEx::OnCharacterEvent(kind);
}
