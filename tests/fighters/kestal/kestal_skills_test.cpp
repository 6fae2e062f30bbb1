// What Kestal's skills do at levels 0 and 4: the objects each makes, on which part and frame,
// with which parameters, what it costs and the card gauge it wins; the parts the level
// chooses; and the orders the gestures give the companion.
#include "fighters/kestal/kestal_fixture.h"
#include "fighters/kestal/kestal_ids.h"

namespace {
namespace kestal_skills_test_local {

using namespace kestal;

class KestalSkills : public KestalFixture {
  protected:
    // The companion takes its order when it next runs: note each as it is given.
    void AfterActions() override {
        if (fighter->companionOrder != 0 && fighter->companionOrder != lastOrder) {
            orders.push_back(fighter->companionOrder);
        }
        lastOrder = fighter->companionOrder;
    }
    std::vector<std::int16_t> orders;
    std::int16_t lastOrder = 0;
};

constexpr std::int16_t kAnyFrame = -1;

// Each skill's objects at levels 0 and 4: their count, the part and frame the fighter stood on
// as the first was made, the first one's parameters; the spirit spent and the gauge won.
TEST_F(KestalSkills, EachSkillMakesItsObjectsAndPaysAtLevelsZeroAndFour) {
    struct Case {
        std::int16_t action;
        int slot;  // skill card 100 + slot
        int level;
        std::int16_t object;  // -1: none
        std::size_t count;
        std::int16_t part, frame;
        std::vector<float> params;  // the first object's
        std::int32_t spent, gauge;
    };
    const Case cases[] = {
        {500, 0, 0, kObjectSkillBlade, 1, 0, 3, {0.0f, 0.0f, 0.0f}, 200, 50},
        {501, 0, 4, kObjectSkillBlade, 1, 0, 3, {0.0f, 0.0f, 3.0f}, 200, 50},
        {505, 4, 0, kObjectGroundWave, 1, 0, 6, {10.0f, 0.0f, 0.0f, 120.0f}, 200, 50},
        {506, 4, 4, kObjectGroundWave, 1, 0, 6, {17.5f, 0.0f, 3.0f, 120.0f}, 200, 50},
        {510, 8, 0, kObjectSpinningBlade, 2, 0, 6, {30.0f, 20.0f, 0.0f}, 200, 0},
        {511, 8, 4, kObjectSpinningBlade, 4, 0, 6, {60.0f, 20.0f, 1.0f}, 200, 0},
        {520, 1, 0, kObjectRisingBlade, 1, 0, 3, {0.0f, 0.0f, 0.0f}, 200, 50},
        {521, 1, 4, kObjectRisingBlade, 2, 0, 3, {0.0f, 0.0f, 1.0f}, 200, 50},
        {525, 5, 0, -1, 0, 0, 0, {}, 200, 25},
        {526, 5, 4, -1, 0, 0, 0, {}, 200, 25},
        {530, 9, 0, -1, 0, 0, 0, {}, 200, 30},
        {531, 9, 4, -1, 0, 0, 0, {}, 200, 30},
        {540, 2, 0, kObjectDashBlade, 1, 0, 4, {0.0f, 0.0f, 0.0f}, 200, 25},
        {541, 2, 4, kObjectDashBlade, 1, 0, 4, {0.0f, 0.0f, 0.0f}, 200, 25},
        {545, 6, 0, kObjectLongBlade, 1, 0, 5, {0.0f, 0.0f, 0.0f, 1.0f}, 200, 50},
        {546, 6, 4, kObjectLongBlade, 1, 0, 5, {0.0f, 0.0f, 0.0f, 1.0f}, 200, 50},
        // The dive's cut as the dive begins, then the landing's ten sparks.
        {550, 10, 0, kObjectSparks, 11, 4, kAnyFrame, {0.0f, 0.0f, 1.0f}, 200, 50},
        {551, 10, 4, kObjectSparks, 11, 5, kAnyFrame, {0.0f, 0.0f, 2.0f}, 200, 50},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(c.slot, c.level);
        const ActionRun run = RunAction(c.action);
        SCOPED_TRACE(std::to_string(c.action) + " level " + std::to_string(c.level));
        EXPECT_EQ(run.spent, c.spent);
        EXPECT_EQ(run.gauge, c.gauge);
        if (c.object < 0) {
            EXPECT_TRUE(run.made.empty());
            continue;
        }
        const auto made = run.Only(c.object);
        ASSERT_EQ(made.size(), c.count);
        EXPECT_EQ(made[0].fighterPart, c.part);
        if (c.frame != kAnyFrame) {
            EXPECT_EQ(made[0].fighterFrame, c.frame);
        }
        ASSERT_GE(made[0].params.size(), c.params.size());
        for (std::size_t i = 0; i < c.params.size(); ++i) {
            EXPECT_FLOAT_EQ(made[0].params[i], c.params[i]) << "param " << i;
        }
    }
}

// The fans spread their blades evenly: 30 and -30 for B, 60 to -60 by 40 for C.
TEST_F(KestalSkills, TheFansSpreadTheirBlades) {
    for (const auto& [action, first, step] :
         {std::tuple{510, 30.0f, -60.0f}, std::tuple{511, 60.0f, -40.0f}}) {
        Reset();
        const auto made = RunAction(static_cast<std::int16_t>(action)).Only(kObjectSpinningBlade);
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_FLOAT_EQ(made[i].params[0], first + step * static_cast<float>(i)) << action;
        }
    }
}

// The level picks the parts: the rising slash's rise (1, 4 from level 2, 5 at level 4), each
// falling through 2 to land in 3; the grab's first part (its level from 2); the dive's wide
// cut part 5 from level 3.
TEST_F(KestalSkills, TheLevelChoosesTheParts) {
    struct Case {
        std::int16_t action;
        int slot;
        int level;
        std::vector<std::int16_t> parts;
    };
    const Case cases[] = {
        {520, 1, 0, {0, 1, 2, 3}}, {520, 1, 2, {0, 4, 2, 3}}, {520, 1, 4, {0, 5, 2, 3}},
        {525, 5, 0, {0}},          {525, 5, 2, {2}},          {526, 5, 4, {4}},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(c.slot, c.level);
        const ActionRun run = RunAction(c.action);
        EXPECT_EQ(run.parts, c.parts) << c.action << " level " << c.level;
    }
    for (const auto& [level, cut] : {std::pair{0, 4}, std::pair{3, 5}, std::pair{4, 5}}) {
        Reset();
        SetLevel(10, level);
        const ActionRun run = RunAction(550);
        const bool wide = std::find(run.parts.begin(), run.parts.end(), 5) != run.parts.end();
        EXPECT_EQ(wide, cut == 5) << "550 level " << level;
    }
}

// Each gesture gives its order once, for a skill's spirit and gauge; the air ones land.
TEST_F(KestalSkills, TheGesturesGiveTheirOrders) {
    struct Case {
        std::int16_t action;
        bool air;
        std::int16_t order;
    };
    const Case cases[] = {
        {560, false, kOrderDash},      {561, false, kOrderArmouredDash},
        {565, false, kOrderRingBlast}, {566, false, kOrderRingBlast},
        {570, false, kOrderVolley},    {571, false, kOrderReverseVolley},
        {572, true, kOrderVolley},     {573, true, kOrderReverseVolley},
    };
    for (const Case& c : cases) {
        Reset();
        orders.clear();
        lastOrder = 0;
        const ActionRun run = RunAction(c.action, {.air = c.air});
        SCOPED_TRACE(c.action);
        EXPECT_EQ(orders, std::vector<std::int16_t>{c.order});
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.gauge, 50);
        EXPECT_TRUE(run.made.empty()) << "a gesture strikes nothing itself";
    }
}

}  // namespace kestal_skills_test_local
}  // namespace
