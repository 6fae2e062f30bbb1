#pragma once

#include <algorithm>
#include <cstdint>
#include <set>

#include "support/fighter_test_bench.h"

// What a fighter did under its CPU program in a few fights: the actions it was in at the end
// of any frame and whether its opponent ever reeled.
struct CpuFightRecord {
    std::set<std::int16_t> actions;
    bool opponentReeled = false;

    // It was in some action from `first` to `last`.
    bool Entered(int first, int last) const {
        return std::any_of(actions.begin(), actions.end(),
                           [&](std::int16_t a) { return a >= first && a <= last; });
    }
};

// A fixture of the fighter test bench (FighterTestBench<...>) whose fighter plays its CPU
// program's input.
template <typename Fixture>
class CpuFightBench : public Fixture {
  protected:
    // One frame with the CPU's input, then the contact pass.
    void CpuFrame() {
        this->fighter->UpdateAI();
        this->RunFrameAndCollide();
    }

    // Three fights (seeds 1-3) of up to 1800 frames each, until the opponent is knocked out:
    // the fighter holds the skill cards 0 to `skillCards` - 1 at level 1 and the opponent
    // guards nothing, so the CPU's attacks land.
    CpuFightRecord FightUnderCpu(int skillCards) {
        CpuFightRecord record;
        for (const std::uint32_t seed : {1u, 2u, 3u}) {
            this->Reset();
            for (int index = 0; index < skillCards; ++index) this->SetLevel(index, 1);
            this->opponentGuardsNothing = true;
            this->Seed(seed);
            for (int f = 0; f < 1800 && this->opponent->hp > 0; ++f) {
                CpuFrame();
                record.actions.insert(this->fighter->action);
                record.opponentReeled = record.opponentReeled || this->opponent->IsInHitStun();
            }
        }
        return record;
    }
};
