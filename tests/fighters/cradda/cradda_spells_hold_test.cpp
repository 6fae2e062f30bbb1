// Cradda's spell cards that hold while what they called works: the pit 608 (150 ticks open
// without a catch; with one, 29 chips on ticks 172 to 284 and the blow at 300), the well 612
// (12 a frame for 251 frames, never above 10000), the spiral 657 (41 volleys of four), the
// air orbs 659 (a landing lands them at once) and the procession 605/655 (its source off the
// stage behind her).
#include <algorithm>

#include "battle/floor_table.h"
#include "cradda_fixture.h"
#include "support/spell_card_bench.h"

namespace {
namespace cradda_spells_hold_test_local {

class CraddaHoldSpells : public SpellCardBench<CraddaFixture> {
  protected:
    CraddaHoldSpells() : resolver_(region_, lists_, events_) {
        GetBattleGlobals().installed.contact = &resolver_;
    }
    ~CraddaHoldSpells() override { GetBattleGlobals().installed.contact = nullptr; }

    void StartSpell(std::int16_t spell, std::uint16_t card) {
        HoldCard(card);
        fighter->StartSpellCardAction(spell, 0);
        StartTrace();
    }
    std::size_t MadeInPart(std::int16_t id, float part) {
        const auto made = Made(id);
        return static_cast<std::size_t>(std::ranges::count_if(
            made, [part](const std::vector<float>& p) { return p.size() > 2 && p[2] == part; }));
    }

  private:
    // The pit's chips and blow go through the battle's contact resolver.
    CollisionLists lists_;
    HitRegion region_;
    SilentContactEvents events_;
    ContactResolver resolver_;
};

TEST_F(CraddaHoldSpells, ThePitWithoutACatchClosesAfterItsHundredAndFiftyTicks) {
    opponent->x = 1200.0f;
    const std::int32_t hp = opponent->hp;
    const SpellCardRun run = PlaySpell(608, 208);
    EXPECT_EQ(run.spends, 1);
    EXPECT_EQ(FramesInPart(608, 1), 151) << "150 ticks and the frame it began on";
    EXPECT_EQ(FramesInPart(608, 3), 0) << "no hold without a catch";
    EXPECT_EQ(run.endAction, 0);
    EXPECT_EQ(opponent->hp, hp);
}

// Caught, the opponent is held (100) sinking in the pit: chips on every 4th tick from 172 to
// 284, then the blow at 300 throws it out (71).
TEST_F(CraddaHoldSpells, ThePitsCatchChipsTwentyNineTimesThenThrowsOut) {
    opponent->x = 1200.0f;
    StartSpell(608, 208);
    RunUntil([this] { return fighter->part == 1; }, 200);
    fighter->actionCounters[0] = 1;  // the pit reports its catch
    RunFrame();
    ASSERT_EQ(fighter->part, 3);
    EXPECT_EQ(opponent->action, 100);
    std::vector<std::int32_t> hitTicks;
    while (fighter->action == 608 && fighter->part == 3) {
        const std::int32_t tick = fighter->partTicks;
        const std::int16_t hp = opponent->hp;
        RunFrame();
        if (opponent->hp < hp) hitTicks.push_back(tick);
    }
    ASSERT_EQ(hitTicks.size(), 30u);
    EXPECT_EQ(hitTicks.front(), 172);
    EXPECT_EQ(hitTicks[28], 284);
    EXPECT_EQ(hitTicks.back(), 300);
    EXPECT_EQ(opponent->action, 71);
    EXPECT_EQ(opponent->snapToFloor, 1);
    RunWhileAction(608, 200);
    EXPECT_EQ(fighter->action, 0);
}

TEST_F(CraddaHoldSpells, TheWellHealsTwelveAFrameForItsFirstTwoHundredAndFiftyOneFrames) {
    struct Case {
        std::int16_t before;
        std::int16_t after;
    };
    for (const Case c : {Case{5000, 8012}, Case{9995, 10000}}) {
        SCOPED_TRACE(c.before);
        Reset();
        fighter->hp = c.before;
        std::int16_t highest = 0;
        StartSpell(612, 212);
        while (fighter->action == 612) {
            RunFrame();
            highest = std::max(highest, fighter->hp);
        }
        EXPECT_EQ(fighter->hp, c.after);
        EXPECT_LE(highest, 10000);
    }
}

TEST_F(CraddaHoldSpells, TheSpiralThrowsFortyOneVolleysOfFour) {
    fighter->SetAction(9);
    fighter->y = 400.0f;
    StartSpell(657, 207);
    RunWhileAction(657, 600);
    EXPECT_EQ(MadeInPart(857, 0.0f), 164u);
    EXPECT_EQ(MadeInPart(857, 3.0f), 5u) << "a glow every 30th tick";
}

TEST_F(CraddaHoldSpells, TheAirOrbsLandAtOnceWhereverTheyMeetTheFloor) {
    for (const int after : {3, 20, 60}) {
        SCOPED_TRACE(after);
        Reset();
        fighter->SetAction(9);
        fighter->y = 200.0f;
        StartSpell(659, 209);
        for (int frame = 0; frame < after && fighter->action == 659; ++frame) RunFrame();
        ASSERT_EQ(fighter->action, 659);
        fighter->y = FloorHeightAt(fighter->x);
        fighter->vy = -2.0f;
        RunFrame();
        EXPECT_EQ(fighter->action, 10);
    }
}

TEST_F(CraddaHoldSpells, TheProcessionsSourceStandsOffTheStageBehindHer) {
    struct Case {
        std::int16_t spell;
        std::int8_t facing;
        float x;
    };
    for (const Case c : {Case{605, 1, -200.0f}, Case{605, -1, 1480.0f}, Case{655, 1, -200.0f}}) {
        SCOPED_TRACE(testing::Message() << c.spell << " facing " << int{c.facing});
        Reset();
        fighter->facing = c.facing;
        StartSpell(c.spell, 205);
        RunWhileAction(c.spell, 400);
        bool found = false;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                if (o.action != 855 || o.params[2] != 5.0f) continue;
                EXPECT_FALSE(found) << "one source";
                found = true;
                EXPECT_FLOAT_EQ(o.x, c.x);
            }
        }
        EXPECT_TRUE(found);
    }
}

}  // namespace cradda_spells_hold_test_local
}  // namespace
