#pragma once

#include <deque>
#include <vector>

#include "frontend/scenes/loaded_battle_draw_states.h"
#include "platform/graphics_device.h"

class CRenderer;

// What a battle prepares from its own frames for what it loads while it runs: a story or
// arcade route's next opponent (built into the spare slot at the match's end) and the next
// stage (built as the next match begins). The loading screen prepared what the battle held at
// its first frame; each set met since is prepared once, one a frame (a variant compiles in
// 30-150 ms), and only in the frames in which the players wait, never while they fight, nor
// while a loader job may still be building what the sets are read from.
class NextMatchPreparation {
  public:
    // Called in each drawn frame of the battle, inside its drawing pass.
    void Prepare(CRenderer& renderer);

  private:
    // Queues the sets of what the battle holds now that are neither prepared nor queued; at
    // the first frame only records them (the loading screen prepared them).
    void TakeNewSets(bool first_frame);

    bool started_ = false;
    LoadedBattleContents contents_;
    std::vector<platform::DrawStateSet> known_;  // prepared or queued
    std::deque<platform::DrawStateSet> waiting_;
};
