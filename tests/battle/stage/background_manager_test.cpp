#include "battle/stage/background_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "battle/stage/bg_common.h"
#include "battle/stage/current_stage_id.h"
#include "battle/weather/weather_manager.h"
#include "effects/battle_camera.h"
#include "support/recording_draw_backend.h"

namespace {

std::string FlatTile(int stage, int index) {
    char path[64];
    std::snprintf(path, sizeof(path), "data/background/BG%02d/0000_%02d.bmp", stage, index);
    return path;
}

std::string BracketTile(int stage, int row, int column) {
    char path[64];
    std::snprintf(path, sizeof(path), "data/background/BG%02d/0000[%02d][%02d].bmp", stage, row + 1,
                  column + 1);
    return path;
}

// Tiles of every stage load from any thread; the backend counts the textures alive, so a
// test sees every loaded tile released again. A held stage's loads wait, whatever thread
// makes them, until the test lets them go: a test then knows a build is under way.
class CountingBackend : public RecordingDrawBackend {
  public:
    TextureHandle LoadTexture(const char* path) override {
        const std::string name = path;
        std::unique_lock<std::mutex> lock(mutex_);
        if (name.rfind("data/background/", 0) != 0) return 0;
        if (held_ >= 0 && name.rfind(StageFolder(held_), 0) == 0) {
            ++waiting_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return held_ < 0; });
            --waiting_;
        }
        const TextureHandle handle = next_++;
        live_.insert(handle);
        ++loads_;
        ++stageLoads_[std::atoi(name.c_str() + kStageDigits)];
        return handle;
    }
    void ReleaseTexture(TextureHandle texture) override {
        std::lock_guard<std::mutex> lock(mutex_);
        if (live_.erase(texture) == 0) ++bad_releases_;
    }
    void GetTextureSize(TextureHandle, int* width, int* height) override {
        *width = 256;
        *height = 256;
    }
    void DrawQuad(TextureHandle, const SpriteVertex*, uint32_t) override {}

    // The stage's loads wait from now on until ReleaseHeldStage.
    void HoldStage(int stage) {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = stage;
    }
    // Blocks until a load of the held stage waits.
    void WaitForHeldLoad() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return waiting_ > 0; });
    }
    void ReleaseHeldStage() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            held_ = -1;
        }
        changed_.notify_all();
    }
    // Loads of the stage's pictures so far.
    int LoadsOf(int stage) {
        std::lock_guard<std::mutex> lock(mutex_);
        return stageLoads_[stage];
    }

    std::size_t Live() {
        std::lock_guard<std::mutex> lock(mutex_);
        return live_.size();
    }
    int Loads() {
        std::lock_guard<std::mutex> lock(mutex_);
        return loads_;
    }
    int BadReleases() {
        std::lock_guard<std::mutex> lock(mutex_);
        return bad_releases_;
    }

  private:
    // "data/background/BG" is followed by the stage's two digits.
    static constexpr std::size_t kStageDigits = 18;
    static std::string StageFolder(int stage) {
        char folder[32];
        std::snprintf(folder, sizeof(folder), "data/background/BG%02d/", stage);
        return folder;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int held_ = -1;
    int waiting_ = 0;
    std::map<int, int> stageLoads_;
    std::set<TextureHandle> live_;
    TextureHandle next_ = 1;
    int loads_ = 0;
    int bad_releases_ = 0;
};

// Corners of a tile sprite in stage space: x left/right, y top/bottom (y down).
struct Box {
    float left, top, right, bottom;
};
Box BaseBox(const CSpriteEx& sprite) {
    return {sprite.base[0].x, sprite.base[0].y, sprite.base[3].x, sprite.base[3].y};
}

