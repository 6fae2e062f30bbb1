// Qolbey's story actions run alone (no story program): the ring 710 and the fans 720 and
// 721 by difficulty, the beam 730 going on as 733, the dashes, the drop, the pose and the
// run-ins that the scenario starts, each to its end.
#include <algorithm>
#include <cmath>
#include <vector>

#include "fighters/qolbey/qolbey_story_fixture.h"

namespace {
namespace qolbey_story_actions_test_local {

using namespace qolbey;

// Each test starts one story action directly or through a script event, runs it until the fighter
// leaves it, and checks where it ended. The spell tests go through Cast, which opens a trace
// before the action starts; the helpers then search that trace for created objects and for frames
// spent in a part. The scene tests use no trace and read only the fighter's final state. Every run
// has a frame limit, so an action that never ends fails its test instead of hanging it.
class QolbeyStoryActions : public QolbeyStoryFixture {
  protected:
    // The objects `id` the fighter's actions created in the traced frames.
    std::vector<TracedObject> CreatedByAction(std::int16_t id) const {
        // The result keeps creation order, which the ring and fan tests rely on when they treat
        // the index as the shot number.
        std::vector<TracedObject> found;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                if (o.byAction && o.action == id) found.push_back(o);
            }
        }
        return found;
    }
    // Frames spent in part `part` of the action in the trace.
    int FramesIn(std::int16_t action, std::int16_t part) const {
        int n = 0;
        // Part numbers are reused from action to action, so both must match; each matching frame
        // adds 1.
        for (const TracedFrame& frame : Trace(0)) n += frame.action == action && frame.part == part;
        return n;
    }
    void Cast(std::int16_t action, std::uint32_t difficulty) {
        // The fixed seed makes the random speeds and distances repeat from run to run. The empty
        // hand gives the story program no card to play, so nothing but the chosen action drives
        // the fighter.
        Seed(5);
        MakeStory({}, difficulty);
        opponent->x = 1100.0f;
        StartTrace();
        fighter->SetAction(action);
    }
};

TEST_F(QolbeyStoryActions, TheRingChargesItsStarsByDifficultyAndLingersAfterTheRelease) {
    struct Case {
        std::uint32_t difficulty;
        std::size_t stars;  // one every third tick from 0 to the last spawn tick
        float fastest;
        int linger;
    };
    // With one star every third tick from 0, 41 stars put the last at tick 120 (40 * 3) and 97 put
    // it at tick 288 (96 * 3). The speed limit is a base plus the largest random share: 2.4 and
    // 4.65.
    for (const Case& c : {Case{0, 41, 1.5f + 0.9f, 150}, Case{3, 97, 0.25f + 4.4f, 90}}) {
        Reset();
        Cast(kStoryStarRing, c.difficulty);
        // Reaching the limit would mean the action never ended, and the counts below need the
        // trace of a finished action.
        ASSERT_LT(RunWhileAction(kStoryStarRing, 2000), 2000);
        EXPECT_EQ(fighter->action, kStand);
        // The stars (looks 0-3), without the glows their set-ups leave.
        std::vector<TracedObject> stars;
        for (const TracedObject& o : CreatedByAction(kObjectStoryStar)) {
            if (o.params[2] <= 3.0f) stars.push_back(o);
        }
        EXPECT_EQ(stars.size(), c.stars) << c.difficulty;
        float angle = 0.0f;
        for (const TracedObject& star : stars) {
            EXPECT_FLOAT_EQ(star.params[0], angle);
            EXPECT_GE(star.params[1], 100.0f);
            EXPECT_LE(star.params[1], 124.0f);
            EXPECT_LE(star.params[3], c.fastest + 1e-4f);
            // The angle runs on without wrapping: 0, -23, -46, down to -2208 for the 97th star.
            // Wrapping it in the action would break this comparison even though the directions
            // stayed the same.
            angle -= 23.0f;
        }
        // Ticks 0 to 300 make 301 frames. The charge lasts equally long at both difficulties; only
        // the span in which stars appear differs.
        EXPECT_EQ(FramesIn(kStoryStarRing, 1), 301) << c.difficulty;
        // Part 3 ends on the tick after the linger.
        EXPECT_EQ(FramesIn(kStoryStarRing, 3), c.linger + 2) << c.difficulty;
        EXPECT_GT(CreatedByAction(kObjectStoryChargeParticle).size(), 20u);
    }
}

