#pragma once

#include <string>

#include "frontend/playerdata/player_file_saves.h"
#include "frontend/playerdata/score_data.h"

// Front-end services the game system reaches through one place each: the progress
// record and the replay files. The progress calls reach the ScoreData and the replay is
// written to a new file named after the two players.

// Progress ("score482.dat"): what became of a file that was not taken.
PlayerFileOutcome ReadScoreFile();
// Queued for the saving thread (player_file_saves.h): a frame never waits for the disk.
SaveTicket WriteScoreFile();
void MarkMusicHeard(const std::string& path);

// Replays, queued for the saving thread. The ticket reads as failed at once when no free
// file name was found or there is nothing to write.
SaveTicket WriteReplayOfMatch(const std::string& player1, const std::string& player2);