TEST(BackgroundTiles, FlatNamesPlaceTheGridAndSkipMissingTiles) {
    RecordingDrawBackend backend;
    backend.AddLoadableTexture(FlatTile(7, 0), 11, 256, 256);
    backend.AddLoadableTexture(FlatTile(7, 20), 12, 512, 512);  // no size test here
    BGCommon background(7, 86, 0);
    ASSERT_EQ(backend.loaded_paths.size(), 30u);
    EXPECT_EQ(backend.loaded_paths[29], FlatTile(7, 29));
    ASSERT_EQ(background.tileTextures.size(), 30u);
    EXPECT_EQ(background.tileTextures[0], 11u);
    EXPECT_EQ(background.tileTextures[1], 0u);
    EXPECT_EQ(background.tileTextures[20], 12u);
    // Row 0, column 0 spans x -700..-444 and y -946..-690 with the y offset of 86.
    const Box first = BaseBox(background.tileSprites[0]);
    EXPECT_FLOAT_EQ(first.left, -700.0f);
    EXPECT_FLOAT_EQ(first.right, -444.0f);
    EXPECT_FLOAT_EQ(first.top, -946.0f);
    EXPECT_FLOAT_EQ(first.bottom, -690.0f);
    // Tile 20 is row 3, column 2.
    const Box other = BaseBox(background.tileSprites[20]);
    EXPECT_FLOAT_EQ(other.left, 512.0f - 700.0f);
    EXPECT_FLOAT_EQ(other.top, 768.0f - 860.0f - 86.0f);
    EXPECT_EQ(background.tileSprites[1].texture, 0u);
}

TEST(BackgroundTiles, ALargeFirstBracketedPictureIsTheWholeScenery) {
    RecordingDrawBackend backend;
    backend.AddLoadableTexture(BracketTile(31, 0, 0), 5, 1536, 1076);
    backend.AddLoadableTexture(BracketTile(31, 0, 1), 6, 256, 256);
    BGCommon background(31, 86, 1);
    EXPECT_EQ(backend.loaded_paths.size(), 1u);
    EXPECT_EQ(background.tileTextures[0], 5u);
    EXPECT_EQ(background.tileTextures[1], 0u);
    const Box whole = BaseBox(background.tileSprites[0]);
    EXPECT_FLOAT_EQ(whole.left, -700.0f);
    EXPECT_FLOAT_EQ(whole.right, 836.0f);
    EXPECT_FLOAT_EQ(whole.top, -946.0f);
    EXPECT_FLOAT_EQ(whole.bottom, 130.0f);
}

TEST(BackgroundTiles, BracketedTilesOfTileSizeFillTheGrid) {
    RecordingDrawBackend backend;
    backend.AddLoadableTexture(BracketTile(33, 0, 0), 5, 256, 256);
    backend.AddLoadableTexture(BracketTile(33, 4, 5), 6, 256, 256);
    BGCommon background(33, 0, 1);
    EXPECT_EQ(backend.loaded_paths.size(), 30u);
    EXPECT_EQ(background.tileTextures[29], 6u);
    const Box last = BaseBox(background.tileSprites[29]);
    EXPECT_FLOAT_EQ(last.left, 1280.0f - 700.0f);
    EXPECT_FLOAT_EQ(last.top, 1024.0f - 860.0f);
}

TEST(BackgroundTiles, OnlyTilesTouchingTheScreenAreDrawn) {
    RecordingDrawBackend backend;
    for (int i = 0; i < 30; ++i) {
        backend.AddLoadableTexture(FlatTile(0, i), static_cast<TextureHandle>(100 + i), 256, 256);
    }
    BattleCamera& camera = GetBattleCamera();
    const BattleCamera saved = camera;
    camera.zoom = 1.0f;
    camera.currentX = 640.0f;
    camera.currentY = 0.0f;
    camera.shakeX = camera.shakeY = 0.0f;
    BGCommon background(0, 0, 0);
    background.DrawBack();
    // At zoom 1 the screen shows x -320..320 and y -420..60 of the grid: columns 1 to 3
    // (column 0 ends at -444, column 4 begins at 324) and rows 1 to 3.
    std::set<TextureHandle> drawn;
    for (const auto& quad : backend.quads) drawn.insert(quad.texture);
    std::set<TextureHandle> expected;
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 3; ++column) {
            expected.insert(static_cast<TextureHandle>(100 + row * 6 + column));
        }
    }
    EXPECT_EQ(drawn, expected);
    camera = saved;
}

