/*
 * Filters fixed stage and character tables down to the lists that the select screen indexes.
 * Progress in the score data removes entries only outside a network match. Each surviving stage
 * row is appended to stages, music and extras in the same pass, so one position means the same row
 * in all three, and the extra tracks then follow behind the own tracks.
 */
#include "frontend/character_select/select_lists.h"

#include <span>

#include "battle/match_settings.h"
#include "frontend/playerdata/score_data.h"

namespace {

struct StageRow {
    int stage;
    int music;
    int extra;  // -1: none
};

constexpr int kFullRoster[] = {9,  8,  7,  6,  5,  4,  3,  2,  1,  0, 15,
                               16, 17, 18, 19, 10, 11, 12, 13, 14, 20};
constexpr int kLimitedRoster[] = {4, 3, 1, 0, 15, 16, 17, 18, 19, 20};

constexpr StageRow kFullStages[] = {
    {99, 99, -1}, {0, 0, 19},   {1, 1, 18},   {2, 2, 22},   {3, 3, 21},   {4, 4, -1},
    {5, 5, -1},   {10, 40, 10}, {11, 41, 11}, {12, 12, -1}, {13, 42, 13}, {14, 43, 15},
    {15, 14, -1}, {16, 17, -1}, {17, 16, -1}, {18, 20, -1}, {30, 31, -1}, {31, 30, 34},
    {32, 32, -1}, {33, 33, -1}, {34, 35, -1},
};
constexpr StageRow kLimitedStages[] = {
    {99, 99, -1}, {10, 40, -1}, {11, 41, -1}, {13, 42, -1}, {14, 43, -1},
    {30, 31, -1}, {31, 30, 34}, {32, 32, -1}, {33, 33, -1}, {34, 35, -1},
};

// The stage whose extra track waits for a cleared story.
constexpr int kStoryExtraStage = 31;

}  // namespace

SelectLists BuildSelectLists(bool limited, bool network, const ScoreData& score) {
    SelectLists lists;
    const std::span<const int> roster =
        limited ? std::span<const int>(kLimitedRoster) : std::span<const int>(kFullRoster);
    for (int id : roster) {
        // The id is compared with kScoreCharacterCount before it indexes versusAvailable, and the
        // random id passes without reading the array at all.
        const bool available = id == static_cast<int>(kRandomCharacter) || network ||
                               (id < kScoreCharacterCount && score.versusAvailable[id] != 0);
        if (available) lists.roster.push_back(id);
    }
    const std::span<const StageRow> rows = limited ? std::span<const StageRow>(kLimitedStages)
                                                   : std::span<const StageRow>(kFullStages);
    for (size_t i = 0; i < rows.size(); ++i) {
        const StageRow& row = rows[i];
        // Row 0 is kept without asking the score data, so stages is never empty and its position 0
        // stays the random entry.
        if (i != 0 && !network && !score.IsStageAvailable(row.stage)) continue;
        int extra = row.extra;
        if (row.stage == kStoryExtraStage && !network && score.storyClearMask == 0) extra = -1;
        lists.stages.push_back(row.stage);
        lists.music.push_back(row.music);
        lists.extras.push_back(extra);
    }
    // Must run after the loop above, or music positions would stop matching stage positions. With
    // the limited tables and nothing filtered, 10 own tracks come first and track 34 lands at
    // position 10.
    for (int extra : lists.extras) {
        if (extra != -1) lists.music.push_back(extra);
    }
    return lists;
}
