#pragma once

#include <cstdint>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/character_ex.h"
#include "battle/character/story_armour.h"
#include "support/fighter_test_bench.h"
#include "support/shared_fighter_patterns.h"

// A story pattern card's armour for one phase word of the frame (frameParams[2]): the damage
// weight and the phase shown (moduleCounter).
struct StoryArmourCase {
    std::uint16_t card;
    std::int16_t phaseWord;
    float weight;
    std::int16_t shown;
};

// A story fixture of the fighter test bench whose fighter runs its story program at CPU
// difficulty `kDifficulty`, with the checks every armoured story opponent shares; each
// module keeps its own table of weights and the story words its break's end resets.
template <typename Fixture, std::uint32_t kDifficulty>
class StoryArmourBench : public Fixture {
  protected:
    // CheckPhaseWeight changes the stand's frame: the fighters read their own pattern.
    StoryArmourBench() {
        const OwnFighterPatterns own;
        this->Reset();
    }

    // The fighter holding `card` in the running story phase.
    void Running(std::uint16_t card) {
        this->MakeStory({card}, kDifficulty);
        this->fighter->storyPhase() = kStoryPhaseRunning;
    }

    // Standing with the case's phase word, the frame weighs damage by it, staggers nothing,
    // holds the armour for the frame and shows the phase.
    void CheckPhaseWeight(const StoryArmourCase& c) {
        auto& armoured = *this->fighter;
        Running(c.card);
        armoured.SetAction(common_action::kStand);
        armoured.characterFrame->frameParams[2] = c.phaseWord;
        armoured.UpdateAction();
        EXPECT_FLOAT_EQ(armoured.damageTakenFactor, c.weight) << c.card;
        EXPECT_FLOAT_EQ(armoured.staggerFactor, 0.0f) << c.card;
        EXPECT_EQ(armoured.armourTimer, 2) << c.card;
        EXPECT_EQ(armoured.moduleCounter, c.shown) << c.card;
        armoured.characterFrame->frameParams[2] = 0;
    }

    // A card outside the armoured groups leaves the armour timer alone.
    void CheckUnarmoured(std::uint16_t card) {
        Running(card);
        this->fighter->armourTimer = 0;
        this->fighter->UpdateAction();
        EXPECT_EQ(this->fighter->armourTimer, 0);
    }

    // A card outside the groups under a table's base armour: no guard, no stagger, the
    // base's factors and nothing shown.
    void CheckBaseArmour(std::uint16_t card, const StoryArmourBase& base) {
        Running(card);
        this->fighter->armourTimer = 0;
        this->fighter->UpdateAction();
        EXPECT_EQ(this->fighter->armourTimer, 2) << card;
        EXPECT_FLOAT_EQ(this->fighter->defenseFactor, base.defenseFactor) << card;
        EXPECT_FLOAT_EQ(this->fighter->damageTakenFactor, base.breakWeight) << card;
        EXPECT_FLOAT_EQ(this->fighter->staggerFactor, 0.0f) << card;
        EXPECT_EQ(this->fighter->moduleCounter, kStoryShowsKnockedOut) << card;
    }

    // Running `card`, damage one short of full breaks nothing; full damage starts the break
    // 149 of 300 frames, counted down from its own frame.
    void CheckBreakAtFullDamage(std::uint16_t card) {
        auto& armoured = *this->fighter;
        Running(card);
        armoured.damageTaken = armoured.maxHp - 1;
        armoured.UpdateAction();
        EXPECT_NE(armoured.action, 149);
        armoured.damageTaken = armoured.maxHp;
        armoured.UpdateAction();
        EXPECT_EQ(armoured.action, 149);
        EXPECT_EQ(armoured.breakLength(), 300);
        EXPECT_EQ(armoured.breakCountdown(), 299);
    }

    // The break's last frame: the story runs again with the damage forgiven.
    void EndBreak() {
        auto& armoured = *this->fighter;
        armoured.breakCountdown() = 1;
        armoured.UpdateAction();
        EXPECT_EQ(armoured.storyPhase(), kStoryPhaseRunning);
        EXPECT_EQ(armoured.damageTaken, 0);
    }
};
