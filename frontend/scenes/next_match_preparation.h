#pragma once

#include <deque>
#include <vector>

#include "battle/stage/picture_upload_queue.h"
#include "frontend/scenes/loaded_battle_draw_states.h"
#include "platform/graphics_device.h"

class CRenderer;

// What a battle prepares from its own frames for what it loads while it runs: a story or
// arcade route's next opponent (built into the spare slot at the match's end) and the next
// stage (built ahead with it). The loading screen prepared what the battle held at its first
// frame; each set met since is prepared once, one a frame (a variant compiles in 30-150 ms),
// and only in the frames in which the players wait, never while they fight, nor while a
// loader job may still be building what the sets are read from. Once no set waits, the same
// frames hand the device the next opponent's pictures a few at a time, which its first draws
// would otherwise upload all at once.
class NextMatchPreparation {
  public:
    // Called in each drawn frame of the battle, inside its drawing pass.
    void Prepare(CRenderer& renderer);

  private:
    // Queues the sets of what the battle holds now that are neither prepared nor queued, and
    // the pictures of a next opponent not seen before; at the first frame only records them
    // (the loading screen prepared and uploaded them).
    void TakeNewSets(bool first_frame);

    bool started_ = false;
    LoadedBattleContents contents_;
    std::vector<platform::DrawStateSet> known_;  // prepared or queued
    std::deque<platform::DrawStateSet> waiting_;
    const Character* next_opponent_ = nullptr;  // whose pictures were queued
    PictureUploadQueue next_opponent_pictures_;
};
