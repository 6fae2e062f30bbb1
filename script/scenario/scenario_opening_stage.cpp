#include "script/scenario/scenario_opening_stage.h"

#include "engine/io/file_buffer.h"
#include "engine/io/text_loader.h"
#include "script/scenario/scenario_data.h"
#include "script/script.h"
#include "script/script_commands.h"

namespace {

constexpr std::int32_t kNoStage = -1;
using StageCommand = TCommand2<std::int32_t, std::int32_t>;

}  // namespace

std::int32_t FindOpeningStage(std::string_view text) {
    // Only the two commands that matter are registered: every other line is dropped.
    CScript script;
    script.RegisterCommand<StageCommand>(CScenarioData::kStage, "Stage");
    script.RegisterCommand<CCommand0>(CScenarioData::kEnd, "End");
    script.ParseText(text);
    CCommandBase* first = script.NextCommand();
    if (!first || first->id != CScenarioData::kStage) return kNoStage;
    return static_cast<StageCommand*>(first)->arg0;
}

std::int32_t ReadOpeningStage(std::string_view path) {
    // A script that cannot be read is reported when the scene loads it.
    FileBuffer buffer;
    if (!LoadTextFile(&buffer, path)) return kNoStage;
    return FindOpeningStage(std::string_view(buffer.Data(), buffer.size));
}
