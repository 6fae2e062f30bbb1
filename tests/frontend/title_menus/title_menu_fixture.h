#pragma once

#include <string>

#include "../battle_menus/battle_menu_fixture.h"
#include "../playerdata/progress_file_writer.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/system/system_music.h"

// The battle menus' game folder, plus the progress record read from a file the test
// writes; the game's record and its music are put back afterwards.
class TitleMenuFixture : public BattleMenuFixture {
  protected:
    TitleMenuFixture() : savedScore_(*GetScoreData()) { ResetCurrentMusic(); }
    ~TitleMenuFixture() override {
        *GetScoreData() = savedScore_;
        ResetCurrentMusic();
    }

    void LoadProgress(const ProgressFileContents& contents) {
        ASSERT_TRUE(WriteProgressFile(kScoreFileName, contents));
        ASSERT_TRUE(ReadScoreFileFrom(kScoreFileName, GetScoreData()));
    }
    TempDir& Dir() { return replay_.dir_; }

  private:
    ScoreData savedScore_;
};
