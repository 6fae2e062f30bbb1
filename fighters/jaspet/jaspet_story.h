#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "battle/fighter_kit/action_steps.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_object.h"

// What Jaspet's story programs share: their ids, the match difficulty that scales them and
// the story AI's words under their names.
namespace jaspet {

// Story pattern actions and the scene actions the scenario events start.
inline constexpr std::int16_t kStoryStand = 700;
inline constexpr std::int16_t kStoryDash = 707;
inline constexpr std::int16_t kStoryBackHop = 708;
inline constexpr std::int16_t kStoryRisingRush = 710;
inline constexpr std::int16_t kStoryJumpFan = 711;
inline constexpr std::int16_t kStoryBodyRush = 712;
inline constexpr std::int16_t kStoryRisingVolley = 720;
inline constexpr std::int16_t kStoryGroundVolley = 721;
inline constexpr std::int16_t kStoryPhaseStart = 770;
inline constexpr std::int16_t kStorySceneMoves = 788;
inline constexpr std::int16_t kStoryDrop = 795;
inline constexpr std::int16_t kStoryJumpToPlace = 796;
inline constexpr std::int16_t kStoryEnterLeft = 797;
inline constexpr std::int16_t kStoryEnterRight = 798;

// Story objects.
inline constexpr std::int16_t kObjectStoryShot = 900;
inline constexpr std::int16_t kObjectStoryCharge = 901;
inline constexpr std::int16_t kObjectStoryRing = 902;
inline constexpr std::int16_t kObjectStoryArcShot = 910;
inline constexpr std::int16_t kObjectGathering = 970;
inline constexpr std::int16_t kObjectCarrier = 999;

inline constexpr int kDifficultyCount = fighter_kit::kStoryDifficultyCount;

// The story programs' difficulty tables and random offsets come from the kit.
using fighter_kit::ByDifficulty;
using fighter_kit::Roll;
using fighter_kit::StoryCpuDifficulty;

// The story AI's words: the three story values the CPU program shares, and the attack step
// chosen last (the CPU program leaves its own roll there).
inline std::int16_t& StoryValue1(Jaspet& t) {
    return t.aiFollowUpRoll();
}
inline std::int16_t& StoryValue2(Jaspet& t) {
    return t.aiState();
}
inline std::int16_t& StoryValue3(Jaspet& t) {
    return t.aiIdleRoll();
}

}  // namespace jaspet
