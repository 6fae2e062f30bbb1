#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/io/program_files.h"
#include "frontend/playerdata/player_file_load.h"
#include "frontend/playerdata/player_file_saves.h"

// Earlier entries of the connect menu, stored in order.
using ConnectionHistory = std::deque<std::string>;

// Caps of the settings file; the writer never exceeds them and the reader refuses more.
constexpr uint32_t kConfigNameCap = 260;
constexpr uint32_t kConfigHistoryCap = 10;
constexpr uint32_t kConfigHistoryEntryCap = 1024;
// Larger files are not settings files; the caps keep a real one below 16 KiB.
constexpr size_t kConfigFileMaxSize = 64 * 1024;

// Values of ConfigData::replaySaving.
enum ReplaySaving : uint8_t {
    kReplaySaveAll = 0,
    kReplaySaveLocal = 1,
    kReplaySaveNetwork = 2,
    kReplaySaveNever = 3,
    kReplaySaveAsk = 4,
};

// The player's settings, kept in "config482.dat" in the program's folder.
struct ConfigData {
    ConfigData();

    // Writes "config482.dat" in the current folder with the current version stamp. False
    // (the old file kept) when the file cannot be written completely or is left alone.
    bool Write() const;
    // Reads "config482.dat" from the current folder. False, with the record unchanged,
    // when the file cannot be opened or is refused as damaged.
    bool Read();

    bool WriteTo(const std::string& path, uint32_t stamp) const;
    bool ReadFrom(const std::string& path);

    std::string profileFile[2];  // profile file names of players 1 and 2 in "profile/"
    uint32_t hostPort;
    uint16_t address[4];  // the address last connected to, each 0-255
    uint32_t port;
    ConnectionHistory connectionHistory;
    uint8_t reservedBytes[3];  // stored and loaded, not otherwise used
    uint32_t reservedWord;     // the same
    uint32_t difficulty;       // CPU difficulty 0-3
    uint32_t musicVolume;      // percent 0-100 in steps of 5
    uint32_t soundVolume;
    uint8_t fullScreen;
    uint8_t frameSkip;      // 1: the battle draws every second frame
    uint8_t showFrameRate;  // 1: the battle shows frames per second and the netplay delay
    uint8_t replaySaving;   // ReplaySaving

    // Not stored: the settings file stays as it is in this run (it could not be read, or it
    // is damaged and could not be kept aside), and nothing of this record is written over it.
    bool fileLeftAlone = false;
};

// The file's bytes as ConfigData::Write lays them out.
std::vector<uint8_t> EncodeConfigData(const ConfigData& config, uint32_t stamp);

struct ConfigDecodeResult {
    bool accepted = false;  // false: the record was left unchanged
    uint32_t stamp = 0;     // the version stamp the file holds (0 when it has none)
    std::string problem;    // empty for a sound file; else one line saying what was wrong
};

// Reads the file's bytes into the record, field by field in file order. A length above its
// cap, or a file that ends early (inside any field, an empty one too), refuses the whole
// file; a fixed field outside its range keeps its value, a history over its cap keeps its
// first entries, and bytes after the last setting are left out. Every problem is described in
// the result. The one verdict on a settings
// file, for the game's start and for velmora-files check alike.
ConfigDecodeResult DecodeConfigData(const uint8_t* data, size_t size, ConfigData* config);

// Reads the settings file at path as start-up does: false, with the record unchanged, when it
// is missing or not taken; *outcome says what became of a file that was there
// (LoadPlayerFileOrSettle), and the record's fileLeftAlone is set when it stays as it is.
bool ReadConfigFileFrom(const std::string& path, ConfigData* config, PlayerFileOutcome* outcome);
// The settings file encoded now and written on the saving thread (player_file_saves.h);
// settings whose file is left alone save nothing, and the ticket reads as failed.
SaveTicket SaveConfigFileLater(const std::string& path, const ConfigData& config);
