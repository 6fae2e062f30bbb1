#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "battle/character/actions/common_action_ids.h"
#include "support/fighter_test_bench.h"

// A story fixture of the fighter test bench whose story program declares each pattern card
// once: a hit sends the program back to its start, and a second declaration there would
// restore full health after every hit, so the card could never be beaten.
template <typename Fixture>
class StoryDeclarationBench : public Fixture {
  protected:
    static constexpr std::int16_t kDeclaration = 770;
    static constexpr std::int16_t kGroundHit = 50;

    // For each card: declared from the story stand, then hit down to half health; over the
    // next `frames` story frames (the hit reaction and what the pattern does after it) the
    // card is not declared again, the health stays down and the card's timer runs on.
    void CheckOneDeclarationPerCard(std::initializer_list<std::uint16_t> cards,
                                    std::uint32_t difficulty, int frames = 600) {
        for (std::uint16_t card : cards) {
            SCOPED_TRACE("card " + std::to_string(card));
            this->Reset();
            this->MakeStory({card}, difficulty);
            auto& f = *this->fighter;
            f.SetAction(common_action::kStoryStand);
            ASSERT_GT(this->StoryUntilAction(kDeclaration, 30), 0);
            for (int i = 0; i < 300 && f.action == kDeclaration; ++i) this->StoryFrame();
            ASSERT_NE(f.action, kDeclaration);
            ASSERT_EQ(f.cardDeclared, 1);
            const std::int32_t timer = f.spellTimer;
            f.hp = f.maxHp / 2;
            f.SetAction(kGroundHit);
            for (int frame = 0; frame < frames; ++frame) {
                this->StoryFrame();
                ASSERT_NE(f.action, kDeclaration) << "declared again " << frame << " frames on";
            }
            EXPECT_EQ(f.hp, f.maxHp / 2);
            if (timer > frames) {
                EXPECT_EQ(f.spellTimer, timer - frames);
            }
        }
    }
};
