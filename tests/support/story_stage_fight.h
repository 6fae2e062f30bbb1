#pragma once

// One story stage fought headless on the built archives under the story battle manager:
// side 1 plays `player` under the CPU at the stage's difficulty (or holding nothing), side 2 is
// the story opponent holding `hand` (front card first). The stage runs until it ends or
// `frameCap` frames (or until `stopWhen` says so), from `seed`. With `stageValues` the stage is
// fought as a stage of a story whose table gives those values as its cards are beaten (10 and
// above play an intermission before the next card); without, as a single story stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "battle/character/character.h"
#include "battle/manager/character_manager.h"
#include "devtools/battle/sim_run.h"
#include "devtools/battle/sim_script.h"

namespace story_stage_fight {

// What one stage went through.
struct StageRecord {
    std::int64_t lastFrame = -1;
    bool opponentReeled = false;
    bool opponentBeaten = false;
    bool playerBeaten = false;
    // The stage ended by the story's special end (a time-out): the player's, or the opponent's
    // own when its final pattern runs out of time.
    bool timedOut = false;
    std::int32_t longestTimer = -1;  // the opponent's card timer, highest seen
    std::int32_t lastTimer = -1;
};

// Called after every frame with the player's fighter and the story opponent.
using FrameWatch = std::function<void(const Character& player, const Character& opponent)>;

// How side 1 plays: the CPU at the stage's difficulty, or holding no input at all.
enum class PlayerPlay { kCpu, kHoldsNothing };

// Asked after every frame (after the watch): true ends the fight there.
using StopWhen = std::function<bool()>;

inline StageRecord FightStage(std::uint32_t player, std::uint32_t opponent,
                              const std::vector<std::uint16_t>& hand, int difficulty,
                              std::int64_t frameCap, const FrameWatch& watch = nullptr,
                              PlayerPlay play = PlayerPlay::kCpu, std::uint32_t seed = 7,
                              const StopWhen& stopWhen = nullptr,
                              const std::vector<std::int8_t>& stageValues = {}) {
    SimOptions options;
    options.dataDir = std::filesystem::current_path().string();
    options.fighters[0] = SimFighter{false, player};
    options.fighters[1] = SimFighter{false, opponent};
    options.storyHand = hand;
    options.storyDifficulty = difficulty;
    options.storyStageValues = stageValues;
    // Without a CPU level side 1 plays the script, and an empty script holds nothing.
    options.cpuLevel = play == PlayerPlay::kCpu ? difficulty : -1;
    options.seed = seed;
    options.frames = frameCap;
    StageRecord record;
    options.afterFrame = [&](std::int64_t frame) {
        record.lastFrame = frame;
        CCharacterManager* characters = GetCharacterManager();
        const Character* fighter = characters->GetCharacter(0);
        const Character* story = characters->GetCharacter(1);
        if (!fighter || !story) return;
        record.opponentReeled = record.opponentReeled || story->IsInHitStun();
        record.opponentBeaten = story->matchLost != 0;
        record.playerBeaten = fighter->matchLost != 0;
        record.timedOut =
            fighter->knockOutState == kStorySpecialEnd || story->knockOutState == kStorySpecialEnd;
        record.longestTimer = std::max(record.longestTimer, story->spellTimer);
        if (story->spellTimer >= 0) record.lastTimer = story->spellTimer;
        if (watch) watch(*fighter, *story);
    };
    if (stopWhen) options.stopAfterFrame = [&](std::int64_t) { return stopWhen(); };
    testing::internal::CaptureStdout();
    const int status = RunSimulation(options, SimScript());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    return record;
}

}  // namespace story_stage_fight