TEST_F(QolbeyStoryActions, TheFanThrowsItsStarsAboutTheAimByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        std::size_t shots;
        float step;
        int charge;
    };
    for (const Case& c : {Case{0, 3, 45.0f, 180}, Case{2, 4, 40.0f, 120}, Case{3, 5, 40.0f, 120}}) {
        Reset();
        Cast(kStoryStarFan, c.difficulty);
        ASSERT_LT(RunWhileAction(kStoryStarFan, 2000), 2000);
        EXPECT_EQ(fighter->action, kStand);
        const auto stars = CreatedByAction(kObjectBouncingStar);
        // The size is asserted because front() and back() below need at least one star.
        ASSERT_EQ(stars.size(), c.shots) << c.difficulty;
        // The fan is spread evenly about the aim (within 45 degrees of level).
        const float middle = (stars.front().params[0] + stars.back().params[0]) * 0.5f;
        EXPECT_LE(std::fabs(middle), 45.0f);
        for (std::size_t i = 0; i < stars.size(); ++i) {
            const float want = stars.front().params[0] + static_cast<float>(i) * c.step;
            EXPECT_NEAR(stars[i].params[0], want, 1e-3f) << c.difficulty << " shot " << i;
            EXPECT_GE(stars[i].params[1], 8.0f);
            EXPECT_LE(stars[i].params[1], 9.9f + 1e-4f);
        }
        EXPECT_EQ(FramesIn(kStoryStarFan, 1), c.charge + 1) << c.difficulty;
    }
}

TEST_F(QolbeyStoryActions, TheAirFanRisesHoversThrowsAndLandsIntoItsLastPart) {
    Cast(kStoryAirStarFan, 3);
    float highest = 0.0f;
    int frames = 0;
    bool landedInLastPart = false;
    // The loop is written out because height and part have to be sampled on each frame, not just
    // at the end.
    while (fighter->action == kStoryAirStarFan && frames < 2000) {
        RunFrame();
        highest = std::max(highest, fighter->y);
        // Once part 8 has been seen the flag stays set, whatever part follows.
        landedInLastPart |= fighter->part == 8;
        ++frames;
    }
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_GT(highest, 150.0f);
    EXPECT_TRUE(landedInLastPart);
    EXPECT_EQ(fighter->y, 0.0f);
    EXPECT_EQ(CreatedByAction(kObjectBouncingStar).size(), 5u);
}

TEST_F(QolbeyStoryActions, TheBeamGoesOnAsTheSweepAndEndsStandingUnturned) {
    Cast(kStoryBeam, 3);
    ASSERT_LT(RunWhileAction(kStoryBeam, 2000), 2000);
    ASSERT_EQ(fighter->action, kStorySweepingBeam);
    // The sweep is entered at part 2, not from its beginning.
    EXPECT_EQ(fighter->part, 2);
    EXPECT_EQ(Created(kObjectStoryBeam, 4), 1);   // the charge glow
    EXPECT_EQ(Created(kObjectStoryBeam, 10), 1);  // the beam
    float turned = 0.0f;
    int frames = 0;
    while (fighter->action == kStorySweepingBeam && frames < 3000) {
        RunFrame();
        // Only part 5 counts, and the absolute value accepts a turn in either direction. The
        // largest angle is kept because the rotation has to be back at 0 by the end.
        if (fighter->part == 5) turned = std::max(turned, std::fabs(fighter->rotationZ));
        ++frames;
    }
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_EQ(Created(kObjectStoryBeam, 12), 1);  // the sweeping beam
    EXPECT_GT(turned, 90.0f);
    EXPECT_EQ(fighter->rotationZ, 0.0f);
    EXPECT_EQ(fighter->y, 0.0f);
}

TEST_F(QolbeyStoryActions, TheSceneActionsEndWhereTheScenarioWaitsForThem) {
    struct Case {
        std::uint32_t event;
        std::int16_t action;
        std::int16_t endsIn;
        float x;  // where it ends (-1: anywhere)
    };
    const Case cases[] = {
        {50, kStoryRunInLeft, kStand, 480.0f},
        {101, kStoryRunInRight, kStoryStand, 800.0f},
        {9, kStoryDrop, kStoryStand, -1.0f},
        {400, kStoryPose, kStoryStand, -1.0f},
    };
    for (const Case& c : cases) {
        Reset();
        // The facing is set before the event: the run-in from the right starts facing left, the
        // others facing right.
        fighter->facing = c.action == kStoryRunInRight ? -1 : 1;
        fighter->OnScriptEvent(c.event);
        // No frame has run yet, so the event itself must have switched the action.
        ASSERT_EQ(fighter->action, c.action) << c.event;
        ASSERT_LT(RunWhileAction(c.action, 1000), 1000) << c.event;
        EXPECT_EQ(fighter->action, c.endsIn) << c.event;
        EXPECT_EQ(fighter->y, 0.0f) << c.event;
        // A negative x marks a case with no fixed end position.
        if (c.x >= 0.0f) {
            EXPECT_FLOAT_EQ(fighter->x, c.x) << c.event;
        }
    }
    // These two are started directly with SetAction instead of by an event, and both must end on
    // the floor in the story stand.
    for (std::int16_t dash : {kStoryDash, kStoryBackHop}) {
        Reset();
        fighter->SetAction(dash);
        ASSERT_LT(RunWhileAction(dash, 500), 500) << dash;
        EXPECT_EQ(fighter->action, kStoryStand) << dash;
        EXPECT_EQ(fighter->y, 0.0f) << dash;
    }
}

}  // namespace qolbey_story_actions_test_local
}  // namespace
