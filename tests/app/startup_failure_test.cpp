// How a start that cannot succeed ends: with one line saying why and a non-zero exit
// code, never as if the game had run. Each case runs in a fresh copy of this program
// (a death test), so its display and GL settings touch nothing else.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/application.h"
#include "app/entry.h"
#include "support/recording_scene_manager.h"
#include "support/scoped_environment.h"

namespace {

// Runs the game with a scene that ends it after a few frames; exits with its exit code.
[[noreturn]] void RunGameAndExit() {
    char pattern[] = "/tmp/velmora-startup-test-XXXXXX";
    const char* folder = mkdtemp(pattern);
    ResetApplication();
    auto log = std::make_shared<FrameLog>();
    EntryOptions options;
    options.scene_manager = new RecordingSceneManager(log, {{0, {3, -1, 0, false}}});
    options.fade = new RecordingFade(log, {});
    options.instance_lock_folder = folder ? folder : "/tmp";
    const int exit_code = VelmoraMain(options);
    if (folder) std::filesystem::remove_all(folder);
    std::exit(exit_code);
}

class StartupFailure : public ::testing::Test {
  protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(StartupFailure, NoDisplayIsSaidInOneLineAndNeverRunsOffscreen) {
    ScopedEnvironment driver("SDL_VIDEODRIVER", std::nullopt);
    ScopedEnvironment x11("DISPLAY", std::nullopt);
    ScopedEnvironment wayland("WAYLAND_DISPLAY", std::nullopt);
    EXPECT_EXIT(RunGameAndExit(), ::testing::ExitedWithCode(1), "no display");
}

TEST_F(StartupFailure, AFailedInitialisationExitsNonZero) {
    // A GL below what the renderer needs makes the device creation fail.
    ScopedEnvironment gl("MESA_GL_VERSION_OVERRIDE", "2.1");
    EXPECT_EXIT(RunGameAndExit(), ::testing::ExitedWithCode(1), "初期化失敗");
}

TEST_F(StartupFailure, MissingArchivesAreSaidInOneLine) {
    // The tests' folder holds no archives; the game still runs, its title empty.
    EXPECT_EXIT(RunGameAndExit(), ::testing::ExitedWithCode(0),
                "velmora: cannot open the game's archives zk482a.dat, zk482b.dat, zk482c.dat "
                "in .*/tests: No such file or directory");
}

TEST_F(StartupFailure, ANormalRunStillEndsWithZero) {
    EXPECT_EXIT(RunGameAndExit(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
