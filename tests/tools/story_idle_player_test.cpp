// Every story pattern group of every built fighter at every difficulty, fought headless against
// a player who holds nothing: a group whose program attacks knocks the player out within
// kFrameCap frames. The exceptions are named once below with the reason and held to it (a group
// that never strikes must not strike, one that strikes seldom must strike), so that the list
// stays true; a group whose fault is still open is not fought. One test a fighter, so the
// fighters' stages run side by side; each stage runs in this process. The sanitizer tree skips
// it: only whole stages show a knock-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/character/character.h"
#include "fighters/fighter_descriptor.h"
#include "support/address_sanitized.h"
#include "support/story_pattern_groups.h"
#include "support/story_stage_fight.h"

namespace {
namespace story_idle_player_test_local {

using story_pattern_groups::StoryPatternGroups;
using story_stage_fight::FightStage;
using story_stage_fight::PlayerPlay;
using story_stage_fight::StageRecord;

constexpr std::uint32_t kTavren = 0;
constexpr int kDifficulties = 4;
constexpr std::int64_t kFrameCap = 60000;

// What a listed group does to a player who holds nothing.
enum class Against {
    // Its program starts nothing that strikes such a player: it never hits it.
    kNeverStrikes,
    // It strikes, but its own countdown ends the stage before a knock-out.
    kItsClockEndsTheStage,
    // It strikes, but too seldom at these difficulties for a knock-out within the cap.
    kStrikesSeldom,
};

constexpr unsigned kEveryDifficulty = 0xF;

struct ListedGroup {
    std::string_view fighter;
    std::uint16_t firstCard;
    Against against;
    std::string_view reason;
    unsigned difficulties = kEveryDifficulty;  // bit d: difficulty d
};

constexpr ListedGroup kListedGroups[] = {
    {"morvath", 8, Against::kNeverStrikes,
     "the card's flight 730 only rises toward the centre and hangs there"},
    {"morvath", 12, Against::kNeverStrikes,
     "the gathering 740 is a held pose and the rest are hops toward the centre"},
    {"morvath", 16, Against::kNeverStrikes,
     "the strike 941 over the opponent comes only at three quarters of its own health or less"},
    {"ostlin", 8, Against::kNeverStrikes,
     "a back jump, then the poses 730 or 732, which nothing moves on from"},
    {"zandow", 12, Against::kNeverStrikes, "the declaration, then the held gathering 740"},
    {"zandow", 16, Against::kNeverStrikes, "the held pose 750"},
    {"grubbar", 248, Against::kNeverStrikes,
     "the stub CPU program starts no attack: it stands, recovers and gets up"},
    {"cradda", 16, Against::kItsClockEndsTheStage,
     "the final pattern's countdown ends the stage first"},
    {"heltor", 0, Against::kStrikesSeldom, "about one hit in 2,500 frames", 0x1},
    {"pennoc", 8, Against::kStrikesSeldom, "about one hit in 1,700 frames", 0x1},
    {"qolbey", 4, Against::kStrikesSeldom, "about one hit in 4,000 frames", 0x3},
    {"pirrel", 0, Against::kStrikesSeldom,
     "its missiles turn a degree a tick, so they circle a player within about 230 units, and its "
     "jumps carry it on toward the player: once that player is cornered beside it, none lands",
     0x7},
};

const ListedGroup* FindListed(std::string_view fighter, std::uint16_t firstCard, int difficulty) {
    for (const ListedGroup& group : kListedGroups) {
        if (group.fighter == fighter && group.firstCard == firstCard &&
            (group.difficulties >> difficulty & 1u) != 0) {
            return &group;
        }
    }
    return nullptr;
}

// What the player went through.
struct PlayerRecord {
    bool struck = false;
    bool knockedOut = false;
};

// Every group is fought from seed 7, which the listed groups are held to. A group that
// knocks the player out is fought from more seeds too, so that a lock that only some seeds
// lead to shows: its cells (a group at a difficulty) take the next kExtraSeedsPerCell seeds
// of kExtraSeeds in turn, so that a group over its four difficulties meets all of them. Such
// a stage stops at the first knock-out, all that its verdict needs.
constexpr std::uint32_t kListedSeed = 7;
constexpr std::uint32_t kExtraSeeds[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
constexpr std::size_t kExtraSeedsPerCell = 3;

std::vector<std::uint32_t> SeedsOfCell(std::size_t cell, bool listed) {
    std::vector<std::uint32_t> seeds = {kListedSeed};
    if (listed) return seeds;
    for (std::size_t i = 0; i < kExtraSeedsPerCell; ++i) {
        seeds.push_back(kExtraSeeds[(cell * kExtraSeedsPerCell + i) % std::size(kExtraSeeds)]);
    }
    return seeds;
}

class StoryIdlePlayer : public testing::TestWithParam<const FighterDescriptor*> {};

TEST_P(StoryIdlePlayer, EveryAttackingGroupKnocksOutAPlayerHoldingNothing) {
    if (kAddressSanitized) GTEST_SKIP() << "whole stages only";
    const FighterDescriptor* module = GetParam();
    const std::uint32_t character = module->characterId;
    // The story-only boss has no CPU play to be the player with: Tavren plays it.
    const std::uint32_t player = module->storyOnly ? kTavren : character;
    const auto groups = StoryPatternGroups(character);
    ASSERT_FALSE(groups.empty()) << "no story card table";
    std::size_t cell = 0;
    for (const auto& group : groups) {
        const std::uint16_t first = group.first;
        for (int d = 0; d < kDifficulties; ++d, ++cell) {
            const ListedGroup* listed = FindListed(module->folder, first, d);
            const auto card = static_cast<std::uint16_t>(first + d);
            for (const std::uint32_t seed : SeedsOfCell(cell, listed != nullptr)) {
                SCOPED_TRACE("--p1 " + std::to_string(player) + " --p2 " +
                             std::to_string(character) + " --story-hand " + std::to_string(card) +
                             " --difficulty " + std::to_string(d) + " --seed " +
                             std::to_string(seed) + ", the player holding nothing");
                PlayerRecord seen;
                const StageRecord stage = FightStage(
                    player, character, {card}, d, kFrameCap,
                    [&](const Character& me, const Character&) {
                        seen.struck = seen.struck || me.IsInHitStun();
                        seen.knockedOut = seen.knockedOut || me.knockOutState != kNotKnockedOut;
                    },
                    PlayerPlay::kHoldsNothing, seed, [&] { return !listed && seen.knockedOut; });
                if (!listed) {
                    EXPECT_TRUE(seen.knockedOut) << "the player was never knocked out";
                } else if (listed->against == Against::kNeverStrikes) {
                    EXPECT_FALSE(seen.struck) << "listed as never striking (" << listed->reason
                                              << "), but it struck the player";
                } else if (listed->against == Against::kStrikesSeldom) {
                    EXPECT_TRUE(seen.struck) << "listed as striking seldom (" << listed->reason
                                             << "), but it never struck";
                } else {
                    EXPECT_TRUE(stage.timedOut && !seen.knockedOut)
                        << "listed as ended by its clock (" << listed->reason << ")";
                }
            }
        }
    }
}

std::string FighterName(const testing::TestParamInfo<const FighterDescriptor*>& info) {
    return info.param->folder;
}

INSTANTIATE_TEST_SUITE_P(BuiltFighters, StoryIdlePlayer, testing::ValuesIn(FighterDescriptors()),
                         FighterName);

}  // namespace story_idle_player_test_local
}  // namespace
