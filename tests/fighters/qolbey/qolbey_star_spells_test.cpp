// Qolbey's star and shot spells 607-611 and 658: each declaration (the card spent once, the
// freeze, the declaration sound, the forecast stepped except by the stream's ground
// declaration, the backdrop), the sweep's carry and drop, the fan's swinging angle, the big
// star's throw, the stream's turn and the aimed shot's hop.
#include <cmath>

#include "engine/core/cos_table.h"
#include "engine/input/key_config.h"
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"
#include "support/spell_card_bench.h"

namespace {
namespace qolbey_star_spells_test_local {

using namespace qolbey;

// Plays a spell on the bench and then judges it by what was recorded. The card and the spell come
// first; Made, Trace and FramesInPart read the run afterwards, so the checks can look back at
// objects that have long ended. A test that needs an airborne start calls Lift before the spell
// begins.
class QolbeyStarSpells : public SpellCardBench<QolbeyFixture> {
  protected:
    // The fighter hanging at `height` above the floor before its spell starts.
    void Lift(float height) {
        fighter->y = fighter->GetFloorHeight() + height;
        fighter->SetAction(kFall);
    }
    // The objects `id` the action made whose parameter `index` passes `keep` (the objects'
    // own set-up makes glows of the same id, which are left out).
    template <typename Keep>
    std::vector<std::vector<float>> MadeWhere(std::int16_t id, std::size_t index, Keep keep) {
        std::vector<std::vector<float>> kept;
        for (const auto& params : Made(id)) {
            // The index is not checked, so each object of this id must have been made with more
            // than `index` parameters. The order of making is kept, which lets tests number the
            // results.
            if (keep(params[index])) kept.push_back(params);
        }
        return kept;
    }
};

// How long the backdrop must show, judged against the run's frames less one: equal to it, strictly
// between 0 and it, or 0.
enum class Backdrop { kEveryFrame, kSomeFrames, kNone };

TEST_F(QolbeyStarSpells, TheCardButtonStartsTheAirFormsOnlyOfTheCardsThatHaveOne) {
    constexpr InputWord kCardButton = kInputButton1 << 5;
    struct Case {
        std::uint16_t card;
        bool air;
        std::int16_t want;  // the action after the press (the fall when none starts)
    };
    // Card 208 has a separate air action, 207 and 211 use one action for both, and 209 and 210
    // start nothing in the air, which leaves the fighter falling.
    const Case cases[] = {
        {207, false, kSpellSweep},      {207, true, kSpellSweep},    {208, false, kSpellStarFan},
        {208, true, kSpellAirStarFan},  {209, false, kSpellBigStar}, {209, true, kFall},
        {210, false, kSpellShotStream}, {210, true, kFall},          {211, false, kSpellAimedShot},
        {211, true, kSpellAimedShot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << (c.air ? " in the air" : " standing"));
        Reset();
        if (c.air) Lift(300.0f);
        HoldCard(c.card);
        Script(0, 0, kCardButton);
        Script(0, 2, 0);
        for (int i = 0; i < 3; ++i) RunFrame();
        EXPECT_EQ(fighter->action, c.want);
    }
}

TEST_F(QolbeyStarSpells, EveryDeclarationSpendsTheCardOnceFreezesAndSaysItself) {
    struct Case {
        std::int16_t spell;
        std::uint16_t card;
        float height;  // above the floor as the spell starts
        std::int32_t forecastSteps;
        Backdrop backdrop;
        std::int16_t endAction;
    };
    // The two air fans differ in height: from 300 the fighter is still in the air when the spell
    // ends and falls, while from 10 it ends standing and has the backdrop for part of the run. The
    // stream is the one declaration here that steps no forecast and shows no backdrop.
    const Case cases[] = {
        {kSpellSweep, 207, 0.0f, 1, Backdrop::kSomeFrames, kStand},
        {kSpellStarFan, 208, 0.0f, 1, Backdrop::kEveryFrame, kStand},
        {kSpellAirStarFan, 208, 300.0f, 1, Backdrop::kEveryFrame, kFall},
        {kSpellAirStarFan, 208, 10.0f, 1, Backdrop::kSomeFrames, kStand},
        {kSpellBigStar, 209, 0.0f, 1, Backdrop::kEveryFrame, kStand},
        {kSpellShotStream, 210, 0.0f, 0, Backdrop::kNone, kStand},
        {kSpellAimedShot, 211, 0.0f, 1, Backdrop::kEveryFrame, kStand},
        {kSpellAimedShot, 211, 200.0f, 1, Backdrop::kEveryFrame, kStand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spell << " from " << c.height);
        Reset();
        opponent->x = 1200.0f;  // out of reach: nothing interrupts the spell
        if (c.height > 0.0f) Lift(c.height);
        const SpellCardRun run = PlaySpell(c.spell, c.card);
        EXPECT_EQ(run.spends, 1);
        EXPECT_EQ(fighter->usedCards.size(), 1u);
        EXPECT_EQ(fighter->hand.front().cardId, kSpareCard);
        EXPECT_EQ(run.freezeAtDeclare, 40);
        EXPECT_EQ(run.declareSounds, 1);
        EXPECT_EQ(run.forecastSteps, c.forecastSteps);
        switch (c.backdrop) {
            case Backdrop::kEveryFrame:
                EXPECT_EQ(run.framesWithBackdrop, run.frames - 1) << "up on every frame";
                break;
            case Backdrop::kSomeFrames:
                EXPECT_GT(run.framesWithBackdrop, 0);
                EXPECT_LT(run.framesWithBackdrop, run.frames - 1);
                break;
            case Backdrop::kNone:
                EXPECT_EQ(run.framesWithBackdrop, 0);
                break;
        }
        EXPECT_EQ(run.endAction, c.endAction);
    }
}

TEST_F(QolbeyStarSpells, TheSweepWaitsForItsRiderThenDropsFromAboveOntoTheFloor) {
    opponent->x = 1200.0f;
    const float start = fighter->x;
    float lowestX = start;
    float highest = 0.0f;
    int carriedFrames = 0;
    // -1 stands for not seen yet, so each of the two keeps the first frame at which its condition
    // held.
    int riderEndedAt = -1;
    int droppedAt = -1;
    HoldCard(207);
    fighter->StartSpellCardAction(kSpellSweep, 0);
    StartTrace();
    for (int frame = 0; frame < 600 && fighter->action == kSpellSweep; ++frame) {
        RunFrame();
        lowestX = std::min(lowestX, fighter->x);
        highest = std::max(highest, fighter->y);
        if (fighter->part == 2) ++carriedFrames;
        // Counter 0 is the rider's message that it has gone. It is read after the whole frame, so
        // if it first shows 1 after frame 50, part 3 must first show after frame 51: the fighter
        // answers one frame later.
        if (riderEndedAt < 0 && fighter->actionCounters[0] == 1) riderEndedAt = frame;
        if (droppedAt < 0 && fighter->part == 3) droppedAt = frame;
    }
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_LT(lowestX, start) << "pulled back first";
    EXPECT_GT(carriedFrames, 10) << "it waits for the rider";
    EXPECT_EQ(droppedAt, riderEndedAt + 1) << "it drops in the frame after the rider went";
    EXPECT_NEAR(highest, 1600.0f, 0.5f) << "it reappears above the screen";
    EXPECT_FLOAT_EQ(fighter->y, fighter->GetFloorHeight());
    // In order of making: the pull, the rider and the companion. The match is exact, so the sparks
    // that the rider makes must not appear in this list.
    EXPECT_EQ(Made(kObjectSweepCarrier),
              (std::vector<std::vector<float>>{{0, 0, 1}, {0, 0, 3}, {0, 0, 4}}));
}

TEST_F(QolbeyStarSpells, TheFanSwingsToTheOtherSideAndWiderWithEachStar) {
    struct Case {
        std::int16_t spell;
        float height;
        float up;  // where the stars set out above the fighter
    };
    for (const Case& c :
         {Case{kSpellStarFan, 0.0f, 87.0f}, Case{kSpellAirStarFan, 300.0f, 107.0f}}) {
        SCOPED_TRACE(c.spell);
        Reset();
        opponent->x = 1200.0f;
        if (c.height > 0.0f) Lift(c.height);
        const float startY = fighter->y;
        PlaySpell(c.spell, 208);
        int lastFrame = -1;
        std::vector<int> gaps;
        std::vector<std::vector<float>> stars;
        for (std::size_t f = 0; f < Trace(0).size(); ++f) {
            for (const TracedObject& made : Trace(0)[f].created) {
                // Trails are made by the stars themselves and not by the action; the limit on the
                // third parameter leaves out objects in higher parts.
                if (made.action != kObjectFanStar || !made.byAction || made.params[2] > 3.0f)
                    continue;
                stars.push_back(made.params);
                // One starting height for all stars also means that the fighter keeps its height
                // while it throws, in the air form too.
                EXPECT_FLOAT_EQ(made.y, startY + c.up);
                if (lastFrame >= 0) gaps.push_back(static_cast<int>(f) - lastFrame);
                lastFrame = static_cast<int>(f);
            }
        }
        ASSERT_GE(stars.size(), 6u);
        float angle = 0.0f;
        for (std::size_t k = 0; k < stars.size(); ++k) {
            SCOPED_TRACE(k);
            ASSERT_EQ(stars[k].size(), 4u);
            EXPECT_NEAR(stars[k][0], SinDeg(angle) * 20.0f, 1e-4f);
            EXPECT_FLOAT_EQ(stars[k][1], 10.0f);
            EXPECT_GE(stars[k][2], 0.0f);
            EXPECT_LE(stars[k][2], 3.0f);
            EXPECT_FLOAT_EQ(stars[k][3], 0.0f);
            // Flips the sign and adds 30 to the size: 0, -30, 60, -90, 120, -150. A star sets out
            // at 20 times the sine of this, so the launch angles run 0, -10, 17.3, -20, 17.3, -10
            // and stay within 20 degrees however far the swing has grown.
            angle = angle >= 0.0f ? -(angle + 30.0f) : -(angle - 30.0f);
        }
        for (int gap : gaps) EXPECT_EQ(gap, 4) << "a star every fourth frame";
    }
}

TEST_F(QolbeyStarSpells, TheBigStarGoesUpAndEighteenSmallStarsFanOutFromTheFeet) {
    opponent->x = 1200.0f;
    PlaySpell(kSpellBigStar, 209);
    const auto stars = MadeWhere(kObjectBigStar, 2, [](float part) { return part != 7.0f; });
    ASSERT_EQ(stars.size(), 19u);
    EXPECT_EQ(stars[0], (std::vector<float>{-90, 60, 5}));
    EXPECT_EQ(MadeWhere(kObjectBigStar, 2, [](float part) { return part == 7.0f; }).size(), 1u)
        << "the big star's glow where it was thrown";
    for (int k = 0; k < 18; ++k) {
        SCOPED_TRACE(k);
        // Entry 0 is the big star, so small star k is one further on. Each has its own 20 degree
        // sector and up to 9 degrees of play in it: k = 3 gives 60 to 69, so neighbours cannot
        // overlap.
        const std::vector<float>& p = stars[static_cast<std::size_t>(k + 1)];
        EXPECT_GE(p[0], 20.0f * static_cast<float>(k));
        EXPECT_LE(p[0], 20.0f * static_cast<float>(k) + 9.0f);
        EXPECT_GE(p[1], 15.0f);
        EXPECT_LE(p[1], 22.4f + 1e-4f);
        EXPECT_FLOAT_EQ(p[2], 8.0f);
    }
    for (const TracedFrame& frame : Trace(0)) {
        for (const TracedObject& made : frame.created) {
            if (made.action != kObjectBigStar || !made.byAction || made.params[2] != 8.0f) continue;
            EXPECT_FLOAT_EQ(made.y, fighter->y) << "the small stars start at the feet";
            // Negative angles point up, so the sine of the negated angle is positive for a star
            // going up, which belongs on layer -1. An angle of 200 gives sin(-200) = 0.34 and
            // layer -1, 60 gives a negative sine and layer 1, and a level 0 counts as layer 1.
            EXPECT_EQ(made.layer, SinDeg(-made.params[0]) > 0.0f ? -1 : 1);
        }
    }
}

TEST_F(QolbeyStarSpells, TheStreamTurnsWithBothCountersAndCyclesItsFourKinds) {
    opponent->x = 1200.0f;
    PlaySpell(kSpellShotStream, 210);
    const auto all = Made(kObjectStreamShot);
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0], (std::vector<float>{0, 0, 4, 0})) << "the hand's glows first";
    EXPECT_EQ(all[1], (std::vector<float>{0, 0, 5, 0}));
    // The stream's objects fly at 10; the glows each shot makes stand.
    const auto made = MadeWhere(kObjectStreamShot, 1, [](float speed) { return speed != 0.0f; });
    ASSERT_EQ(made.size(), 62u) << "one a frame for 62 frames";
    for (int n = 0; n < 62; ++n) {
        SCOPED_TRACE(n);
        const std::vector<float>& p = made[static_cast<std::size_t>(n)];
        // With both counters rising, each shot turns 96 degrees on from the last: 6, 102, 198 and
        // so on up to 5862 for n = 61. The angle is not wrapped at 360, so the stored value is
        // compared as it is.
        EXPECT_FLOAT_EQ(p[0], static_cast<float>((n * 15 + n + 1) * 6));
        EXPECT_FLOAT_EQ(p[1], 10.0f);
        EXPECT_FLOAT_EQ(p[2], static_cast<float>(n % 4));
    }
    EXPECT_EQ(FramesInPart(kSpellShotStream, 1), 62);
}

