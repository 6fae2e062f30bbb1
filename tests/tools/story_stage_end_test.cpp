// Every story card group of every built fighter at every difficulty, fought headless against the
// CPU player of that difficulty: each stage ends within kStageFrameLimit frames (the opponent
// beaten, the player out of lives or timed out) with never more than kMostLiveObjects objects
// live at once, the opponent reels at some difficulty of every group that does not end by
// time-out, and a declared card's timer runs down from its time limit as in the game (it ends
// nothing: a card beaten after its time counts as expired). One test a fighter, so the fighters'
// stages run side by side; each stage runs in this process. Sanitized, each stage plays only its
// opening (kSanitizedStageFrames): the gcc tree plays them to their ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/character/icharacter_object_manager.h"
#include "fighters/fighter_descriptor.h"
#include "support/address_sanitized.h"
#include "support/story_pattern_groups.h"
#include "support/story_stage_fight.h"

namespace {
namespace story_stage_end_test_local {

using story_stage_fight::FightStage;
using story_stage_fight::StageRecord;

constexpr std::uint32_t kTavren = 0;
constexpr int kDifficulties = 4;
// A card id of 200 or more has no timer of its own.
constexpr std::uint16_t kFirstUntimedCard = 200;
// The stages take up to about five times their card's time limit under the CPU, the slowest
// at its lowest difficulty (it drops most of its presses); a stage that never ends meets this.
constexpr std::int64_t kTimeLimitsAllowed = 10;
// No stage may take longer, whatever its card's time limit.
constexpr std::int64_t kStageFrameLimit = 60000;
// The most objects the two fighters may hold at once. The busiest stages peak at about 730
// (Vossel's card 15 at difficulty 3); objects that pile up because nothing ends them pass this
// in a long stage.
constexpr std::size_t kMostLiveObjects = 1024;
// The time an untimed card's stage is held to when the fighter has no timed card yet (its
// story table holds only the CPU patterns): the longest limit of the built fighters' cards.
constexpr std::uint16_t kLimitWithoutTimedCards = 5400;
// The frames of a stage the sanitizer tree plays: the declaration and the pattern's first
// rounds at every difficulty, a few seconds each where a whole stage takes minutes there.
constexpr std::int64_t kSanitizedStageFrames = 1200;

struct OwnStage {
    StageRecord record;
    std::size_t mostLiveObjects = 0;  // both fighters' objects, at the busiest frame
};

// The story-only boss has no CPU play to be the player with: Tavren plays it.
OwnStage FightOwnStage(std::uint32_t character, std::uint16_t card, int difficulty,
                       std::int64_t frameCap) {
    const FighterDescriptor* module = FindFighterDescriptor(character);
    const std::uint32_t player = module && module->storyOnly ? kTavren : character;
    OwnStage stage;
    stage.record = FightStage(player, character, {card}, difficulty, frameCap,
                              [&stage](const Character& fighter, const Character& opponent) {
                                  const std::size_t live =
                                      fighter.objects->LiveCount() + opponent.objects->LiveCount();
                                  stage.mostLiveObjects = std::max(stage.mostLiveObjects, live);
                              });
    return stage;
}

class StoryStageEnd : public testing::TestWithParam<const FighterDescriptor*> {};

TEST_P(StoryStageEnd, EveryGroupAtEveryDifficultyEndsWithTheOpponentReeling) {
    const std::uint32_t character = GetParam()->characterId;
    const auto groups = story_pattern_groups::StoryPatternGroups(character);
    ASSERT_FALSE(groups.empty()) << "no story card table";
    // An untimed card's stage is held to the fighter's longest time limit.
    std::uint16_t longestLimit = 0;
    for (const auto& group : groups) longestLimit = std::max(longestLimit, group.second);
    if (longestLimit == 0) longestLimit = kLimitWithoutTimedCards;
    for (const auto& [first, timeLimit] : groups) {
        bool reeled = false;
        for (int d = 0; d < kDifficulties; ++d) {
            const auto card = static_cast<std::uint16_t>(first + d);
            SCOPED_TRACE("--p1 " + std::to_string(character) + " --p2 " +
                         std::to_string(character) + " --story-hand " + std::to_string(card) +
                         " --difficulty " + std::to_string(d) + " --cpu " + std::to_string(d) +
                         " --seed 7");
            const std::int64_t cap = std::min(
                kStageFrameLimit,
                kTimeLimitsAllowed * (card < kFirstUntimedCard ? timeLimit : longestLimit));
            const OwnStage own =
                FightOwnStage(character, card, d, kAddressSanitized ? kSanitizedStageFrames : cap);
            const StageRecord& stage = own.record;
            if (!kAddressSanitized) {
                EXPECT_LT(stage.lastFrame, cap - 1) << "the stage did not end";
            }
            EXPECT_LE(own.mostLiveObjects, kMostLiveObjects) << "objects live at once";
            if (stage.opponentBeaten) {
                EXPECT_TRUE(stage.opponentReeled);
            }
            // A pattern that ends by time-out may never let its fighter reel.
            reeled = reeled || stage.opponentReeled || stage.timedOut;
            if (card < kFirstUntimedCard) {
                ASSERT_GT(timeLimit, 0) << "a pattern card without a time limit";
            }
            // A declared card: its timer started at the time limit and ran down.
            if (stage.longestTimer >= 0) {
                EXPECT_GE(stage.longestTimer, timeLimit - 1);
                EXPECT_LE(stage.longestTimer, timeLimit);
                EXPECT_LT(stage.lastTimer, stage.longestTimer);
            }
        }
        if (!kAddressSanitized) {
            EXPECT_TRUE(reeled) << "the opponent of cards " << first << "+ never reeled";
        }
    }
}

// Pirrel's missile card at difficulty 3 once held a CPU player cornered in the air for good
// (seed 225): out of spirit it air-guarded missile after missile, each guard lifting it again
// before it could land, an empty guard is never crushed and chip damage stopped at 1 health.
TEST(StoryStageEndCase, AnEmptyPlayerIsNotHeldAloftForEverByGuardedMissiles) {
    if (kAddressSanitized) GTEST_SKIP() << "whole stages only";
    constexpr std::uint32_t kPirrel = 10;
    constexpr std::uint16_t kMissileCard = 3;
    constexpr int kDifficulty = 3;
    constexpr std::uint32_t kSeed = 225;
    const StageRecord stage =
        FightStage(kPirrel, kPirrel, {kMissileCard}, kDifficulty, kStageFrameLimit, nullptr,
                   story_stage_fight::PlayerPlay::kCpu, kSeed);
    EXPECT_LT(stage.lastFrame, kStageFrameLimit - 1) << "the stage did not end";
}

std::string FighterName(const testing::TestParamInfo<const FighterDescriptor*>& info) {
    return info.param->folder;
}

INSTANTIATE_TEST_SUITE_P(BuiltFighters, StoryStageEnd, testing::ValuesIn(FighterDescriptors()),
                         FighterName);

}  // namespace story_stage_end_test_local
}  // namespace
