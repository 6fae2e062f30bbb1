#include "app/application.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <cfenv>
#include <filesystem>
#include <string>

#include "app/entry.h"
#include "app/frame_observer.h"
#include "engine/render/direct3d.h"
#include "platform/heap_policy.h"
#include "support/recording_scene_manager.h"

namespace {

// A lock folder of the test's own, so parallel tests never meet the instance guard.
std::string MakeLockFolder() {
    char pattern[] = "/tmp/velmora-app-test-XXXXXX";
    const char* folder = mkdtemp(pattern);
    return folder ? folder : "/tmp";
}

struct GameRun {
    int exit_code;
    std::shared_ptr<FrameLog> log;
    std::shared_ptr<int> rounding_mode;
};

// pagesLeftByLoads: whether the run starts with pages a load left for later (tests before
// may have run loader jobs), which the scene loader hands back once the fade is full; a
// fade that waits for the loader's thread to end would then never be full.
GameRun RunGame(std::map<int32_t, SceneScript> scripts, std::vector<FadeScript> fade,
                IFrameObserver* observer = nullptr, bool pagesLeftByLoads = false) {
    if (pagesLeftByLoads) {
        platform::LeaveFreedPagesForLater();
    } else {
        platform::ReturnPagesLeftByLoads();
    }
    ResetApplication();
    auto log = std::make_shared<FrameLog>();
    auto* manager = new RecordingSceneManager(log, std::move(scripts));
    auto rounding_mode = manager->last_rounding_mode();
    EntryOptions options;
    options.scene_manager = manager;
    options.fade = new RecordingFade(log, std::move(fade));
    options.instance_lock_folder = MakeLockFolder();
    options.frame_observer = observer;
    int exit_code = VelmoraMain(options);
    std::filesystem::remove_all(options.instance_lock_folder);
    return {exit_code, log, rounding_mode};
}

// Index of the last entry equal to what before index before; -1 when there is none.
int LastBefore(const std::vector<FrameLog::Entry>& entries, const std::string& what, int before) {
    for (int i = before - 1; i >= 0; --i) {
        if (entries[i].what == what) return i;
    }
    return -1;
}

int CountBetween(const std::vector<FrameLog::Entry>& entries, const std::string& what, int from,
                 int to) {
    int count = 0;
    for (int i = from + 1; i < to; ++i) count += entries[i].what == what ? 1 : 0;
    return count;
}

TEST(ApplicationFrame, RunsScenesInTheFrameOrderAndShutsDownInOrder) {
    // Scene 0 changes to 1 after 3 updates; 1 is built only after the frame has drawn
    // scene 0 and stepped the fade 3 times, and changes to 2 after 2 updates; 2 builds at once and
    // ends the game. The fade is full at once for the first two changes; for the last it needs 3
    // steps and a tick after the loader handed scene 2 over, so it is the fade that comes last.
    GameRun run = RunGame({{0, {3, 1, 0, false}}, {1, {2, 2, 3, false}}, {2, {0, -1, 0, false}}},
                          {{1, ""}, {1, ""}, {3, "loader done 2"}});
    ASSERT_EQ(run.exit_code, 0);
    const FrameLog& log = *run.log;
    auto entries = log.Entries();
    const auto window_thread = std::this_thread::get_id();

    // The first scene is built on the calling thread and entered with -1.
    int create0 = log.Find("create 0");
    ASSERT_GE(create0, 0);
    EXPECT_EQ(entries[create0].thread, window_thread);
    int enter0 = log.Find("enter 0 from -1");
    ASSERT_GE(enter0, 0);
    const auto game_thread = entries[enter0].thread;
    EXPECT_NE(game_thread, window_thread);

    // While scene 1 is being built the fade holds at full colour and scene 0 is drawn but
    // not updated.
    int request1 = log.Find("create 1");
    int leave0 = log.Find("leave 0 to 1");
    ASSERT_GT(leave0, request1);
    EXPECT_EQ(CountBetween(entries, "update 0", request1, leave0), 0);
    EXPECT_EQ(CountBetween(entries, "fade update", request1, leave0), 0);
    EXPECT_GE(CountBetween(entries, "render 0", request1, leave0), 3);
    EXPECT_GE(CountBetween(entries, "fade step out full", request1, leave0), 3);
    // ... and the swap comes with the first tick that finds the scene handed over.
    int loaded1 = log.Find("loader done 1");
    ASSERT_GE(loaded1, 0);
    EXPECT_LE(CountBetween(entries, "manager update", loaded1, leave0), 1);

    // Scene 2 is ready before the fade: the swap happens in the tick in which the fade
    // first reports full colour. The change was asked for by scene 1's last update (the
    // loader thread may log "create 2" only after the fade's first step).
    int leave1 = log.Find("leave 1 to 2");
    int request2 = LastBefore(entries, "update 1", leave1);
    ASSERT_GE(request2, 0);
    int full2 = log.Find("fade step out full", request2);
    ASSERT_GT(full2, request2);
    ASSERT_GT(leave1, full2);
    EXPECT_EQ(CountBetween(entries, "manager update", full2, leave1), 0);
    EXPECT_GE(CountBetween(entries, "fade step out", request2, leave1), 2);

    // Leave comes before Enter; replaced scenes die on the deleter thread, at the game
    // thread's priority (a scene's destruction takes locks the game thread takes, and a
    // holder below its priority kept a frame waiting for seconds on a busy machine).
    EXPECT_LT(leave0, log.Find("enter 1 from 0"));
    EXPECT_LT(leave1, log.Find("enter 2 from 1"));
    for (const char* deleted : {"delete 0", "delete 1"}) {
        int index = log.Find(deleted);
        ASSERT_GE(index, 0) << deleted;
        EXPECT_NE(entries[index].thread, game_thread) << deleted;
        EXPECT_NE(entries[index].thread, window_thread) << deleted;
        EXPECT_EQ(entries[index].nice, entries[enter0].nice) << deleted;
    }

    // Scene 2 ends the game: its last frame is drawn, nothing updates afterwards, and the
    // frame shuts down in order on the window thread.
    int last_update = log.Find("update 2");
    int last_render = log.Find("render 2", last_update);
    ASSERT_GT(last_render, last_update);
    EXPECT_EQ(
        CountBetween(entries, "manager update", last_update, static_cast<int>(entries.size())), 0);
    int delete2 = log.Find("delete 2", last_render);
    ASSERT_GT(delete2, 0);
    EXPECT_EQ(entries[delete2].thread, window_thread);
    const char* tail[] = {"manager fini", "manager delete", "fade fini", "fade delete"};
    int previous = delete2;
    for (const char* step : tail) {
        int index = log.Find(step, previous);
        EXPECT_EQ(index, previous + 1) << step;
        previous = index;
    }
    EXPECT_EQ(previous, static_cast<int>(entries.size()) - 1);
}

// The frames that fade in before the first scene is entered show nothing, so nothing is
// drawn in them: the driver would rasterise every one of them at the first present.
TEST(ApplicationFrame, NothingIsDrawnBeforeTheFirstSceneIsEntered) {
    GameRun run = RunGame({{0, {2, -1, 0, false}}}, {{4, ""}});
    ASSERT_EQ(run.exit_code, 0);
    const FrameLog& log = *run.log;
    auto entries = log.Entries();
    int enter0 = log.Find("enter 0 from -1");
    ASSERT_GE(enter0, 0);
    EXPECT_EQ(CountBetween(entries, "fade step out", -1, enter0), 3);
    EXPECT_EQ(CountBetween(entries, "manager render", -1, enter0), 0);
    EXPECT_EQ(CountBetween(entries, "fade render", -1, enter0), 0);
    EXPECT_GE(CountBetween(entries, "render 0", enter0, static_cast<int>(entries.size())), 1);
    EXPECT_GE(CountBetween(entries, "fade render", enter0, static_cast<int>(entries.size())), 1);
}

// The window shows black from the first tick, not whatever lay under it until the first
// scene has faded in.
TEST(ApplicationFrame, TheBlackBackBufferIsPresentedBeforeTheFirstSceneIsEntered) {
    struct PresentLog : IFrameObserver {
        std::vector<std::pair<SceneId, uint64_t>> frames;  // scene and presents after each
        void BeforeFrame(int64_t) override {}
        void AfterFrame(int64_t, SceneId scene) override {
            frames.emplace_back(scene, GetDirect3D()->GetDevice()->PresentCount());
        }
    } presents;
    GameRun run = RunGame({{0, {2, -1, 0, false}}}, {{4, ""}}, &presents);
    ASSERT_EQ(run.exit_code, 0);
    ASSERT_GE(presents.frames.size(), 2u);
    EXPECT_EQ(presents.frames[0].first, -1);
    EXPECT_GE(presents.frames[0].second, 1u);
    EXPECT_GT(presents.frames.back().second, presents.frames[0].second);
}

// The pages a load left while the game played (a battle's release on the next scene) go
// back to the system at the next scene change once the fade covers the screen, before the
// new scene plays: a frame may wait for the heaps' walk, and no moving picture does. Scene
// 1 is built at once, and the fade out of scene 0 needs 30 steps.
TEST(ApplicationFrame, TheFadeCoversTheScreenBeforeThePagesLoadsLeftGoBack) {
    struct PagesLeft : IFrameObserver {
        std::vector<std::pair<SceneId, bool>> frames;  // scene and whether pages are left
        void BeforeFrame(int64_t) override {}
        void AfterFrame(int64_t, SceneId scene) override {
            frames.emplace_back(scene, platform::LoadsLeftPages());
        }
    } pagesLeft;
    constexpr int kFadeSteps = 30;
    GameRun run = RunGame({{0, {1, 1, 0, false}}, {1, {1, -1, 0, false}}},
                          {{1, ""}, {kFadeSteps, ""}}, &pagesLeft, true);
    ASSERT_EQ(run.exit_code, 0);
    ASSERT_GE(run.log->Find("enter 1 from 0"), 0);
    int fadingWithPagesLeft = 0;
    for (const auto& [scene, left] : pagesLeft.frames) {
        if (scene == 0 && left) ++fadingWithPagesLeft;
        if (scene == 1) {
            EXPECT_FALSE(left) << "scene 1 plays before the pages went back";
        }
    }
    // Every step of the fade before it covers the screen.
    EXPECT_GE(fadingWithPagesLeft, kFadeSteps - 1);
    EXPECT_FALSE(platform::LoadsLeftPages());
}

// A driver that needs a run to take the same frames on any machine has a scene change wait
// for its scene once the fade covers the screen: scene 1 takes 300 ms to build and the fade is
// full after 2 steps, and the swap still comes in the tick in which the fade is first full,
// where the fade would otherwise hold for as many ticks as the build takes.
TEST(ApplicationFrame, ASceneChangeThatWaitsForItsSceneHoldsTheFadeNoTick) {
    struct WaitingDriver : IFrameObserver {
        void BeforeFrame(int64_t frame) override {
            if (frame == 0) GetApplication()->SetSceneChangesWaitForTheirScene(true);
        }
        void AfterFrame(int64_t, SceneId) override {}
    } driver;
    GameRun run =
        RunGame({{0, {2, 1, 0, false}}, {1, {1, -1, 0, false, 300}}}, {{1, ""}, {2, ""}}, &driver);
    ASSERT_EQ(run.exit_code, 0);
    const FrameLog& log = *run.log;
    auto entries = log.Entries();
    const int leave0 = log.Find("leave 0 to 1");
    ASSERT_GE(leave0, 0);
    const int request1 = LastBefore(entries, "update 0", leave0);
    const int full1 = log.Find("fade step out full", request1);
    ASSERT_GT(full1, request1);
    ASSERT_GT(leave0, full1);
    EXPECT_EQ(CountBetween(entries, "manager update", full1, leave0), 0);
    EXPECT_EQ(CountBetween(entries, "fade step out", request1, leave0), 1);
}

TEST(ApplicationFrame, SceneUpdatesRunRoundingTowardPlusInfinity) {
    GameRun run = RunGame({{0, {0, -1, 0, false}}}, {});
    ASSERT_EQ(run.exit_code, 0);
    EXPECT_EQ(*run.rounding_mode, FE_UPWARD);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);  // the window thread keeps the default
}

