// Nebbit's spell cards by the numbers their text gives: what each spell makes and when, the
// counter stance's arming and answers, and the movement cover's timer.
#include "fighters/nebbit/nebbit_fixture.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "support/spell_card_bench.h"

namespace {
namespace nebbit_spells_test_local {

class NebbitSpells : public SpellCardBench<NebbitFixture> {
  protected:
    // The objects `id` made by the fighter's action while traced, with where they stand.
    std::vector<TracedObject> MadeObjects(std::int16_t id) {
        std::vector<TracedObject> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (object.action == id && object.byAction) made.push_back(object);
            }
        }
        return made;
    }
    // The starting part (the third parameter; none given: part 0).
    static float PartOf(const TracedObject& o) { return o.params.size() > 2 ? o.params[2] : 0.0f; }
    std::size_t CountPart(const std::vector<TracedObject>& made, float part) {
        return static_cast<std::size_t>(std::count_if(
            made.begin(), made.end(), [part](const TracedObject& o) { return PartOf(o) == part; }));
    }
};

// What each spell makes: the object, its count by starting part, and one position.
TEST_F(NebbitSpells, EachSpellMakesItsObjects) {
    struct Case {
        std::int16_t spell;
        std::uint16_t card;
        std::int16_t object;
        float part;
        std::size_t count;
        float up;  // the height above the fighter of the first of them
    };
    const Case cases[] = {
        {601, 201, 851, 0.0f, 1, 125.0f},   // the lunge's aura
        {601, 201, 815, 2.0f, 8, 0.0f},     // its eight sparks
        {602, 202, 852, 1.0f, 1, 1320.0f},  // the strike from far above
        {602, 202, 852, 4.0f, 8, 0.0f},     // the burst's eight pieces
        {602, 202, 852, 5.0f, 11, -1.0f},   // a random strike every 6 frames, 0 to 60
        {603, 203, 853, 0.0f, 1, 360.0f},   // the orb
        {606, 206, 856, 0.0f, 1, 145.0f},   // the aimed shot
        {609, 209, 859, 1.0f, 1, 100.0f},   // the veil
        {609, 209, 859, 2.0f, 1, 100.0f},   // the field
        {610, 210, 860, 0.0f, 12, 275.0f},  // a spiral shot every 10 of 120 frames
        {610, 210, 860, 4.0f, 1, 275.0f},   // the centre piece
        {611, 211, 861, 4.0f, 1, 140.0f},   // the star's centre
    };
    for (const Case& c : cases) {
        Reset();
        Seed(7);
        const SpellCardRun run = PlaySpell(c.spell, c.card);
        EXPECT_EQ(run.spends, 1) << c.spell;
        const std::vector<TracedObject> made = MadeObjects(c.object);
        EXPECT_EQ(CountPart(made, c.part), c.count) << c.spell << " object " << c.object;
        if (c.up < 0.0f) continue;
        for (const TracedObject& o : made) {
            if (PartOf(o) == c.part) {
                EXPECT_FLOAT_EQ(o.y, c.up) << c.spell << " object " << c.object;
                break;
            }
        }
    }
}

// 602's random strikes fall within 200 either side of the fighter and up to 500 above it.
TEST_F(NebbitSpells, TheRandomStrikesLandAroundTheFighter) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        Reset();
        Seed(seed);
        PlaySpell(602, 202);
        for (const TracedObject& o : MadeObjects(852)) {
            if (o.params[2] != 5.0f) continue;
            EXPECT_GE(o.x, 480.0f - 200.0f);
            EXPECT_LE(o.x, 480.0f + 200.0f);
            EXPECT_GE(o.y, 0.0f);
            EXPECT_LT(o.y, 500.0f);
        }
    }
}

// The cover: at 607's end the cover 857 and 900 frames of the timer; the cover ends once the
// timer has run out.
TEST_F(NebbitSpells, TheMovementCoverLastsNineHundredFrames) {
    const SpellCardRun run = PlaySpell(607, 207, &fighter->movementCoverTimer);
    EXPECT_EQ(run.timerSetOn, run.frames);
    EXPECT_EQ(fighter->movementCoverTimer, 900);
    const auto covers = [&] {
        return std::ranges::count_if(Objects(*fighter, 857),
                                     [](const CharacterObject* o) { return o->part == 0; });
    };
    ASSERT_EQ(covers(), 1);
    Run(899);
    EXPECT_EQ(covers(), 1);
    Run(40);
    EXPECT_EQ(covers(), 0);
}

// The stance is armed as part 1 begins (600 frames), not when 608 is left before that.
TEST_F(NebbitSpells, TheCounterStanceIsArmedOnlyOncePartOneBegins) {
    const SpellCardRun run = PlaySpell(608, 208, &fighter->counterStanceTimer);
    EXPECT_GT(run.timerSetOn, 0);
    EXPECT_EQ(run.endAction, 0) << "the stance alone never plays on into the counter";
    Reset();
    HoldCard(208);
    fighter->StartSpellCardAction(608, 0);
    RunUntil([&] { return fighter->frame == 4; }, 60);
    fighter->SetAction(0);
    EXPECT_EQ(fighter->counterStanceTimer, 0);
}

// Armed, the card button in a guard strikes back: on the ground with the slash of part 3,
// in the air with the rise of part 4; the ground slash playing on into part 4 stands, the
// air counter rises for 15 frames and then falls at 0.6 to its landing.
TEST_F(NebbitSpells, TheArmedStanceAnswersAGuardWithItsCounter) {
    for (const bool air : {false, true}) {
        Reset();
        fighter->counterStanceTimer = 300;
        if (air) fighter->y = 200.0f;
        fighter->SetAction(air ? 158 : 150);
        HoldCard(201);
        fighter->heldCounts[kButtonCard] = 1;
        fighter->HandleInput();
        ASSERT_EQ(fighter->action, 608) << air;
        EXPECT_EQ(fighter->part, air ? 4 : 3);
        EXPECT_EQ(fighter->hitsLeft, air ? 4 : 1);
        EXPECT_EQ(fighter->freezePending, 10);
        EXPECT_EQ(fighter->hand.front().cardId, kSpareCard) << "the card is spent";
        fighter->heldCounts[kButtonCard] = 0;
        if (!air) {
            RunUntil([&] { return fighter->action != 608; }, 200);
            EXPECT_EQ(fighter->action, 0);
            continue;
        }
        ASSERT_NE(RunUntil([&] { return fighter->part == 5; }, 60), -1);
        const float startY = fighter->y;
        // 15 frames of rise, the 16th passing on to the fall.
        const int rise = RunUntil([&] { return fighter->part != 5; }, 60);
        EXPECT_EQ(rise, 16);
        EXPECT_GT(fighter->y, startY);
        EXPECT_FLOAT_EQ(fighter->gravity, 0.6f);
        RunUntil([&] { return fighter->action != 608; }, 300);
        EXPECT_EQ(fighter->action, 10);
    }
}

}  // namespace nebbit_spells_test_local
}  // namespace
