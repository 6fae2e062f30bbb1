// Jaspet's story actions and objects: the charges and what each attack fires by difficulty,
// the volleys' rings made once, the hover of the rising rush, the lifetimes of the story
// shots and the carrier that takes its owner along.
#include <vector>

#include "fighters/jaspet/jaspet_story_fixture.h"

namespace {
namespace jaspet_story_actions_test_local {

using namespace jaspet;

// Plays story actions at chosen difficulties and checks the charge lengths, the number of shots
// and rings, the movement and the ending action. RunAction sets up the story, runs one action to
// its end and then sifts the trace for a single object id, so a test that wants two kinds of
// object runs the action twice. Seed is called before those runs so that both start from the same
// random state. Later tests step frames themselves, to inject a hit or to follow one created
// object until it ends.
class JaspetStoryActions : public JaspetStoryFixture {
  protected:
    // Runs `action` at `difficulty` to its end (at most 900 frames); the frames each object
    // `id` was created by the action (the frame index into the trace).
    struct Run {
        // Runs parallel to made: entry i is the trace index of the frame that created made[i], in
        // rising order.
        std::vector<int> framesOf;
        std::vector<TracedObject> made;
        int frames = 0;
        std::int16_t ending = 0;
        int chargeEnd = -1;  // the frame the charge sequence 1 ended
    };
    Run RunAction(std::int16_t action, std::uint32_t difficulty, std::int16_t id) {
        MakeStory({0}, difficulty);
        opponent->x = 1100.0f;
        fighter->SetAction(action);
        StartTrace();
        // Frames already in the trace at this point are passed over when the objects are gathered.
        const std::size_t first = Trace(0).size();
        Run run;
        while (fighter->action == action && run.frames < 900) {
            const std::int16_t part = fighter->part;
            RunFrame();
            // The part is compared across one frame to catch the step out of part 1. The test for
            // a negative value keeps the first such step if the action enters that part again.
            if (part == 1 && fighter->part != 1 && run.chargeEnd < 0) run.chargeEnd = run.frames;
            ++run.frames;
        }
        const std::vector<TracedFrame>& trace = Trace(0);
        for (std::size_t f = first; f < trace.size(); ++f) {
            for (const TracedObject& o : trace[f].created) {
                if (o.action == id && o.byAction) {
                    run.made.push_back(o);
                    run.framesOf.push_back(static_cast<int>(f));
                }
            }
        }
        run.ending = fighter->action;
        return run;
    }
    static int CountParts(const std::vector<TracedObject>& made, int first, int last) {
        int n = 0;
        for (const TracedObject& o : made) {
            // The range includes both ends, and objects made with fewer than three parameters are
            // passed over because they have no part to compare.
            if (o.params.size() > 2 && o.params[2] >= static_cast<float>(first) &&
                o.params[2] <= static_cast<float>(last)) {
                ++n;
            }
        }
        return n;
    }
};

TEST_F(JaspetStoryActions, TheRisingRushChargesAndFiresByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        int charge;
        int shots;
        int rings;
    };
    // As the difficulty rises the charge gets shorter and the shots more numerous; the ring
    // appears only at 3.
    for (const Case c : {Case{0, 150, 10, 0}, Case{1, 120, 15, 0}, Case{3, 60, 30, 1}}) {
        Seed(3);
        fighter->actionCounters[3] = 80;  // an earlier rush's hover count
        const Run run = RunAction(kStoryRisingRush, c.difficulty, kObjectStoryShot);
        EXPECT_EQ(run.ending, kStand) << c.difficulty;
        EXPECT_EQ(CountParts(run.made, 5, 11), c.shots) << c.difficulty;
        EXPECT_EQ(CountParts(run.made, 3, 4), 2) << c.difficulty;
        EXPECT_GE(run.chargeEnd, c.charge) << c.difficulty;
        // The charge may run up to 20 frames over its nominal length, so difficulty 0 accepts 150
        // to 170.
        EXPECT_LE(run.chargeEnd, c.charge + 20) << c.difficulty;
        Seed(3);
        const Run rings = RunAction(kStoryRisingRush, c.difficulty, kObjectStoryRing);
        EXPECT_EQ(static_cast<int>(rings.made.size()), c.rings) << c.difficulty;
        // The hover is counted from 0 each time: at least 60 frames after the rush slows.
        EXPECT_GT(run.frames, c.charge + 60) << c.difficulty;
    }
}

TEST_F(JaspetStoryActions, TheJumpFanChargesItsOwnLengthAndEndsInTheStoryStand) {
    for (std::uint32_t difficulty : {0u, 3u}) {
        Seed(5);
        fighter->actionCounters[0] = 500;  // left by an earlier action
        const Run run = RunAction(kStoryJumpFan, difficulty, kObjectStoryShot);
        EXPECT_EQ(run.ending, kStoryStand);
        EXPECT_LE(run.chargeEnd, 60);
        EXPECT_EQ(CountParts(run.made, 5, 11), difficulty == 0 ? 15 : 35);
        EXPECT_EQ(CountParts(run.made, 1, 1), 1);
    }
}

TEST_F(JaspetStoryActions, TheVolleyRingsAreMadeOnceAtTheVolleyEnd) {
    struct Case {
        std::uint32_t difficulty;
        int ringShots;
    };
    for (const Case c : {Case{0, 0}, Case{2, 30}, Case{3, 60}}) {
        Seed(9);
        const Run run = RunAction(kStoryGroundVolley, c.difficulty, kObjectStoryArcShot);
        EXPECT_EQ(run.ending, kStand) << c.difficulty;
        // Ring shots come in groups of 30 on one frame; volley shots at most 3 a frame.
        int ringFrames = 0;
        int ringCount = 0;
        // Walks the shots in runs made on the same frame: i is the start of a run and j the first
        // shot past it. This relies on framesOf being in rising order.
        for (std::size_t i = 0; i < run.framesOf.size();) {
            std::size_t j = i;
            while (j < run.framesOf.size() && run.framesOf[j] == run.framesOf[i]) ++j;
            if (j - i > 3) {
                ++ringFrames;
                // Up to 3 volley shots may share the ring's frame, so 3 are taken off. For a ring
                // of 30 the run holds 30 to 33 shots and the count comes to 27 to 30, which is the
                // band checked below.
                ringCount += static_cast<int>(j - i) - 3;
            }
            i = j;
        }
        EXPECT_EQ(ringFrames, c.ringShots > 0 ? 1 : 0) << c.difficulty;
        EXPECT_GE(ringCount, c.ringShots - 3) << c.difficulty;
        EXPECT_LE(ringCount, c.ringShots) << c.difficulty;
    }
}

TEST_F(JaspetStoryActions, TheRisingVolleyClimbsThroughItsVolley) {
    Seed(4);
    MakeStory({4}, 1);
    fighter->SetAction(kStoryRisingVolley);
    float lastY = fighter->y;
    bool climbed = false;
    for (int i = 0; i < 600 && fighter->action == kStoryRisingVolley; ++i) {
        RunFrame();
        if (fighter->part == 3 && fighter->partTicks > 0) {
            // The climb is at least 1 a frame, with a little room for rounding. The tick on which
            // part 3 begins is skipped, since the height before it belongs to the previous part.
            EXPECT_GE(fighter->y - lastY, 0.99f);
            climbed = true;
        }
        lastY = fighter->y;
    }
    EXPECT_TRUE(climbed);
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_TRUE(fighter->IsOnGround());
}

TEST_F(JaspetStoryActions, TheBodyRushHitsAgainEveryFourthFrame) {
    MakeStory({0}, 2);
    fighter->SetAction(kStoryBodyRush);
    for (int i = 0; i < 300 && fighter->part != 3; ++i) RunFrame();
    ASSERT_EQ(fighter->part, 3);
    EXPECT_EQ(fighter->hitsLeft, 6);
    EXPECT_EQ(CountAlive(kObjectStoryCharge, 0), 1);
    // The contact is set by hand; the loop then finds the frame on which the rush clears it and so
    // may hit again. It looks at six frames, enough to tell a clear on the fourth from a later
    // one.
    fighter->hitResult = 1;
    int cleared = -1;
    for (int i = 1; i <= 6 && fighter->part == 3; ++i) {
        RunFrame();
        if (fighter->hitResult == 0) {
            cleared = i;
            break;
        }
    }
    EXPECT_EQ(cleared, 4);
}

TEST_F(JaspetStoryActions, StoryShotsLiveByDifficultyAndBurstWhenTheOwnerIsHit) {
    for (const auto& [difficulty, life] : {std::pair{0u, 60}, std::pair{3u, 240}}) {
        MakeStory({0}, difficulty);
        // Speed 0 keeps the shot in place, so what ends it is its lifetime and not leaving the
        // stage.
        const float params[3] = {-90.0f, 0.0f, 5.0f};
        CharacterObject* shot =
            fighter->CreateObject(kObjectStoryShot, 640.0f, 300.0f, 1, 1, params, 3);
        int frames = 0;
        // The shot may end by dying or by turning into another action or part, so leaving part 5
        // in any of these ways stops the count.
        while (shot->alive && shot->action == kObjectStoryShot && shot->part == 5 && frames < 400) {
            RunFrame();
            ++frames;
        }
        EXPECT_NEAR(frames, life, 2) << difficulty;
    }
    const float params[3] = {-90.0f, 0.0f, 6.0f};
    CharacterObject* shot =
        fighter->CreateObject(kObjectStoryShot, 640.0f, 300.0f, 1, 1, params, 3);
    // One frame with the owner unharmed comes first; after that the owner is put into action 60,
    // which stands for being hit, and the shot gets one frame to react.
    RunFrame();
    fighter->SetAction(60);
    RunFrame();
    EXPECT_FALSE(shot->alive && shot->action == kObjectStoryShot && shot->part == 6);
}

TEST_F(JaspetStoryActions, TheCarrierTakesItsOwnerAlongAndLeavesTheStage) {
    const float params[3] = {0.0f, 0.0f, 0.0f};
    CharacterObject* carrier =
        fighter->CreateObject(kObjectCarrier, fighter->x, fighter->y, 1, 1, params, 3);
    int frames = 0;
    while (carrier->alive && carrier->action == kObjectCarrier && frames < 600) {
        RunFrame();
        ++frames;
        // Past 1200 the carrier is leaving the stage, and the owner is no longer required to be
        // near it.
        if (carrier->alive && carrier->x < 1200.0f) {
            // The owner is where the carrier was before this frame's move.
            EXPECT_NEAR(fighter->x, carrier->x, 15.0f);
        }
    }
    EXPECT_LT(frames, 600);
}

TEST_F(JaspetStoryActions, TheDropInsEndWhereTheyShould) {
    // Event 50 starts the entrance from the left and 101 the one from the right. The same fighter
    // plays both in turn, so the second starts from where the first one left him.
    fighter->OnScriptEvent(50);
    for (int i = 0; i < 400 && fighter->action == kStoryEnterLeft; ++i) RunFrame();
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_LE(fighter->x, 480.0f);
    fighter->OnScriptEvent(101);
    for (int i = 0; i < 600 && fighter->action == kStoryEnterRight; ++i) RunFrame();
    EXPECT_EQ(fighter->action, kStoryStand);
    // The right entrance must stop exactly at 800, while the left one only has to end at 480 or
    // less.
    EXPECT_FLOAT_EQ(fighter->x, 800.0f);
}

}  // namespace jaspet_story_actions_test_local
}  // namespace
