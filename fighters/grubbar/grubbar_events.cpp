// Grubbar's answers to the scenario's numbered events so far: the shared camera, placement
// and carrier events; any other kind is the framework's (done), so a script never waits
// forever on it.
#include "battle/character/common_script_events.h"
#include "fighters/grubbar/grubbar.h"

namespace {

constexpr CommonScriptEvents kGrubbarCommonEvents{ScriptCameraStyle::kPanDown, true};

}  // namespace

bool Grubbar::OnCharacterEvent(std::uint32_t kind) {
    if (const std::optional<bool> busy =
            AnswerCommonScriptEvent(*this, kind, kGrubbarCommonEvents)) {
        return *busy;
    }
    return CharacterEx::OnCharacterEvent(kind);
}
