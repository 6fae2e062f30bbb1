#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/iscene.h"

// The name its lines start with.
inline constexpr const char* kPlayTool = "velmora-play";

// What velmora-play's command line asks for.
struct PlayOptions {
    std::string script;
    int64_t frames = 0;  // 0: until the game ends
    int64_t png_every = 0;
    std::string png_dir;     // as given, from the caller's folder
    std::string png_folder;  // where the pictures go (the game runs in the program's folder)
    std::vector<uint32_t> test_fighters;
    SceneId stop_at = -1;
    bool hashes = false;
    std::optional<std::string> hash_file;  // --hashes FILE
    bool hands = false;
    bool cpu_player = false;
    bool still_opponent = false;
    bool frail_player = false;
    int64_t tick_ms = 0;                 // 0: as soon as each frame is done
    std::optional<uint32_t> seed;        // none: the clock's, as the game seeds itself
    bool unseen_frames_undrawn = false;  // no window to look at: only pictures need pixels
};

// Reads the command line into *options. Returns -1 when the run may go on, else its exit
// code: 0 after the usage (--help alone, on standard output), 2 after one line naming an
// argument it refuses (an unknown option, a missing or bad value, no script or a second one,
// --help with anything else).
int ParsePlayArguments(int argc, char** argv, PlayOptions* options);

// The files and folders the run reads and writes, checked before the game starts (which
// writes the player's files) so that none of them fails after the work: 0 when all can be
// used, else the exit code of the one line printed (2 for a path that names nothing usable,
// 1 for one that exists but cannot be used).
int CheckPlayPaths(const PlayOptions& options);
