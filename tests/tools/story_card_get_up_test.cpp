// Stages of several story cards, fought headless by the CPU under the story battle manager:
// whenever the opponent gets up from a beaten card with another card in hand, it stands with
// that card's health (the manager restores it in the frame it gets up), so no card falls to
// the first blow before its declaration. The stages run to their ends (each ends).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/address_sanitized.h"
#include "support/built_archives.h"
#include "support/story_stage_fight.h"

namespace {
namespace story_card_get_up_test_local {

using story_stage_fight::FightStage;

struct Stage {
    std::uint32_t fighter;  // plays both sides, the player under the CPU
    std::vector<std::uint16_t> hand;
    int difficulty;
};

constexpr std::int64_t kFrameCap = 120000;
constexpr std::int64_t kSanitizedFrames = 3000;

std::string Describe(const Stage& stage) {
    std::string hand;
    for (std::uint16_t card : stage.hand) hand += (hand.empty() ? "" : ",") + std::to_string(card);
    const std::string id = std::to_string(stage.fighter);
    const std::string d = std::to_string(stage.difficulty);
    return "--p1 " + id + " --p2 " + id + " --story-hand " + hand + " --difficulty " + d +
           " --cpu " + d + " --seed 7";
}

TEST(StoryCardGetUp, TheOpponentStandsWithItsNextCardsHealth) {
    // Cradda (revival and her own 99), Dovrak, Zandow and Heltor (the common 99).
    const Stage stages[] = {
        {19, {0, 5, 12, 17}, 1},
        {6, {0, 4, 8}, 1},
        {12, {0, 4, 8}, 0},
        {15, {1, 5}, 1},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(Describe(stage));
        // The card, health and maximum of each get-up with a card in hand (checked after the
        // run: the run's output, failures included, is captured).
        struct GetUp {
            std::uint16_t card;
            std::int16_t hp;
            std::int16_t maxHp;
        };
        std::vector<GetUp> getUps;
        bool wasDown = false;
        const auto watch = [&](const Character&, const Character& opponent) {
            const bool down = opponent.knockOutState != kNotKnockedOut;
            if (wasDown && !down && !opponent.hand.empty()) {
                getUps.push_back({opponent.hand.front().cardId, opponent.hp, opponent.maxHp});
            }
            wasDown = down;
        };
        const auto record = FightStage(stage.fighter, stage.fighter, stage.hand, stage.difficulty,
                                       kAddressSanitized ? kSanitizedFrames : kFrameCap, watch);
        for (const GetUp& up : getUps) {
            EXPECT_GT(up.hp, up.maxHp / 2) << "up for card " << up.card << " with " << up.hp;
        }
        if (kAddressSanitized) continue;
        EXPECT_LT(record.lastFrame, kFrameCap - 1) << "the stage did not end";
        EXPECT_FALSE(getUps.empty()) << "no card was beaten with another behind it";
    }
}

}  // namespace story_card_get_up_test_local
}  // namespace
