// What Morvath's spell cards release: each spell's first object (where, which way, with
// which parameters), the stream's twenty volleys, the charging burst's charges, the pairs'
// six volleys, the declaration's frame, and the air forms' landing.
#include "fighters/morvath/morvath_fixture.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_spells_test_local {

using namespace morvath;

class MorvathSpells : public MorvathFixture {
  protected:
    MorvathSpells() {
        for (Morvath* f : {fighter.get(), opponent.get()}) f->cardGauge = 0;
    }
    // The objects `id` of part `part` the spell's own action made while it ran (at most
    // `frames`), the fighter holding enough cards to declare it.
    std::vector<TracedObject> RunSpell(std::int16_t spell, std::int16_t id, float part,
                                       int frames = 600) {
        GiveCards(spell);
        if (spell >= 650) fighter->y = 300.0f;
        fighter->SetAction(spell);
        StartTrace();
        for (int i = 0; i < frames && fighter->action == spell; ++i) RunFrame();
        std::vector<TracedObject> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                if (o.byAction && o.action == id && o.params.size() > 2 && o.params[2] == part) {
                    made.push_back(o);
                }
            }
        }
        return made;
    }
    void GiveCards(std::int16_t spell) {
        const auto card = static_cast<std::uint16_t>(spell >= 650 ? spell - 450 : spell - 400);
        fighter->hand.clear();
        for (int i = 0; i < 5; ++i) fighter->hand.push_back({card, 1, {}});
        fighter->handCount = static_cast<std::uint8_t>(fighter->hand.size());
    }
    // The frame (from the spell's start, 1 the first) on which the front card was spent.
    int DeclarationFrame(std::int16_t spell) {
        GiveCards(spell);
        if (spell >= 650) fighter->y = 300.0f;
        fighter->SetAction(spell);
        const std::uint8_t before = fighter->handCount;
        for (int frame = 1; frame <= 100; ++frame) {
            RunFrame();
            if (fighter->handCount != before) return frame;
        }
        return -1;
    }
};

TEST_F(MorvathSpells, EachSpellReleasesItsFirstObjectWhereItsTextSays) {
    struct Case {
        std::int16_t spell;
        std::int16_t object;
        float part;
        float x;  // fighter at 480 facing right, on the floor (300 up for the air forms)
        float y;
        std::int8_t layer;
        std::vector<float> params;
    };
    const Case cases[] = {
        {600, kObjectCompanion, 0, 546.0f, 67.0f, 1, {0, 0, 0}},
        {600, kObjectFallingBody, 0, 425.0f, 230.0f, 1, {0, 0, 0}},
        // The first volley: clock 3, spread 11 x sin 30.
        {601, kObjectStreamOrb, 2, 543.0f, 117.0f, 1, {-5.5f, 25, 2}},
        {651, kObjectStreamOrb, 2, 551.0f, 415.0f, 1, {-5.5f, 25, 2}},
        {602, kObjectRiseOrb, 0, 480.0f, 100.0f, -1, {0, 0, 0}},
        {603, kObjectBlastCore, 0, 500.0f, 240.0f, 1, {0, 0, 0}},
        {604, kObjectCircle, 0, 480.0f, 0.0f, -1, {0, 0, 0}},
        {604, kObjectCircle, 8, 480.0f, 0.0f, -1, {0, 0.3f, 8}},
        {606, kObjectBarrier, 0, 480.0f, 210.0f, 1, {0, 0, 0}},
        {607, kObjectSpiral, 0, 480.0f, 210.0f, -1, {0, 0, 0}},
        {607, kObjectSpiral, 1, 480.0f, 210.0f, -1, {180, 0, 1}},
        {611, kObjectWave, 0, 543.0f, 117.0f, 1, {-80, 25, 0}},
        {611, kObjectWave, 1, 543.0f, 117.0f, 1, {80, 25, 1}},
        // The first of the two masses stands 150 to the right, deep under the floor.
        {612, kObjectMass, 0, 630.0f, -512.0f, -1, {-90, 100, 0, 0}},
        // The glow and the centre at the hand (30 ahead, 100 up).
        {613, kObjectCentre, 3, 510.0f, 100.0f, 1, {0, 0, 3}},
        {613, kObjectCentre, 5, 510.0f, 150.0f, 1, {0, 0, 5, -90}},
    };
    for (const Case& c : cases) {
        Reset();
        SCOPED_TRACE(c.spell);
        const auto made = RunSpell(c.spell, c.object, c.part);
        ASSERT_FALSE(made.empty());
        const TracedObject& first = made.front();
        EXPECT_FLOAT_EQ(first.x, c.x);
        EXPECT_FLOAT_EQ(first.y, c.y);
        EXPECT_EQ(first.facing, 1);
        EXPECT_EQ(first.layer, c.layer);
        for (std::size_t i = 0; i < c.params.size(); ++i) {
            EXPECT_NEAR(first.params[i], c.params[i], 1e-3f) << i;
        }
    }
}

