#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/replay/replay_recorder.h"
#include "engine/io/program_files.h"
#include "frontend/playerdata/player_file_saves.h"

// Replay files (".rep"), little-endian and packed: the writer's version stamp, the
// recorder's 10 header bytes, then header byte 7 match records, each the two players'
// character, palette, deck (a 32-bit count and the card ids), side, control and key
// option, then difficulty, stage, music, the seed and the input queue (a 32-bit count and
// the words).
constexpr const char* kReplayStoryFolder = "story";
constexpr const char* kReplayExtension = ".rep";

// Limits a file must keep to be read: the format's cap on input words, a deck far larger
// than any the game builds, and a file size that hours of spectated play stay below.
constexpr std::uint32_t kReplayMaxInputCount = 0x40000000;
constexpr std::uint32_t kReplayMaxDeckCards = 256;
constexpr std::size_t kReplayFileMaxSize = std::size_t{64} << 20;

struct ReplayFileContents {
    std::uint32_t stamp = 0;
    std::uint8_t header[kReplayHeaderSize] = {};
    std::vector<ReplayMatchRecord> records;
};

std::vector<std::uint8_t> EncodeReplayFile(const ReplayFileContents& contents);
// Every count is checked against the bytes that remain and its cap before anything is
// read; a refused file gives false with one line in *problem and leaves *out as it was.
// Bytes after the last record are ignored.
bool DecodeReplayFile(const std::uint8_t* data, std::size_t size, ReplayFileContents* out,
                      std::string* problem);
// The stamp test of the reader: a full-data game compares the low 16 bits with its own
// stamp (so it plays the limited game's files too), a limited-data game all 32.
bool IsReplayStampAccepted(std::uint32_t stamp);

// Reads and decodes a file whatever its stamp. False with one line in *problem (empty
// when the file cannot be opened).
bool LoadReplayContents(const std::string& path, ReplayFileContents* out, std::string* problem);
// Writes the contents through the atomic writer after creating the missing folders of the
// path. False, with one line on standard error, when nothing was written.
bool SaveReplayContents(const std::string& path, const ReplayFileContents& contents);

// The recorder's replay as a file holds it, with the header's date, record count (the last
// stored index + 1) and recorded players renewed in the recorder too. False when the
// recorder holds no record to write.
bool MakeReplayContents(ReplayRecorder* recorder, ReplayFileContents* out);
// MakeReplayContents of the program's recorder, saved. A path that climbs out of its
// folder ("..") is refused. False when nothing was written.
bool WriteReplayFile(const std::string& path);
// The same file made now and written on the saving thread (player_file_saves.h); a ticket
// that reads as failed at once when there is nothing to write or the folder cannot be made.
SaveTicket SaveReplayFileLater(const std::string& path);

// Loads a replay into the program's recorder. A file that cannot be opened, carries
// another stamp or is damaged is refused: false with the reason in *problem (empty when
// the file cannot be opened), the recorder's file path emptied, its records and header as
// they were.
bool LoadReplayIntoRecorder(const std::string& path, std::string* problem);
// LoadReplayIntoRecorder with the reason of a refusal on standard error.
bool ReadReplayFile(const std::string& path);
