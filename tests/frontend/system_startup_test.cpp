#include "frontend/system/system_startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/fatal_error.h"
#include "engine/sound/bgm_manager.h"
#include "engine/sound/se_manager.h"
#include "engine/text/text_renderer.h"
#include "fake_battle_session.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/message_window.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/data_version_stamp.h"
#include "frontend/playerdata/profile.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/scenes/scene_manager.h"
#include "frontend/system/deferred_services.h"
#include "frontend/system/loader_jobs.h"
#include "frontend/system/player_notices.h"
#include "frontend/system/player_records.h"
#include "frontend/system/startup_steps.h"
#include "frontend/system/window_mode.h"
#include "platform/file_system.h"
#include "playerdata/held_saves.h"
#include "playerdata/progress_file_writer.h"
#include "support/player_file_permissions.h"
#include "support/temp_dir.h"
#include "system_fixture.h"

namespace {

namespace fs = std::filesystem;

// "<file> 破損:<br><suffix> に退避し初期化": the file was damaged, is kept under its name with
// the suffix, and a fresh one took its place.
std::string DamagedFileNotice(const std::string& file, const std::string& suffix) {
    return file + " \x94\x6A\x91\xB9:<br>" + suffix +
           " \x82\xC9\x91\xDE\x94\xF0\x82\xB5\x8F\x89\x8A\xFA\x89\xBB";
}

// "<file> 読込不可:<br>保存しません": the file cannot be read, and nothing is saved over it.
std::string UnreadableFileNotice(const std::string& file) {
    return file +
           " \x93\xC7\x8D\x9E\x95\x73\x89\xC2:<br>\x95\xDB\x91\xB6\x82\xB5\x82\xDC\x82\xB9"
           "\x82\xF1";
}
// "<file> 破損:<br>退避できず保存しません": damaged, cannot be moved aside, nothing saved.
std::string StuckDamagedFileNotice(const std::string& file) {
    return file +
           " \x94\x6A\x91\xB9:<br>\x91\xDE\x94\xF0\x82\xC5\x82\xAB\x82\xB8"
           "\x95\xDB\x91\xB6\x82\xB5\x82\xDC\x82\xB9\x82\xF1";
}

const std::string kUnreadableProgressNotice = UnreadableFileNotice("score482.dat");
const std::string kStuckProgressNotice = StuckDamagedFileNotice("score482.dat");

// The one notice start-up left for the title.
void ExpectTheOnlyNotice(const std::string& expected) {
    std::string notice;
    ASSERT_TRUE(TakePlayerNotice(&notice));
    EXPECT_EQ(notice, expected);
    EXPECT_FALSE(TakePlayerNotice(&notice));
}

// Settings of the player's own, none of them the defaults.
ConfigData PlayersSettings() {
    ConfigData config;
    config.profileFile[0] = "profile1p.pf";
    config.profileFile[1] = "profile2p.pf";
    config.difficulty = 3;
    config.musicVolume = 40;
    return config;
}

// The profile folder, and the player's settings naming `named` for player 1.
void WritePlayersSettingsNaming(const TempDir& dir, const char* named) {
    fs::create_directory(dir.File("profile"));
    ConfigData settings = PlayersSettings();
    settings.profileFile[0] = named;
    dir.Write("config482.dat", EncodeConfigData(settings, DataVersionStamp()));
}

// A profile of the player's own: a deck that is none of the defaults.
std::vector<uint8_t> PlayersProfileBytes() {
    Profile mine;
    mine.SetDefaults();
    mine.decks[3][1] = {100, 101, 102};
    mine.keyboardMap.buttons[0] = 57;
    return mine.Encode();
}

bool HoldsDefaults(int player) {
    Profile defaults;
    defaults.SetDefaults();
    return GetProfile(player)->Encode() == defaults.Encode();
}

class SystemStartupTest : public ::testing::Test {
  protected:
    void TearDown() override {
        *GetConfigData() = ConfigData();
        for (int player = 0; player < 2; ++player) {
            GetProfile(player)->SetDefaults();
        }
    }

