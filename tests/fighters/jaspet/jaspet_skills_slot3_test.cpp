// Jaspet's skills of slot 3 at levels 0 and 4 and their level branches: the held strikes'
// rings and waves, the rush and its shortened recovery; the rings' orbiters, the ground
// wave leaving the floor, the surge leaving with the rush.
#include "fighters/jaspet/jaspet_fixture.h"
#include "fighters/jaspet/jaspet_object.h"

namespace {
namespace jaspet_skills_slot3_test_local {

using namespace jaspet;

// Runs the slot 3 skills through the fixture and compares the objects they made, the cost, the
// traced frames and the action they end in. The table-driven skill tests call Reset and then
// SetLevel before RunAction, so the level belongs to the fresh fighter state. The third creation
// parameter picks the part an object starts in, and the tests use it to tell a main strike from
// its trail. The last two tests skip RunAction: they create rings, waves and surges directly and
// step them one UpdateAction at a time.
class JaspetSlot3 : public JaspetFixture {
  protected:
    CharacterObject* Make(std::int16_t id, float y, float heading, float speed, float part) {
        const float params[3] = {heading, speed, part};
        return fighter->CreateObject(id, 600.0f, y, 1, kLayerFront, params, 3);
    }
};

TEST_F(JaspetSlot3, TheHeldStrikesLeaveTheirRingsAndWavesByLevelAndPayOnce) {
    struct Case {
        std::int16_t action;
        int index;
        int level;
        bool held;
        std::int16_t object;
        // Expected third parameters of the main objects, in the order they come back. A held wave
        // has two entries with facings 1 and -1, one for each direction.
        std::vector<float> kinds;
        std::vector<int> facings;
    };
    const Case cases[] = {
        {540, 2, 0, false, kObjectImpactRing, {0}, {1}},
        {540, 2, 2, false, kObjectImpactRing, {2}, {1}},
        {541, 2, 4, false, kObjectImpactRing, {4}, {1}},
        {541, 2, 0, true, kObjectImpactRing, {1}, {1}},
        {540, 2, 4, true, kObjectImpactRing, {5}, {1}},
        {545, 6, 0, false, kObjectGroundWave, {0}, {1}},
        {545, 6, 3, false, kObjectGroundWave, {2}, {1}},
        {546, 6, 4, false, kObjectGroundWave, {3}, {1}},
        {546, 6, 2, true, kObjectGroundWave, {0, 0}, {1, -1}},
        {545, 6, 4, true, kObjectGroundWave, {3, 3}, {1, -1}},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(c.index, c.level);
        SCOPED_TRACE(testing::Message() << c.action << " level " << c.level << " held " << c.held);
        // 540 and 545 divide by 5 and take button 1; 541 and 546 take button 2.
        const ActionRun out =
            RunAction(c.action, {.button = c.action % 5 == 0 ? 1 : 2, .held = c.held});
        std::vector<float> kinds;
        std::vector<int> facings;
        for (const MadeObject& o : out.Only(c.object)) {
            // The value to skip depends on the object: 1 marks a wave's wake, but a ring of kind 1
            // is a real strike (541 held at level 0), so rings are filtered by 6 instead.
            const float trail = c.object == kObjectGroundWave ? 1.0f : 6.0f;
            if (o.params[2] == trail) continue;  // the waves' wakes and the bursts' orbiters
            kinds.push_back(o.params[2]);
            facings.push_back(o.facing);
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(facings, c.facings);
        // The band admits one cost of 200 or more; paying such a cost twice would come to at least
        // 400 and fail the upper bound.
        EXPECT_GE(out.spent, 200);
        EXPECT_LT(out.spent, 400);
        EXPECT_EQ(out.ending, kStand);
    }
}

TEST_F(JaspetSlot3, TheRushRisesUnderItsSurgeAndRecoversSoonerFromLevelThree) {
    struct Case {
        std::int16_t action;
        int level;
        bool shortened;
    };
    const Case cases[] = {{550, 0, false}, {550, 3, true}, {551, 4, true}, {551, 2, false}};
    int recoveryAtLevel0 = 0;
    for (const Case& c : cases) {
        Reset();
        SetLevel(10, c.level);
        SCOPED_TRACE(testing::Message() << c.action << " level " << c.level);
        const ActionRun out = RunAction(c.action, {.button = 1});
        const std::vector<MadeObject> surges = out.Only(kObjectSurge);
        // An assertion that stops the test, because the next two lines index both surges.
        ASSERT_EQ(surges.size(), 2u);
        EXPECT_EQ(surges[0].params[2], 0.0f);
        EXPECT_EQ(surges[1].params[2], 1.0f);
        EXPECT_GE(out.spent, 200);
        EXPECT_LT(out.spent, 400);
        int recovery = 0;
        float highest = 0.0f;
        for (const TracedFrame& frame : Trace(0)) {
            // The comparison adds 1 for each traced frame spent in part 4 of this action, so the
            // sum is the length of the recovery.
            recovery += frame.action == c.action && frame.part == 4;
            highest = std::max(highest, frame.y);
        }
        EXPECT_GT(highest, 50.0f) << "it rises";
        if (c.level == 0) recoveryAtLevel0 = recovery;
        // Reads as (recovery < 12) == shortened. Rows that are not shortened may last 12 or more
        // here; the check after the loop pins level 0 to exactly 12.
        EXPECT_EQ(recovery < 12, c.shortened) << recovery << " ticks in the recovery part";
        EXPECT_EQ(out.ending, kStand);
    }
    EXPECT_EQ(recoveryAtLevel0, 12);
}

TEST_F(JaspetSlot3, RingBurstsSendSevenOrbitersTheFarOnesBehind) {
    CharacterObject* burst = Make(kObjectImpactRing, 0.0f, 0.0f, 0.0f, 4.0f);
    EXPECT_EQ(burst->hitsLeft, 1);
    std::vector<int> layers;
    for (CharacterObject* o : Objects(*fighter, kObjectImpactRing)) {
        // The burst itself was made in part 4, so asking for part 6 leaves it out and keeps its
        // orbiters.
        if (o->part == 6) layers.push_back(o->layer);
    }
    // Headings 0, 51, 102, 154, 205, 257 and 308: those of 257 and 308 lie behind.
    EXPECT_EQ(layers, (std::vector<int>{1, 1, 1, 1, 1, 0, 0}));
    // The cap of 100 updates turns a ring that does not end into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 100 && burst->alive; ++i) burst->UpdateAction();
    EXPECT_FALSE(burst->alive) << "a ring ends where the next part begins";
}

TEST_F(JaspetSlot3, AGroundWaveOffTheFloorStopsHittingAndFades) {
    struct Case {
        float y;
        bool runs;
    };
    for (const Case& c : {Case{0.0f, true}, Case{10.0f, false}}) {
        Reset();
        CharacterObject* wave = Make(kObjectGroundWave, c.y, 0.0f, 10.0f, 0.0f);
        wave->UpdateAction();
        EXPECT_EQ(wave->hitsLeft, c.runs ? 1 : 0) << c.y;
        // The top byte of the color is the alpha. After one update the wave on the floor is still
        // at 255, while the one made at height 10 shows 225, which is 30 less.
        EXPECT_EQ(wave->color >> 24, c.runs ? 255u : 225u) << c.y;
        EXPECT_GT(wave->x, 600.0f) << c.y;
    }
    fighter->SetAction(550);
    // The surge depends on its owner's part. It is updated once with the fighter in part 2 to show
    // that it survives there, and only then does NextPart move the fighter on, so the second
    // update can see the change.
    fighter->GotoPart(2);
    CharacterObject* surge = Make(kObjectSurge, 0.0f, 0.0f, 0.0f, 1.0f);
    surge->UpdateAction();
    EXPECT_TRUE(surge->alive);
    fighter->NextPart();
    surge->UpdateAction();
    EXPECT_FALSE(surge->alive) << "the surge goes when the rush does";
}

}  // namespace jaspet_skills_slot3_test_local
}  // namespace
