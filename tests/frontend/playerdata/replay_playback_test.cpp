// A recorded match played back from its file: two test fighters read scripted input for
// 3,600 frames while the recorder records, the replay goes through a ".rep" file, and the
// fighters of the playback run must read the same input, frame for frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "devtools/battle/dummy_fighter.h"
#include "engine/core/random.h"
#include "frontend/playerdata/replay_file.h"
#include "replay_test_support.h"
#include "support/fake_front_end.h"
#include "support/fake_replay_services.h"

namespace {

constexpr int kFrames = 3600;

// The scripted devices: a word per frame from a fixed generator, F2 on every 97th frame.
struct ScriptedPlayers {
    explicit ScriptedPlayers(std::uint32_t seed) : state(seed) {
        for (int player = 0; player < 2; ++player) {
            managers[player].SetExternalFeed(true);
            bindings[player].manager = &managers[player];
        }
        bindings[1].keySet = 1;
    }
    void Step(int frame, FakeReplayServices* keys) {
        for (CInputManagerEx& manager : managers) {
            state = state * 1664525u + 1013904223u;
            // Hold a word for a few frames, as a player does.
            if ((state >> 28) < 5)
                manager.SetExternalWord(static_cast<InputWord>(state >> 8) & 0x3FF);
        }
        keys->pressed.clear();
        if (frame % 97 == 0) keys->pressed.insert(60);
        if (frame % 251 == 0) keys->pressed.insert(65);
    }
    std::uint32_t state;
    CInputManagerEx managers[2];
    InputBinding bindings[2];
};

// What a fighter made of its input this frame.
std::uint64_t InputHash(const Character& fighter, std::uint64_t hash) {
    auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 0x100000001B3ull; };
    mix(static_cast<std::uint32_t>(fighter.stickX));
    mix(static_cast<std::uint32_t>(fighter.stickY));
    for (std::int32_t count : fighter.heldCounts) mix(static_cast<std::uint32_t>(count));
    for (std::int32_t count : fighter.releasedCounts) mix(static_cast<std::uint32_t>(count));
    mix(fighter.commandFlags);
    mix(fighter.movementFlags);
    mix(static_cast<std::uint8_t>(fighter.pressBufferTimer));
    mix(fighter.inputHistory.empty() ? 0 : fighter.inputHistory.back());
    return hash;
}

class ReplayPlaybackTest : public testing::Test, public ReplayFolderFixture {
  protected:
    // The battle's input step for one frame: playback first, both fighters read, then
    // recording. The hash of the frame's input state and function keys is appended.
    std::vector<std::uint64_t> RunMatch(MatchSettings settings, bool playback,
                                        ScriptedPlayers* players) {
        SeedRandom(settings.seed);
        DummyFighter one(settings.players[0]);
        DummyFighter two(settings.players[1]);
        std::vector<std::uint64_t> hashes;
        for (int frame = 0; frame < kFrames; ++frame) {
            if (playback) {
                PlayFrameInputs();
            } else {
                players->Step(frame, &keys_);
            }
            one.ReadBattleInput();
            two.ReadBattleInput();
            if (!playback) RecordFrameInputs();
            std::uint64_t hash = InputHash(two, InputHash(one, 0xCBF29CE484222325ull));
            for (int key : {60, 65}) {
                const bool down = playback ? keys_.states[key] == 1 : keys_.pressed.count(key) != 0;
                hash = hash * 31 + (down ? 1u : 0u);
            }
            hashes.push_back(hash);
        }
        return hashes;
    }

    // Records a match of the game mode into "replay/match.rep".
    std::vector<std::uint64_t> RecordMatch(std::int32_t mode, const MatchSettings& settings,
                                           ScriptedPlayers* players) {
        recorder_.Reset(1, mode);
        recorder_.StoreMatchSettings(0, settings);
        std::vector<std::uint64_t> hashes = RunMatch(settings, false, players);
        EXPECT_TRUE(WriteReplayFile("replay/match.rep"));
        return hashes;
    }
    // Reads it into a second recorder, as the replay browser does, and loads its match.
    bool LoadFromFile() {
        SetReplayRecorder(&player_);
        if (!ReadReplayFile("replay/match.rep")) return false;
        player_.LoadMatchSettings(0, &loaded_);
        return true;
    }

    FakeFrontEnd frontEnd_;
    FakeReplayServices keys_;
    ReplayRecorder player_;
    MatchSettings loaded_;
};

TEST_F(ReplayPlaybackTest, TwoPlayersReplayFrameForFrameFromTheFile) {
    ScriptedPlayers players(7);
    MatchSettings settings = VersusSettings(&players.bindings[0], &players.bindings[1]);
    settings.seed = 0x5EED;
    const std::vector<std::uint64_t> recorded = RecordMatch(3, settings, &players);
    ASSERT_TRUE(LoadFromFile());
    EXPECT_EQ(loaded_.players[1].binding->keySet, 1);
    EXPECT_EQ(RunMatch(loaded_, true, nullptr), recorded);
    EXPECT_TRUE(player_.IsPlaybackFinished());
}

TEST_F(ReplayPlaybackTest, VersusTheComputerReplaysTheSeededCpu) {
    ScriptedPlayers players(11);
    MatchSettings settings = VersusSettings(&players.bindings[0], nullptr);
    settings.seed = 0xC0FFEE;
    frontEnd_.difficulty = 1;  // the CPU loses half its presses, by the shared generator
    const std::vector<std::uint64_t> recorded = RecordMatch(2, settings, &players);
    ASSERT_TRUE(LoadFromFile());
    EXPECT_EQ(player_.GetHeader()[kReplayHeaderRecordedPlayers], 1);
    EXPECT_EQ(player_.CopyRecords().at(0).inputs.size(), static_cast<std::size_t>(kFrames));
    EXPECT_EQ(loaded_.players[1].binding, nullptr);
    EXPECT_EQ(RunMatch(loaded_, true, nullptr), recorded);
}

}  // namespace