    TempDir dir_;
    ScopedCurrentDir current_{dir_.Path()};
    ScriptedSystemInput input_;
    FakeBattleSession session_;
};

TEST_F(SystemStartupTest, AFirstRunMakesTheFoldersAndDefaultProfilesAndShutdownSavesSettings) {
    InitSystem();
    EXPECT_TRUE(IsSystemInitialised());
    EXPECT_TRUE(fs::is_directory("profile"));
    EXPECT_TRUE(fs::is_directory("replay"));
    EXPECT_TRUE(fs::is_regular_file("profile/profile1p.pf"));
    EXPECT_TRUE(fs::is_regular_file("profile/profile2p.pf"));
    EXPECT_EQ(GetProfile(0)->fileName, "profile1p.pf");
    EXPECT_EQ(GetProfile(1)->fileName, "profile2p.pf");
    EXPECT_FALSE(fs::exists("config482.dat"));
    // Default volumes of 100 percent give masters of 0.75.
    EXPECT_FLOAT_EQ(GetBgmManager().GetMasterVolume(), 0.75f);
    EXPECT_FLOAT_EQ(GetSEManager().GetMasterVolume(), 0.75f);

    // Loader job 1 runs the battle system's start-up last.
    ASSERT_TRUE(StartLoaderJob(kLoaderSystemData));
    JoinLoader();
    EXPECT_EQ(session_.Log().back(), "init");

    ShutdownSystem();
    EXPECT_FALSE(IsSystemInitialised());
    EXPECT_EQ(session_.Log().back(), "shutdown");
    ASSERT_TRUE(fs::is_regular_file("config482.dat"));
    ConfigData saved;
    ASSERT_TRUE(saved.Read());
    EXPECT_EQ(saved.profileFile[0], "profile1p.pf");
    EXPECT_EQ(saved.profileFile[1], "profile2p.pf");
    EXPECT_EQ(saved.fullScreen, 0);
}

TEST_F(SystemStartupTest, TheSettingsSavedAreThoseOfTheCallAndShutdownWaitsForEverySave) {
    InitSystem();
    ConfigData written;
    {
        HeldSaves held;
        GetConfigData()->difficulty = 2;
        const SaveTicket save = SaveConfig();
        held.WaitUntilHolding();
        GetConfigData()->difficulty = 3;  // after the call: not in that save
        held.Release();
        FinishPlayerFileSaves();
        EXPECT_TRUE(save.Saved());
        ASSERT_TRUE(written.Read());
        EXPECT_EQ(written.difficulty, 2u);
        EXPECT_EQ(held.WritesOnTestThread(), 0);
    }
    // The shutdown's saves (progress, then settings) are held until it has begun them.
    HeldSaves held;
    std::thread releaser([&held] {
        held.WaitUntilHolding();
        held.Release();
    });
    ShutdownSystem();
    EXPECT_TRUE(written.Read()) << "the shutdown returned before its saves were written";
    EXPECT_EQ(written.difficulty, 3u);
    releaser.join();
    EXPECT_EQ(held.WritesOnTestThread(), 0);
}

// The first frame waits for nothing it does not show: the menu kit, the cards, the sprite
// effect and the draw states the logo and the title meet are start-up steps, one a tick
// from the tick after the first.
TEST_F(SystemStartupTest, TheSceneManagerRunsOneStartUpStepATickFromTheSecondTickOn) {
    CSceneManager manager;
    ASSERT_TRUE(manager.Init());
    EXPECT_TRUE(IsSystemInitialised());
    EXPECT_TRUE(IsStartupPending());
    JoinLoader();
    ClearStartupSteps();
    int ticks = 0;
    std::vector<int> ran_at;
    for (int step = 0; step < 2; ++step) AddStartupStep([&] { ran_at.push_back(ticks); });
    for (; ticks < 4; ++ticks) manager.Update();
    EXPECT_EQ(ran_at, (std::vector<int>{1, 2}));
    EXPECT_FALSE(IsStartupPending());
    manager.Fini();
}

// A game closed before the steps ran shuts down as usual, and a later start queues them
// afresh.
TEST_F(SystemStartupTest, AShutdownBeforeTheStartUpStepsRanDropsThem) {
    InitSystem();
    EXPECT_TRUE(IsStartupPending());
    ShutdownSystem();
    EXPECT_FALSE(IsStartupPending());
    EXPECT_TRUE(fs::is_regular_file("config482.dat"));
    InitSystem();
    EXPECT_TRUE(IsStartupPending());
    RunStartupSteps();
    ShutdownSystem();
}

TEST_F(SystemStartupTest, ASettingsFileNamingAMissingProfileFallsBackToTheDefaultFile) {
    fs::create_directory("profile");
    {
        ConfigData config;
        config.profileFile[0] = "gone.pf";
        config.profileFile[1] = "profile2p.pf";
        config.musicVolume = 0;
        ASSERT_TRUE(config.Write());
    }
    InitSystem();
    EXPECT_EQ(GetProfile(0)->fileName, "profile1p.pf");
    EXPECT_FLOAT_EQ(GetBgmManager().GetMasterVolume(), 0.0f);  // volume 0 is silence
    ShutdownSystem();
}

// The player's decks and keys in a damaged default profile are not lost at start-up: the
// file is kept aside before the defaults take its place, and the player is told on screen
// (the title shows the notice): which file, the name it is kept under, and that the
// defaults replaced it.
TEST_F(SystemStartupTest, ADamagedDefaultProfileIsKeptAsideAndTheDefaultsUsed) {
    fs::create_directory("profile");
    const std::vector<uint8_t> damaged(60, 0x11);
    dir_.Write("profile/profile1p.pf", damaged);
    testing::internal::CaptureStderr();
    InitSystem();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(GetProfile(0)->fileName, "profile1p.pf");
    Profile defaults;
    defaults.SetDefaults();
    EXPECT_EQ(GetProfile(0)->Encode(), defaults.Encode());
    EXPECT_EQ(ReadFileBytes(dir_.File("profile/profile1p.pf.damaged")), damaged);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    ExpectTheOnlyNotice(DamagedFileNotice("profile1p.pf", ".damaged"));
    ShutdownSystem();

    // The next start finds a sound profile: nothing to tell.
    InitSystem();
    std::string notice;
    EXPECT_FALSE(TakePlayerNotice(&notice));
    ShutdownSystem();
}

// A damaged profile the settings name for a seat is kept aside and told as a damaged default
// profile is, and keeps its seat with the defaults saved in its place: the settings name it
// still, where the seat went to the default profile without a word on the title and the
// settings forgot it at shutdown. The default profile stays as it was.
TEST_F(SystemStartupTest, ADamagedProfileTheSettingsNameIsKeptAsideAndKeepsItsSeat) {
    const std::vector<uint8_t> whole = PlayersProfileBytes();
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"cut short", std::vector<uint8_t>(whole.begin(), whole.begin() + 200)},
        {"empty", {}},
        {"garbage", std::vector<uint8_t>(60, 0x11)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ScopedCurrentDir current(dir.Path());
        WritePlayersSettingsNaming(dir, "mine.pf");
        dir.Write("profile/mine.pf", c.bytes);
        dir.Write("profile/profile1p.pf", whole);
        testing::internal::CaptureStderr();
        InitSystem();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("profile/mine.pf.damaged"), std::string::npos) << said;
        ExpectTheOnlyNotice(DamagedFileNotice("mine.pf", ".damaged"));
        EXPECT_EQ(ReadFileBytes(dir.File("profile/mine.pf.damaged")), c.bytes);
        EXPECT_EQ(GetProfile(0)->fileName, "mine.pf");
        EXPECT_TRUE(HoldsDefaults(0));
        EXPECT_EQ(ReadFileBytes(dir.File("profile/mine.pf")), GetProfile(0)->Encode());
        ShutdownSystem();
        ConfigData saved;
        ASSERT_TRUE(saved.Read());
        EXPECT_EQ(saved.profileFile[0], "mine.pf");
        EXPECT_EQ(ReadFileBytes(dir.File("profile/profile1p.pf")), whole);

