/*
 * Describes what each row of the main menu does and picks the row the cursor starts on. Rows are
 * found by position, so reordering them means updating kReplaysEntry, kModeEntries and
 * kTitleQuitEntry too.
 */
#include "frontend/scenes/title_menus.h"

#include <iterator>

#include "frontend/scenes/scene_ids.h"
#include "frontend/system/game_system.h"

namespace {

constexpr int kReplaysEntry = 6;
constexpr TitleEntry kEntries[kTitleEntryCount] = {
    {kGameModeStory, kReplayRecording, kSceneSelectScenario, SceneMenu::kNone},
    {kGameModeArcade, kReplayOff, kSceneSelectScenario, SceneMenu::kNone},
    {kGameModeVersusComputer, kReplayRecording, kSceneSelect, SceneMenu::kNone},
    {kGameModeVersusPlayer, kReplayRecording, kSceneSelect, SceneMenu::kNone},
    {-1, 0, kSceneTitle, SceneMenu::kConnect},
    {kGameModePractice, kReplayOff, kSceneSelect, SceneMenu::kNone},
    {-1, 0, kSceneTitle, SceneMenu::kReplays},
    {-1, 0, kSceneTitle, SceneMenu::kMusicRoom},
    {-1, 0, kSceneTitle, SceneMenu::kResults},
    {-1, 0, kSceneTitle, SceneMenu::kProfiles},
    {-1, 0, kSceneTitle, SceneMenu::kSettings},
    {-1, 0, -1, SceneMenu::kNone},
};

// The entry of each game mode 0 to 8.
constexpr int kModeEntries[] = {0, 1, 2, 3, 4, 4, 4, 8, 5};

}  // namespace

const TitleEntry& GetTitleEntry(int entry) {
    // An index out of range, such as -1 or 12, gets the quit entry.
    return kEntries[entry >= 0 && entry < kTitleEntryCount ? entry : kTitleQuitEntry];
}

int TitleCursorStart(int32_t gameMode, int32_t replayMode) {
    // Spectating also runs as a playback, but returns to its mode's own entry, not to the replays.
    if (replayMode == kReplayPlayback && gameMode != kGameModeSpectator) return kReplaysEntry;
    // A mode outside the table starts the cursor on the first entry.
    if (gameMode < 0 || gameMode >= static_cast<int32_t>(std::size(kModeEntries))) return 0;
    return kModeEntries[gameMode];
}