TEST(BackgroundFade, FadesInAndOutByItsStepAndTintsEverySprite) {
    RecordingDrawBackend backend;
    BGCommon background(0, 0, 0);
    background.SetFade(kBackgroundFadingIn, 0.25f);
    EXPECT_EQ(background.alpha, 0.0f);
    for (int frame = 0; frame < 3; ++frame) background.StepFade();
    EXPECT_EQ(background.fadeMode, kBackgroundFadingIn);
    EXPECT_EQ(background.tileSprites[5].vertices[0].color, 0xBFFFFFFFu);  // 0.75 * 255
    background.StepFade();
    EXPECT_EQ(background.fadeMode, kBackgroundShown);
    EXPECT_EQ(background.alpha, 1.0f);
    background.SetFade(kBackgroundFadingOut, -0.5f);
    background.StepFade();
    background.StepFade();
    EXPECT_EQ(background.fadeMode, kBackgroundHidden);
    EXPECT_EQ(background.alpha, 0.0f);
    EXPECT_EQ(background.tileSprites[29].vertices[3].color, 0x00FFFFFFu);
    background.SetFade(kBackgroundShown, 0.0f);
    EXPECT_EQ(background.alpha, 1.0f);
}

// A frame hands the device about four tiles' worth of texels; a larger picture goes alone.
TEST(PictureUploadQueue, AFrameTakesPicturesUpToItsShareAndALargerOneAlone) {
    RecordingDrawBackend backend;
    const int sides[] = {512, 256, 1024, 256, 256};
    for (int i = 0; i < 5; ++i) {
        backend.AddLoadableTexture(FlatTile(0, i), static_cast<TextureHandle>(i + 1), sides[i],
                                   sides[i]);
    }
    BGCommon background(0, 0, 0);
    PictureUploadQueue queue(background);
    while (!queue.Empty()) queue.UploadSome();
    EXPECT_EQ(backend.upload_batches,
              (std::vector<std::vector<TextureHandle>>{{1}, {2}, {3}, {4, 5}}));
}

class BackgroundManagerTest : public ::testing::Test {
  protected:
    void TearDown() override { SetBackgroundOffset(0.0f, 0.0f); }

    CountingBackend backend;
};

TEST_F(BackgroundManagerTest, TheFirstStageIsBuiltAtOnceAndShown) {
    CBackgroundManager manager;
    manager.Clear();
    manager.SetStage(13, 60, true);  // asynchronous, but nothing is live yet
    EXPECT_EQ(GetCurrentStageId(), 13);
    ASSERT_EQ(manager.LiveCount(), 1u);
    manager.ForEachLive([](BackgroundBase& background) {
        EXPECT_EQ(background.fadeMode, kBackgroundShown);
        EXPECT_EQ(background.alpha, 1.0f);
    });
    EXPECT_EQ(GetStageServices(), &manager);
}

TEST_F(BackgroundManagerTest, ANewStageFadesInWhileTheOldFadesOutOver100Frames) {
    CBackgroundManager manager;
    manager.Clear();
    manager.SetStage(1, 0, false);
    manager.SetStage(2, 20, true);
    manager.WaitForPendingLoads();
    ASSERT_EQ(manager.LiveCount(), 2u);
    std::vector<std::int32_t> modes;
    manager.ForEachLive([&modes](BackgroundBase& b) { modes.push_back(b.fadeMode); });
    EXPECT_EQ(modes, (std::vector<std::int32_t>{kBackgroundFadingOut, kBackgroundFadingIn}));

    for (int frame = 0; frame < 99; ++frame) manager.Update();
    EXPECT_EQ(manager.LiveCount(), 2u) << "the old stage still has a little alpha";
    // A hundred steps of -0.01 in single precision leave a trace of alpha: one more frame.
    for (int frame = 0; frame < 2; ++frame) manager.Update();
    EXPECT_EQ(manager.LiveCount(), 1u);
    manager.ForEachLive([](BackgroundBase& b) { EXPECT_EQ(b.fadeMode, kBackgroundShown); });
    manager.WaitForPendingDeletions();
    EXPECT_EQ(manager.PendingDeletions(), 0u);
}

