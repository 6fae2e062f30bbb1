// Vossel's burning rush 505/506 and command grab 510: the rush's flames and cost, its trip
// through the wall and back, the aura that hurts only from level 2; the grab that is free,
// never catches an opponent in the air, and burns and throws one it catches.
#include "battle/contact/contact_resolver.h"
#include "effects/weather_globals.h"
#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_rush_grab_test_local {

using vossel::kGrabIndex;
using vossel::kRushIndex;
constexpr std::int16_t kMissed = 199;
constexpr std::int16_t kThrown = 74;
constexpr std::int16_t kBurnPart = 3;
constexpr std::int16_t kThrowPart = 4;
constexpr std::int32_t kStrongWeather = 4;

class VosselRushGrab : public VosselFixture {
  protected:
    // The burns' and the throw's damage goes through the battle's contact rules.
    VosselRushGrab() : resolver_(region_, lists_, events_) {
        GetBattleGlobals().installed.contact = &resolver_;
    }
    ~VosselRushGrab() override {
        GetBattleGlobals().installed.contact = nullptr;
        GetWeatherGlobals().ActiveWeather = weatherBefore_;
    }

    struct GrabRun {
        std::vector<std::int32_t> burns;  // the opponent's loss at each burn
        std::int32_t throwDamage = 0;
        std::int16_t thrownInto = 0;
        std::uint8_t clampAfter = 0;
        std::int16_t ending = 0;
        std::int32_t spent = 0;
        std::int32_t gauge = 0;
    };
    // The grab against an opponent 100 ahead at `height`, played with the collisions.
    GrabRun PlayGrab(int level, float height, std::int32_t weather = kNoWeather) {
        Reset();
        SetLevel(kGrabIndex, level);
        GetWeatherGlobals().ActiveWeather = weather;
        opponent->x = fighter->x + 100.0f;
        opponent->y = height;
        if (height > 0.0f) opponent->SetAction(vossel::kFall);
        const std::int32_t spirit = fighter->spirit;
        const std::int32_t gauge = fighter->cardGauge;
        fighter->SetAction(510);
        GrabRun run;
        for (int frame = 0; frame < 600 && fighter->action == 510; ++frame) {
            const std::int32_t hp = opponent->hp;
            RunFrameAndCollide();
            const std::int32_t lost = hp - opponent->hp;
            if (fighter->part == kBurnPart && lost > 0) run.burns.push_back(lost);
            if (fighter->part == kThrowPart && lost > 0) {
                run.throwDamage = lost;
                run.thrownInto = opponent->action;
                run.clampAfter = opponent->stageBound;
            }
        }
        run.ending = fighter->action;
        run.spent = spirit - fighter->spirit;
        run.gauge = fighter->cardGauge - gauge;
        return run;
    }

  private:
    std::int32_t weatherBefore_ = GetWeatherGlobals().ActiveWeather;
    CollisionLists lists_;
    HitRegion region_;
    SilentContactEvents events_;
    ContactResolver resolver_;
};

TEST_F(VosselRushGrab, TheRushPaysAtItsStartAndThrowsItsAuraAndFlames) {
    for (const std::int16_t action : {505, 506}) {
        SCOPED_TRACE(action);
        Reset();
        const ActionRun run = RunAction(action, {.limit = 30});
        const auto flames = run.Only(vossel::kObjectRushFlame);
        ASSERT_EQ(flames.size(), 4u);
        // The aura at frame 1, 120 up; the two circling flames and the front flame as the rush
        // starts, 100 up.
        EXPECT_EQ(flames[0].fighterFrame, 1);
        EXPECT_FLOAT_EQ(flames[0].y, 120.0f);
        EXPECT_EQ(flames[0].params, (std::vector<float>{0.0f, 0.0f, 2.0f}));
        EXPECT_EQ(flames[1].params, (std::vector<float>{90.0f, 0.0f, 1.0f}));
        EXPECT_EQ(flames[2].params, (std::vector<float>{-90.0f, 0.0f, 1.0f}));
        EXPECT_EQ(flames[3].params, (std::vector<float>{0.0f, 0.0f, 0.0f}));
        for (int k = 1; k < 4; ++k) EXPECT_FLOAT_EQ(flames[k].y, 100.0f);
        EXPECT_GT(run.spent, 0);
        EXPECT_EQ(run.gauge, 50);
    }
}

