// Vindra's actions that no input starts, set directly as a caller would: the line of bursts
// 599 and its bursts, the air dash slash 310, the air drop 409 and the set-ups 504, 572 and
// 573, which must end rather than hold the fighter; and the launch angle of the strikes'
// frames, which sends a requested circling blade along the strike.
#include "fighters/vindra/vindra_object.h"
#include "vindra_fixture.h"

namespace {
namespace vindra_unstarted_test_local {

using namespace vindra;

class VindraUnstarted : public VindraFixture {
  protected:
    // Sets `action` and runs until the fighter leaves it (at most `limit` frames); the
    // number of frames it stayed.
    int RunAction(std::int16_t action, int limit = 300) {
        fighter->SetAction(action);
        int frames = 0;
        while (fighter->action == action && frames < limit) {
            RunFrame();
            ++frames;
        }
        return frames;
    }
    std::vector<TracedObject> Made(std::int16_t id, std::int16_t part) const {
        std::vector<TracedObject> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (object.action == id && object.part == part && object.byAction) {
                    made.push_back(object);
                }
            }
        }
        return made;
    }
};

TEST_F(VindraUnstarted, TheLineOfBurstsLaysElevenPairsPaysOnceAndItsBurstsEndWithIt) {
    opponent->x = 1200.0f;
    const std::int16_t spirit = fighter->spirit;
    StartTrace();
    RunAction(599);
    const auto bursts = Made(807, 0);
    const auto blades = Made(kObjectSpreadBlade, 1);
    ASSERT_EQ(bursts.size(), 11u);
    ASSERT_EQ(blades.size(), 11u);
    EXPECT_FLOAT_EQ(bursts[0].x, 480.0f + 40.0f);
    EXPECT_FLOAT_EQ(bursts[10].x - bursts[0].x, 200.0f);
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        EXPECT_FLOAT_EQ(blades[i].x, bursts[i].x) << i;
        EXPECT_LE(bursts[i].params[0], -20.0f) << i;
        EXPECT_GE(bursts[i].params[0], -54.0f) << i;
        EXPECT_GE(bursts[i].params[1], 10.0f) << i;
        EXPECT_LE(bursts[i].params[1], 14.0f) << i;
        EXPECT_FLOAT_EQ(blades[i].params[1], 0.0f) << "the blades stand where they are laid";
    }
    EXPECT_LT(fighter->spirit, spirit);
    EXPECT_EQ(fighter->action, kStand);
    RunFrame();
    EXPECT_TRUE(Objects(*fighter, 807).empty()) << "the bursts end with the line";
}

TEST_F(VindraUnstarted, TheAirDashSlashDashesThirtyFramesThenRisesAndFalls) {
    fighter->y = 200.0f;
    fighter->SetAction(310);
    EXPECT_EQ(fighter->hitsLeft, 99);
    EXPECT_EQ(fighter->orbitLaunchRequest, 1);
    int dashFrames = 0;
    float dashStartX = 0.0f;
    for (int i = 0; i < 200 && fighter->action == 310 && fighter->part <= 1; ++i) {
        RunFrame();
        if (fighter->part == 1) {
            if (dashFrames == 0) dashStartX = fighter->x;
            ++dashFrames;
            EXPECT_FLOAT_EQ(fighter->y, 200.0f) << "the dash holds its height";
        }
    }
    ASSERT_EQ(fighter->part, 2);
    EXPECT_EQ(dashFrames, 32) << "the frame that enters the dash, then sequence times 0-30";
    EXPECT_GT(fighter->x - dashStartX, 15.0f * 28.0f);
    EXPECT_FLOAT_EQ(fighter->vx, 7.5f);
    EXPECT_GT(fighter->vy, 0.0f) << "it rises a little first";
    Run(120);
    EXPECT_NE(fighter->action, 310);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f) << "it fell to the floor";
}

// A contact re-arms the slash 6 frames later, 3 in the dash.
TEST_F(VindraUnstarted, TheAirDashSlashReArmsSoonerInItsDash) {
    struct Case {
        std::int16_t part;
        int framesToReArm;
    };
    for (const Case& c : {Case{0, 6}, Case{1, 3}}) {
        Reset();
        fighter->y = 200.0f;
        fighter->SetAction(310);
        while (fighter->part < c.part) RunFrame();
        fighter->hitResult = 1;
        int frames = 0;
        while (fighter->hitResult != 0 && frames < 20) {
            RunFrame();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToReArm) << c.part;
        EXPECT_EQ(fighter->part, c.part) << "re-armed within the part";
    }
}

// The set-ups end: the drop lands or falls on; 504 hops and lands; 572 and 573 stand up.
TEST_F(VindraUnstarted, TheUnstartedActionsEndInsteadOfHoldingTheFighter) {
    struct Case {
        std::int16_t action;
        float y;
        std::int8_t skillSlot;  // -1: not a skill
        std::int8_t hitResult;  // at entry
        std::int16_t endsIn;
    };
    const Case cases[] = {
        {409, 40.0f, -1, 0, kLanding},       {409, 500.0f, -1, 0, kFall},
        {504, 0.0f, kCardSpin, 1, kLanding}, {572, 0.0f, kCardDash, 0, kStand},
        {573, 0.0f, kCardDash, 0, kStand},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        fighter->y = c.y;
        fighter->SetAction(c.action);
        EXPECT_EQ(fighter->hitsLeft, 1) << c.action;
        EXPECT_EQ(fighter->hitResult, c.hitResult) << c.action;
        if (c.skillSlot >= 0) {
            EXPECT_EQ(fighter->skillSlot, c.skillSlot) << c.action;
        }
        const float startX = fighter->x;
        int frames = 0;
        while (fighter->action == c.action && frames < 200) {
            RunFrame();
            ++frames;
        }
        EXPECT_LT(frames, 200) << c.action;
        EXPECT_EQ(fighter->action, c.endsIn) << c.action << " from y " << c.y;
        if (c.action == 504) {
            EXPECT_GT(fighter->x - startX, 100.0f) << "the hop goes forward";
        }
    }
}

// A requested circling blade launches along the strike of the frame that launches it: the
// chain's last hit (launch value 2) sends it 30 degrees upward.
TEST_F(VindraUnstarted, ARequestedBladeLaunchesAtTheLaunchAngleOfTheStrike) {
    fighter->SetAction(kSkillOrbit);
    while (fighter->action == kSkillOrbit) RunFrame();
    ASSERT_GT(fighter->orbitCount, 0);
    const std::int16_t count = fighter->orbitCount;
    opponent->x = 1200.0f;
    fighter->SetAction(322);
    for (int i = 0; i < 20 && fighter->orbitCount == count; ++i) RunFrame();
    ASSERT_EQ(fighter->orbitCount, count - 1);
    ASSERT_NE(fighter->characterFrame, nullptr);
    EXPECT_EQ(fighter->characterFrame->frameParams[0], 2);
    EXPECT_EQ(fighter->characterFrame->frameParams[1], -30);
    std::vector<CharacterObject*> launched;
    for (CharacterObject* knife : Objects(*fighter, kObjectCirclingKnife)) {
        if (knife->part == 5) launched.push_back(knife);
    }
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_FLOAT_EQ(launched[0]->params[0], -30.0f);
    EXPECT_FLOAT_EQ(launched[0]->params[1], 20.0f);
}

}  // namespace vindra_unstarted_test_local
}  // namespace
