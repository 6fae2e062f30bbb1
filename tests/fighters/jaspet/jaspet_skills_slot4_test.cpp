// Jaspet's skills of slot 4 at levels 0 and 4 and their level branches: the series' waves,
// the charged shot's release and seeker, the barrage's stream; the seeker's hits and life.
#include "fighters/jaspet/jaspet_fixture.h"
#include "fighters/jaspet/jaspet_object.h"

namespace {
namespace jaspet_skills_slot4_test_local {

using namespace jaspet;

// Plays the slot 4 skills and checks how many projectiles they make, on which frames, and with
// what heading, speed and kind. Counts and parameters come from the objects that RunAction
// returns, while spacing and part lengths are read from the frame trace of the same run, so both
// must be read before the next Reset. The last test creates seekers directly and updates them by
// hand until they die, which measures their life without the skill that fires them.
class JaspetSlot4 : public JaspetFixture {
  protected:
    // The frame (from the start) each object `id` of part `part` was made in.
    std::vector<int> FramesMade(std::int16_t id, float part) const {
        std::vector<int> frames;
        for (std::size_t i = 0; i < Trace(0).size(); ++i) {
            for (const TracedObject& o : Trace(0)[i].created) {
                // Matching byAction leaves out objects the action did not create itself. The part
                // is compared exactly, which works because the kinds are small whole numbers held
                // in floats.
                if (o.action == id && o.byAction && o.params[2] == part) {
                    frames.push_back(static_cast<int>(i));
                }
            }
        }
        return frames;
    }
};

TEST_F(JaspetSlot4, TheSeriesSendsThreeOrFiveWavesSevenFramesApart) {
    struct Case {
        std::int16_t action;
        int level;
        float kind;
        std::size_t waves;
    };
    // For each action the level 0 row must come first, since the later rows are compared with the
    // first wave frame it stores.
    const Case cases[] = {{560, 0, 0, 3}, {560, 2, 1, 3}, {560, 4, 2, 3},
                          {561, 0, 1, 5}, {561, 2, 2, 5}, {561, 4, 2, 5}};
    int firstAtLevel0[2] = {0, 0};
    for (const Case& c : cases) {
        Reset();
        SetLevel(3, c.level);
        SCOPED_TRACE(testing::Message() << c.action << " level " << c.level);
        const ActionRun out = RunAction(c.action, {.button = 1});
        const std::vector<MadeObject> bursts = out.Only(kObjectHandBurst);
        ASSERT_EQ(bursts.size(), c.waves);
        for (const MadeObject& o : bursts) EXPECT_EQ(o.params[2], c.kind);
        const std::vector<int> frames = FramesMade(kObjectHandBurst, c.kind);
        // Three waves therefore fall on frames f, f + 7 and f + 14, and five end on f + 28.
        for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 7);
        // A reference into the array, slot 0 for 560 and slot 1 for 561, so the assignment below
        // is still there for later rows of the same action.
        int& first = firstAtLevel0[c.action - 560];
        if (c.level == 0) first = frames[0];
        if (c.level > 0) {
            // Raised levels start the series earlier: if level 0 made its first wave on frame 20,
            // levels 2 and 4 must make it on frame 16.
            EXPECT_EQ(frames[0], first - 4) << "the wind-up cut after 2 ticks";
        }
        EXPECT_GE(out.spent, 200);
        EXPECT_LT(out.spent, 400);
        EXPECT_EQ(out.ending, kStand);
    }
}

TEST_F(JaspetSlot4, TheChargedShotLoosesItsSeekerOnReleaseOrAtTheLatestTime) {
    struct Case {
        std::int16_t action;
        int level;
        bool held;
        int gathering;  // ticks of the gathering part
        float speed;
    };
    // Rows that are not held give the shortest gathering, 20 and 60 ticks; held rows run to the
    // latest release, 90 and 180. The speed follows the level instead: 17.5 at level 0, 25 at
    // levels 3 and 4.
    const Case cases[] = {{565, 0, false, 20, 17.5f},
                          {565, 4, true, 90, 25.0f},
                          {566, 3, false, 60, 25.0f},
                          {566, 0, true, 180, 17.5f}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(7, c.level);
        SCOPED_TRACE(testing::Message() << c.action << " level " << c.level << " held " << c.held);
        const ActionRun out =
            RunAction(c.action, {.button = c.action == 565 ? 1 : 2, .held = c.held});
        std::vector<TracedObject> seekers;
        int charges = 0;
        for (const MadeObject& o : out.Only(kObjectSeeker)) {
            // The charge, the catcher and the loosed seeker share one object id, so the third
            // parameter sorts them: 3 is the shot that flies, while 0, 1 and 6 belong to the
            // charging.
            if (o.params[2] == 3.0f) seekers.push_back(o);
            charges += o.params[2] == 0.0f || o.params[2] == 1.0f || o.params[2] == 6.0f;
        }
        EXPECT_EQ(charges, 3) << "two charges and the catcher";
        ASSERT_EQ(seekers.size(), 1u);
        EXPECT_FLOAT_EQ(seekers[0].params[1], c.speed);
        int gathering = 0;
        for (const TracedFrame& frame : Trace(0)) gathering += frame.part == 1;
        // The trace shows part 1 for one frame more than the gathering ticks, so 20 ticks are seen
        // as 21 frames.
        EXPECT_EQ(gathering, c.gathering + 1);
        EXPECT_GE(out.spent, 200);
        EXPECT_LT(out.spent, 400);
    }
}

TEST_F(JaspetSlot4, TheBarrageStreamsOneShotAFrameAfterItsGlow) {
    struct Case {
        std::int16_t action;
        int level;
        std::size_t shots;
        float lowest;
        float highest;
    };
    const Case cases[] = {{570, 0, 13, -119, -60}, {570, 4, 19, -119, -60}, {571, 0, 19, -119, -60},
                          {571, 4, 25, -119, -60}, {572, 0, 13, 40, 140},   {573, 4, 25, 40, 140}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(11, c.level);
        SCOPED_TRACE(testing::Message() << c.action << " level " << c.level);
        // 572 and 573 are the barrages started in the air; their headings run from 40 to 140
        // instead of -119 to -60, and they end in the fall.
        const bool air = c.action >= 572;
        const ActionRun out = RunAction(c.action, {.button = 1, .air = air});
        std::vector<TracedObject> shots;
        int glows = 0;
        for (const MadeObject& o : out.Only(kObjectArcShot)) {
            if (o.params[2] == 14.0f) ++glows;
            // The second parameter is the speed; a threshold of 10 picks out the streamed shots
            // from slower objects that share the id.
            if (o.params[1] >= 10.0f) shots.push_back(o);
        }
        EXPECT_EQ(glows, 1);
        ASSERT_EQ(shots.size(), c.shots);
        for (std::size_t i = 0; i < shots.size(); ++i) {
            EXPECT_GE(shots[i].params[0], c.lowest);
            EXPECT_LE(shots[i].params[0], c.highest);
            // The kinds run from 0 to 6 and start again, so shot 7 is kind 0 and the last of 13
            // shots, index 12, is kind 5.
            EXPECT_EQ(shots[i].params[2], static_cast<float>(i % 7)) << "the colours in turn";
        }
        EXPECT_GE(out.spent, 200);
        EXPECT_LT(out.spent, 400);
        // High in the air the barrage runs out before it lands, into the fall.
        EXPECT_EQ(out.ending, air ? kFall : kStand);
    }
}

TEST_F(JaspetSlot4, TheSeekersHitsAndLifeGrowWithItsStrength) {
    struct Case {
        float strength;
        int level;
        int hits;
        int life;
    };
    const Case cases[] = {
        {0, 4, 3, 15}, {1, 2, 3, 27}, {2, 1, 4, 27}, {5, 0, 5, 15}, {10, 1, 6, 75}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(7, c.level);
        opponent->x = 1200.0f;
        opponent->y = 100.0f;
        SCOPED_TRACE(testing::Message() << "strength " << c.strength << " level " << c.level);
        const float params[4] = {90.0f, 0.5f, 3.0f, c.strength};  // slow, up: it stays
        CharacterObject* seeker = fighter->CreateObject(kObjectSeeker, 600, 300, 1, 1, params, 4);
        EXPECT_EQ(seeker->hitsLeft, c.hits);
        int lived = 0;
        // The cap of 200 is well above the longest expected count of 77, so a seeker that does not
        // expire fails the check instead of hanging the test.
        while (seeker->alive && lived < 200) {
            seeker->UpdateAction();
            ++lived;
        }
        // With a life of 15 the loop counts 17 updates: the 16th takes the tick past 15 and the
        // 17th removes the seeker.
        EXPECT_EQ(lived, c.life + 2) << "removed on the update after its tick passed the life";
    }
}

}  // namespace jaspet_skills_slot4_test_local
}  // namespace