TEST_F(VosselRushGrab, TheRushLeavesThroughTheWallAndComesBackShielded) {
    for (const std::int16_t action : {505, 506}) {
        SCOPED_TRACE(action);
        Reset();
        fighter->SetAction(action);
        opponent->x = 200.0f;
        float farthest = 0.0f;
        bool turned = false;
        bool shieldedOutside = true;
        for (int frame = 0; frame < 400 && fighter->action == action; ++frame) {
            const std::int16_t part = fighter->part;
            RunFrame();
            farthest = std::max(farthest, fighter->x);
            if (part == 1 && fighter->part == 2) {
                turned = true;
                EXPECT_FLOAT_EQ(fighter->vx, -17.5f);
                EXPECT_GT(fighter->x, 2080.0f);
                if (action == 506) {
                    EXPECT_GE(fighter->y, 160.0f);
                }
            }
            if (fighter->x > 1280.0f && fighter->strikeInvulTimer == 0) shieldedOutside = false;
        }
        EXPECT_TRUE(turned);
        EXPECT_GT(farthest, 2080.0f);
        EXPECT_TRUE(shieldedOutside) << "nothing touches the fighter beyond the wall";
        EXPECT_LT(fighter->x, 1280.0f) << "it slid back in";
        EXPECT_EQ(fighter->stageBound, 1);
        EXPECT_NE(fighter->action, action) << "the rush ended";
    }
}

TEST_F(VosselRushGrab, TheChargeAuraHurtsOnlyFromLevelTwo) {
    for (const int level : {0, 1, 2, 4}) {
        SCOPED_TRACE(level);
        Reset();
        SetLevel(kRushIndex, level);
        fighter->SetAction(505);
        std::vector<CharacterObject*> auras;
        for (int frame = 0; frame < 20 && auras.empty(); ++frame) {
            RunFrame();
            for (CharacterObject* o : Objects(*fighter, vossel::kObjectRushFlame)) {
                if (o->part == 2) auras.push_back(o);
            }
        }
        ASSERT_EQ(auras.size(), 1u);
        EXPECT_EQ(auras[0]->hitsLeft, level >= 2 ? 1 : 0);
    }
}

// Caught, the opponent burns thirteen times (every 5th tick to 60) and is thrown into the
// blow-away 74 with its wall clamp back on; the grab costs nothing and wins no gauge. Level 4
// makes each blow 1.4 times as strong, weather 4 1.25 times.
TEST_F(VosselRushGrab, TheGrabBurnsThirteenTimesAndThrowsForFree) {
    const GrabRun plain = PlayGrab(0, 0.0f);
    EXPECT_EQ(plain.burns.size(), 13u);
    EXPECT_GT(plain.throwDamage, plain.burns.front());
    EXPECT_EQ(plain.thrownInto, kThrown);
    EXPECT_EQ(plain.clampAfter, 1);
    EXPECT_EQ(plain.spent, 0) << "the grab is free";
    EXPECT_EQ(plain.gauge, 0) << "the grab wins no card gauge";
    for (const GrabRun& stronger : {PlayGrab(4, 0.0f), PlayGrab(0, 0.0f, kStrongWeather)}) {
        ASSERT_EQ(stronger.burns.size(), 13u);
        EXPECT_GT(stronger.burns.front(), plain.burns.front());
        EXPECT_GT(stronger.throwDamage, plain.throwDamage);
    }
}

// Weather 4 alone makes the grab's blows a quarter stronger (62.5 a burn and 1562.5 the throw
// against 50 and 1250, before the damage rules): any other weather burns and throws as under
// none, weather 4 burns a quarter more each time, but for the whole units cut off.
TEST_F(VosselRushGrab, OnlyWeatherFourStrengthensTheBlows) {
    const GrabRun plain = PlayGrab(0, 0.0f);
    ASSERT_EQ(plain.burns.size(), 13u);
    for (const std::int32_t weather : {0, 3, 5, 10, kStrongWeather}) {
        SCOPED_TRACE(weather);
        const GrabRun run = PlayGrab(0, 0.0f, weather);
        ASSERT_EQ(run.burns.size(), 13u);
        const float factor = weather == kStrongWeather ? 1.25f : 1.0f;
        for (std::size_t i = 0; i < run.burns.size(); ++i) {
            EXPECT_NEAR(run.burns[i], factor * static_cast<float>(plain.burns[i]), 1.5f) << i;
        }
        // The throw's scale follows the combo the burns built, so only its side is checked.
        if (weather == kStrongWeather) {
            EXPECT_GT(run.throwDamage, plain.throwDamage);
        } else {
            EXPECT_EQ(run.throwDamage, plain.throwDamage);
        }
    }
}

TEST_F(VosselRushGrab, TheGrabNeverCatchesAnOpponentInTheAir) {
    const GrabRun run = PlayGrab(0, 200.0f);
    EXPECT_TRUE(run.burns.empty());
    EXPECT_EQ(run.throwDamage, 0);
    EXPECT_EQ(run.ending, kMissed);
    EXPECT_EQ(run.spent, 0);
}

}  // namespace vossel_rush_grab_test_local
}  // namespace
