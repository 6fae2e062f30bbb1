/*
 * Drives a replay recorder directly, without a battle manager, against faked keyboard and network
 * state. Reset sizes the records, StoreMatchSettings fills one and makes it current, and the queue
 * then takes one word per recorded player per frame. For playback the tests adopt copied records
 * with a handmade header, and LoadMatchSettings picks the record that PlayFrameInputs drains.
 * Spectating skips the adoption and plays words pushed while the match runs.
 */
#include "battle/replay/replay_recorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "support/fake_replay_services.h"

namespace {

// A live device: an input manager fed a word per frame, as a player's binding holds it.
struct LivePlayer {
    // The binding points into this same object, so a copy would still refer to the original's
    // manager.
    LivePlayer() {
        manager.SetExternalFeed(true);
        binding.manager = &manager;
    }
    // Update takes in the fed word, so it has to follow SetExternalWord and precede the frame's
    // RecordFrameInputs.
    void Press(InputWord word) {
        manager.SetExternalWord(word);
        manager.Update();
    }
    CInputManagerEx manager;
    InputBinding binding;
};

std::deque<std::uint16_t> Inputs(ReplayRecorder& recorder, int index) {
    return recorder.CopyRecords().at(static_cast<std::size_t>(index)).inputs;
}

class ReplayRecorderTest : public testing::Test {
  protected:
    MatchSettings Settings(LivePlayer* one, LivePlayer* two) {
        MatchSettings settings;
        settings.players[0].character = 3;
        settings.players[1].character = 0x105;  // kept as its low byte
        settings.players[1].side = 1;
        settings.players[0].palette = 2;
        settings.players[1].control = kControllerCpu;
        settings.players[0].deck = {100, 101, 200};
        settings.players[1].deck = {300};
        settings.players[0].binding = one ? &one->binding : nullptr;
        settings.players[1].binding = two ? &two->binding : nullptr;
        settings.difficulty = 2;
        settings.stage = 14;
        settings.music = 7;
        settings.seed = 0xDEADBEEF;
        return settings;
    }

