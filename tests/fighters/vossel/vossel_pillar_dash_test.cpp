// Vossel's flame pillar 525/526 and dash 530/531: where the flash and the pillar rise and how
// long the pillar burns by level; the dash that stops short of a near opponent and the flame
// ball by level, held in the hand for three hits at most.
#include <algorithm>
#include <initializer_list>

#include "battle/collision/hit_result.h"
#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_pillar_dash_test_local {

using vossel::kDashIndex;
using vossel::kPillarIndex;

// The objects of `id` a run made in the parts `parts` (the objects' own children, made in the
// same frame, are left out).
std::vector<MadeObject> MadeIn(const ActionRun& run, std::int16_t id,
                               std::initializer_list<float> parts) {
    std::vector<MadeObject> found;
    for (const MadeObject& m : run.Only(id)) {
        if (m.params.size() >= 3 &&
            std::find(parts.begin(), parts.end(), m.params[2]) != parts.end())
            found.push_back(m);
    }
    return found;
}

class VosselPillarDash : public VosselFixture {};

TEST_F(VosselPillarDash, ThePillarRisesAheadOnTheFloorAfterItsFlash) {
    struct Case {
        std::int16_t action;
        float ahead;
        std::vector<float> pillar;
    };
    const Case cases[] = {{525, 125.0f, {45.0f, 0.0f, 0.0f}}, {526, 500.0f, {-45.0f, 0.0f, 3.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Reset();
        const ActionRun run = RunAction(c.action);
        const auto made = MadeIn(run, vossel::kObjectPillar, {9.0f, 0.0f, 3.0f, 6.0f});
        ASSERT_EQ(made.size(), 3u);
        // The flash at frame 4; the pillar and the fighter's glow (behind) at frame 7.
        EXPECT_EQ(made[0].fighterFrame, 4);
        EXPECT_EQ(made[0].params, (std::vector<float>{0.0f, 0.0f, 9.0f}));
        EXPECT_EQ(made[1].fighterFrame, 7);
        EXPECT_EQ(made[1].params, c.pillar);
        for (int k = 0; k < 2; ++k) {
            EXPECT_FLOAT_EQ(made[k].x, made[k].fighterX + c.ahead);
            EXPECT_FLOAT_EQ(made[k].y, 0.0f);
        }
        EXPECT_EQ(made[2].params, (std::vector<float>{0.0f, 0.0f, 6.0f}));
        EXPECT_EQ(made[2].layer, vossel::kLayerBack);
        EXPECT_GT(run.spent, 0);
        EXPECT_EQ(run.gauge, 50);
        EXPECT_EQ(run.ending, vossel::kStand);
    }
}

// The pillar stays in its burning part 2 ticks below level 2, 8 at levels 2-3, 20 at 4.
TEST_F(VosselPillarDash, ThePillarBurnsLongerByLevel) {
    const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {2, 8}, {3, 8}, {4, 20}};
    for (const auto& [level, ticks] : cases) {
        SCOPED_TRACE(level);
        Reset();
        SetLevel(kPillarIndex, level);
        fighter->SetAction(525);
        int burning = 0;
        for (int frame = 0; frame < 120; ++frame) {
            RunFrame();
            for (CharacterObject* o : Objects(*fighter, vossel::kObjectPillar)) {
                if (o->part == 1) ++burning;
            }
        }
        EXPECT_EQ(burning, ticks + 1) << "frames seen in the burning part";
    }
}

TEST_F(VosselPillarDash, TheDashStopsShortOfANearOpponent) {
    struct Case {
        std::int16_t action;
        float opponentAhead;  // 0: far away
        int dashTicks;
    };
    const Case cases[] = {{530, 0.0f, 12}, {531, 0.0f, 20}, {530, 150.0f, 4}, {531, 150.0f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " opponent " << c.opponentAhead);
        Reset();
        fighter->SetAction(c.action);
        opponent->x = c.opponentAhead > 0.0f ? fighter->x + c.opponentAhead : 1200.0f;
        int dashing = 0;
        for (int frame = 0; frame < 200 && fighter->action == c.action; ++frame) {
            if (c.opponentAhead > 0.0f) opponent->x = fighter->x + c.opponentAhead;
            RunFrame();
            if (fighter->action == c.action && fighter->part == 1) ++dashing;
        }
        EXPECT_EQ(dashing, c.dashTicks + 1) << "frames seen in the dash: its ticks 0 to the end";
    }
}

TEST_F(VosselPillarDash, TheFlameBallByLevelAtTheHand) {
    const std::pair<int, float> cases[] = {{0, 4.0f}, {2, 4.0f}, {3, 5.0f}, {4, 6.0f}};
    for (const auto& [level, part] : cases) {
        SCOPED_TRACE(level);
        Reset();
        SetLevel(kDashIndex, level);
        const ActionRun run = RunAction(530);
        const auto made = MadeIn(run, vossel::kObjectDashFlame, {0.0f, 4.0f, 5.0f, 6.0f});
        ASSERT_EQ(made.size(), 2u);
        EXPECT_EQ(made[0].params, (std::vector<float>{0.0f, 0.0f, 0.0f})) << "the dash aura";
        EXPECT_EQ(made[0].fighterPart, 1);
        EXPECT_EQ(made[1].params, (std::vector<float>{0.0f, 15.0f, part}));
        EXPECT_EQ(made[1].fighterPart, 2);
        EXPECT_EQ(made[1].fighterFrame, 2);
        EXPECT_GT(run.spent, 0);
        EXPECT_EQ(run.gauge, 50);
    }
}

// Grown to full size the ball may hurt three times; a lost projectile clash empties it.
TEST_F(VosselPillarDash, TheBallHurtsThreeTimesAtMost) {
    fighter->SetAction(530);
    VosselObject* ball = nullptr;
    for (int frame = 0; frame < 100 && !ball; ++frame) {
        RunFrame();
        for (CharacterObject* o : Objects(*fighter, vossel::kObjectDashFlame)) {
            if (o->part == 4) ball = static_cast<VosselObject*>(o);
        }
    }
    ASSERT_NE(ball, nullptr);
    for (int frame = 0; frame < 6; ++frame) RunFrame();
    ASSERT_TRUE(StillLive(ball, vossel::kObjectDashFlame));
    EXPECT_FLOAT_EQ(ball->scaleX, 1.0f);
    EXPECT_EQ(ball->hitsLeft, 3);
    ball->hitResult = kHitDestroyedInClash;
    RunFrame();
    ASSERT_TRUE(StillLive(ball, vossel::kObjectDashFlame));
    EXPECT_EQ(ball->hitsLeft, 0);
}

}  // namespace vossel_pillar_dash_test_local
}  // namespace