TEST_F(BackgroundManagerTest, NoFadeShowsTheNewStageAtOnceOverTheFadingOld) {
    CBackgroundManager manager;
    manager.Clear();
    manager.SetStage(1, 0, true);
    manager.SetStage(2, 0, true);  // 0 frames: built here, shown at once
    ASSERT_EQ(manager.LiveCount(), 2u);
    std::vector<float> alphas;
    manager.ForEachLive([&alphas](BackgroundBase& b) { alphas.push_back(b.alpha); });
    EXPECT_EQ(alphas, (std::vector<float>{1.0f, 1.0f}));
    manager.Update();
    alphas.clear();
    manager.ForEachLive([&alphas](BackgroundBase& b) { alphas.push_back(b.alpha); });
    EXPECT_FLOAT_EQ(alphas[0], 0.99f);
}

TEST_F(BackgroundManagerTest, ASingleHiddenBackgroundStaysAndKeepsUpdating) {
    CBackgroundManager manager;
    manager.Clear();
    manager.SetStage(1, 0, false);
    manager.ForEachLive([](BackgroundBase& b) { b.SetFade(kBackgroundFadingOut, -1.0f); });
    manager.Update();
    EXPECT_EQ(manager.LiveCount(), 1u);
}

TEST_F(BackgroundManagerTest, DarkeningFallsTo60In20RequestsAndClimbsBackIn20Frames) {
    CBackgroundManager manager;
    manager.Clear();
    std::vector<int> levels;
    for (int frame = 0; frame < 20; ++frame) {
        manager.RequestDarkening(-10);
        manager.Update();
        levels.push_back(manager.DarkeningLevel());
    }
    EXPECT_EQ(levels[0], 245);
    EXPECT_EQ(levels[18], 65);
    EXPECT_EQ(levels[19], 60) << "the 20th request is clamped";
    levels.clear();
    for (int frame = 0; frame < 20; ++frame) {
        manager.Update();
        levels.push_back(manager.DarkeningLevel());
    }
    EXPECT_EQ(levels[0], 70);
    EXPECT_EQ(levels[18], 250);
    EXPECT_EQ(levels[19], 255) << "the 20th step jumps from 250 to 255";
}

TEST_F(BackgroundManagerTest, MaskColourEasesTowardTheScaledTargetsAndReachesEveryBackground) {
    CWeatherManager weather;
    CBackgroundManager manager;
    manager.Clear();
    manager.SetStage(0, 0, false);
    weather.Reset();
    weather.SetWeather(4);  // targets -0.1 on an open stage
    weather.atmosphereScale = 0.5f;
    SetBackgroundOffset(30.0f, -12.0f);
    std::vector<float> reds;
    for (int frame = 0; frame < 7; ++frame) {
        manager.Update();
        reds.push_back(manager.MaskColor()[0]);
    }
    EXPECT_FLOAT_EQ(reds[0], -0.01f);
    EXPECT_FLOAT_EQ(reds[3], -0.04f);
    EXPECT_FLOAT_EQ(reds[4], -0.05f) << "within a step of the target it lands on it";
    EXPECT_FLOAT_EQ(reds[6], -0.05f);
    manager.ForEachLive([](BackgroundBase& b) {
        EXPECT_FLOAT_EQ(b.maskColor[2], -0.05f);
        EXPECT_EQ(b.offsetX, 30.0f);
        EXPECT_EQ(b.offsetY, -12.0f);
    });
    // A darkening runs the weather visuals as no weather: the targets go back to 0.
    manager.RequestDarkening(-10);
    manager.Update();
    EXPECT_EQ(weather.atmosphereTargets[0], 0.0f);
}

