// Cradda's spell cards by the numbers their timelines give: the rising stream 601 (thirty
// shots at most, only while above the pond), the fan 603 (nineteen volleys and twenty-five
// heavy drops in its 75 ticks), the closing pillars 602 (one burst where they meet, never
// apart below 0) and the air balls 654 (a drift back only when slower than 3).
#include <algorithm>

#include "battle/floor_table.h"
#include "cradda_fixture.h"
#include "support/spell_card_bench.h"

namespace {
namespace cradda_spells_test_local {

class CraddaSpells : public SpellCardBench<CraddaFixture> {
  protected:
    // Starts `spell` from its card with the opponent far away.
    void StartSpell(std::int16_t spell, std::uint16_t card) {
        opponent->x = 1200.0f;
        HoldCard(card);
        fighter->StartSpellCardAction(spell, 0);
        StartTrace();
    }
    std::size_t MadeInPart(std::int16_t id, float part) {
        const auto made = Made(id);
        return static_cast<std::size_t>(std::ranges::count_if(
            made, [part](const std::vector<float>& p) { return p.size() > 2 && p[2] == part; }));
    }
};

// Thirty shots on the odd counts of the stream's 60 airborne frames; a landing before then
// ends the stream there.
TEST_F(CraddaSpells, TheStreamFiresThirtyShotsAtMostAndOnlyAboveThePond) {
    const SpellCardRun run = PlaySpell(601, 201);
    EXPECT_NE(run.endAction, 601);
    const auto shots = Made(851);
    ASSERT_EQ(shots.size(), 30u);
    for (const auto& shot : shots) {
        EXPECT_NEAR(shot[0], 10.0f, 15.0f) << "about the aim of 10";
        EXPECT_FLOAT_EQ(shot[1], 25.0f);
    }

    Reset();
    StartSpell(601, 201);
    RunUntil([this] { return fighter->part == 1 && Made(851).size() >= 5; }, 200);
    fighter->y = FloorHeightAt(fighter->x);
    fighter->vy = -2.0f;
    RunFrame();
    EXPECT_EQ(fighter->part, 4) << "landed";
    const std::size_t fired = Made(851).size();
    RunWhileAction(601, 200);
    EXPECT_EQ(Made(851).size(), fired);
    EXPECT_LT(fired, 30u);
}

// The firing part ends at tick 75: volleys of three on ticks 0, 4, ... 72 and a heavy drop on
// ticks 0, 3, ... 72, though thirty volleys were allowed (the part's 75 ticks and the frame it
// began on).
TEST_F(CraddaSpells, TheFanEndsAfterNineteenVolleysAndTwentyFiveHeavyDrops) {
    const SpellCardRun run = PlaySpell(603, 203);
    EXPECT_EQ(run.spends, 1);
    EXPECT_NE(run.endAction, 603);
    EXPECT_EQ(MadeInPart(853, 0.0f), 57u);
    EXPECT_EQ(MadeInPart(853, 4.0f), 25u);
    EXPECT_EQ(FramesInPart(603, 3), 76);
}

// Two pillars rise 300 either side and close 25 a frame; where they meet the fighter bursts
// once (a flash, ten sparks, five rocks) and 30 frames on recovers in part 5.
TEST_F(CraddaSpells, ThePillarsBurstOnceWhereTheyMeet) {
    StartSpell(602, 202);
    float closest = 300.0f;
    while (fighter->action == 602) {
        RunFrame();
        closest = std::min(closest, fighter->actionValues[0]);
    }
    EXPECT_EQ(closest, 0.0f) << "never below 0";
    EXPECT_EQ(MadeInPart(852, 0.0f), 2u) << "the pillars";
    EXPECT_EQ(MadeInPart(852, 3.0f), 1u) << "the closing flash";
    EXPECT_EQ(MadeInPart(852, 2.0f), 1u) << "the meeting's flash";
    EXPECT_EQ(MadeInPart(852, 7.0f), 10u);
    EXPECT_EQ(MadeInPart(852, 4.0f), 5u);
    EXPECT_GT(FramesInPart(602, 5), 0);
    EXPECT_EQ(fighter->action, 0);
}

// The air throw drifts back by 3 (to no faster than 3) unless the drift back is faster already.
TEST_F(CraddaSpells, TheAirBallsDriftBackOnlyWhenSlowerThanThree) {
    struct Case {
        float before;
        float after;
    };
    for (const Case c : {Case{2.0f, -1.0f}, Case{-1.0f, -3.0f}, Case{-5.0f, -5.0f}}) {
        SCOPED_TRACE(c.before);
        Reset();
        fighter->SetAction(9);
        fighter->y = 300.0f;
        StartSpell(654, 204);
        RunUntil([this] { return fighter->part == 2; }, 100);
        while (fighter->part == 2 && fighter->frame < 2) {
            fighter->vx = c.before;
            RunFrame();
        }
        EXPECT_EQ(fighter->frame, 2);
        EXPECT_FLOAT_EQ(fighter->vx, c.after);
        EXPECT_EQ(MadeInPart(854, 0.0f), 3u);
    }
}

}  // namespace cradda_spells_test_local
}  // namespace
