#pragma once

#include <ctime>

#include "battle/replay/replay_recorder.h"
#include "frontend/playerdata/player_file_saves.h"
#include "frontend/playerdata/replay_file_name.h"
#include "frontend/system/limited_data_mode.h"
#include "support/temp_dir.h"

// A game folder with its "replay" folder, a recorder of the test's own in place of the
// program's, the clock stopped at 5 March 2010 14:07:09 and the full data set.
class ReplayFolderFixture {
  public:
    ReplayFolderFixture() {
        dir_.Write("replay/.keep", "");
        SetReplayRecorder(&recorder_);
        SetReplayTimeSource([] {
            std::tm time{};
            time.tm_year = 110;
            time.tm_mon = 2;
            time.tm_mday = 5;
            time.tm_hour = 14;
            time.tm_min = 7;
            time.tm_sec = 9;
            return time;
        });
        SetLimitedDataMode(false);
    }
    ~ReplayFolderFixture() {
        // A save still queued belongs in this folder, before it goes.
        FinishPlayerFileSaves();
        SetLimitedDataMode(false);
        SetReplayTimeSource(nullptr);
        SetReplayRecorder(nullptr);
    }

    // A versus record of characters 0 and 1, player 1 bound to a live manager when asked.
    MatchSettings VersusSettings(InputBinding* player1 = nullptr, InputBinding* player2 = nullptr) {
        MatchSettings settings;
        settings.players[0].character = 0;
        settings.players[1].character = 1;
        settings.players[1].side = 1;
        settings.players[0].binding = player1;
        settings.players[1].binding = player2;
        return settings;
    }

    TempDir dir_;
    ScopedCurrentDir in_dir_{dir_.Path()};
    ReplayRecorder recorder_;
};
