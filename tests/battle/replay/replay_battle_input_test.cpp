// The battle manager's replay steps: its start loads or stores the match, its input step
// plays back before the fighters read and records after.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_globals.h"
#include "battle/manager/battle_manager.h"
#include "battle/manager/null_battle_host.h"
#include "battle/replay/replay_recorder.h"
#include "devtools/battle/dummy_fighter.h"
#include "support/fake_front_end.h"
#include "support/fake_replay_services.h"

namespace {

// Registers itself as the global battle host on construction and withdraws on destruction. The
// game mode stays 3 while a test switches replayMode between recording and playback.
class ReplayModeHost : public NullBattleHost {
  public:
    ReplayModeHost() { SetBattleHost(this); }
    ~ReplayModeHost() override { SetBattleHost(nullptr); }
    std::int32_t GetGameMode() override { return 3; }
    std::int32_t GetReplayMode() override { return replayMode; }
    std::int32_t replayMode = 0;
};

// The constructor body runs once the members exist and the destructor body runs before they go, so
// the global recorder pointer refers to a live recorder_ in between.
class ReplayBattleInputTest : public testing::Test {
  protected:
    ReplayBattleInputTest() { SetReplayRecorder(&recorder_); }
    ~ReplayBattleInputTest() override { SetReplayRecorder(nullptr); }

    // The fighters' held words over the frames, each frame's input step run by the manager.
    std::vector<InputWord> RunFrames(MatchSettings* settings, const std::vector<InputWord>& words) {
        CBattleManager manager;
        // Start comes before the fighters are built: in playback it puts the recorder's bindings
        // into settings, and the fighters are constructed from those player entries.
        manager.Start(settings);
        DummyFighter one(settings->players[0]);
        DummyFighter two(settings->players[1]);
        manager.fighter1 = &one;
        manager.fighter2 = &two;
        std::vector<InputWord> read;
        for (InputWord word : words) {
            live_.SetExternalWord(word);
            manager.UpdateInput();
            // Read through the fighter's binding rather than live_, so playback yields the
            // recorded word whatever the live device holds.
            read.push_back(one.binding->manager->GetHeldWord());
        }
        return read;
    }

    ScopedBattleGlobals globals_;
    FakeFrontEnd frontEnd_;
    FakeReplayServices services_;
    ReplayModeHost host_;
    ReplayRecorder recorder_;
    CInputManagerEx live_;
};

TEST_F(ReplayBattleInputTest, ARecordedMatchPlaysBackThroughTheManager) {
    live_.SetExternalFeed(true);
    InputBinding binding{&live_, 0};
    MatchSettings settings;
    // Player two is left without a binding, so four frames give four words, not eight.
    settings.players[0].binding = &binding;
    settings.players[1].side = 1;
    settings.seed = 1234;
    host_.replayMode = kReplayModeRecording;
    const std::vector<InputWord> script = {0x10, 0x12, 0x0, 0x208};
    EXPECT_EQ(RunFrames(&settings, script), script);
    ASSERT_EQ(recorder_.CopyRecords().at(0).inputs,
              (std::deque<std::uint16_t>{0x10, 0x12, 0x0, 0x208}));

    std::uint8_t header[kReplayHeaderSize] = {};
    header[kReplayHeaderRecordCount] = 1;
    header[kReplayHeaderRecordedPlayers] = recorder_.GetRecordedSources();
    recorder_.AdoptFileContents(header, recorder_.CopyRecords());
    host_.replayMode = kReplayModePlayback;
    MatchSettings replayed;
    // The live device is fed 0x3 throughout, so getting the script back shows that the words came
    // from the record.
    EXPECT_EQ(RunFrames(&replayed, std::vector<InputWord>(4, 0x3)), script);
    EXPECT_EQ(replayed.seed, 1234u);
    EXPECT_EQ(replayed.players[1].binding, nullptr);
    EXPECT_TRUE(recorder_.IsPlaybackFinished());
}

}  // namespace
