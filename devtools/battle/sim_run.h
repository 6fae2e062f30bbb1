#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class SimScript;

// Which fighter a side plays: a character id (0 to 21) or the test fighter.
struct SimFighter {
    bool test = true;
    std::uint32_t id = 0;
};

struct SimOptions {
    std::string dataDir;
    SimFighter fighters[2];
    std::uint32_t seed = 0;
    std::int64_t frames = 600;
    int stage = 0;
    int cpuLevel = -1;  // -1: the script (or nothing) drives both sides
    std::string scriptPath;
    // Card ids both fighters' hands are kept full from, in this order over and over (each
    // costs one card); empty: the fighters hold no cards.
    std::vector<std::uint16_t> hand;
    // A single story stage: side 2 is the story opponent holding these pattern cards (the
    // front card first) under the story battle manager, at `storyDifficulty` (0-3); side 1
    // as `cpuLevel` or the script say. Empty: a versus battle.
    std::vector<std::uint16_t> storyHand;
    int storyDifficulty = 0;
    // With `storyHand`: the stage is fought as a stage of a story, whose sequence gives these
    // stage values as the opponent's cards are beaten, in order (as a route's table gives
    // them: 10 and above play the intermission of that number before the next card). Its
    // scenes (opening, intermissions, closing) stop after a few frames each. Empty: a single
    // story stage, as the results screen fights one.
    std::vector<std::int8_t> storyStageValues;
    bool every = false;
    // Prints, before the final line, the sorted ids of the actions each side was in at the
    // end of any frame ("side N actions ID ID ...").
    bool actions = false;
    // Writes the ".rep" of the run here after it.
    std::string recordPath;
    // Plays this ".rep" instead of the settings and script: the run ends when its input
    // words are used up, or after `frames`.
    std::string replayPath;
    // Draws the battle (stage and HUD included) offscreen after this frame's update and
    // writes the picture to `pngPath`; -1 draws nothing.
    std::int64_t pngFrame = -1;
    std::string pngPath;
    // Called after each frame's update, while the battle's state is live (for checks that
    // look at more than the hash).
    std::function<void(std::int64_t frame)> afterFrame;
    // Asked after each frame, after `afterFrame`: true ends the run there (a check that has
    // seen what it looks for need not play the rest).
    std::function<bool(std::int64_t frame)> stopAfterFrame;
};

// Runs one battle headless on the archives of `dataDir` and prints its hashes; returns the
// exit code (0; 1 with one line on standard error when the battle cannot be set up, the
// replay cannot be played, the recording or the picture cannot be written, or the battle ends
// before the picture's frame; 2 with one line when a hand names a card its fighters' tables
// do not hold, as for any other refused argument).
int RunSimulation(const SimOptions& options, const SimScript& script);