    FakeReplayServices host_;
    ReplayRecorder recorder_;
};

// Reset takes the record count and the game mode, and the mode lands in the header. In the
// recorded mask player one is 1 and player two is 2, so a lone binding for player one gives 1.
TEST_F(ReplayRecorderTest, StoreCopiesTheSettingsAndChoosesTheRecordedPlayers) {
    LivePlayer one;
    one.binding.keySet = 1;
    recorder_.Reset(1, 2);
    MatchSettings settings = Settings(&one, nullptr);
    recorder_.StoreMatchSettings(0, settings);
    const ReplayMatchRecord record = recorder_.CopyRecords().at(0);
    EXPECT_EQ(record.character[0], 3);
    EXPECT_EQ(record.character[1], 5);
    EXPECT_EQ(record.palette[0], 2);
    EXPECT_EQ(record.side[1], 1);
    EXPECT_EQ(record.control[1], kControllerCpu);
    EXPECT_EQ(record.deck[0], (std::deque<std::uint16_t>{100, 101, 200}));
    EXPECT_EQ(record.keyOption[0], 1);
    EXPECT_EQ(record.difficulty, 2);
    EXPECT_EQ(record.stage, 14);
    EXPECT_EQ(record.music, 7);
    EXPECT_EQ(record.seed, 0xDEADBEEFu);
    EXPECT_EQ(recorder_.GetInputSource(0), &one.manager);
    EXPECT_EQ(recorder_.GetInputSource(1), nullptr);
    EXPECT_EQ(recorder_.GetRecordedSources(), 1);
    EXPECT_EQ(recorder_.GetHeader()[kReplayHeaderGameMode], 2);
}

// The unbound side takes no slot in the queue: three frames leave three words, where two bound
// players would leave six.
TEST_F(ReplayRecorderTest, VersusTheComputerRecordsOneWordAFrame) {
    LivePlayer one;
    recorder_.Reset(1, 2);
    recorder_.StoreMatchSettings(0, Settings(&one, nullptr));
    for (InputWord word : {0x11, 0x2, 0x3FA}) {
        one.Press(word);
        recorder_.RecordFrameInputs();
    }
    EXPECT_EQ(Inputs(recorder_, 0), (std::deque<std::uint16_t>{0x11, 0x2, 0x3FA}));
}

TEST_F(ReplayRecorderTest, TwoPlayersRecordPlayerOneFirstAndOnlyTheLowTenBits) {
    LivePlayer one;
    LivePlayer two;
    recorder_.Reset(1, 3);
    recorder_.StoreMatchSettings(0, Settings(&one, &two));
    one.Press(0x14);
    // 0x400 lies above the ten kept bits (0x3FF), so 0x488 is stored as 0x88.
    two.Press(0x88 | 0x400);  // button 7 is not carried
    recorder_.RecordFrameInputs();
    one.Press(0);
    two.Press(0x1);
    recorder_.RecordFrameInputs();
    EXPECT_EQ(Inputs(recorder_, 0), (std::deque<std::uint16_t>{0x14, 0x88, 0x0, 0x1}));
    EXPECT_EQ(recorder_.GetRecordedSources(), 3);
}

// Six keys share the bits above the ten input bits. With all six down the word is 0xFC00 | 0x10 =
// 0xFC10; key 62 is down too but adds nothing. Key 61 alone is 0x2000, giving 0x2010. Player two's
// word stays 0x20 throughout.
TEST_F(ReplayRecorderTest, FunctionKeysRideOnPlayerOnesWordOutsideNetworkPlay) {
    LivePlayer one;
    LivePlayer two;
    recorder_.Reset(1, 8);
    recorder_.StoreMatchSettings(0, Settings(&one, &two));
    one.Press(0x10);
    two.Press(0x20);
    host_.pressed = {59, 60, 61, 63, 64, 65, 62};  // F4 is not a practice key
    recorder_.RecordFrameInputs();
    host_.pressed = {61};
    recorder_.RecordFrameInputs();
    // With the network flag up the held keys are ignored, so player one's word is the plain 0x10.
    host_.networked = true;
    host_.pressed = {59, 60};
    recorder_.RecordFrameInputs();
    EXPECT_EQ(Inputs(recorder_, 0),
              (std::deque<std::uint16_t>{0xFC10, 0x20, 0x2010, 0x20, 0x10, 0x20}));
}

TEST_F(ReplayRecorderTest, PlaybackFeedsTheWordsAndPressesTheFunctionKeysOnTheirFrame) {
    recorder_.Reset(1, 8);
    recorder_.StoreMatchSettings(0, Settings(nullptr, nullptr));
    // Two frames written by hand, player one's word first: 0xFC10 splits into input 0x10 and six
    // keys, 0x2001 into input 0x1 and key 61. PushInput needs the current record that
    // StoreMatchSettings has just set.
    for (std::uint16_t word : {0xFC10, 0x20, 0x2001, 0x8}) recorder_.PushInput(word);
    std::uint8_t header[kReplayHeaderSize] = {};
    header[kReplayHeaderRecordCount] = 1;
    // Both mask bits are set by hand because the stored settings had no bindings; with both set, a
    // frame consumes two words.
    header[kReplayHeaderRecordedPlayers] = 3;
    std::vector<ReplayMatchRecord> records = recorder_.CopyRecords();
    recorder_.AdoptFileContents(header, records);
    MatchSettings settings;
    recorder_.LoadMatchSettings(0, &settings);
    ASSERT_EQ(settings.players[0].binding, recorder_.GetPlaybackBinding(0));
    ASSERT_EQ(settings.players[1].binding, recorder_.GetPlaybackBinding(1));

    recorder_.PlayFrameInputs();
    EXPECT_EQ(recorder_.GetPlaybackInput(0)->GetExternalWord(), 0x10);
    EXPECT_EQ(recorder_.GetPlaybackInput(1)->GetExternalWord(), 0x20);
    for (int key : {59, 60, 61, 63, 64, 65}) EXPECT_EQ(host_.states[key], 1) << key;
    recorder_.PlayFrameInputs();
    EXPECT_EQ(recorder_.GetPlaybackInput(0)->GetExternalWord(), 0x1);
    EXPECT_EQ(recorder_.GetPlaybackInput(1)->GetExternalWord(), 0x8);
    for (int key : {59, 60, 63, 64, 65}) EXPECT_EQ(host_.states[key], 0) << key;
    EXPECT_EQ(host_.states[61], 1);
    EXPECT_TRUE(recorder_.IsPlaybackFinished());
    // An exhausted queue plays word 0: the players stand still.
    recorder_.PlayFrameInputs();
    EXPECT_EQ(recorder_.GetPlaybackInput(0)->GetExternalWord(), 0);
}

TEST_F(ReplayRecorderTest, LoadGivesOnlyRecordedPlayersAPlaybackBindingWithTheirKeyOption) {
    LivePlayer one;
    one.binding.keySet = 1;
    recorder_.Reset(1, 2);
    recorder_.StoreMatchSettings(0, Settings(&one, nullptr));
    std::uint8_t header[kReplayHeaderSize] = {};
    header[kReplayHeaderRecordCount] = 1;
    header[kReplayHeaderRecordedPlayers] = 1;
    recorder_.AdoptFileContents(header, recorder_.CopyRecords());
    MatchSettings out;
    // A stale binding is put in first, so the null check below shows that loading clears it for an
    // unrecorded player.
    out.players[1].binding = &one.binding;
    recorder_.LoadMatchSettings(0, &out);
    EXPECT_EQ(out.players[0].binding, recorder_.GetPlaybackBinding(0));
    EXPECT_EQ(out.players[0].binding->keySet, 1);
    EXPECT_EQ(out.players[1].binding, nullptr);
    EXPECT_EQ(out.players[1].control, kControllerCpu);
    EXPECT_EQ(out.players[0].deck, (std::deque<std::uint16_t>{100, 101, 200}));
    EXPECT_EQ(out.seed, 0xDEADBEEFu);
    EXPECT_EQ(out.stage, 14);
    EXPECT_TRUE(recorder_.GetPlaybackInput(0)->IsExternalFeed());
}

TEST_F(ReplayRecorderTest, IndexesOutsideTheRecordsAndEmptyResetsChangeNothing) {
    LivePlayer one;
    // Two records make 0 and 1 the usable indexes; 2, -1 and 5 are turned away before the input
    // source, the last index or the output changes.
    recorder_.Reset(2, 0);
    recorder_.StoreMatchSettings(2, Settings(&one, nullptr));
    EXPECT_EQ(recorder_.GetInputSource(0), nullptr);
    EXPECT_EQ(recorder_.GetLastStoredIndex(), 0);
    recorder_.StoreMatchSettings(-1, Settings(&one, nullptr));
    MatchSettings untouched;
    recorder_.LoadMatchSettings(5, &untouched);
    EXPECT_EQ(untouched.seed, 0u);
    recorder_.StoreMatchSettings(1, Settings(&one, nullptr));
    EXPECT_EQ(recorder_.GetLastStoredIndex(), 1);
    // A count of zero or below leaves everything in place: still two records, game mode 0 rather
    // than 3, and record 1 with its seed.
    recorder_.Reset(0, 3);
    recorder_.Reset(-4, 3);
    EXPECT_EQ(recorder_.GetRecordCount(), 2);
    EXPECT_EQ(recorder_.GetHeader()[kReplayHeaderGameMode], 0);
    EXPECT_EQ(recorder_.CopyRecords().at(1).seed, 0xDEADBEEFu);
}

// An emptied queue ends playback only on the last record. Stages 0 and 1 run dry after their
// single word yet still report unfinished, because another record follows.
TEST_F(ReplayRecorderTest, StoryPlaybackFinishesOnlyWhenTheLastRecordIsEmpty) {
    recorder_.Reset(3, 0);
    for (int stage = 0; stage < 3; ++stage) {
        recorder_.StoreMatchSettings(stage, Settings(nullptr, nullptr));
        recorder_.PushInput(static_cast<std::uint16_t>(stage + 1));
    }
    std::uint8_t header[kReplayHeaderSize] = {};
    header[kReplayHeaderRecordCount] = 3;
    header[kReplayHeaderRecordedPlayers] = 1;
    recorder_.AdoptFileContents(header, recorder_.CopyRecords());
    MatchSettings settings;
    for (int stage = 0; stage < 3; ++stage) {
        recorder_.LoadMatchSettings(stage, &settings);
        EXPECT_FALSE(recorder_.IsPlaybackFinished()) << stage;
        recorder_.PlayFrameInputs();
        EXPECT_EQ(recorder_.GetPlaybackInput(0)->GetExternalWord(), stage + 1);
        EXPECT_EQ(recorder_.IsPlaybackFinished(), stage == 2) << stage;
    }
}

// BeginSpectating stores the settings as a recording would, then swaps the bindings inside the
// caller's settings for the playback ones, carrying each player's keySet over. No
// LoadMatchSettings call is needed before playing.
TEST_F(ReplayRecorderTest, SpectatingRedirectsEachBoundPlayerWithItsOwnKeyOption) {
    LivePlayer host_side;
    LivePlayer client_side;
    host_side.binding.keySet = 0;
    client_side.binding.keySet = 1;
    recorder_.Reset(1, 6);
    MatchSettings settings = Settings(&host_side, &client_side);
    recorder_.BeginSpectating(0, &settings);
    EXPECT_EQ(recorder_.GetHeader()[kReplayHeaderRecordedPlayers], 3);
    ASSERT_EQ(settings.players[0].binding, recorder_.GetPlaybackBinding(0));
    ASSERT_EQ(settings.players[1].binding, recorder_.GetPlaybackBinding(1));
    EXPECT_EQ(settings.players[0].binding->keySet, 0);
    EXPECT_EQ(settings.players[1].binding->keySet, 1);
    EXPECT_EQ(recorder_.CopyRecords().at(0).keyOption[1], 1);

    recorder_.PushInput(0x3);  // player 1 and 2 words arrive from the network
    recorder_.PushInput(0x30);
    EXPECT_EQ(recorder_.GetPendingInputCount(), 2u);
    recorder_.PlayFrameInputs();
    EXPECT_EQ(recorder_.GetPlaybackInput(0)->GetExternalWord(), 0x3);
    EXPECT_EQ(recorder_.GetPlaybackInput(1)->GetExternalWord(), 0x30);

    // Starting again without a Reset recomputes the mask, from 3 down to 1.
    MatchSettings cpu = Settings(&host_side, nullptr);
    recorder_.BeginSpectating(0, &cpu);
    EXPECT_EQ(recorder_.GetHeader()[kReplayHeaderRecordedPlayers], 1);
    EXPECT_EQ(cpu.players[1].binding, nullptr);
}

TEST_F(ReplayRecorderTest, QueueOperationsPeekClearAndMirrorIntoALog) {
    std::uint16_t word = 99;
    recorder_.PeekInput(&word);  // nothing current yet
    EXPECT_EQ(word, 0);
    recorder_.PushInput(1);  // dropped: no current record
    recorder_.Reset(1, 3);
    recorder_.StoreMatchSettings(0, Settings(nullptr, nullptr));
    EXPECT_EQ(recorder_.GetPendingInputCount(), 0u);
    for (std::uint16_t w : {5, 6, 7}) recorder_.PushInput(w);
    recorder_.PeekInput(&word);
    EXPECT_EQ(word, 5);
    std::deque<std::uint16_t> log{5};
    // Appends only what the log lacks: it already holds 5, so 6 and 7 are added, and a second call
    // adds nothing. The peek above took no word from the queue.
    recorder_.CopyNewInputs(&log);
    EXPECT_EQ(log, (std::deque<std::uint16_t>{5, 6, 7}));
    recorder_.CopyNewInputs(&log);
    EXPECT_EQ(log.size(), 3u);
    recorder_.ClearCurrentInputs();
    EXPECT_EQ(recorder_.GetPendingInputCount(), 0u);
    recorder_.PeekInput(&word);
    EXPECT_EQ(word, 0);
}

TEST_F(ReplayRecorderTest, AReceiveThreadPushesWhileTheGameThreadPops) {
    recorder_.Reset(1, 6);
    recorder_.StoreMatchSettings(0, Settings(nullptr, nullptr));
    // Below 65536, so each value fits its 16-bit word and stays unique; a lost, repeated or
    // reordered word shows up as a mismatch with i + 1.
    constexpr int kWords = 20000;
    std::thread receiver([this] {
        for (int i = 1; i <= kWords; ++i) recorder_.PushInput(static_cast<std::uint16_t>(i));
    });
    std::vector<std::uint16_t> popped;
    while (static_cast<int>(popped.size()) < kWords) {
        // Only this thread removes words, so a count above zero still holds at the pop. Popping an
        // empty queue would still append to popped and break the sequence.
        if (recorder_.GetPendingInputCount() == 0) {
            std::this_thread::yield();
            continue;
        }
        std::uint16_t word = 0;
        recorder_.PopInput(&word);
        popped.push_back(word);
    }
    // Joined before the assertions, since a failed ASSERT returns at once and destroying a
    // joinable std::thread terminates the program.
    receiver.join();
    for (int i = 0; i < kWords; ++i) ASSERT_EQ(popped[static_cast<std::size_t>(i)], i + 1);
}

}  // namespace