        // The next start takes the defaults saved in its place: nothing to tell.
        InitSystem();
        std::string notice;
        EXPECT_FALSE(TakePlayerNotice(&notice));
        EXPECT_EQ(GetProfile(0)->fileName, "mine.pf");
        EXPECT_EQ(ReadFileBytes(dir.File("profile/mine.pf.damaged")), c.bytes);
        ShutdownSystem();
        TearDown();
    }
}

// Both seats name one profile, and it is damaged from outside while the game runs. As the
// profile menu closes, the reload keeps it aside once and both seats keep it, holding the
// defaults saved in its place, as start-up does with the same damage: the second seat read
// the file while the first one's defaults were still being written, took the default profile
// without a word, and the settings saved at shutdown named that.
TEST_F(SystemStartupTest, BothSeatsKeepTheProfileTheyShareWhenTheReloadFindsItDamaged) {
    ConfigData settings = PlayersSettings();
    settings.profileFile[0] = settings.profileFile[1] = "named.pf";
    fs::create_directory("profile");
    dir_.Write("config482.dat", EncodeConfigData(settings, DataVersionStamp()));
    for (const char* name : {"profile/named.pf", "profile/profile1p.pf", "profile/profile2p.pf"}) {
        dir_.Write(name, PlayersProfileBytes());
    }
    StartPlayerFileSaver();
    InitSystem();
    ASSERT_EQ(GetProfile(1)->fileName, "named.pf");
    const std::vector<uint8_t> damaged(60, 0x11);
    dir_.Write("profile/named.pf", damaged);
    std::string said;
    {
        HeldSaves slowDisk;  // the defaults are still on the way as the second seat reads
        testing::internal::CaptureStderr();
        ReloadProfiles();
        said = testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    ExpectTheOnlyNotice(DamagedFileNotice("named.pf", ".damaged"));
    EXPECT_EQ(ReadFileBytes(dir_.File("profile/named.pf.damaged")), damaged);
    for (int player = 0; player < 2; ++player) {
        SCOPED_TRACE(player);
        EXPECT_EQ(GetProfile(player)->fileName, "named.pf");
        EXPECT_TRUE(HoldsDefaults(player));
    }
    ShutdownSystem();
    ConfigData saved;
    ASSERT_TRUE(saved.Read());
    EXPECT_EQ(saved.profileFile[0], "named.pf");
    EXPECT_EQ(saved.profileFile[1], "named.pf");
    EXPECT_EQ(ReadFileBytes(dir_.File("profile/named.pf")), GetProfile(0)->Encode());
    EXPECT_EQ(ReadFileBytes(dir_.File("profile/profile2p.pf")), PlayersProfileBytes());
}

// A damaged progress file is not overwritten with no copy kept: start-up keeps it aside under
// a free name (an older kept copy stays too), the title says so as it does for a profile,
// and the fresh progress written at shutdown takes only its place.
TEST_F(SystemStartupTest, ADamagedProgressFileIsKeptAsideAndTheTitleToldSo) {
    const std::vector<uint8_t> damaged(40, 0x5A);
    const std::vector<uint8_t> keptBefore(8, 0x33);
    dir_.Write("score482.dat", damaged);
    dir_.Write("score482.dat.damaged", keptBefore);
    testing::internal::CaptureStderr();
    InitSystem();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("score482.dat.damaged.2"), std::string::npos) << said;
    EXPECT_EQ(ReadFileBytes(dir_.File("score482.dat.damaged.2")), damaged);
    EXPECT_EQ(ReadFileBytes(dir_.File("score482.dat.damaged")), keptBefore);
    EXPECT_EQ(GetScoreData()->loaded, 1);
    ExpectTheOnlyNotice(DamagedFileNotice("score482.dat", ".damaged.2"));
    ShutdownSystem();
    ScoreData written;
    EXPECT_TRUE(ReadScoreFileFrom("score482.dat", &written));
    EXPECT_EQ(ReadFileBytes(dir_.File("score482.dat.damaged.2")), damaged);

    // The next start reads the fresh progress: nothing to tell, nothing moved.
    InitSystem();
    std::string notice;
    EXPECT_FALSE(TakePlayerNotice(&notice));
    EXPECT_FALSE(fs::exists("score482.dat.damaged.3"));
    ShutdownSystem();
}

