// Kestal's answers to the scenario's numbered events.
#include "battle/character/common_script_events.h"
#include "fighters/kestal/kestal.h"

namespace {

using EventAnswer = ScriptEventAnswer<Kestal>;

constexpr EventAnswer kEvents[] = {
    {0, [](Kestal&) { return false; }},
};

constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kPanDown, true};

}  // namespace

bool Kestal::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
