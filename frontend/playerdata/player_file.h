#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The player's own files (settings, profiles) live on disk beside the program, never in
// the archives.

// How a read of a player's file ended.
enum class PlayerFileRead : std::uint8_t {
    kRead,
    kMissing,    // nothing at the path: a first run
    kNotOpened,  // something there that cannot be opened (another user's file, a folder)
    kNotRead,    // opened, but the read failed
    kTooLarge,   // larger than max_size
};

// Reads a whole file; *problem says why when it is there but not read, else is empty. A file
// whose save is queued or being written (player_file_saves.h) is read as the newest such save
// leaves it, as the disk will hold it a moment later: the defaults one seat's reload saves in
// place of a damaged profile that the other seat names too, a profile the menu just made and
// the player picks at once.
PlayerFileRead TryReadPlayerFile(const std::string& path, size_t max_size,
                                 std::vector<uint8_t>* bytes, std::string* problem);

// Reads a whole file. False when it cannot be opened (problem left empty: a first run has
// none), or cannot be read or is larger than max_size (problem says which).
bool ReadPlayerFile(const std::string& path, size_t max_size, std::vector<uint8_t>* bytes,
                    std::string* problem);

// Writes a whole file so that it is replaced only by a complete, checked copy; a failure
// keeps the old file, is reported in one line on standard error, naming the program
// (DiagnosticsName) and the file (or told to the report below), and gives false.
bool WritePlayerFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Where a failed write of a player's file is told, with the writer's line naming the file and
// the reason: a tool that runs the game (velmora-play) takes the game's failed saves into the
// one line that tells its run failed, where each save gave a line of its own. Called on the
// thread that wrote; an empty function gives the game's own line on standard error back.
void SetPlayerFileWriteFailureReport(std::function<void(const std::string& error)> report);

// One line on standard error, naming the program, about a file that was refused or only
// partly read.
void ReportPlayerFileProblem(std::string_view path, std::string_view problem);

// Moves a file the game refused to a free name beside it ("<path>.damaged", then
// "<path>.damaged.2" ...), which nothing the game writes ever takes and no file list shows,
// so a file written in its place loses nothing of it. A name is free when nothing holds it,
// not even a symbolic link (dangling or not), and the move never replaces what is there. A
// file kept as a link is moved beside the file the link names, the link left as it is, unless
// the writer may not write there (the output gate). The new path; empty, with the file where
// it was, when it cannot be moved.
std::string KeepDamagedFileAside(const std::string& path);
