// Grubbar knocked out as a story opponent: it gets up for the pattern in front whole, so a hit
// before that pattern's declaration beats nothing and the pattern is declared and fought; a
// boss getting up from a break keeps the health its pattern has left.
#include "battle/character/character.h"
#include "fighters/grubbar/grubbar_fixture.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_knock_out_test_local {

using namespace grubbar;

constexpr std::int16_t kGettingUpPart = 2;

// The story battle manager's part of a knock-out: the fighter stays knocked out, counted.
struct CountedKnockOuts : SilentContactEvents {
    void OnKnockOut(Character& fighter) override {
        fighter.knockOutState = kKnockedOutInStory;
        ++count;
    }
    int count = 0;
};

class GrubbarStoryKnockOut : public GrubbarFixture {
  protected:
    // A story frame of the boss with the battle's collision pass between the two fighters.
    void StoryFrameAndCollide() {
        fighter->ReadBattleInput();
        RunFrame();
        CollisionLists lists;
        HitRegion region;
        ContactResolver resolver(region, lists, knockOuts);
        RunCollisionPass(*fighter, *opponent, lists, region, resolver);
    }
    CountedKnockOuts knockOuts;
    // Down with `hp` left, the next frame getting up.
    void LyingDown(std::int16_t hp) {
        fighter->hp = hp;
        fighter->knockOutState = hp <= 0 ? kKnockedOutInStory : kNotKnockedOut;
        fighter->SetActionAtPart(grubbar::kKnockedOut, kGettingUpPart - 1);
    }
};

// Whole after a knock-out with any pattern in front (a CPU pattern at any get-up); a lost
// match stays down; a break's get-up keeps its health.
TEST_F(GrubbarStoryKnockOut, ItGetsUpWholeOnlyAfterAKnockOutOrForACpuPattern) {
    struct Case {
        std::uint16_t card;
        std::int16_t hp;
        bool lost;
        bool getsUp;
        bool whole;
    };
    const Case cases[] = {
        {5, 0, false, true, true},   {0, 0, false, true, true},     {16, 0, false, true, true},
        {248, 0, false, true, true}, {248, 300, false, true, true}, {5, 300, false, true, false},
        {5, 0, true, false, false},  {248, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "card " << c.card << " hp " << c.hp << " lost " << c.lost);
        Reset();
        MakeStory({c.card}, 1);
        LyingDown(c.hp);
        fighter->matchLost = c.lost ? 1 : 0;
        EXPECT_EQ(RunUntilAction(kGetUp, 200) > 0, c.getsUp);
        EXPECT_EQ(fighter->hp, c.whole ? fighter->maxHp : c.hp);
        if (c.getsUp) {
            EXPECT_EQ(fighter->storyFlag, 0);
        }
    }
}

// The burrow pattern is next after a beaten one: the boss gets up, starts its declaration and
// is struck before the declaration's tick. The strike leaves it standing, the declaration
// comes and the burrow is fought.
TEST_F(GrubbarStoryKnockOut, AHitBeforeTheDeclarationBeatsNothing) {
    MakeStory({5}, 1);
    opponentGuardsNothing = true;
    LyingDown(0);
    fighter->x = 480.0f;
    opponent->x = 560.0f;
    for (int i = 0; i < 200 && fighter->action != kStoryDeclaration; ++i) StoryFrameAndCollide();
    ASSERT_EQ(fighter->action, kStoryDeclaration);
    EXPECT_EQ(fighter->hp, fighter->maxHp) << "up whole";
    opponent->facing = -1;
    opponent->SetAction(300);
    bool struck = false;
    while (fighter->action == kStoryDeclaration && fighter->partTicks < 19) {
        const std::int16_t before = fighter->hp;
        StoryFrameAndCollide();
        struck = struck || fighter->hp < before || knockOuts.count > 0;
    }
    EXPECT_EQ(knockOuts.count, 0) << "a pattern beaten unfought";
    ASSERT_TRUE(struck) << "the strike should land before the declaration's tick";
    opponent->SetAction(0);
    for (int i = 0; i < 300 && fighter->action != kStoryBurrow; ++i) StoryFrameAndCollide();
    EXPECT_EQ(fighter->storyFlag, 1) << "declared";
    EXPECT_EQ(fighter->action, kStoryBurrow) << "the burrow is fought";
    EXPECT_EQ(fighter->hand.front().cardId, 5);
}

}  // namespace grubbar_story_knock_out_test_local
}  // namespace