// Start-up with the permissions a player has, even when the tests run as root. The saving
// thread is made before, so that it keeps the test's own.
// What it said on standard error in *said.
void InitSystemAsPlayer(std::string* said) {
    StartPlayerFileSaver();
    ScopedPlayerFilePermissions player;
    ASSERT_TRUE(player.Active()) << player.Error();
    testing::internal::CaptureStderr();
    InitSystem();
    *said = testing::internal::GetCapturedStderr();
}

// A progress file the player cannot open (another user's, mode 600) is not damaged: it stays
// where it is, untouched, the title says that the progress cannot be read and will not be
// saved, and nothing of the run is written over it: not a story's clear, not the end menu's
// write, not the shutdown's.
TEST_F(SystemStartupTest, AProgressFileThatCannotBeOpenedIsLeftAsItIsAndNeverWritten) {
    const std::vector<uint8_t> theirs = PackScoreFile(ProgressPlainBytes({}));
    dir_.Write(kScoreFileName, theirs);
    {
        ScopedFileMode anotherUsers(dir_.File(kScoreFileName), 0);
        std::string said;
        ASSERT_NO_FATAL_FAILURE(InitSystemAsPlayer(&said));
        EXPECT_NE(said.find("score482.dat\": the file cannot be opened"), std::string::npos)
            << said;
        ExpectTheOnlyNotice(kUnreadableProgressNotice);
        EXPECT_EQ(GetScoreData()->loaded, 1);  // the run plays on with a new progress

        GetScoreData()->SetStoryCleared(0, 0);
        EXPECT_FALSE(WriteScoreFile().Saved());
        ShutdownSystem();
        EXPECT_EQ(ReadFileBytes(dir_.File(kScoreFileName)), theirs);
        EXPECT_EQ(fs::status(kScoreFileName).permissions(), fs::perms::none) << "replaced";
        EXPECT_FALSE(fs::exists("score482.dat.damaged"));
    }

    // Once the player may read it, the next start takes it: nothing to tell.
    InitSystem();
    std::string notice;
    EXPECT_FALSE(TakePlayerNotice(&notice));
    ShutdownSystem();
}

