/*
 * Ties the progress calls to the one score record and its fixed file name, and gives each replay a
 * newly chosen name.
 */
#include "frontend/system/deferred_services.h"

#include "frontend/playerdata/replay_file.h"
#include "frontend/playerdata/replay_file_name.h"
#include "frontend/playerdata/score_data.h"

PlayerFileOutcome ReadScoreFile() {
    PlayerFileOutcome outcome;
    ReadScoreFileFrom(kScoreFileName, GetScoreData(), &outcome);
    return outcome;
}
SaveTicket WriteScoreFile() {
    return SaveScoreFileLater(kScoreFileName, *GetScoreData());
}
void MarkMusicHeard(const std::string& path) {
    GetScoreData()->MarkMusicHeard(path);
}

// An empty path means no name was found; the default ticket then reports the failure without
// queuing anything.
SaveTicket WriteReplayOfMatch(const std::string& player1, const std::string& player2) {
    std::string path;
    ChooseReplayFileName(&path, player1.c_str(), player2.c_str());
    return path.empty() ? SaveTicket() : SaveReplayFileLater(path);
}
