#include "frontend/system/system_startup.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "battle/session/battle_session.h"
#include "engine/core/fatal_error.h"
#include "engine/core/run_seed.h"
#include "engine/input/input_manager_cluster.h"
#include "engine/io/file_writer.h"
#include "engine/render/base_effect.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/playerdata/common_cards.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/player_file.h"
#include "frontend/playerdata/profile.h"
#include "frontend/playerdata/replay_file.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/system/deferred_services.h"
#include "frontend/system/fps_display.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_notices.h"
#include "frontend/system/player_records.h"
#include "frontend/system/startup_steps.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_sound.h"
#include "frontend/system/system_tables.h"
#include "frontend/system/window_mode.h"

namespace {

// Card names shade from white to this colour outside the deck editor.
constexpr uint8_t kCardNameRed = 255;
constexpr uint8_t kCardNameGreen = 96;
constexpr uint8_t kCardNameBlue = 96;

struct ProfileStyle {
    const char* defaultFile;
    uint8_t r, g, b;  // colour of the rendered display name
};
constexpr ProfileStyle kProfileStyles[2] = {
    {kProfileFileName1P, 160, 160, 255},
    {kProfileFileName2P, 255, 128, 128},
};

bool systemInitialised = false;

// A notice about one of the player's files (Shift-JIS), in two lines of the message window:
// the file and what is wrong with it ("<file> 破損:", damaged; "<file> 読込不可:", cannot be
// read), then what became of it. A name as long as the profile menu allows leaves no room for
// both on one line.
constexpr char kDamaged[] = "\x94\x6A\x91\xB9";
constexpr char kUnreadable[] = "\x93\xC7\x8D\x9E\x95\x73\x89\xC2";
// "<suffix> に退避し初期化": kept under its name with the suffix, and a fresh one took its place.
constexpr char kKeptAsideEnd[] = " \x82\xC9\x91\xDE\x94\xF0\x82\xB5\x8F\x89\x8A\xFA\x89\xBB";
// "保存しません": it stays as it is, and nothing of this run is saved over it.
constexpr char kNothingSaved[] = "\x95\xDB\x91\xB6\x82\xB5\x82\xDC\x82\xB9\x82\xF1";
// "退避できず保存しません": it cannot be moved aside, and nothing of this run is saved over it.
constexpr char kNotMovedNothingSaved[] =
    "\x91\xDE\x94\xF0\x82\xC5\x82\xAB\x82\xB8\x95\xDB\x91\xB6\x82\xB5\x82\xDC\x82\xB9\x82\xF1";

std::string FileNotice(const std::string& file, const char* what, const std::string& then) {
    return file + " " + what + ":<br>" + then;
}

std::string DamagedFileNotice(const std::string& file, const std::string& keptPath) {
    // The kept path is the file's path, or that of the file its link names, with a suffix
    // (".damaged", ".damaged.2" ...).
    const std::size_t at = keptPath.rfind(".damaged");
    const std::string suffix = at == std::string::npos ? keptPath : keptPath.substr(at);
    return FileNotice(file, kDamaged, suffix + kKeptAsideEnd);
}

// What the title tells about a player's file (the settings, a profile, the progress) that
// start-up found and did not take; nothing when it was taken or not there.
void TellPlayerFileOutcome(const std::string& file, const PlayerFileOutcome& outcome) {
    switch (outcome.refusal) {
        case PlayerFileRefusal::kKeptAside:
            PostPlayerNotice(DamagedFileNotice(file, outcome.keptAside));
            break;
        case PlayerFileRefusal::kDamagedStuck:
            PostPlayerNotice(FileNotice(file, kDamaged, kNotMovedNothingSaved));
            break;
        case PlayerFileRefusal::kUnreadable:
            PostPlayerNotice(FileNotice(file, kUnreadable, kNothingSaved));
            break;
        case PlayerFileRefusal::kNone:
            break;
    }
}

// A folder that exists already counts as made.
bool MakeFolder(const char* name) {
    std::error_code error;
    std::filesystem::create_directory(name, error);
    return !error && std::filesystem::is_directory(name, error);
}

void RequireFolder(const char* name, const char* failure) {
    if (!MakeFolder(name)) FatalError(failure, "Error");
}

// From the file named first, else the default file (LoadSeatProfile).
void LoadProfileFrom(int player, const std::string& first, DefaultProfileWrite write) {
    Profile* profile = GetProfile(player);
    const PlayerFileOutcome outcome =
        LoadSeatProfile(profile, first, kProfileStyles[player].defaultFile, write);
    TellPlayerFileOutcome(profile->fileName, outcome);
}

void RenderProfileNames() {
    for (int player = 0; player < 2; ++player) {
        const ProfileStyle& style = kProfileStyles[player];
        GetProfile(player)->RenderName(style.r, style.g, style.b);
    }
}

// A save killed while writing leaves its temporary file, which only a later save of the same
// file removes: a replay's never (each replay gets a name of its own), a profile's when it is
// edited again. Those of ended writers go here, and only those of the player's files: the
// folders hold files of the player's own too.
void RemoveStaleTemporaries() {
    const auto endsWith = [](const char* extension) {
        return [extension](const std::string& target) {
            return target.size() > std::strlen(extension) && target.ends_with(extension);
        };
    };
    RemoveStaleTemporaries(kReplayFolder, endsWith(kReplayExtension), SweepDepth::kAndBelow);
    RemoveStaleTemporaries(
        ".",
        [](const std::string& target) {
            return target == kConfigFileName || target == kScoreFileName;
        },
        SweepDepth::kFolderOnly);
    RemoveStaleTemporaries(kProfileFolder, endsWith(kProfileExtension), SweepDepth::kFolderOnly);
}

// The awards' generator is the progress record's own, apart from the battle's, seeded once
// per run from the clock (or the run's fixed seed).
void SeedCardAwards() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    GetScoreData()->SeedAwards(RunSeed(static_cast<uint32_t>(ticks ^ (ticks >> 32))));
}