// A damaged progress that cannot be kept aside (a folder the player cannot write) is told on
// the title as well. The run uses a new progress and saves none of it, so the damaged file
// stays for the next start that can keep it aside, instead of a save replacing it then.
TEST_F(SystemStartupTest, ADamagedProgressThatCannotBeMovedAsideIsToldAndNeverWrittenOver) {
    const std::vector<uint8_t> damaged(40, 0x5A);
    dir_.Write(kScoreFileName, damaged);
    fs::create_directory("profile");
    fs::create_directory("replay");
    {
        ScopedFileMode readOnlyFolder(dir_.Path(), 0555);
        std::string said;
        ASSERT_NO_FATAL_FAILURE(InitSystemAsPlayer(&said));
        EXPECT_NE(said.find("it cannot be moved aside"), std::string::npos) << said;
        ExpectTheOnlyNotice(kStuckProgressNotice);
        EXPECT_EQ(GetScoreData()->loaded, 1);
        EXPECT_EQ(GetScoreData()->storyClearMask, 0u);

        GetScoreData()->SetStoryCleared(0, 0);
        EXPECT_FALSE(WriteScoreFile().Saved());
        ShutdownSystem();
        EXPECT_EQ(ReadFileBytes(dir_.File(kScoreFileName)), damaged);
    }

    // A start in a folder the player may write keeps it aside as any damaged progress.
    InitSystem();
    ExpectTheOnlyNotice(DamagedFileNotice("score482.dat", ".damaged"));
    EXPECT_EQ(ReadFileBytes(dir_.File("score482.dat.damaged")), damaged);
    ShutdownSystem();
}