TEST_F(QolbeyStarSpells, TheAimedShotHopsBackAndFiresAtTheOpponentWithinTwentyDegrees) {
    struct Case {
        const char* name;
        float opponentX, opponentUp;
        float lowest, highest;  // of the shot's angle (up negative)
    };
    // The second opponent is too steep to aim at, so the angle must sit exactly on the 20 degree
    // limit and its lowest and highest are equal. The level one leaves 5 degrees either way.
    const Case cases[] = {
        {"level", 900.0f, 0.0f, -5.0f, 5.0f},
        {"high above", 700.0f, 600.0f, -20.0f, -20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        opponent->x = c.opponentX;
        opponent->y = opponent->GetFloorHeight() + c.opponentUp;
        opponent->SetAction(kFall);
        const float start = fighter->x;
        PlaySpell(kSpellAimedShot, 211);
        // Part 0 is the shot itself; the glows made with it have other parts.
        const auto shots = MadeWhere(kObjectStreamShot, 2, [](float part) { return part == 0.0f; });
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_GE(shots[0][0], c.lowest);
        EXPECT_LE(shots[0][0], c.highest);
        EXPECT_FLOAT_EQ(shots[0][1], 25.0f);
        EXPECT_LT(fighter->x, start) << "it hops back";
        EXPECT_GT(FramesInPart(kSpellAimedShot, 3), 0) << "it lands in its landing part";
    }
}

}  // namespace qolbey_star_spells_test_local
}  // namespace
