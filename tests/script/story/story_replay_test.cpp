// A story stage with its scenes played by the story sequence, recorded and played back: the
// battle hashes agree frame by frame and the scenes advance on the recorded frames.
#include <map>
#include <string>
#include <utility>

#include "battle/manager/battle_state_hash.h"
#include "battle/story/story_battle_fixture.h"
#include "engine/input/input_manager.h"
#include "engine/io/package_manager.h"
#include "script/scenario/scenario_services.h"
#include "script/story/story_sequence.h"
#include "support/temp_dir.h"

namespace {

class StoryInput : public CInputManager {
  public:
    void Update() override {}
    void SetButton(int index, std::int32_t frames) { buttons_[index] = frames; }
};

class TestFighterServices : public NullScenarioServices {
  public:
    TestFighterServices() { SetScenarioServices(this); }
    ~TestFighterServices() override { SetScenarioServices(nullptr); }
    std::uint32_t FindCharacterId(const std::string& folder) override {
        return folder == kDummyFighterFolder ? kTestFighterId : 0;
    }
};

class StoryReplayTest : public StoryBattleTest {
  protected:
    StoryReplayTest() : cwd_(dir_.Path()) {
        // The common pattern is loaded; the stage's table and script come from the disk.
        ResetPackageManager();
        dir_.Write("data/csv/dummy/story.csv",
                   std::string("1\n0,dummy,2\n100,100,100,100,0\n101,101,101,101,0\n"));
        dir_.Write("data/scenario/dummy/000.txt",
                   std::string("Character:dummy,160,0,0,ffffff\nLabel:Start\nFace:dummy,x\n"
                               "Hello@\nA second page\\\nSleep:7\nThe last page\\\nEnd:\n"
                               "Label:Win\nWon\\\nEnd:\n"));
        BattleObjectFactories factories;
        factories.manager = [](BattleObjectSet) { return std::make_unique<CBattleManagerStory>(); };
        factories.storySequence = [] { return std::make_unique<StorySequence>(); };
        SetBattleObjectFactories(factories);
        // The fighter and the scenes read the same device here.
        binding_.manager = &input_;
        host_.playerInputs[0] = &input_;
    }

    struct Run {
        std::map<std::uint32_t, std::uint64_t> hashes;  // by battle frame
        std::map<std::uint32_t, std::string> pages;     // page shown from frame
        std::uint32_t roundCallFrame = 0;               // the opening scene is over
        std::uint32_t lastFrame = 0;
    };

    // Ticks the battle, pressing button 1 on every `pressEvery`th tick (0: never), until the
    // battle frame passes `frames`.
    Run Play(int pressEvery, std::uint32_t frames) {
        settings_.players[0].binding = &binding_;
        settings_.players[1].deck = {100, 101};
        Start();
        auto* story = dynamic_cast<StorySequence*>(GetStorySequence());
        EXPECT_NE(story, nullptr);
        Run run;
        std::string page;
        for (int tick = 0; tick < 5000 && story; ++tick) {
            input_.SetButton(0, pressEvery > 0 && tick % pressEvery == pressEvery - 1 ? 1 : 0);
            if (manager_->Update() != 0) break;
            const std::uint32_t frame = GetBattleGlobals().BattleFrameCounter;
            run.hashes[frame] = HashBattleState(GetBattleGlobals(), manager_);
            if (story->player.pageText != page) {
                page = story->player.pageText;
                run.pages[frame] = page;
            }
            if (run.roundCallFrame == 0 && manager_->phase == kPhaseRoundCall) {
                run.roundCallFrame = frame;
            }
            run.lastFrame = frame;
            if (frame > frames) break;
        }
        return run;
    }

    TempDir dir_;
    ScopedCurrentDir cwd_;
    TestFighterServices services_;
    StoryInput input_;
    InputBinding binding_;
};

TEST_F(StoryReplayTest, APlayedBackStageMatchesItsRecordingFrameByFrame) {
    const Run recorded = Play(23, 300);
    ASSERT_EQ(host_.replayMode, kReplayModeRecording);
    // The opening scene's three pages, each passed by a press.
    ASSERT_GE(recorded.pages.size(), 3u);
    ASSERT_GT(recorded.lastFrame, 300u);
    // The last press (tick 68) ended the scene.
    EXPECT_EQ(recorded.roundCallFrame, 69u);

    DeleteBattleObjects();
    host_.replayMode = kReplayModePlayback;
    const Run played = Play(0, 300);
    // Playback runs the whole scene within its first tick, passing each page on its recorded
    // frame, so only the last page is seen between ticks; had a page passed on another frame,
    // the scene would end on another one and every hash after it (phase frame counters
    // included) would differ.
    ASSERT_FALSE(played.pages.empty());
    EXPECT_EQ(played.pages.begin()->second, "The last page");
    EXPECT_EQ(played.hashes.begin()->first, recorded.roundCallFrame + 1);
    int compared = 0;
    for (const auto& [frame, hash] : played.hashes) {
        const auto it = recorded.hashes.find(frame);
        if (it == recorded.hashes.end()) continue;
        EXPECT_EQ(hash, it->second) << "frame " << frame;
        ++compared;
    }
    EXPECT_GT(compared, 200);
}

}  // namespace
