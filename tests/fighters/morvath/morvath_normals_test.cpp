// Morvath's B and C attacks: how many shots each fires tapped and held through its charge
// frame, how far apart, what they cost; and the dash attacks that spend nothing.
#include <vector>

#include "fighters/morvath/morvath_fixture.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_normals_test_local {

using namespace morvath;

// The objects of one id the fighter's action made, with the frame each came in.
struct Fired {
    int frame;
    TracedObject object;
};

class MorvathNormals : public MorvathFixture {
  protected:
    // The attack from standing (or from the air), its button held for `heldFrames`; the
    // objects `id` in part `part` its action made until it ended.
    std::vector<Fired> Play(std::int16_t attack, int button, int heldFrames, std::int16_t id,
                            std::int16_t part, bool air = false) {
        if (air) fighter->y = 250.0f;
        fighter->SetAction(attack);
        StartTrace();
        for (int frame = 0; frame < 120 && fighter->action == attack; ++frame) {
            fighter->heldCounts[button] = frame < heldFrames ? frame + 2 : 0;
            RunFrame();
        }
        std::vector<Fired> fired;
        const auto& trace = Trace(0);
        for (int frame = 0; frame < static_cast<int>(trace.size()); ++frame) {
            for (const TracedObject& o : trace[frame].created) {
                if (o.byAction && o.action == id && o.part == part) fired.push_back({frame, o});
            }
        }
        return fired;
    }
};

TEST_F(MorvathNormals, ShotAttacksFireMoreWhenHeldThroughFrameFour) {
    struct Case {
        std::int16_t attack;
        int button;
        int heldFrames;
        std::int16_t id;
        std::int16_t part;
        std::size_t shots;
        int apart;  // frames between two shots (0: all in one frame)
        bool air;
    };
    const Case cases[] = {
        {400, kMorvathButtonB, 0, kObjectShot, 0, 3, 3, false},
        {400, kMorvathButtonB, 30, kObjectShot, 0, 5, 3, false},
        {402, kMorvathButtonB, 0, kObjectShot, 0, 3, 3, false},
        {404, kMorvathButtonB, 30, kObjectShot, 0, 5, 3, true},
        {407, kMorvathButtonB, 0, kObjectShot, 2, 4, 0, false},
        {407, kMorvathButtonB, 30, kObjectShot, 2, 7, 0, false},
        {411, kMorvathButtonC, 0, kObjectThrow, 6, 5, 2, false},
        {411, kMorvathButtonC, 30, kObjectThrow, 6, 10, 2, false},
        {410, kMorvathButtonC, 0, kObjectThrow, 0, 7, 0, false},
        {416, kMorvathButtonC, 0, kObjectThrow, 5, 5, 0, true},
    };
    for (const Case& c : cases) {
        Reset();
        const std::int16_t spirit = fighter->spirit;
        const auto fired = Play(c.attack, c.button, c.heldFrames, c.id, c.part, c.air);
        SCOPED_TRACE(testing::Message() << c.attack << " held " << c.heldFrames);
        ASSERT_EQ(fired.size(), c.shots);
        for (std::size_t i = 1; i < fired.size(); ++i) {
            EXPECT_EQ(fired[i].frame - fired[i - 1].frame, c.apart);
        }
        EXPECT_EQ(spirit - fighter->spirit, 200) << "paid once";
        EXPECT_NE(fighter->hitResult, 0) << "a shot counts as contact";
    }
}

TEST_F(MorvathNormals, TheStreamFansAroundItsAim) {
    // Standing level with the opponent: the aim is 0, three shots at 15, 0, -15.
    const auto fired = Play(400, kMorvathButtonB, 0, kObjectShot, 0);
    ASSERT_EQ(fired.size(), 3u);
    const float want[] = {15.0f, 0.0f, -15.0f};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(fired[i].object.params[0], want[i], 1.0f);
    EXPECT_FLOAT_EQ(fired[0].object.params[1], 12.0f);
}

TEST_F(MorvathNormals, DashAttacksSpendNoSpiritAndGainNoGauge) {
    for (std::int16_t attack : {408, 418}) {
        Reset();
        const std::int16_t spirit = fighter->spirit;
        const std::int16_t gauge = fighter->cardGauge;
        fighter->SetAction(attack);
        RunWhileAction(attack, 120);
        EXPECT_EQ(fighter->spirit, spirit) << attack;
        EXPECT_EQ(fighter->cardGauge, gauge) << attack;
    }
}

}  // namespace morvath_normals_test_local
}  // namespace
