// The story opponent's armour of every module as its descriptor's table gives it: each
// pattern group weighs damage by the frame's phase word, a card outside the groups is not
// armoured (or has the table's base armour), full damage breaks the phase, and the break's end
// clears the table's story words and brings the break gauge back when the table says so.
#include "battle/object/common_object_ids.h"
#include "conformance_bench.h"
#include "support/story_armour_bench.h"

namespace {
namespace conformance_story_armour_test_local {

constexpr int kCardsPerGroup = 4;

class StoryArmour : public StoryArmourBench<FighterConformance, 3> {};

TEST_P(StoryArmour, EachPatternGroupWeighsDamageByThePhaseWord) {
    const StoryArmourTable* table = Module().storyArmour;
    if (!table) {
        CheckUnarmoured(0);  // the descriptor names no armour: no card armours
        return;
    }
    ASSERT_GT(table->groupCount, 0);
    for (int group = 0; group < table->groupCount; ++group) {
        const StoryArmourGroup& settings = table->groups[group];
        for (std::int16_t word = 0; word < StoryArmourGroup::kPhaseWordCount; ++word) {
            const auto card = static_cast<std::uint16_t>(group * kCardsPerGroup + word + 1);
            const bool marked = word != 0 && settings.marksPhaseWordFrames;
            CheckPhaseWeight({card, word, settings.breakWeights[word],
                              marked ? kStoryShowsMarkedFrame : kStoryShowsRunning});
            EXPECT_FLOAT_EQ(fighter->defenseFactor, settings.DefenseFor(word)) << card;
        }
    }
    const auto outside = static_cast<std::uint16_t>(table->groupCount * kCardsPerGroup);
    if (table->base.armoured) {
        CheckBaseArmour(outside, table->base);
    } else {
        CheckUnarmoured(outside);
    }
}

TEST_P(StoryArmour, TheBreakComesAtFullDamageAndItsEndClearsTheTablesWords) {
    const StoryArmourTable* table = Module().storyArmour;
    if (!table) GTEST_SKIP() << "the descriptor names no armour";
    CheckBreakAtFullDamage(0);
    EXPECT_FLOAT_EQ(fighter->defenseFactor, 1.0f) << "broken: no armour";
    EXPECT_FLOAT_EQ(fighter->staggerFactor, 1.0f) << "broken: full stagger";
    for (int word = 0; word < 6; ++word)
        fighter->storyAiVars[word] = static_cast<std::int16_t>(word + 7);
    fighter->objects->ReleaseAll();
    EndBreak();
    for (int word = 0; word < 6; ++word) {
        if (word == kStoryAiStep) continue;
        const bool cleared = (table->clearedAiWords & (1u << word)) != 0;
        EXPECT_EQ(fighter->storyAiVars[word], cleared ? 0 : word + 7) << "story word " << word;
    }
    EXPECT_EQ(fighter->aiStep(), 1) << "the pattern starts over";
    EXPECT_EQ(Objects(*fighter, kObjectGauge).empty(), !table->gaugeAfterBreak);
}

VELMORA_CONFORMANCE_SUITE(StoryArmour);

}  // namespace conformance_story_armour_test_local
}  // namespace