// The loader builds and the idle deleter deletes while the game thread runs its frames;
// run many times, every tile loaded is released exactly once and nothing is left behind.
TEST_F(BackgroundManagerTest, AsynchronousSwitchesManyTimesLoseNothing) {
    constexpr int kSwitches = 60;
    {
        CBackgroundManager manager;
        manager.Clear();
        manager.SetStage(0, 0, false);
        // Plain stages and stage classes of every kind, built on the loader thread.
        const int stages[] = {10, 31, 2, 33, 34, 38, 16, 99};
        for (int i = 0; i < kSwitches; ++i) {
            manager.SetStage(stages[i % 8], 1 + i % 7, true);
            for (int frame = 0; frame < 3; ++frame) {
                manager.Update();
                CSpriteEx shadow;
                manager.SetupShadow(shadow);
                manager.DrawBack();
                manager.DrawMiddle();
                manager.DrawFront();
            }
            if (i % 20 == 19) {
                manager.WaitForPendingLoads();
                manager.Clear();
                manager.SetStage(stages[i % 8], 0, false);
            }
        }
        manager.WaitForPendingLoads();
        for (int frame = 0; frame < 120; ++frame) manager.Update();
        EXPECT_EQ(manager.LiveCount(), 1u);
        manager.WaitForPendingDeletions();
        std::size_t held = 0;
        manager.ForEachLive([&held](BackgroundBase& b) {
            held += b.tileTextures.size() -
                    std::count(b.tileTextures.begin(), b.tileTextures.end(), 0u);
            held += b.pictureTextures.size() -
                    std::count(b.pictureTextures.begin(), b.pictureTextures.end(), 0u);
        });
        EXPECT_GE(held, 24u);
        EXPECT_EQ(backend.Live(), held) << "the one stage left holds its tiles and pictures";
        manager.Clear();
    }
    EXPECT_EQ(backend.Live(), 0u);
    EXPECT_EQ(backend.BadReleases(), 0);
    EXPECT_GE(backend.Loads(), 30 * kSwitches);
}

// A loader job builds the next stage's scenery ahead; the stage change that asks for it
// takes it without loading a picture, whatever was cleared or asked for in between.
TEST_F(BackgroundManagerTest, AStageBuiltAheadIsTakenByItsStageChangeWithoutLoading) {
    CBackgroundManager manager;
    manager.Clear();
    manager.SetStage(1, 0, false);
    manager.PrepareStage(13);
    EXPECT_EQ(manager.PreparedStage(), 13);
    EXPECT_EQ(manager.LiveCount(), 1u) << "built ahead is not live";
    manager.PrepareStage(13);  // already built: nothing loads
    const int loadsAhead = backend.Loads();
    EXPECT_EQ(loadsAhead, 60);

    manager.SetStage(10, 0, true);  // another stage: built at once, the one ahead kept
    EXPECT_EQ(backend.Loads(), 90);
    EXPECT_EQ(manager.PreparedStage(), 13);
    manager.Clear();  // an arcade route clears the last match's stage first
    manager.SetStage(13, 0, true);
    EXPECT_EQ(backend.Loads(), 90) << "the stage built ahead loads nothing again";
    EXPECT_EQ(GetCurrentStageId(), 13);
    EXPECT_EQ(manager.PreparedStage(), -1);
    ASSERT_EQ(manager.LiveCount(), 1u);
    manager.ForEachLive([](BackgroundBase& b) { EXPECT_EQ(b.fadeMode, kBackgroundShown); });
    manager.PrepareStage(-1);
    EXPECT_EQ(manager.PreparedStage(), -1);
}

