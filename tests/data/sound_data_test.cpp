// Every sound a scenario script plays is in the built archives: "PlaySE:<who>,<index>" plays
// sound <index> of the fighter the script named <who> in a "Character:" line (the fighter's
// folder word), and the system sound <index> when <who> names no such fighter. (The system
// sounds are all held by the archive check; the sounds a fighter's own programs play are
// checked with its module.)
#include <cstdio>
#include <set>
#include <string>

#include "engine/sound/wave_data.h"
#include "engine/sound/wave_file.h"
#include "packed_archive_test.h"
#include "scenario_script_lines.h"

namespace {
namespace sound_data_test_local {

class SoundData : public PackedArchiveTest {};

// The folder words of the fighters the scripts set on the stage.
std::set<std::string> ScriptedFighters() {
    std::set<std::string> folders;
    for (const ScenarioScriptLine& line : ScenarioScriptLines("Character:")) {
        folders.insert(line.arguments.substr(0, line.arguments.find(',')));
    }
    return folders;
}

TEST_F(SoundData, EverySoundAScenarioScriptPlaysIsThere) {
    const std::set<std::string> fighters = ScriptedFighters();
    EXPECT_FALSE(fighters.empty());
    for (const ScenarioScriptLine& line : ScenarioScriptLines("PlaySE:")) {
        SCOPED_TRACE(line.script + ": PlaySE:" + line.arguments);
        const std::size_t comma = line.arguments.find(',');
        ASSERT_NE(comma, std::string::npos);
        const std::string who = line.arguments.substr(0, comma);
        const int index = std::stoi(line.arguments.substr(comma + 1));
        char path[96];
        if (fighters.count(who) != 0) {
            std::snprintf(path, sizeof(path), "data/se/%s/%03d.wav", who.c_str(), index);
        } else {
            std::snprintf(path, sizeof(path), "data/se/%03d.wav", index);
        }
        WaveData wave;
        EXPECT_TRUE(LoadWaveFile(&wave, path)) << path << " is not in the archives";
    }
}

}  // namespace sound_data_test_local
}  // namespace
