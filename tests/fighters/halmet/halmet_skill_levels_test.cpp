// The level branches of Halmet's skills the other skill tests leave out: the beams' tier,
// the blossom dash and the rush starting further on, and the throw's damage by level and
// weather.
#include "fighters/halmet/halmet_fixture.h"

namespace {
namespace halmet_skill_levels_test_local {

using namespace halmet;

constexpr int kButtonB = 1;

class HalmetSkillLevels : public HalmetFixture {};

// With the battle's contact resolver, which deals the throw's damage.
class HalmetThrow : public HalmetSkillLevels {
  protected:
    HalmetThrow() : resolver_(region_, lists_, events_) {}
    ~HalmetThrow() override { GetBattleGlobals().installed.contact = nullptr; }
    void Install() { GetBattleGlobals().installed.contact = &resolver_; }

  private:
    CollisionLists lists_;
    HitRegion region_;
    SilentContactEvents events_;
    ContactResolver resolver_;
};

// Five beams in a fan, their tier 1 at level 0, 2 from level 1 and 3 from level 3; the C
// version fans wider.
TEST_F(HalmetSkillLevels, TheBeamsTierByLevel) {
    struct Case {
        std::int16_t action;
        int level;
        float tier;
        float widest;
    };
    const Case cases[] = {
        {520, 0, 1.0f, 10.0f}, {520, 1, 2.0f, 10.0f}, {520, 3, 3.0f, 10.0f},
        {520, 4, 3.0f, 10.0f}, {521, 4, 3.0f, 16.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        SCOPED_TRACE(c.level);
        Reset();
        SetLevel(kBeamCardIndex, c.level);
        const ActionRun out = RunAction(c.action, {.button = kButtonB});
        std::vector<float> angles;
        for (const MadeObject& beam : out.Only(kObjectBeam)) {
            if (beam.params[2] == 0.0f) continue;  // the hand flash
            EXPECT_FLOAT_EQ(beam.params[2], c.tier);
            angles.push_back(beam.params[0]);
        }
        ASSERT_EQ(angles.size(), 5u);
        EXPECT_FLOAT_EQ(angles.front(), -c.widest);
        EXPECT_FLOAT_EQ(angles.back(), c.widest);
        EXPECT_EQ(out.spent, 200);
    }
}

// The blossom dash starts at its dash from level 3; the C rush goes on to part 3 from
// level 2 and part 4 at level 4, its aura carrying 0 and 3.
TEST_F(HalmetSkillLevels, TheDashesStartFurtherOnWithTheLevel) {
    struct Case {
        std::int16_t action;
        int index;
        int level;
        std::int16_t part;
    };
    const Case cases[] = {
        {565, kBlossomCardIndex, 0, 0}, {565, kBlossomCardIndex, 3, 1},
        {565, kBlossomCardIndex, 4, 1}, {570, kRushCardIndex, 0, 0},
        {570, kRushCardIndex, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        SCOPED_TRACE(c.level);
        Reset();
        SetLevel(c.index, c.level);
        fighter->SetAction(c.action);
        EXPECT_EQ(fighter->part, c.part);
    }
    struct AirCase {
        int level;
        std::int16_t part;
        float aura;
    };
    for (const AirCase& c : {AirCase{0, 2, 2.0f}, AirCase{2, 3, 0.0f}, AirCase{4, 4, 3.0f}}) {
        SCOPED_TRACE(c.level);
        Reset();
        SetLevel(kRushCardIndex, c.level);
        const std::vector<MadeObject> auras =
            RunAction(571, {.button = kButtonB}).Only(kObjectBodyAura);
        ASSERT_FALSE(auras.empty());
        EXPECT_FLOAT_EQ(auras.front().params[2], c.aura);
    }
}

// The throw deals 1000 x (1 + 0.1 x level), a quarter more under the clear weather (0);
// dealt with the skill's damage scale, the level raises it once more, as it does every
// skill's damage.
TEST_F(HalmetThrow, TheThrowDamageByLevelAndWeather) {
    struct Case {
        int level;
        std::int32_t weather;
        std::int32_t damage;
    };
    const Case cases[] = {{0, 5, 1000}, {0, 0, 1250}, {4, 5, 1960}, {4, 0, 2450}};
    const std::int32_t weatherBefore = GetWeatherGlobals().ActiveWeather;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SCOPED_TRACE(c.weather);
        Reset();
        Install();
        SetLevel(kGrabCardIndex, c.level);
        GetWeatherGlobals().ActiveWeather = c.weather;
        fighter->SetAction(550);
        RunUntil([&] { return fighter->part == 1; }, 30);
        fighter->hitResult = 1;  // the reach caught the opponent
        const std::int32_t before = opponent->hp;
        RunUntil([&] { return fighter->part == 4 && fighter->frame == 1; }, 200);
        EXPECT_EQ(before - opponent->hp, c.damage);
    }
    GetWeatherGlobals().ActiveWeather = weatherBefore;
}

}  // namespace halmet_skill_levels_test_local
}  // namespace