// A settings file or a profile the player cannot open (another user's, mode 600) is not
// damaged, as a progress file is not: it stays where it is, untouched, the title says that it
// cannot be read and will not be saved, the run plays with the defaults, and nothing of the
// run is written over it: not the settings saved by a menu or the shutdown, not a profile's
// save after a key-map or deck edit, not the profile menu's reload as it closes. A profile
// the settings name stays the player's profile, so that the settings still name it.
TEST_F(SystemStartupTest, ASettingsFileOrProfileThatCannotBeOpenedIsLeftAsItIsAndNeverWritten) {
    struct Case {
        const char* name;
        const char* path;   // in the game's folder
        const char* file;   // as the title names it
        int player;         // whose profile it is; -1 for the settings
        const char* named;  // the profile the settings name for player 1
    };
    const Case cases[] = {
        {"the settings", "config482.dat", "config482.dat", -1, "profile1p.pf"},
        {"player 1's default profile", "profile/profile1p.pf", "profile1p.pf", 0, "profile1p.pf"},
        {"player 2's default profile", "profile/profile2p.pf", "profile2p.pf", 1, "profile1p.pf"},
        {"a profile the settings name", "profile/mine.pf", "mine.pf", 0, "mine.pf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ScopedCurrentDir current(dir.Path());
        WritePlayersSettingsNaming(dir, c.named);
        const std::vector<uint8_t> profile = PlayersProfileBytes();
        for (const char* name : {"profile/profile1p.pf", "profile/profile2p.pf", "profile/mine.pf"})
            dir.Write(name, profile);
        const std::vector<uint8_t> theirs = ReadFileBytes(dir.File(c.path));
        {
            ScopedFileMode anotherUsers(dir.File(c.path), 0);
            std::string said;
            ASSERT_NO_FATAL_FAILURE(InitSystemAsPlayer(&said));
            EXPECT_NE(said.find(std::string(c.path) + "\": the file cannot be opened"),
                      std::string::npos)
                << said;
            ExpectTheOnlyNotice(UnreadableFileNotice(c.file));
            if (c.player < 0) {
                EXPECT_EQ(GetConfigData()->difficulty, ConfigData().difficulty);
            } else {
                EXPECT_TRUE(HoldsDefaults(c.player));
                EXPECT_EQ(GetProfile(c.player)->fileName, c.file);
            }

            // What the run would write over it.
            if (c.player < 0) {
                const SaveTicket save = SaveConfig();
                FinishPlayerFileSaves();
                EXPECT_FALSE(save.Saved());
            } else {
                const SaveTicket save = GetProfile(c.player)->SaveLater(nullptr);
                FinishPlayerFileSaves();
                EXPECT_FALSE(save.Saved());
                {
                    ScopedPlayerFilePermissions player;
                    ReloadProfiles();
                }
                EXPECT_EQ(GetProfile(c.player)->fileName, c.file);
                std::string notice;
                EXPECT_FALSE(TakePlayerNotice(&notice)) << "told again";
            }
            ShutdownSystem();
            EXPECT_EQ(ReadFileBytes(dir.File(c.path)), theirs);
            EXPECT_EQ(fs::status(c.path).permissions(), fs::perms::none) << "replaced";
            EXPECT_FALSE(fs::exists(std::string(c.path) + ".damaged"));
        }

        // Once the player may read it, the next start takes it: nothing to tell.
        InitSystem();
        std::string notice;
        EXPECT_FALSE(TakePlayerNotice(&notice)) << notice;
        EXPECT_EQ(GetConfigData()->difficulty, 3u);
        EXPECT_EQ(GetProfile(0)->fileName, c.named);
        EXPECT_EQ(GetProfile(0)->Encode(), profile);
        EXPECT_EQ(GetProfile(1)->Encode(), profile);
        ShutdownSystem();
        TearDown();
    }
}

// A damaged settings file (a text over its cap, one cut short, an empty one) is kept aside as
// a damaged progress is, and the title says so, where the shutdown wrote over it with no copy
// kept. A damaged settings file or profile that cannot be moved aside (a folder the player
// cannot write) is told too, and nothing of the run is saved over it; a profile the settings
// name keeps its seat, so that they still name it.
TEST_F(SystemStartupTest, ADamagedSettingsFileOrProfileIsKeptAsideOrToldItCannotBe) {
    const std::vector<uint8_t> settings = EncodeConfigData(PlayersSettings(), DataVersionStamp());
    std::vector<uint8_t> damagedSettings = settings;
    damagedSettings[4] = 0xFF;  // the first profile name's length
    damagedSettings[5] = 0xFF;
    const std::vector<uint8_t> cutSettings(settings.begin(), settings.end() - 13);
    const std::vector<uint8_t> emptySettings;
    const std::vector<uint8_t> damagedProfile(60, 0x11);
    struct Case {
        const char* name;
        const char* path;
        const std::vector<uint8_t>* bytes;
        const char* readOnlyFolder;  // null: the player may write every folder; "": the game's
        std::string notice;
        const char* named = nullptr;  // the profile the settings name for player 1, if any
    };
    const Case cases[] = {
        {"settings kept aside", "config482.dat", &damagedSettings, nullptr,
         DamagedFileNotice("config482.dat", ".damaged")},
        {"settings cut short", "config482.dat", &cutSettings, nullptr,
         DamagedFileNotice("config482.dat", ".damaged")},
        {"empty settings", "config482.dat", &emptySettings, nullptr,
         DamagedFileNotice("config482.dat", ".damaged")},
        {"settings in a read-only folder", "config482.dat", &damagedSettings, "",
         StuckDamagedFileNotice("config482.dat")},
        {"a default profile in a read-only folder", "profile/profile1p.pf", &damagedProfile,
         "profile", StuckDamagedFileNotice("profile1p.pf")},
        {"a profile the settings name in a read-only folder", "profile/mine.pf", &damagedProfile,
         "profile", StuckDamagedFileNotice("mine.pf"), "mine.pf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ScopedCurrentDir current(dir.Path());
        fs::create_directory("profile");
        fs::create_directory("replay");
        if (c.named) {
            ConfigData naming;
            naming.profileFile[0] = c.named;
            dir.Write("config482.dat", EncodeConfigData(naming, DataVersionStamp()));
        }
        dir.Write(c.path, *c.bytes);
        {
            std::optional<ScopedFileMode> readOnly;
            if (c.readOnlyFolder) {
                readOnly.emplace(*c.readOnlyFolder ? dir.File(c.readOnlyFolder) : dir.Path(), 0555);
            }
            std::string said;
            ASSERT_NO_FATAL_FAILURE(InitSystemAsPlayer(&said));
            ExpectTheOnlyNotice(c.notice);
            EXPECT_EQ(GetConfigData()->difficulty, ConfigData().difficulty);
            EXPECT_TRUE(HoldsDefaults(0));
            // The run's saves: a settings menu's and a key-map edit's (the shutdown's follow).
            SaveConfig();
            GetProfile(0)->SaveLater(nullptr);
            ShutdownSystem();
        }
        if (c.readOnlyFolder) {
            EXPECT_EQ(ReadFileBytes(dir.File(c.path)), *c.bytes);
        } else {
            EXPECT_EQ(ReadFileBytes(dir.File(std::string(c.path) + ".damaged")), *c.bytes);
        }
        ConfigData written;
        if (!c.readOnlyFolder || *c.readOnlyFolder) {
            ASSERT_TRUE(written.Read()) << "the settings are saved";
        }
        if (c.named) {
            EXPECT_EQ(written.profileFile[0], c.named);
        }
        TearDown();
    }
}

// What the title tells of a profile the settings name is shown whole in the message window for
// the longest name the profile menu allows (24 bytes, of half-width or full-width characters),
// whichever became of the file: on one line it was cut after the kept name's suffix.
TEST_F(SystemStartupTest, TheTitleShowsANoticeWholeForTheLongestProfileName) {
    enum class Found { kDamaged, kDamagedInAReadOnlyFolder, kUnreadable };
    const std::string names[] = {
        "abcdefghijklmnopqrstuvwx.pf",
        "\x8A\xBF\x8E\x9A\x8A\xBF\x8E\x9A\x8A\xBF\x8E\x9A\x8A\xBF\x8E\x9A\x8A\xBF\x8E\x9A"
        "\x8A\xBF\x8E\x9A.pf",  // 漢字 six times
    };
    InitMenuKit(&GetMenuInputCounters());
    CTextRenderer* text = GetMenuTextRenderer();
    for (const std::string& name : names) {
        for (Found found :
             {Found::kDamaged, Found::kDamagedInAReadOnlyFolder, Found::kUnreadable}) {
            SCOPED_TRACE(name + " " + std::to_string(static_cast<int>(found)));
            TempDir dir;
            ScopedCurrentDir current(dir.Path());
            WritePlayersSettingsNaming(dir, name.c_str());
            fs::create_directory("replay");
            const std::string path = "profile/" + name;
            dir.Write(path, found == Found::kUnreadable ? PlayersProfileBytes()
                                                        : std::vector<uint8_t>(60, 0x11));
            std::string notice;
            {
                ScopedFileMode unreadable(dir.File(path), found == Found::kUnreadable ? 0 : 0644);
                ScopedFileMode readOnly(dir.File("profile"),
                                        found == Found::kDamagedInAReadOnlyFolder ? 0555 : 0755);
                std::string said;
                ASSERT_NO_FATAL_FAILURE(InitSystemAsPlayer(&said));
                ASSERT_TRUE(TakePlayerNotice(&notice));
                ShutdownSystem();
            }
            std::string whole = notice;
            for (size_t at; (at = whole.find("<br>")) != std::string::npos;) whole.erase(at, 4);
            std::string shown;
            for (const TextLine& line : text->LayoutText(
                     notice.c_str(), MessageWindow::kMessageWidth, MessageWindow::kNoticeHeight)) {
                shown += line.glyphs;
            }
            EXPECT_EQ(shown, whole);
            TearDown();
        }
    }
    ShutdownMenuKit();
}

// A default profile with bytes after its last deck is taken as it is, and standard error says
// that they were left out; nothing is moved aside.
TEST_F(SystemStartupTest, ADefaultProfileWithBytesAfterItsDecksIsTakenAndSaidSo) {
    fs::create_directory("profile");
    Profile mine;
    mine.SetDefaults();
    mine.decks[3][1] = {100, 101, 102};
    std::vector<uint8_t> bytes = mine.Encode();
    bytes.insert(bytes.end(), {'j', 'u', 'n', 'k'});
    dir_.Write("profile/profile1p.pf", bytes);
    testing::internal::CaptureStderr();
    InitSystem();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(GetProfile(0)->decks[3][1], mine.decks[3][1]);
    EXPECT_NE(said.find("profile/profile1p.pf"), std::string::npos) << said;
    EXPECT_NE(said.find("4 bytes after the last deck are ignored"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists("profile/profile1p.pf.damaged"));
    std::string notice;
    EXPECT_FALSE(TakePlayerNotice(&notice));
    ShutdownSystem();
}

// Saves killed while writing leave hidden temporary files that only a later save of the same
// file removes: a replay's is never saved again, a profile seldom. Start-up removes those of
// ended writers of the player's files (the settings and the progress beside the program, the
// profiles in their folder, the replays there and below), and nothing else: the files
// themselves, other names, a running writer's, those of files the game does not write there
// and those behind a link to a folder elsewhere stay.
TEST_F(SystemStartupTest, StartUpRemovesThePlayerFilesLeftOverTemporariesOnly) {
    // A process id no system hands out (above every pid_max): its writer has ended.
    const std::string ended = ".999999999.4.0.tmp";
    const std::string running = "." + std::to_string(platform::GetProcessId()) + ".900.0.tmp";
    const std::vector<std::string> removed = {
        ".config482.dat" + ended,
        ".score482.dat" + ended,
        "profile/.mine.pf" + ended,
        "profile/.profile2p.pf" + ended,
        "replay/.100305_1407_tavren_qolbey.rep" + ended,
        "replay/story/.100305_1407_tavren_story.rep" + ended,
        "replay/vs/1003/.A vs B.rep" + ended,
    };
    const std::vector<std::string> kept = {
        "profile/mine.pf",
        "profile/profile2p.pf",
        "profile/.mine.pf" + running,
        "profile/.notes.txt" + ended,
        "profile/old/.mine.pf" + ended,
        ".config482.dat" + running,
        ".myconfig482.dat" + ended,
        ".mine.pf" + ended,
        ".x.rep" + ended,
        "replay/100305_1407_tavren_qolbey.rep",
        "replay/.100305_1408_tavren_qolbey.rep" + running,
        "replay/.notes",
        "replay/.x.rep.1.0.tmp",
        "replay/.mine" + ended,
        "replay/story/.notes.txt" + ended,
        "replay/story/story.rep.bak",
        "elsewhere/.kept.rep" + ended,
    };
    for (const std::string& name : removed) dir_.Write(name, std::string_view("x"));
    for (const std::string& name : kept) dir_.Write(name, std::string_view("x"));
    dir_.Write("profile/profile2p.pf", PlayersProfileBytes());
    fs::create_directory_symlink(dir_.File("elsewhere"), dir_.File("replay/linked"));

    InitSystem();
    for (const std::string& name : removed) EXPECT_FALSE(fs::exists(name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(name)) << name;
    ShutdownSystem();
}

// A "profile" or "replay" folder the player keeps elsewhere through a link is the player's
// folder all the same, where the game's saves write: start-up sweeps it as its own. A link
// below it is not followed, and nothing but the dead writers' temporaries goes.
TEST_F(SystemStartupTest, StartUpSweepsAProfileOrReplayFolderThePlayerLinkedElsewhere) {
    const std::string ended = ".999999999.4.0.tmp";
    const std::vector<std::string> removed = {
        "kept/profiles/.mine.pf" + ended,
        "kept/replays/.100305_1407_tavren_qolbey.rep" + ended,
        "kept/replays/story/.100305_1407_tavren_story.rep" + ended,
    };
    const std::vector<std::string> kept = {
        "kept/profiles/mine.pf",
        "kept/profiles/.notes.txt" + ended,
        "kept/replays/100305_1407_tavren_qolbey.rep",
        "further/.x.rep" + ended,
    };
    for (const std::string& name : removed) dir_.Write(name, std::string_view("x"));
    for (const std::string& name : kept) dir_.Write(name, std::string_view("x"));
    fs::create_directory_symlink(dir_.File("kept/profiles"), dir_.File("profile"));
    fs::create_directory_symlink(dir_.File("kept/replays"), dir_.File("replay"));
    fs::create_directory_symlink(dir_.File("further"), dir_.File("kept/replays/linked"));

    InitSystem();
    for (const std::string& name : removed) EXPECT_FALSE(fs::exists(name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(name)) << name;
    EXPECT_TRUE(fs::is_symlink("profile"));
    EXPECT_TRUE(fs::is_regular_file("kept/profiles/profile1p.pf")) << "saves write through it";
    ShutdownSystem();
}

TEST_F(SystemStartupTest, AFolderThatCannotBeMadeEndsTheStartUpAndSavesNothing) {
    for (const char* blocked : {"profile", "replay"}) {
        SCOPED_TRACE(blocked);
        TempDir dir;
        ScopedCurrentDir current(dir.Path());
        // A plain file where the folder should be.
        dir.Write(blocked, std::string("not a folder"));
        EXPECT_THROW(InitSystem(), FatalErrorException);
        EXPECT_FALSE(IsSystemInitialised());
        EXPECT_FALSE(fs::exists("profile/profile1p.pf"));
        ShutdownSystem();
        EXPECT_FALSE(fs::exists("config482.dat"));
    }
    // The next start in a good folder works again.
    InitSystem();
    EXPECT_TRUE(IsSystemInitialised());
    ShutdownSystem();
}

// A window whose mode the test sets and reads.
class FakeWindowMode : public IWindowMode {
  public:
    FakeWindowMode() { SetWindowMode(this); }
    ~FakeWindowMode() override { SetWindowMode(nullptr); }
    bool IsFullScreen() const override { return full_screen; }
    bool SetFullScreen(bool value) override {
        const bool changed = value != full_screen;
        full_screen = value;
        ++switches;
        return changed;
    }
    bool full_screen = false;
    int switches = 0;
};

TEST_F(SystemStartupTest, TheFullScreenSettingFollowsTheWindowAcrossARun) {
    struct Case {
        const char* name;
        uint8_t saved;         // the byte at start-up
        bool player_switches;  // the player toggles the mode during the run
        uint8_t stored;        // the byte written at shutdown
    };
    const Case cases[] = {
        {"starts and ends in full screen", 1, false, 1},
        {"switched back to a window", 1, true, 0},
        {"switched to full screen", 0, true, 1},
        {"stays in a window", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWindowMode window;
        {
            ConfigData config;
            config.fullScreen = c.saved;
            ASSERT_TRUE(config.Write());
        }
        InitSystem();
        EXPECT_EQ(window.full_screen, c.saved == 1);
        if (c.player_switches) window.full_screen = !window.full_screen;
        ShutdownSystem();
        EXPECT_FALSE(window.full_screen);  // back in a window before the device goes
        ConfigData saved;
        ASSERT_TRUE(saved.Read());
        EXPECT_EQ(saved.fullScreen, c.stored);
        *GetConfigData() = ConfigData();
    }
}

}  // namespace
