// Luddra's spell cards beyond the shared declaration: the far grabs' catch near a stage end
// and their finish, the growing stomp's growth and rocks, the pillar fan's orbs and
// streaks, the ground wave's mass, the dance's three rings, the air rising rock's switch.
#include <cmath>

#include "fighters/luddra/luddra_fixture.h"
#include "fighters/luddra/luddra_ids.h"
#include "support/spell_card_bench.h"

namespace {
namespace luddra_spells_test_local {

using namespace luddra;

class LuddraSpells : public SpellCardBench<LuddraFixture> {
  protected:
    // Starts `spell` from its card (200 + spell - 600) and traces it.
    void Start(std::int16_t spell) {
        HoldCard(static_cast<std::uint16_t>(spell - 400));
        fighter->StartSpellCardAction(spell, 0);
        StartTrace();
    }
    // Frames while the fighter stays in `spell`, until `done` (at most `limit`).
    template <typename Done>
    bool RunInSpellUntil(std::int16_t spell, Done done, int limit = 600) {
        for (int i = 0; i < limit && fighter->action == spell; ++i) {
            RunFrame();
            if (done()) return true;
        }
        return false;
    }
    // Plays `spell` out and gives the objects `id` it made.
    std::vector<std::vector<float>> Played(std::int16_t spell, std::int16_t id) {
        Start(spell);
        RunInSpellUntil(spell, [] { return false; });
        return Made(id);
    }
};

// Both far grabs catch in part 2; the fighter is moved back to 750 (550 facing left) only
// when past it, and the opponent is put 510 ahead in the grabbed pose 102.
TEST_F(LuddraSpells, TheFarGrabKeepsOffTheStageEndAndPutsTheOpponentFarAhead) {
    struct Case {
        std::int16_t spell;
        float x;
        std::int8_t facing;
        float xAfter;
    };
    const Case cases[] = {{601, 900.0f, 1, 750.0f},
                          {601, 600.0f, 1, 600.0f},
                          {604, 900.0f, 1, 750.0f},
                          {604, 400.0f, -1, 550.0f},
                          {604, 700.0f, -1, 700.0f}};
    for (const Case& c : cases) {
        Reset();
        SCOPED_TRACE(testing::Message() << c.spell << " from " << c.x);
        fighter->x = c.x;
        fighter->facing = c.facing;
        Start(c.spell);
        ASSERT_TRUE(RunInSpellUntil(c.spell, [&] { return fighter->part == 2; }));
        fighter->hitResult = 1;
        RunFrame();
        EXPECT_EQ(fighter->part, 3);
        EXPECT_FLOAT_EQ(fighter->x, c.xAfter);
        EXPECT_FLOAT_EQ(opponent->x, c.xAfter + 510.0f * c.facing);
        EXPECT_EQ(opponent->action, kGrabbedPose);
    }
}

// Uncaught, the reach plays out and the grab ends standing, its card spent.
TEST_F(LuddraSpells, AFarGrabThatCatchesNothingEnds) {
    const SpellCardRun run = PlaySpell(601, 201);
    EXPECT_EQ(run.spends, 1);
    EXPECT_EQ(run.endAction, kStand);
    EXPECT_EQ(FramesInPart(601, 3), 0);
}

// The crush draws the opponent in (470, 450, 400, 330 ahead) and finishes on 3:6: 601
// breaks a spirit orb, 604 starts the 600-frame drain; an opponent still up reels (53)
// facing along, one at 0 HP is thrown (77) facing back, and 604 drains it all the same.
TEST_F(LuddraSpells, TheCrushFinishesByItsCard) {
    for (const std::int16_t spell : {601, 604}) {
        for (const bool knockedOut : {false, true}) {
            Reset();
            SCOPED_TRACE(testing::Message() << spell << (knockedOut ? " at 0 HP" : ""));
            Start(spell);
            ASSERT_TRUE(RunInSpellUntil(spell, [&] { return fighter->part == 2; }));
            fighter->hitResult = 1;
            RunFrame();
            std::vector<float> drawnTo;
            const std::int16_t orbs = opponent->spiritMax;
            if (knockedOut) opponent->hp = 0;
            ASSERT_TRUE(RunInSpellUntil(spell, [&] {
                if (fighter->frameTimer == 0 && fighter->frame >= 2 && fighter->frame <= 5) {
                    drawnTo.push_back((opponent->x - fighter->x) * fighter->facing);
                }
                return fighter->frame == 6;
            }));
            EXPECT_EQ(drawnTo, (std::vector<float>{470.0f, 450.0f, 400.0f, 330.0f}));
            EXPECT_EQ(opponent->action, knockedOut ? 77 : 53);
            EXPECT_EQ(opponent->facing, knockedOut ? -fighter->facing : fighter->facing);
            if (spell == 601) {
                EXPECT_LT(opponent->spiritMax, orbs);
                EXPECT_EQ(fighter->spiritDrainTimer, 0);
            } else {
                EXPECT_EQ(opponent->spiritMax, orbs);
                EXPECT_GE(fighter->spiritDrainTimer, 598);
            }
            const auto glows = Made(spell == 601 ? kObjectOrbBreakGlow : kObjectDrainGlow);
            ASSERT_FALSE(glows.empty());
            EXPECT_EQ(glows.front()[2], 0.0f) << "the glow on the fighter first";
            if (spell == 604) {
                EXPECT_GT(glows.size(), 5u) << "puffs every 4 frames of 3:2";
            }
        }
    }
}

// 602 grows the fighter toward twice its size and back, and stamps eight rocks 811 (part 1,
// speed 30, headings 45 i - 20 plus 0-39) and one flash 852 on frame 6.
TEST_F(LuddraSpells, TheGrowingStompGrowsAndThrowsEightRocks) {
    Start(602);
    float largest = 0.0f;
    RunInSpellUntil(602, [&] {
        largest = std::max(largest, fighter->scaleX);
        return false;
    });
    EXPECT_GT(largest, 1.9f);
    EXPECT_LE(largest, 2.0f);
    EXPECT_FLOAT_EQ(fighter->scaleX, 1.0f);
    EXPECT_FLOAT_EQ(fighter->scaleY, 1.0f);
    const auto rocks = Made(kObjectRockBurst);
    ASSERT_EQ(rocks.size(), 8u);
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        const float least = 45.0f * static_cast<float>(i) - 20.0f;
        EXPECT_GE(rocks[i][0], least) << i;
        EXPECT_LT(rocks[i][0], least + 40.0f) << i;
        EXPECT_EQ(rocks[i][1], 30.0f);
        EXPECT_EQ(rocks[i][2], 1.0f);
    }
    EXPECT_EQ(Made(kObjectStompFlash).size(), 1u);
}

// 606 makes the blast and the homing orb, then eight streaks at exactly 45 i - 20.
TEST_F(LuddraSpells, ThePillarFanMakesABlastAnOrbAndEightStreaks) {
    const auto made = Played(606, kObjectPillarOrb);
    ASSERT_EQ(made.size(), 10u);
    EXPECT_EQ(made[0], (std::vector<float>{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(made[1], (std::vector<float>{0.0f, 2.0f, 1.0f}));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(made[2 + i], (std::vector<float>{45.0f * i - 20.0f, 30.0f, 3.0f})) << i;
    }
}

// 607 drops one mass 857 {-82, 30, 0} and ten rocks 811 (headings 36 i plus 0-19, speeds
// 30-37).
TEST_F(LuddraSpells, TheGroundWaveDropsAMassAndTenRocks) {
    Start(607);
    RunInSpellUntil(607, [] { return false; });
    const auto masses = Made(kObjectShatterMass);
    ASSERT_FALSE(masses.empty());
    EXPECT_EQ(masses.front(), (std::vector<float>{-82.0f, 30.0f, 0.0f}));
    const auto rocks = Made(kObjectRockBurst);
    ASSERT_EQ(rocks.size(), 10u);
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        EXPECT_GE(rocks[i][0], 36.0f * i) << i;
        EXPECT_LT(rocks[i][0], 36.0f * i + 20.0f) << i;
        EXPECT_GE(rocks[i][1], 30.0f);
        EXPECT_LT(rocks[i][1], 38.0f);
    }
}

// The dance's three spins throw rings of 12, 18 and 20 sparks (headings 30 i, 20 i, 18 i;
// speeds from 12, 18 and 20 up to 2.9 more), and the fighter ends at its own size.
TEST_F(LuddraSpells, TheDanceThrowsThreeRingsOfSparks) {
    const auto sparks = Played(612, kObjectSparkRing);
    ASSERT_EQ(sparks.size(), 50u);
    struct Ring {
        std::size_t first, count;
        float step, speed;
    };
    for (const Ring& ring :
         {Ring{0, 12, 30.0f, 12.0f}, Ring{12, 18, 20.0f, 18.0f}, Ring{30, 20, 18.0f, 20.0f}}) {
        for (std::size_t i = 0; i < ring.count; ++i) {
            const auto& p = sparks[ring.first + i];
            EXPECT_EQ(p[0], ring.step * static_cast<float>(i)) << ring.first + i;
            EXPECT_GE(p[1], ring.speed);
            EXPECT_LT(p[1], ring.speed + 3.0f);
            EXPECT_EQ(p[2], 6.0f);
        }
    }
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_FLOAT_EQ(fighter->scaleX, 1.0f);
}

// 650 from the air becomes 600 at part 1 and makes the declaration and the mass itself.
TEST_F(LuddraSpells, TheAirRisingRockSwitchesToTheGroundSpellAtItsRise) {
    fighter->y = 300.0f;
    HoldCard(200);
    fighter->StartSpellCardAction(650, 0);
    StartTrace();
    ASSERT_TRUE(RunInSpellUntil(650, [&] { return fighter->action == 600; }));
    EXPECT_EQ(fighter->part, 1);
    EXPECT_EQ(fighter->hand.front().cardId, kSpareCard);
    EXPECT_EQ(Made(kObjectMass).size(), 1u);
    EXPECT_FLOAT_EQ(fighter->vy, 10.0f);
}

}  // namespace luddra_spells_test_local
}  // namespace
