// Fighter events of Action, the extra fighter of slot 3, the replay rule (a recorded run
// plays back passing its waits on the same frames) and the scenery built ahead of the
// scenery events.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "battle/manager/character_factory.h"
#include "battle/manager/character_manager.h"
#include "battle/match_settings.h"
#include "battle/replay/replay_recorder.h"
#include "devtools/battle/dummy_fighter.h"
#include "effects/pattern_resources.h"
#include "scenario_fixture.h"
#include "support/fake_front_end.h"
#include "support/recorded_script_events.h"
#include "support/recorded_stage_calls.h"

namespace {

constexpr std::uint32_t kBusyEvent = 900;       // busy for gBusyHands hands, then done
constexpr std::uint32_t kNeverDoneEvent = 901;  // busy for ever
std::atomic<int> gHands{0};
int gBusyHands = 3;

class EventFighter : public DummyFighter {
  public:
    using DummyFighter::DummyFighter;
    bool OnCharacterEvent(std::uint32_t kind) override {
        if (kind == kNeverDoneEvent) return true;
        if (kind != kBusyEvent) return false;
        return ++gHands < gBusyHands;
    }
    static Character* Create(const PlayerSettings& settings) { return new EventFighter(settings); }
};

class ScenarioFighterTest : public ScenarioTest {
  protected:
    ScenarioFighterTest() {
        gHands = 0;
        frontEnd_.folders[0] = kDummyFighterFolder;
        ServeDummyFighterPattern();
        RegisterCharacterFactory(0, &EventFighter::Create);
        manager_ = std::make_unique<CCharacterManager>();
        for (int side = 0; side < 2; ++side) {
            PlayerSettings settings;
            settings.side = static_cast<std::uint8_t>(side);
            EXPECT_TRUE(manager_->CreateCharacter(side, settings));
            EXPECT_TRUE(manager_->ActivateCharacter(side));
        }
        SetReplayRecorder(&recorder_);
    }
    ~ScenarioFighterTest() override {
        scenario_.reset();
        SetReplayRecorder(nullptr);
        manager_.reset();
        RegisterCharacterFactory(0, nullptr);
        ResetPatternResources();
    }

    // Runs frames 0 to `frames` - 1 as battle frames, pressing button 1 on the given ones;
    // returns the frames on which the page text changed.
    std::vector<int> Run(const std::string& script, int frames, const std::vector<int>& presses) {
        scenario_ = std::make_unique<CScenarioData>();
        scenario_->Init(&input_);
        Load(script);
        std::vector<int> changes;
        std::string page;
        for (int frame = 0; frame < frames; ++frame) {
            globals_->BattleFrameCounter = static_cast<std::uint32_t>(frame);
            const bool press = std::find(presses.begin(), presses.end(), frame) != presses.end();
            input_.SetButton(0, press ? 1 : 0);
            Step();
            if (scenario_->pageText != page) changes.push_back(frame);
            page = scenario_->pageText;
        }
        return changes;
    }

    FakeFrontEnd frontEnd_;
    ReplayRecorder recorder_;
    std::unique_ptr<CCharacterManager> manager_;
};

TEST_F(ScenarioFighterTest, ThePlayersFightersHearTheEventAtOnceAndUntilTheyAreDone) {
    Load("Character:p,0,0,1,000000\nAction:p,900\nAfter@\n");
    Step();
    EXPECT_EQ(gHands, 1);
    EXPECT_EQ(scenario_->waiting, 1);
    Step();
    Step();
    EXPECT_EQ(gHands, 3);
    EXPECT_EQ(scenario_->pageText, "");
    Step();
    EXPECT_EQ(scenario_->pageText, "After<br>");
}

TEST_F(ScenarioFighterTest, AnEventThatAFighterAnswersDoneAtOnceDoesNotStopTheFrame) {
    Load("Character:p,0,0,0,000000\nAction:p,42\nAfter@\n");
    Step();
    EXPECT_EQ(scenario_->pageText, "After<br>");
}

// A fighter that never answers done would hold the battle for ever.
TEST_F(ScenarioFighterTest, AnEventNeverDoneEndsAfter600FramesWithOneWarning) {
    Load("Character:p,0,0,0,000000\nAction:p,901\nAfter@\n");
    testing::internal::CaptureStderr();
    int frames = 0;
    while (scenario_->pageText.empty() && frames < 1000) {
        Step();
        ++frames;
    }
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(frames, 1 + CScenarioData::kEventFrameLimit);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1);
    EXPECT_NE(warnings.find("event 901"), std::string::npos);
}

