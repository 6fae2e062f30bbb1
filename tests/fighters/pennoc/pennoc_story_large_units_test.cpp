// Pennoc's large units: the pattern declaring in place and sending them, the rhythm of its
// word to them, the two units of 740 gliding apart onto opposite points of their ellipse,
// the beam's hold and the needles' spray by difficulty, and the burst when the owner is hit.
#include <cmath>

#include "fighters/pennoc/pennoc_fixture.h"
#include "fighters/pennoc/pennoc_story.h"

namespace {
namespace pennoc_story_large_units_test_local {

using namespace pennoc;

constexpr std::int16_t kOrbit = 5;
constexpr std::int16_t kBeamCharge = 6;
constexpr std::int16_t kBeamHold = 7;
constexpr std::int16_t kNeedleCharge = 9;
constexpr std::int16_t kNeedles = 10;
constexpr std::int16_t kBurstPiece = 16;
constexpr std::int16_t kNeedleGlow = 5;
constexpr std::int16_t kBeamFiring = 1;
constexpr std::int16_t kBeamClosing = 2;

class PennocStoryLargeUnits : public PennocFixture {
  protected:
    void StepObjects() { fighter->objects->UpdateAll(); }
    std::vector<PennocObject*> LargeUnits(std::int16_t part = -1) {
        std::vector<PennocObject*> units;
        for (PennocObject* o : Units(kObjectLargeUnit, part)) {
            if (o->part != kBurstPiece) units.push_back(o);
        }
        return units;
    }
    // A unit in its orbit (its ellipse centred where it is), with the owner's word `word`.
    PennocObject* OrbitingUnit(std::int16_t word) {
        PennocObject* unit = Make(kObjectLargeUnit, 640.0f, 300.0f, 0.0f, 580.0f, 0.0f);
        unit->values[0] = unit->x;
        unit->values[1] = unit->y;
        unit->GotoPart(kOrbit);
        fighter->actionCounters[0] = word;
        return unit;
    }
};

// Pattern 12: the declaration in place 771 (no break armour), then on step 1 the two units.
TEST_F(PennocStoryLargeUnits, ThePatternDeclaresInPlaceThenSendsTwoUnits) {
    MakeStory({12}, 0);
    ASSERT_GT(StoryUntilAction(kStoryDeclarationInPlace, 5), 0);
    fighter->aiStep() = 1;
    ASSERT_GT(StoryUntilAction(kStoryLargeUnits, 200), 0);
    EXPECT_EQ(fighter->aiStep(), 2);
    ASSERT_GT(RunUntil([&] { return !LargeUnits().empty(); }, 300), 0);
    EXPECT_EQ(LargeUnits().size(), 2u);
    EXPECT_EQ(fighter->actionCounters[1], 240) << "the hold after sending";
}

// The word: at each switch (every 420 frames at difficulty 0, 300 at 3) it turns between
// beam (1) and needles (2) and holds for 60 frames, then falls to 0.
TEST_F(PennocStoryLargeUnits, TheWordSwitchesBetweenBeamAndNeedlesOnARhythm) {
    struct Case {
        std::uint32_t difficulty;
        int period;
    };
    for (const Case& c : {Case{0, 420}, Case{3, 300}}) {
        Reset();
        MakeStory({static_cast<std::uint16_t>(12 + c.difficulty)}, c.difficulty);
        fighter->storyFlag = 1;
        fighter->aiStep() = 2;
        fighter->aiTimer() = 10000;  // no hop
        fighter->SetAction(kStoryStand);
        // The story idle keeps the word's countdown; standing (0-199) would clear it.
        std::vector<std::int16_t> words;
        for (int frame = 0; frame < 2 * c.period + 1; ++frame) {
            fighter->UpdateStoryAI();
            words.push_back(fighter->actionCounters[0]);
        }
        EXPECT_EQ(words[0], 1) << c.difficulty;
        EXPECT_EQ(words[59], 1) << c.difficulty;
        EXPECT_EQ(words[60], 0) << c.difficulty;
        EXPECT_EQ(words[c.period], 2) << c.difficulty;
        EXPECT_EQ(words[c.period + 60], 0) << c.difficulty;
        EXPECT_EQ(words[2 * c.period], 1) << c.difficulty;
    }
}

// 740's two units glide apart at 14.5 a tick, 0.4 less each tick, and orbit at the opposite
// points of the ellipse (angles 0 and 180).
TEST_F(PennocStoryLargeUnits, TheTwoUnitsGlideApartOntoOppositePoints) {
    MakeStory({}, 0);
    fighter->SetAction(kStoryLargeUnits);
    ASSERT_GT(RunUntil([&] { return LargeUnits().size() == 2; }, 300), 0);
    PennocObject* ahead = LargeUnits()[0];
    PennocObject* behind = LargeUnits()[1];
    EXPECT_EQ(ahead->facing, -behind->facing);
    EXPECT_FLOAT_EQ(ahead->params[0], 0.0f);
    EXPECT_FLOAT_EQ(behind->params[0], 180.0f);
    // Made and moved once in the same frame.
    EXPECT_FLOAT_EQ(ahead->vx, 14.1f);
    EXPECT_FLOAT_EQ(ahead->x, fighter->x + ahead->facing * 14.1f);
    StepObjects();
    EXPECT_FLOAT_EQ(ahead->vx, 13.7f);
    EXPECT_FLOAT_EQ(ahead->x, fighter->x + ahead->facing * 27.8f);
    EXPECT_FLOAT_EQ(behind->x, fighter->x - ahead->facing * 27.8f);
}

// A unit in its orbit obeys the word on its next update: 1 turns it to the opponent and
// starts the beam's charge, 2 the needles'.
TEST_F(PennocStoryLargeUnits, AnOrbitingUnitAttacksOnTheWord) {
    MakeStory({}, 0);
    opponent->x = 200.0f;
    PennocObject* unit = OrbitingUnit(1);
    StepObjects();
    EXPECT_EQ(unit->part, kBeamCharge);
    EXPECT_EQ(unit->facing, -1) << "toward the opponent";

    Reset();
    MakeStory({}, 0);
    unit = OrbitingUnit(2);
    StepObjects();
    EXPECT_EQ(unit->part, kNeedleCharge);

    Reset();
    MakeStory({}, 0);
    unit = OrbitingUnit(0);
    for (int i = 0; i < 10; ++i) StepObjects();
    EXPECT_EQ(unit->part, kOrbit);
    EXPECT_TRUE(Units(kObjectLargeUnitBeam).empty());
}

// The beam: 60 ticks of charge, then it opens at the unit's hand; the unit's word to close
// comes 40 ticks into the hold at difficulty 0 and 180 at 3; the unit leaves the hold at 180
// and goes back to its orbit.
TEST_F(PennocStoryLargeUnits, TheBeamHoldsByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        int closeTick;
    };
    for (const Case& c : {Case{0, 40}, Case{3, 180}}) {
        Reset();
        MakeStory({}, c.difficulty);
        PennocObject* unit = OrbitingUnit(1);
        StepObjects();
        fighter->actionCounters[0] = 0;
        ASSERT_EQ(unit->part, kBeamCharge);
        EXPECT_GT(RunUntil([&] { return !Units(kObjectLargeUnitCharge).empty(); }, 2), 0)
            << "charge particles gather";
        ASSERT_GT(RunUntil([&] { return unit->part == kBeamHold; }, 70), 0);
        std::vector<PennocObject*> beams = Units(kObjectLargeUnitBeam, 1 + (c.difficulty + 1) / 2);
        ASSERT_EQ(beams.size(), 1u) << c.difficulty;
        PennocObject* beam = beams.front();
        // The unit's tick in the hold on which each happened.
        // The beam is looked at only until it closes: it ends (and its slot is reused) soon
        // after.
        int closeTick = -1;
        int leaveTick = -1;
        bool beamClosing = false;
        while (leaveTick < 0 && unit->partTicks <= 200) {
            const int tick = unit->partTicks;
            StepObjects();
            if (closeTick < 0 && unit->counters[0] == 1) closeTick = tick;
            if (!beamClosing) {
                if (tick == 20) {
                    EXPECT_EQ(beam->counters[0], kBeamFiring) << c.difficulty;
                }
                beamClosing = beam->counters[0] == kBeamClosing;
            }
            if (unit->part != kBeamHold) leaveTick = tick;
        }
        EXPECT_EQ(closeTick, c.closeTick) << c.difficulty;
        EXPECT_EQ(leaveTick, 180) << c.difficulty;
        EXPECT_TRUE(beamClosing) << c.difficulty;
        ASSERT_GT(RunUntil([&] { return unit->part == kOrbit; }, 20), 0) << "back to its orbit";
    }
}

// The needles: 3 at difficulty 0 (ticks 0, 30 and 60 of the spray), 6 at 3 (every 15).
TEST_F(PennocStoryLargeUnits, TheNeedlesSprayByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        std::vector<int> ticks;
    };
    for (const Case& c : {Case{0, {0, 30, 60}}, Case{3, {0, 15, 30, 45, 60, 75}}}) {
        Reset();
        MakeStory({}, c.difficulty);
        PennocObject* unit = OrbitingUnit(2);
        StepObjects();
        fighter->actionCounters[0] = 0;
        ASSERT_GT(RunUntil([&] { return unit->part == kNeedles; }, 70), 0);
        // The spray's ticks on which a needle left the unit (their glows not counted).
        std::vector<int> ticks;
        std::size_t needles = 0;
        while (unit->part == kNeedles) {
            const int tick = unit->partTicks;
            StepObjects();
            const std::size_t now = Units(kObjectLargeUnitNeedle).size() -
                                    Units(kObjectLargeUnitNeedle, kNeedleGlow).size();
            if (now > needles) ticks.push_back(tick);
            needles = now;
        }
        EXPECT_EQ(ticks, c.ticks) << c.difficulty;
    }
}

// The owner hit: an orbiting unit bursts into twelve pieces, its beam ends at once.
TEST_F(PennocStoryLargeUnits, AHitOnTheOwnerBurstsTheUnits) {
    MakeStory({}, 0);
    PennocObject* unit = OrbitingUnit(1);
    StepObjects();
    ASSERT_GT(RunUntil([&] { return unit->part == kBeamHold; }, 70), 0);
    ASSERT_EQ(Units(kObjectLargeUnitBeam, 1).size(), 1u);
    fighter->SetAction(60);
    StepObjects();
    EXPECT_TRUE(LargeUnits().empty());
    EXPECT_EQ(Units(kObjectLargeUnit, kBurstPiece).size(), 12u);
    EXPECT_TRUE(Units(kObjectLargeUnitBeam, 1).empty());
    for (int i = 0; i < 100; ++i) StepObjects();
    EXPECT_TRUE(Units(kObjectLargeUnit).empty()) << "the pieces fade";
}

}  // namespace pennoc_story_large_units_test_local
}  // namespace