// The pictures of the scenery built ahead go to the device a few a frame, tiles first, each
// once, and none after the stage change took it (its first draw uploads what is left).
TEST_F(BackgroundManagerTest, EachFrameUploadsAFewPicturesOfTheStageBuiltAhead) {
    CBackgroundManager manager;
    manager.Clear();
    manager.SetStage(1, 0, false);
    manager.PrepareStage(34);
    std::vector<TextureHandle> expected;
    ASSERT_TRUE(manager.ForPrepared([&expected](BackgroundBase& b) {
        for (TextureHandle t : b.tileTextures) {
            if (t != 0) expected.push_back(t);
        }
        for (TextureHandle t : b.pictureTextures) {
            if (t != 0) expected.push_back(t);
        }
    }));
    ASSERT_GT(expected.size(), 8u);
    std::vector<TextureHandle> uploaded;
    for (int frame = 0; frame < 100; ++frame) {
        const std::size_t before = backend.upload_batches.size();
        manager.DrawBack();
        if (backend.upload_batches.size() == before) break;
        const std::vector<TextureHandle>& batch = backend.upload_batches.back();
        EXPECT_LE(batch.size(), 4u) << "four 256 by 256 pictures a frame";
        uploaded.insert(uploaded.end(), batch.begin(), batch.end());
    }
    EXPECT_EQ(uploaded, expected);
    manager.SetStage(34, 0, true);
    manager.PrepareStage(16);
    manager.SetStage(16, 0, true);
    const std::size_t batches = backend.upload_batches.size();
    manager.DrawBack();
    EXPECT_EQ(backend.upload_batches.size(), batches);
}

// A route left during its win quote drops the scenery it built ahead; a manager that goes
// with one built ahead frees it too.
TEST_F(BackgroundManagerTest, AStageBuiltAheadAndNeverAskedForIsFreed) {
    {
        CBackgroundManager manager;
        manager.Clear();
        manager.SetStage(0, 0, false);
        const std::size_t shown = backend.Live();
        manager.PrepareStage(10);
        manager.PrepareStage(11);  // replaces the one for 10
        manager.WaitForPendingDeletions();
        EXPECT_EQ(backend.Live(), 2 * shown);
        manager.DropPreparedStage();
        manager.WaitForPendingDeletions();
        EXPECT_EQ(backend.Live(), shown);
        EXPECT_EQ(manager.PreparedStage(), -1);
        manager.PrepareStage(12);
    }
    EXPECT_EQ(backend.Live(), 0u);
    EXPECT_EQ(backend.BadReleases(), 0);
}

// A stage asked for ahead is built on the loader thread, the caller going on meanwhile, and
// the stage change that comes after it is done takes it without loading; asking again for a
// stage built or being built loads nothing more.
TEST_F(BackgroundManagerTest, AStageAskedForAheadIsBuiltOnTheLoaderThreadAndTaken) {
    CBackgroundManager manager;
    manager.Clear();
    manager.SetStage(1, 0, false);
    backend.HoldStage(6);
    manager.PrepareStageAhead(6);
    backend.WaitForHeldLoad();  // returned while the loader thread builds
    manager.PrepareStageAhead(6);
    EXPECT_EQ(manager.PreparedStage(), -1) << "kept only once built";
    backend.ReleaseHeldStage();
    manager.WaitForPendingLoads();
    EXPECT_EQ(manager.PreparedStage(), 6);
    manager.PrepareStageAhead(6);
    manager.PrepareStage(6);
    manager.WaitForPendingLoads();
    const int built = backend.LoadsOf(6);
    EXPECT_EQ(built, 30);

    manager.SetStage(6, 0, true);
    EXPECT_EQ(backend.LoadsOf(6), built);
    EXPECT_EQ(manager.PreparedStage(), -1);
    EXPECT_EQ(manager.LiveCount(), 2u);
    manager.PrepareStageAhead(-1);
    manager.WaitForPendingLoads();
    EXPECT_EQ(manager.PreparedStage(), -1);
}