TEST_F(ScenarioFighterTest, TheExtraFighterOfSlot3LoadsAndHearsTheEventOnceActive) {
    services_.knownFolder = "extra";
    services_.knownId = 0;
    Load("Character:extra,0,0,3,000000\nAction:extra,900\nAfter@\nEnd:\n");
    Step();
    EXPECT_EQ(scenario_->extraFighterSettings.side, 3);
    for (int frame = 0; frame < 2000 && scenario_->pageText.empty(); ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(scenario_->pageText, "After<br>");
    EXPECT_EQ(gHands, 3);
    ASSERT_TRUE(manager_->IsCharacterActive(3));
    Press();
    EXPECT_EQ(manager_->GetSlotState(3), CharacterSlotState::kEmpty);
}

TEST_F(ScenarioFighterTest, AnEventForAFighterThatCannotLoadIsSkipped) {
    Load("Character:nobody,0,0,2,000000\nAction:nobody,900\nAfter@\n");
    testing::internal::CaptureStderr();
    Steps(3);
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(scenario_->pageText, "After<br>");
    EXPECT_NE(warnings.find("slot 2"), std::string::npos);
}

// On the stage whose scenes change the scenery, a scene builds ahead the stage of its next
// scenery event (one at a time, none past its End) as it starts and after each such event;
// on any other stage the events change nothing and nothing is built.
TEST_F(ScenarioFighterTest, TheNextSceneryEventsStageIsBuiltAheadOneAtATime) {
    const std::string script =
        "Label:Start\nCharacter:p,0,0,1,000000\nOne@\nAction:p,181\nTwo@\nAction:p,180\n"
        "Action:p,182\nThree@\nEnd:\nLabel:Later\nAction:p,180\nEnd:\n";
    struct Case {
        std::int32_t matchStage;
        std::vector<std::string> atStart;
        std::vector<std::string> atEnd;
    };
    const Case cases[] = {
        {6,
         {"ahead 10"},
         {"ahead 10", "stage 10 0 async", "sky 10", "ahead 5", "stage 5 0 async", "sky 5",
          "ahead 0", "stage 0 0 async", "sky 0"}},
        {3, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matchStage);
        RecordedScriptEvents events;
        events.stage = c.matchStage;
        RecordedStageCalls stage;
        Load(script);
        ASSERT_TRUE(scenario_->GotoLabel("Start"));
        Step();
        EXPECT_EQ(stage.calls, c.atStart);
        Press();
        Press();
        EXPECT_EQ(scenario_->pageText, "One<br>Two<br>Three<br>");
        EXPECT_EQ(stage.calls, c.atEnd);
    }
}

TEST_F(ScenarioFighterTest, APlayedBackRecordingPassesItsWaitsOnTheRecordedFrames) {
    const std::string script =
        "Character:p,0,0,1,000000\nOne@\nAction:p,900\nTwo@\nSleep:5\nThree\\\nFour\\\nEnd:\n";
    MatchSettings settings;
    host_.replayMode = 1;
    recorder_.Reset(1, 3);
    recorder_.StoreMatchSettings(0, settings);
    const std::vector<int> recorded = Run(script, 120, {9, 23, 25, 40, 77});
    const std::deque<std::uint16_t> words = recorder_.CopyRecords().front().inputs;
    // Four advances and the two frames on which the busy fighter was handed the event again
    // (the press on 25 came during the sleep).
    EXPECT_EQ(words, (std::deque<std::uint16_t>{9, 10, 11, 23, 40, 77}));
    EXPECT_EQ(recorded, (std::vector<int>{0, 12, 29, 40, 78}));

    host_.replayMode = 2;
    gHands = 0;
    recorder_.LoadMatchSettings(0, &settings);
    const std::vector<int> played = Run(script, 120, {});
    EXPECT_EQ(played, recorded);
    EXPECT_EQ(gHands, 3);
    EXPECT_EQ(recorder_.GetPendingInputCount(), 0u);
}

TEST_F(ScenarioFighterTest, PlaybackWithoutTheRecordedFrameWaits) {
    host_.replayMode = 2;
    MatchSettings settings;
    recorder_.Reset(1, 3);
    recorder_.StoreMatchSettings(0, settings);
    recorder_.PushInput(50);
    recorder_.LoadMatchSettings(0, &settings);
    const std::vector<int> played = Run("One@\nTwo@\n", 100, {3, 4, 5});
    EXPECT_EQ(played, (std::vector<int>{0, 50}));
}

}  // namespace
