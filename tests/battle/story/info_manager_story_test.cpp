// The story HUD of a story run on the built layouts: the player's full gauge set, the
// opponent's reduced one, effects shown for the player only, and a new opponent bound
// without touching the player's side.
#include "battle/story/info_manager_story.h"

#include <gtest/gtest.h>

#include "battle/story/story_battle_fixture.h"
#include "engine/layout/design_gage.h"
#include "engine/layout/design_number.h"

namespace {

using StoryHudTest = StoryBattleTest;

TEST_F(StoryHudTest, TheBuiltStoryLayoutsHoldEveryObjectOfBothSides) {
    stages = {{kTestFighterId, {100}, {}}};
    Start();
    const GaugeSet& player = hud_->playerGauges;
    EXPECT_EQ(player.side, 0);
    EXPECT_EQ(player.fighter, Player());
    EXPECT_NE(player.hpBar, nullptr);
    EXPECT_NE(player.redBar, nullptr);
    for (int i = 0; i < GaugeSet::kSlots; ++i) {
        EXPECT_TRUE(player.orbCharging[i] && player.orbRecovery[i] && player.orbFull[i] &&
                    player.orbPresent[i] && player.orbBroken[i] && player.cardSlots[i] &&
                    player.lockedSlots[i] && player.costMarks[i] && player.freeSlots[i])
            << i;
    }
    for (const CDesignObjectBase* mark : player.winMarks) EXPECT_NE(mark, nullptr);
    EXPECT_GT(player.cardWidth, 0.0f);

    const StoryGaugeSet& opponent = hud_->opponentGauges;
    EXPECT_EQ(opponent.fighter, Opponent());
    ASSERT_NE(opponent.hpBar, nullptr);
    ASSERT_NE(opponent.redBar, nullptr);
    EXPECT_TRUE(opponent.hpBar->visible);
    EXPECT_TRUE(opponent.redBar->visible);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(opponent.timerNumbers[i], nullptr) << i;
        EXPECT_NE(opponent.timerPictures[i], nullptr) << i;
    }
    // The story HUD has no weather timer.
    EXPECT_EQ(hud_->weatherNumbers[0], nullptr);
    EXPECT_EQ(hud_->weatherNumbers[1], nullptr);
    EXPECT_EQ(hud_->faces[0], &Player()->faceSprite);
    EXPECT_EQ(hud_->faces[1], &Opponent()->faceSprite);
}

TEST_F(StoryHudTest, OrbEffectsShowForThePlayerOnly) {
    stages = {{kTestFighterId, {100}, {}}};
    Start();
    // Bound at the match start, the HUD is fully off screen.
    EXPECT_EQ(hud_->slideOut, CInfoManagerBase::kMaxSlideOut);
    EXPECT_FLOAT_EQ(hud_->SlideOffset(), 200.0f);
    hud_->ClearEffects();
    hud_->ShowPlayerEffect(kHudEffectOrbBroken, 1, 5);
    EXPECT_TRUE(hud_->effects.live.empty());
    hud_->ShowPlayerEffect(kHudEffectOrbBroken, 0, 5);
    ASSERT_EQ(hud_->effects.live.size(), 1u);
    const CDesignObjectBase* orb = hud_->playerGauges.orbBroken[0];
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(hud_->effects.live.front()->action, kHudEffectOrbBroken);
    EXPECT_FLOAT_EQ(hud_->effects.live.front()->x, orb->position_x);
}

// The next stage's opponent is bound to the opponent's gauges, face and combo counter; the
// player's gauge set and face stay as they were.
TEST_F(StoryHudTest, ANewOpponentLeavesThePlayersSideAlone) {
    stages = {{kTestFighterId, {100}, {}}, {kTestFighterId, {200}, {}}};
    Start();
    RunUntilPhase(kPhaseFight);
    Character* first = Opponent();
    KnockOut(Opponent());
    RunUntilPhase(kPhaseIntro, 2000);
    ASSERT_NE(Opponent(), first);
    EXPECT_EQ(hud_->opponentGauges.fighter, Opponent());
    EXPECT_EQ(hud_->faces[1], &Opponent()->faceSprite);
    EXPECT_EQ(hud_->playerGauges.fighter, Player());
    EXPECT_EQ(hud_->faces[0], &Player()->faceSprite);
    // The new opponent's spell card (5000) is the full bar.
    EXPECT_EQ(Opponent()->maxHp, 5000);
    hud_->Update();
    EXPECT_FLOAT_EQ(hud_->opponentGauges.hpBar->gage.value_source->GetRatio(), 1.0f);
}

}  // namespace
