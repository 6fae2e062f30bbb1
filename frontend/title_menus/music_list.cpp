/*
 * Turns the music table into two parallel lists, the shown text in entries and the file in paths_,
 * so one row index serves both. Refresh empties them, reads a path and a title per table row, and
 * builds the textures once all the texts are in place.
 */
#include "frontend/title_menus/music_list.h"

#include "engine/io/csv_table.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/system/limited_data_mode.h"
#include "frontend/title_menus/grey_unknown_row.h"

namespace {

constexpr char kMusicTablePath[] = "data/csv/system/music.csv";
constexpr char kLimitedMusicTablePath[] = "data/csv/system/music_limit.csv";
constexpr int kMusicUnknownMarks = 8;

}  // namespace

MusicList::MusicList() {
    extensionLength = 0;  // rows are titles, not file names
}

MusicList::~MusicList() = default;

void MusicList::Refresh() {
    entries.clear();
    folderFlags.clear();
    paths_.clear();
    unused_.clear();
    CCsvTable table;
    table.Load(IsLimitedDataMode() ? kLimitedMusicTablePath : kMusicTablePath);
    const ScoreData& score = *GetScoreData();
    // The first row is read before the end test: a missing or empty table gives one row.
    do {
        std::string path;
        std::string title;
        table.ReadString(&path);
        table.ReadString(&title);
        // The heard test goes by path, so it must come before the path is moved away below. An
        // unheard piece hides its title but still stores its path.
        entries.push_back(score.IsMusicHeard(path) ? title : GreyUnknownRow(kMusicUnknownMarks));
        paths_.push_back(std::move(path));
    } while (table.NextRow());
    BuildTextures();
}

const std::string& MusicList::GetPath(int index) const {
    static const std::string kNone;
    if (index < 0 || index >= static_cast<int>(paths_.size())) return kNone;
    return paths_[static_cast<size_t>(index)];
}