// A save past the process's file-size limit must fail as a full disk does (the menu's notice,
// the old file kept), not end the game: the game ignores the signal that would end it.
TEST(ApplicationFrame, AWritePastTheFileSizeLimitDoesNotEndTheGame) {
    GameRun run = RunGame({{0, {0, -1, 0, false}}}, {});
    ASSERT_EQ(run.exit_code, 0);
    struct sigaction current = {};
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_IGN);
}

TEST(ApplicationFrame, AMissingOrFailingSceneEndsTheGameCleanly) {
    struct Case {
        const char* name;
        std::map<int32_t, SceneScript> scripts;
        int exit_code;  // a fatal error was a failure, whatever thread met it
    };
    const Case cases[] = {
        {"the first scene does not exist", {}, 0},
        {"a scene changes to an id that names no scene", {{0, {1, 7, 0, false}}}, 0},
        {"the scene loader hits a fatal error", {{0, {1, 1, 0, false}}, {1, {0, 0, 0, true}}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun run = RunGame(c.scripts, {});
        EXPECT_EQ(run.exit_code, c.exit_code);
        int fini = run.log->Find("manager fini");
        EXPECT_GE(fini, 0);
        EXPECT_GE(run.log->Find("fade delete", fini), 0);
        if (!c.scripts.empty()) {
            EXPECT_GE(run.log->Find("delete 0"), 0);
        }
    }
}

}  // namespace
