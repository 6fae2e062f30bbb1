// Every piece of music a table or script names is in the built archives, so nothing the game
// starts plays silence: the music room's tables, each fighter's own stage music, the title's
// music, and the "Bgm:" lines of the scenario scripts. (The music a fighter's own programs
// start is checked with its module, through its descriptor.)
#include <cstdio>
#include <string>

#include "engine/io/csv_table.h"
#include "fighters/fighter_descriptor.h"
#include "frontend/scenes/title_music.h"
#include "frontend/system/system_tables.h"
#include "packed_archive_test.h"
#include "scenario_script_lines.h"

namespace {
namespace music_data_test_local {

class MusicData : public PackedArchiveTest {};

TEST_F(MusicData, EveryTrackTheMusicRoomListsIsThere) {
    for (const char* table : {"data/csv/system/music.csv", "data/csv/system/music_limit.csv"}) {
        SCOPED_TRACE(table);
        CCsvTable rows;
        ASSERT_TRUE(rows.Load(table));
        do {
            std::string path;
            rows.ReadString(&path);
            ExpectEntry(path);
        } while (rows.NextRow());
    }
}

TEST_F(MusicData, EveryFightersStageMusicAndTheTitleMusicAreThere) {
    for (const FighterDescriptor* fighter : FighterDescriptors()) {
        char path[32];
        std::snprintf(path, sizeof(path), "data/bgm/st%02d.ogg",
                      GetCharacterMusic(fighter->characterId));
        SCOPED_TRACE(fighter->folder);
        ExpectEntry(path);
    }
    ExpectEntry(kTitleMusicPath);
}

TEST_F(MusicData, EveryTrackAScenarioScriptStartsIsThere) {
    int scripts = 0;
    for (const ScenarioScriptLine& line : ScenarioScriptLines("Bgm:", &scripts)) {
        SCOPED_TRACE(line.script);
        ExpectEntry(line.arguments);
    }
    EXPECT_GT(scripts, 0);
}

}  // namespace music_data_test_local
}  // namespace
