#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "devtools/battle/sim_script.h"

class CBattleManagerBase;

// Where one side of a network duel takes its input words: nothing, a script of lines
// "FRAME WORDHEX" (the word from that battle frame on), or a CPU of a level that walks
// towards the other fighter and presses buttons, more often the higher its level. The CPU
// only reads the battle; it draws from its own generator, never from the battle's.
class DuelInput {
  public:
    // No input: every word is 0.
    DuelInput() = default;
    void UseCpu(int level, uint32_t seed);
    // False with a message naming the file and line when it cannot be read.
    bool LoadScript(const std::string& path, std::string* error);

    // The word for battle frame `frame` of the side (0 or 1) this process plays.
    uint16_t Word(int64_t frame, const CBattleManagerBase* manager, int side);

  private:
    enum class Kind { kNone, kCpu, kScript };
    Kind kind_ = Kind::kNone;
    int level_ = 0;
    std::mt19937 random_;
    uint16_t held_ = 0;
    int holdFrames_ = 0;
    // Script lines of one side: "FRAME WORDHEX" read as side 1's lines of the sim script.
    SimScript script_;
};
