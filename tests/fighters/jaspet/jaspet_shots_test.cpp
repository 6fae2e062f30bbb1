// Jaspet's B attacks and their objects: one shot and one payment per held or short B, the
// fans of seven with their parameters, and the shots' ends (burst, owner hit, off stage).
#include "fighters/jaspet/jaspet_fixture.h"
#include "fighters/jaspet/jaspet_object.h"

namespace {
namespace jaspet_shots_test_local {

using namespace jaspet;

// Fires the B attacks and reads what they made from the recorded run: object kind, parameters and
// spirit spent. The first two tests go through the fighter's action, while the last one creates a
// shot directly and steps it by hand, so its age in ticks is known exactly.
class JaspetShots : public JaspetFixture {};

TEST_F(JaspetShots, AHeldOrShortBFiresOneFlashAndPaysOnce) {
    struct Case {
        std::int16_t action;
        bool air;
        bool held;
        int variant;
    };
    const Case cases[] = {
        {400, false, false, 0}, {400, false, true, 1}, {404, true, false, 0}, {404, true, true, 1}};
    for (const Case& c : cases) {
        Reset();
        const ActionRun out =
            RunAction(c.action, {.button = kJaspetButtonB, .held = c.held, .air = c.air});
        const std::vector<MadeObject> made = out.Only(kObjectFlash);
        ASSERT_EQ(made.size(), 1u) << c.action << " held " << c.held;
        EXPECT_EQ(made[0].params[2], c.variant) << c.action << " held " << c.held;
        // A cost of 200 to 399 counts as one payment; a second payment of 200 would reach 400 and
        // fail the next check.
        EXPECT_GE(out.spent, 200) << c.action << " held " << c.held;
        EXPECT_LT(out.spent, 400) << c.action << " held " << c.held;
    }
}

TEST_F(JaspetShots, FansLaySevenShotsAroundTheAimAndPayOnce) {
    struct Case {
        std::int16_t action;
        bool air;
        float highest;  // the heading of the first shot is at most this
    };
    const Case cases[] = {{401, false, 50.0f}, {405, true, 50.0f}, {406, true, 60.0f}};
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        if (c.air) fighter->y = 300.0f;
        fighter->SetAction(c.action);
        const std::int32_t spirit = fighter->spirit;
        StartTrace();
        // Stops on the frame in which the first shot exists, so the last traced frame read below
        // is the one that laid the fan.
        for (int i = 0; i < 40 && Objects(*fighter, kObjectShot).empty(); ++i) RunFrame();
        std::vector<TracedObject> shots;
        for (const TracedObject& o : Trace(0).back().created) {
            if (o.action == kObjectShot && o.byAction) shots.push_back(o);
        }
        ASSERT_EQ(shots.size(), 7u) << c.action;
        for (int i = 0; i < 7; ++i) {
            // Headings fall by 10 a shot and speed peaks in the middle: a first heading of 50
            // gives 50, 40 and so on down to -10, with speeds 17, 19, 21, 23, 21, 19, 17.
            EXPECT_FLOAT_EQ(shots[i].params[0], shots[0].params[0] - 10.0f * i) << c.action;
            EXPECT_FLOAT_EQ(shots[i].params[1], 23.0f - 2.0f * std::abs(i - 3)) << c.action;
            EXPECT_FLOAT_EQ(shots[i].params[2], static_cast<float>(i)) << c.action;
        }
        EXPECT_LE(shots[0].params[0], c.highest) << c.action;
        EXPECT_GE(spirit - fighter->spirit, 200) << c.action;
        EXPECT_LT(spirit - fighter->spirit, 400) << c.action;
    }
}

TEST_F(JaspetShots, AShotBurstsIntoSparksAfterFortyTicksOrGoesWhenItsOwnerIsHit) {
    const float params[3] = {90.0f, 3.0f, 2.0f};  // straight up, slow: it stays on stage
    CharacterObject* shot =
        fighter->CreateObject(kObjectShot, 600.0f, 200.0f, 1, kLayerFront, params, 3);
    ASSERT_NE(shot, nullptr);
    // After 38 ticks the shot must still live; the five below bring it to 43, past its limit of
    // 40.
    for (int i = 0; i < 38; ++i) shot->UpdateAction();
    EXPECT_TRUE(shot->alive);
    for (int i = 0; i < 5; ++i) shot->UpdateAction();
    EXPECT_FALSE(shot->alive) << "burst past tick 40";
    int sparks = 0;
    // The shot was made with third parameter 2, and its sparks are the objects of the same id in
    // part 9.
    for (CharacterObject* o : Objects(*fighter, kObjectShot)) sparks += o->part == 9 ? 1 : 0;
    EXPECT_GE(sparks, 6) << "sparks of its colour";

    shot = fighter->CreateObject(kObjectShot, 600.0f, 200.0f, 1, kLayerFront, params, 3);
    // The owner's action is changed after the shot is made, and one update of the shot must be
    // enough to end it.
    fighter->SetAction(50);
    shot->UpdateAction();
    EXPECT_FALSE(shot->alive) << "the owner reels";
}

}  // namespace jaspet_shots_test_local
}  // namespace
