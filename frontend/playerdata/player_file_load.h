#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The player's files that the game reads at start-up and writes again later in the run (the
// settings, the profiles, the progress): one that is there but cannot be opened or read is
// not damaged, and the player may still want it, so nothing of the run replaces it; only one
// that was read and does not decode is damaged, and is kept aside before anything takes its
// place.

// How reading one such file ended.
enum class PlayerFileLoad : std::uint8_t {
    kTaken,       // read and decoded
    kMissing,     // nothing at the path: a first run
    kUnreadable,  // there, but it cannot be opened or read (another user's file, a failing disk)
    kDamaged,     // read, and it does not decode or is larger than any the game writes
};

// What became of a file that was there and not taken, for the player's notice.
enum class PlayerFileRefusal : std::uint8_t {
    kNone,          // taken, or there was none yet
    kKeptAside,     // damaged: moved aside, and what replaces it is saved in its place
    kDamagedStuck,  // damaged, and it cannot be moved aside: it stays as it is
    kUnreadable,    // it cannot be opened or read: it stays as it is
};

struct PlayerFileOutcome {
    PlayerFileRefusal refusal = PlayerFileRefusal::kNone;
    std::string keptAside;  // where a damaged file was moved (kKeptAside)

    // The file stays as it is for the rest of the run: nothing may be written over it.
    bool LeftAlone() const {
        return refusal == PlayerFileRefusal::kDamagedStuck ||
               refusal == PlayerFileRefusal::kUnreadable;
    }
};

// Decodes a file's bytes into its record: false, with one line in *problem, when they are
// damaged; true with a line in *problem when the file is taken but something was left out.
using PlayerFileDecoder =
    std::function<bool(const std::vector<std::uint8_t>& bytes, std::string* problem)>;

// Reads the whole file (TryReadPlayerFile) and decodes it. *problem says why one that is there
// was not taken; a taken one with something left out is said in one line on standard error.
PlayerFileLoad LoadPlayerFile(const std::string& path, size_t maxSize,
                              const PlayerFileDecoder& decode, std::string* problem);

// What becomes of a file LoadPlayerFile did not take, while `fresh` ("the defaults", "a new
// progress") stands in for it in this run, said in one line on standard error: an unreadable
// one stays as it is; a damaged one is moved aside (KeepDamagedFileAside), or stays as it is
// when it cannot be moved. Nothing for a missing one.
PlayerFileOutcome SettleRefusedPlayerFile(const std::string& path, PlayerFileLoad load,
                                          const std::string& problem, std::string_view fresh);

// Both in one: true when the file was taken; else *outcome says what became of it.
bool LoadPlayerFileOrSettle(const std::string& path, size_t maxSize,
                            const PlayerFileDecoder& decode, std::string_view fresh,
                            PlayerFileOutcome* outcome);