// A stage change that comes while its stage is still being built ahead waits for that build
// and takes it, in the same call: the stage changes on the same frame as without the build.
TEST_F(BackgroundManagerTest, AStageChangeBeforeTheBuildAheadIsDoneWaitsForIt) {
    CBackgroundManager manager;
    manager.Clear();
    manager.SetStage(1, 0, false);
    backend.HoldStage(6);
    manager.PrepareStageAhead(6);
    backend.WaitForHeldLoad();
    // Let go while (or just before) the change waits; the change builds nothing of its own
    // either way.
    std::thread release([this] { backend.ReleaseHeldStage(); });
    manager.SetStage(6, 0, true);
    release.join();
    EXPECT_EQ(backend.LoadsOf(6), 30);
    EXPECT_EQ(GetCurrentStageId(), 6);
    EXPECT_EQ(manager.PreparedStage(), -1);
    std::vector<std::int32_t> modes;
    manager.ForEachLive([&modes](BackgroundBase& b) { modes.push_back(b.fadeMode); });
    EXPECT_EQ(modes, (std::vector<std::int32_t>{kBackgroundFadingOut, kBackgroundShown}));
    manager.WaitForPendingLoads();
    EXPECT_EQ(manager.PreparedStage(), -1) << "the taken build is not kept again";
}

// A build ahead dropped, or replaced by another stage's, while it runs is freed when it ends;
// only the newest request is kept, and a change to the dropped stage waits for nothing.
TEST_F(BackgroundManagerTest, ABuildAheadDroppedOrReplacedWhileRunningIsFreed) {
    CBackgroundManager manager;
    manager.Clear();
    manager.SetStage(0, 0, false);
    manager.WaitForPendingDeletions();
    const std::size_t shown = backend.Live();

    backend.HoldStage(10);
    manager.PrepareStageAhead(10);
    backend.WaitForHeldLoad();
    manager.DropPreparedStage();
    backend.ReleaseHeldStage();
    manager.WaitForPendingLoads();
    manager.WaitForPendingDeletions();
    EXPECT_EQ(manager.PreparedStage(), -1);
    EXPECT_EQ(backend.Live(), shown);

    backend.HoldStage(10);
    manager.PrepareStageAhead(10);
    backend.WaitForHeldLoad();
    manager.PrepareStageAhead(11);
    backend.ReleaseHeldStage();
    manager.WaitForPendingLoads();
    manager.WaitForPendingDeletions();
    EXPECT_EQ(manager.PreparedStage(), 11);
    EXPECT_EQ(backend.Live(), 2 * shown) << "the one for 10 is freed";
    EXPECT_EQ(backend.LoadsOf(10), 60);

    backend.HoldStage(12);
    manager.PrepareStageAhead(12);
    backend.WaitForHeldLoad();
    manager.PrepareStage(13);  // a loader job's build: the newest wins
    backend.ReleaseHeldStage();
    manager.WaitForPendingLoads();
    manager.WaitForPendingDeletions();
    EXPECT_EQ(manager.PreparedStage(), 13);
    EXPECT_EQ(backend.Live(), 2 * shown);
    EXPECT_EQ(backend.BadReleases(), 0);
}

// A manager destroyed while its loader thread builds ahead, with a switch and another build
// queued behind, ends them and frees everything, whenever the held build is let go.
TEST_F(BackgroundManagerTest, DestructionWhileBuildingAheadFreesEverything) {
    std::thread release;
    {
        CBackgroundManager manager;
        manager.Clear();
        manager.SetStage(0, 0, false);
        backend.HoldStage(10);
        manager.PrepareStageAhead(10);
        backend.WaitForHeldLoad();
        manager.SetStage(5, 20, true);
        manager.PrepareStageAhead(11);
        release = std::thread([this] { backend.ReleaseHeldStage(); });
    }
    release.join();
    EXPECT_EQ(backend.Live(), 0u);
    EXPECT_EQ(backend.BadReleases(), 0);
}

// Destroying the manager with work still queued finishes it and frees everything.
TEST_F(BackgroundManagerTest, DestructionWithQueuedWorkFreesEverything) {
    {
        CBackgroundManager manager;
        manager.Clear();
        manager.SetStage(0, 0, false);
        for (int i = 0; i < 5; ++i) manager.SetStage(i, 10, true);
        manager.Clear();
    }
    EXPECT_EQ(backend.Live(), 0u);
    EXPECT_EQ(GetStageServices(), nullptr);
}

}  // namespace
