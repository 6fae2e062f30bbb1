/*
 * Builds the path of a new replay file from the settings template or, when that yields nothing,
 * from the time and the recorded characters. ChooseReplayFileName runs ExpandReplayNameTemplate,
 * passes the result through MakeSafeReplayPath, then tries numbered suffixes until a name is free
 * both on disk and in the save queue. The game mode and the characters come from the program's
 * recorder, so its header and record 0 must be filled for them to show in the name. A replaceable
 * time source supplies the clock.
 */
#include "frontend/playerdata/replay_file_name.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "battle/replay/replay_recorder.h"
#include "engine/io/ini_file.h"
#include "engine/io/program_files.h"
#include "engine/text/shift_jis_lead_byte.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/player_file_saves.h"
#include "frontend/playerdata/replay_file.h"
#include "frontend/playerdata/safe_file_name.h"
#include "frontend/playerdata/shift_jis_cut.h"

namespace {

constexpr std::size_t kTemplateLimit = 260;
// Enough for any folder of replays; a search that gets here gives up.
constexpr int kMaxSuffix = 100000;

ReplayTimeSource& TimeSource() {
    static ReplayTimeSource source;
    return source;
}

// Story runs (game modes 0 and 7) use the story template and subfolder.
bool IsStoryReplay(std::uint8_t mode) {
    return mode == 0 || mode == 7;
}

void ReplaceAll(std::string* text, std::string_view token, const std::string& value) {
    std::size_t at = 0;
    while ((at = text->find(token, at)) != std::string::npos) {
        text->replace(at, token.size(), value);
        // Steps over the inserted value, so a value that contains the token itself is not replaced
        // again and the loop ends.
        at += value.size();
    }
}

std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%02d", value);
    return buffer;
}

// Record 0's character folder name of a player; "" when the recorder holds no record.
std::string RecordedCharacterFolder(int player) {
    const int character = GetReplayRecorder()->GetRecordedCharacter(0, player);
    return character < 0 ? "" : GetCharacterFolderName(character);
}

// A name whose save is still queued is taken as well: two replays named alike in one
// minute must not land in one file.
bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error) || IsPlayerFileSaveQueued(path);
}

}  // namespace

void SetReplayTimeSource(ReplayTimeSource source) {
    TimeSource() = std::move(source);
}

std::tm ReplayLocalTime() {
    if (TimeSource()) return TimeSource()();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void ExpandReplayNameTemplate(std::string* out, const char* key, const char* player1,
                              const char* player2) {
    // Without the settings file the text stays empty, the replacements find nothing, and
    // ChooseReplayFileName falls back to its default name.
    out->clear();
    std::string ini_path;
    if (FileExistsInCurrentDir(&ini_path, kProgramSettingsFileName)) {
        *out = GetIniString(ini_path, "replay", key);
    }
    CutShiftJisText(out, kTemplateLimit);
    const std::tm now = ReplayLocalTime();
    ReplaceAll(out, "%h", TwoDigits(now.tm_hour));
    // Has to run before "%m": otherwise the month would take the start of this token, and "%min"
    // in month 7 would become "07in".
    ReplaceAll(out, "%min", TwoDigits(now.tm_min));
    ReplaceAll(out, "%sec", TwoDigits(now.tm_sec));
    ReplaceAll(out, "%y", TwoDigits(now.tm_year % 100));
    ReplaceAll(out, "%m", TwoDigits(now.tm_mon + 1));
    ReplaceAll(out, "%d", TwoDigits(now.tm_mday));
    const std::uint8_t mode = GetReplayRecorder()->GetHeader()[kReplayHeaderGameMode];
    // Making the name safe here turns a "/" in it into "_", so a player's name cannot add a folder
    // level when MakeSafeReplayPath splits the text.
    if (player1) ReplaceAll(out, "%p1", MakeSafeFileName(player1));
    if (player2 && mode != 0) ReplaceAll(out, "%p2", MakeSafeFileName(player2));
    ReplaceAll(out, "%c1", RecordedCharacterFolder(0) + (mode == 0 ? "_story" : ""));
    if (mode != 0) ReplaceAll(out, "%c2", RecordedCharacterFolder(1));
}

std::string MakeSafeReplayPath(std::string_view text) {
    std::string path;
    std::string part;
    auto close_part = [&] {
        const std::string safe = MakeSafeFileName(part);
        part.clear();
        if (safe.empty()) return;
        if (!path.empty()) path += '/';
        path += safe;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<std::uint8_t>(text[at]);
        // A pair whose second byte is 0x5C stays whole instead of being split at a backslash. A
        // lead byte followed by "/" is also taken as a pair here, but MakeSafeFileName then turns
        // that "/" into "_", so it does not become a separator.
        if (IsShiftJisLeadByte(byte) && at + 1 < text.size()) {
            part += text.substr(at, 2);
            ++at;
        } else if (byte == '/' || byte == '\\') {
            close_part();
        } else {
            part += static_cast<char>(byte);
        }
    }
    close_part();
    // The cut may end just after a separator, hence the removal of trailing slashes below. A
    // result one byte over, 201 bytes, loses its last two and ends at 199.
    CutShiftJisText(&path, kReplayNameLimit);
    if (path.size() > kReplayNameLimit) path.resize(path.size() - 2);  // a cut two-byte end
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

void ChooseReplayFileName(std::string* out, const char* player1, const char* player2) {
    out->clear();
    const std::uint8_t mode = GetReplayRecorder()->GetHeader()[kReplayHeaderGameMode];
    const bool story = IsStoryReplay(mode);
    std::string base;
    std::string ini_path;
    if (FileExistsInCurrentDir(&ini_path, kProgramSettingsFileName)) {
        std::string expanded;
        ExpandReplayNameTemplate(&expanded, story ? "file_story" : "file_vs", player1, player2);
        const std::string relative = MakeSafeReplayPath(expanded);
        if (!relative.empty()) base = std::string(kReplayFolder) + "/" + relative;
    }
    // Reached without a settings file and also when the template leaves no usable part, as "//"
    // does.
    if (base.empty()) {
        const std::tm now = ReplayLocalTime();
        char stamp[32];
        std::snprintf(stamp, sizeof(stamp), "%02d%02d%02d_%02d%02d", now.tm_year % 100,
                      now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min);
        base = std::string(kReplayFolder) + "/";
        if (story) {
            base += std::string(kReplayStoryFolder) + "/" + stamp + "_" +
                    MakeSafeFileName(RecordedCharacterFolder(0)) + "_story";
        } else {
            base += std::string(stamp) + "_" + MakeSafeFileName(RecordedCharacterFolder(0)) + "_" +
                    MakeSafeFileName(RecordedCharacterFolder(1));
        }
    }
    std::string candidate = base + kReplayExtension;
    for (int suffix = 0; Exists(candidate); ++suffix) {
        // Suffixes 0 to 99999 have been tried by now; returning leaves *out empty, as cleared at
        // the top.
        if (suffix == kMaxSuffix) return;
        candidate = base + "_" + std::to_string(suffix) + kReplayExtension;
    }
    *out = candidate;
}