void ApplyVolumes() {
    const ConfigData* config = GetConfigData();
    SetMusicVolume(static_cast<int>(config->musicVolume));
    SetSoundEffectVolume(static_cast<int>(config->soundVolume));
}

}  // namespace

void InitSystem() {
    systemInitialised = false;
    ClearStartupSteps();
    ClearPlayerNotices();
    BuildSystemTables();
    InitSystemInput();
    // The end menu's list of cards won.
    SetPendingCardCollector([](std::string* text) {
        return static_cast<int>(GetScoreData()->CollectPendingCards(text));
    });
    RequireFolder(kProfileFolder, "profileフォルダの生成に失敗");
    RequireFolder(kReplayFolder, "replayフォルダの生成に失敗");
    RemoveStaleTemporaries();
    LoadProfiles();
    TellPlayerFileOutcome(kScoreFileName, ReadScoreFile());
    SeedCardAwards();
    if (GetConfigData()->fullScreen == 1) {
        if (IWindowMode* window = GetWindowMode()) window->SetFullScreen(true);
    }
    ApplyVolumes();
    // Only the title and what follows it use the menu kit, the cards and the sprite effect:
    // they load after the first frame, and the kit's pictures are uploaded then too. The effect
    // compiles its passes as it is made, on the drawing thread, so no scene's draw waits for them.
    AddStartupStep([] { InitMenuKit(GetMenuInput()); });
    AddStartupStep(UploadMenuKitPictures);
    AddStartupStep([] { InitCommonCards(kCardNameRed, kCardNameGreen, kCardNameBlue); });
    AddStartupStep([] { CreateEffects(); });
    systemInitialised = true;
}

bool IsSystemInitialised() {
    return systemInitialised;
}

void LoadSystemData() {
    LoadNumberFont();
    LoadSystemSounds();
    if (IBattleSession* session = GetBattleSession()) session->InitBattleSystem();
}

void ShutdownSystem() {
    JoinLoader();
    ClearStartupSteps();
    if (!systemInitialised) return;
    WriteScoreFile();
    DeleteNetworkSession();
    if (IBattleSession* session = GetBattleSession()) session->ShutdownBattleSystem();
    ShutdownMenuKit();
    ReleaseCommonCards();
    ReleaseEffects();
    for (int player = 0; player < 2; ++player) {
        Profile::ReleaseNameTexture(&GetProfile(player)->nameTexture);
    }
    ReleaseNumberFont();
    ReleaseSystemSounds();
    if (IWindowMode* window = GetWindowMode()) {
        const bool full_screen = window->IsFullScreen();
        GetConfigData()->fullScreen = full_screen ? 1 : 0;
        // Back to a window before the device goes.
        if (full_screen) window->SetFullScreen(false);
    }
    SaveConfig();
    // The game may end right after this: nothing queued is lost.
    FinishPlayerFileSaves();
    systemInitialised = false;
}

void LoadProfiles() {
    ConfigData* config = GetConfigData();
    PlayerFileOutcome outcome;
    ReadConfigFileFrom(kConfigFileName, config, &outcome);
    TellPlayerFileOutcome(kConfigFileName, outcome);
    for (int player = 0; player < 2; ++player) {
        LoadProfileFrom(player, config->profileFile[player], DefaultProfileWrite::kNow);
    }
    RenderProfileNames();
}

void ReloadProfiles() {
    for (int player = 0; player < 2; ++player) {
        LoadProfileFrom(player, GetProfile(player)->fileName, DefaultProfileWrite::kOnSavingThread);
    }
    RenderProfileNames();
}

SaveTicket SaveConfig() {
    ConfigData* config = GetConfigData();
    for (int player = 0; player < 2; ++player) {
        config->profileFile[player] = GetProfile(player)->fileName;
    }
    return SaveConfigFileLater(kConfigFileName, *config);
}

ConfigData FirstRunSettings() {
    ConfigData settings;
    for (int player = 0; player < 2; ++player) {
        settings.profileFile[player] = kProfileStyles[player].defaultFile;
    }
    return settings;
}