// The charge goes 5 to 9 in bursts 10 frames apart; at 10 the big burst leaves the five
// satellites and their rings and blocks the card gauge for 1200 frames.
TEST_F(MorvathSpells, TheChargingBurstChargesFiveTimesThenLeavesTheSatellites) {
    const auto sparks = RunSpell(605, kObjectSatellite, 5);
    EXPECT_EQ(fighter->noCardGainTimer, 1200 - 12);  // the 12 frames of the recovery later
    std::vector<float> flashes;
    for (const TracedFrame& frame : Trace(0)) {
        for (const TracedObject& o : frame.created) {
            if (o.byAction && o.params[2] >= 10 && o.params[2] < 15) flashes.push_back(o.params[2]);
        }
    }
    EXPECT_EQ(flashes, (std::vector<float>{10, 11, 12, 13, 14}));
    // Twelve sparks of charge 5 in the first burst, and six of part 5 among the thirty.
    EXPECT_EQ(sparks.size(), 18u);
    for (int slot = 0; slot < 5; ++slot) {
        Reset();
        EXPECT_EQ(RunSpell(605, kObjectSatellite, static_cast<float>(slot)).size(), 1u);
    }
}

// Six pairs, 8 frames apart.
TEST_F(MorvathSpells, ThePairsFireSixVolleys) {
    for (const std::int16_t spell : {611, 661}) {
        Reset();
        const auto rising = RunSpell(spell, kObjectWave, 0);
        ASSERT_EQ(rising.size(), 6u) << spell;
        for (const TracedObject& o : rising) {
            EXPECT_GE(o.params[0], -80.0f) << spell;
            EXPECT_LT(o.params[0], spell == 611 ? -79.99f : -75.0f) << spell;
        }
    }
}

// Twenty volleys of two mirrored orbs and a flash, the first on the stream clock's 3.
TEST_F(MorvathSpells, TheStreamFiresTwentyVolleysOfThree) {
    for (const std::int16_t spell : {601, 651}) {
        Reset();
        SCOPED_TRACE(spell);
        const auto orbs = RunSpell(spell, kObjectStreamOrb, 1);
        ASSERT_EQ(orbs.size(), 40u);
        EXPECT_FLOAT_EQ(orbs[0].params[0], -orbs[1].params[0]);
        Reset();
        const auto flashes = RunSpell(spell, kObjectStreamOrb, 2);
        EXPECT_EQ(flashes.size(), 20u);
    }
}

TEST_F(MorvathSpells, EachSpellDeclaresOnItsFrame) {
    struct Case {
        std::int16_t spell;
        int frame;  // frames run when the card is spent
    };
    // Part 0's frames last 3 ticks (600: 4): frame n starts on the spell's frame 3n (4n);
    // 602 declares on its very first frame.
    const Case cases[] = {{600, 12}, {601, 9},  {651, 9},  {602, 1},  {603, 24},
                          {604, 6},  {605, 12}, {606, 12}, {607, 12}, {610, 6},
                          {611, 9},  {661, 9},  {612, 12}, {613, 24}};
    for (const Case& c : cases) {
        Reset();
        EXPECT_EQ(DeclarationFrame(c.spell), c.frame) << c.spell;
    }
}

// A spell hit before its declaration keeps its card.
TEST_F(MorvathSpells, ASpellHitBeforeItsDeclarationKeepsItsCard) {
    GiveCards(603);
    fighter->SetAction(603);
    Run(5);
    fighter->SetAction(50);
    Run(30);
    EXPECT_EQ(fighter->handCount, 5);
}

}  // namespace morvath_spells_test_local
}  // namespace
