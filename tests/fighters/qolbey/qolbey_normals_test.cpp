// Qolbey's A attacks: the leap tapped and held, the charged air strikes and their shot, the
// chain that only follows contact, and a strike that makes the opponent reel.
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"

namespace {
namespace qolbey_normals_test_local {

using namespace qolbey;

// Plays Qolbey's A attacks from a chosen action with scripted input and checks what the fighter
// does frame by frame. Script sets the input word that holds from a given frame on, SetAction
// starts the attack, and RunFrame or RunFrameAndCollide carries it forward. Position and speed are
// read straight from the fighter, while objects it makes are looked up afterwards in the recorded
// trace. Tests that loop over cases call Reset first, so each case starts from a fresh fighter and
// opponent.
constexpr InputWord kA = 0x10;

class QolbeyNormals : public QolbeyFixture {
  protected:
    // The opponent cannot guard, so a strike that reaches it hits.
    void AfterActions() override {
        // Written again at every call of the hook, so the timer is back at 2 whatever the frame
        // did to it.
        if (noGuard) opponent->armourTimer = 2;
    }
    bool noGuard = false;
    // Runs until the fighter has been in `part` (at most `limit` frames); false if never.
    bool RunUntilPart(int part, int limit) {
        // A frame is run before the part is looked at, so a fighter already in the part still
        // advances by one frame.
        for (int i = 0; i < limit; ++i) {
            RunFrame();
            if (fighter->part == part) return true;
        }
        return false;
    }
};

TEST_F(QolbeyNormals, TheForwardLeapIsShortTappedAndLongHeld) {
    struct Case {
        const char* name;
        int heldFrames;
        int leapPart;
        float vx;
        float vy;
    };
    for (const Case& c : {Case{"tapped", 1, 2, 15.5f, 4.0f}, Case{"held", 40, 3, 18.5f, 7.5f}}) {
        Reset();
        Script(0, 0, kA);
        // Released at frame 1, A counts as tapped; released at frame 40, it is down for all the
        // frames RunUntilPart may run.
        Script(0, c.heldFrames, 0);
        fighter->SetAction(302);
        ASSERT_TRUE(RunUntilPart(c.leapPart, 40)) << c.name;
        EXPECT_FLOAT_EQ(fighter->vx, c.vx) << c.name;
        EXPECT_NEAR(fighter->vy, c.vy, 0.6f) << c.name;  // the take-off frame's fall aside
        EXPECT_GT(RunUntilAction(kStand, 120), 0) << c.name << ": lands and stands";
        // Compared exactly: landing must put the fighter on the ground line, not merely near it.
        EXPECT_EQ(fighter->y, 0.0f) << c.name;
    }
}

TEST_F(QolbeyNormals, ChargedAirStrikesFireTheAirShotAndPlainOnesAFlare) {
    struct Case {
        std::int16_t action;
        bool held;
        std::int16_t object;
        float ahead;
        float up;
        std::vector<float> params;
    };
    const Case cases[] = {
        {307, false, kObjectSparkle, 67.0f, 110.0f, {0.0f, 0.0f, 1.0f}},
        {308, false, kObjectSparkle, 30.0f, 30.0f, {60.0f, 1.0f, 1.0f}},
        {307, true, kObjectAirShot, 67.0f, 110.0f, {0.0f, 20.0f, 0.0f}},
        {308, true, kObjectAirShot, 30.0f, 30.0f, {60.0f, 20.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Reset();
        Script(0, 0, c.held ? kA : 0);
        fighter->y = 300.0f;
        fighter->SetAction(c.action);
        StartTrace();
        for (int i = 0; i < 40 && fighter->action == c.action; ++i) RunFrame();
        const TracedObject* made = nullptr;
        // The fighter's own position in the frame that made the object; it moves on afterwards, so
        // its final position could not be used for the offsets.
        float x = 0.0f, y = 0.0f;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                // Objects not made by the action itself are passed over, and only the first match
                // is kept.
                if (object.action == c.object && object.byAction && !made) {
                    made = &object;
                    x = frame.x;
                    y = frame.y;
                }
            }
        }
        ASSERT_NE(made, nullptr) << c.action << (c.held ? " held" : " plain");
        EXPECT_EQ(made->params, c.params) << c.action;
        EXPECT_NEAR(made->x - x, c.ahead, 25.0f) << c.action;  // at the muzzle, as it moves
        EXPECT_NEAR(made->y - y, c.up, 15.0f) << c.action;
    }
}

TEST_F(QolbeyNormals, TheChainFollowsOnlyAConnectedStrike) {
    struct Case {
        bool connects;
        std::vector<std::int16_t> entered;
    };
    for (const Case& c : {Case{true, {300, 320, 321, 322}}, Case{false, {301}}}) {
        Reset();
        noGuard = true;
        opponent->x = fighter->x + (c.connects ? 70.0f : 400.0f);
        std::vector<std::int16_t> entered;
        for (int i = 0; i < 160; ++i) {
            // Two frames up and two down in turn: frames 0 and 1 are released, 2 and 3 pressed, so
            // a new press comes every four frames.
            Script(0, i, (i / 2) % 2 ? kA : 0);  // A pressed again and again (far: 301)
            RunFrameAndCollide();
            // Actions below 300 are skipped and a repeat of the last entry is not added, so 301,
            // stand, 301 is recorded once.
            if (fighter->action >= 300 && (entered.empty() || entered.back() != fighter->action)) {
                entered.push_back(fighter->action);
            }
            if (c.connects) opponent->x = fighter->x + 70.0f;  // kept within reach
        }
        ASSERT_FALSE(entered.empty());
        // Only the first strikes are compared, because 160 frames leave time to begin another
        // attack. The smaller size keeps the range inside the list; a list that is too short then
        // fails the comparison.
        EXPECT_EQ(
            std::vector<std::int16_t>(entered.begin(),
                                      entered.begin() + std::min(entered.size(), c.entered.size())),
            c.entered)
            << (c.connects ? "connected" : "missed");
        if (c.connects) {
            EXPECT_GE(opponent->action, 50) << "the opponent reels";
        }
    }
}

TEST_F(QolbeyNormals, TheLastChainStrikeCarriesASparkleThatEndsWithIt) {
    fighter->SetAction(322);
    for (int i = 0; i < 30 && Objects(*fighter, kObjectSparkle).empty(); ++i) RunFrame();
    ASSERT_EQ(Objects(*fighter, kObjectSparkle).size(), 1u);
    EXPECT_EQ(Objects(*fighter, kObjectSparkle).front()->part, 0);
    EXPECT_GT(RunUntilAction(kStand, 60), 0);
    // One more frame, so that the sparkle is updated after the fighter has left 322.
    RunFrame();
    EXPECT_TRUE(Objects(*fighter, kObjectSparkle).empty());
}

}  // namespace qolbey_normals_test_local
}  // namespace
