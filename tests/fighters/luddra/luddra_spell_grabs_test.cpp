// Luddra's grabs that carry the opponent: the triple slam catches only an opponent on the
// floor and hits a quarter harder under the weather 1, the air spin's grab crushes on the
// landing (a quarter harder under that weather too), and a carrying grab that the fighter
// leaves early (hit, knocked out) lets the camera go.
#include "effects/battle_camera.h"
#include "effects/weather_globals.h"
#include "fighters/luddra/luddra_fixture.h"
#include "fighters/luddra/luddra_ids.h"
#include "support/spell_card_bench.h"

namespace {
namespace luddra_spell_grabs_test_local {

using namespace luddra;

class LuddraSpellGrabs : public SpellCardBench<LuddraFixture> {
  protected:
    LuddraSpellGrabs() : resolver_(region_, lists_, events_) {
        GetBattleGlobals().installed.contact = &resolver_;
    }
    ~LuddraSpellGrabs() override { GetBattleGlobals().installed.contact = nullptr; }

    // Plays `spell` (card spell - 400), with its grab catching from the frame `catchFrame`
    // of part 0 on, to its end; the HP the opponent lost, in order of the frames it lost it.
    std::vector<std::int32_t> PlayCaught(std::int16_t spell, int catchFrame, int catchPart,
                                         bool strongWeather) {
        opponent->x = 560.0f;
        HoldCard(static_cast<std::uint16_t>(spell - 400));
        fighter->StartSpellCardAction(spell, 0);
        std::vector<std::int32_t> losses;
        for (int frame = 0; frame < 900 && fighter->action == spell; ++frame) {
            GetWeatherGlobals().ActiveWeather = strongWeather ? 1 : kNoWeather;
            if (fighter->part == catchPart && fighter->frame >= catchFrame) fighter->hitResult = 1;
            const std::int32_t hp = opponent->hp;
            RunFrame();
            if (opponent->hp < hp) losses.push_back(hp - opponent->hp);
        }
        // The air spin's grab crushes once the opponent lands, after the fighter's spell.
        for (int frame = 0; frame < 200 && !Objects(*fighter, kObjectSpinGrab).empty(); ++frame) {
            const std::int32_t hp = opponent->hp;
            RunFrame();
            if (opponent->hp < hp) losses.push_back(hp - opponent->hp);
        }
        return losses;
    }

  private:
    // The direct damage goes through the battle's contact resolver.
    CollisionLists lists_;
    HitRegion region_;
    SilentContactEvents events_;
    ContactResolver resolver_;
};

// On 0:7 the grab is armed only against an opponent standing exactly on the floor.
TEST_F(LuddraSpellGrabs, TheTripleSlamCatchesOnlyAnOpponentOnTheFloor) {
    for (const float above : {0.0f, 120.0f}) {
        Reset();
        HoldCard(208);
        fighter->StartSpellCardAction(608, 0);
        for (int frame = 0; frame < 60 && fighter->frame < 7; ++frame) {
            opponent->y = opponent->GetFloorHeight() + above;
            RunFrame();
        }
        ASSERT_EQ(fighter->frame, 7);
        EXPECT_EQ(fighter->hitsLeft, above == 0.0f ? 1 : 0) << above;
    }
}

// Caught, the three slams land one after another and the last leaves the opponent down
// (89); under the weather 1 (not overridden) each hits a quarter harder: 625, 1250, 6875
// for 500, 1000, 5500 before the scaling.
TEST_F(LuddraSpellGrabs, TheTripleSlamHitsAQuarterHarderUnderTheWeatherOne) {
    const std::vector<std::int32_t> plain = PlayCaught(608, 7, 0, false);
    Reset();
    const std::vector<std::int32_t> strong = PlayCaught(608, 7, 0, true);
    ASSERT_EQ(plain.size(), 3u);
    ASSERT_EQ(strong.size(), 3u);
    EXPECT_GT(plain[1], plain[0]);
    EXPECT_GT(plain[2], plain[1]);
    // The last slam's scaling depends on the damage before it, so only the first two are
    // exact.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(static_cast<double>(strong[i]) / plain[i], 1.25, 0.01) << i;
    }
    EXPECT_GT(strong[2], plain[2] * 6 / 5);
}

// The air spin catches in flight, spins the opponent 120 frames, hurls it, and its grab 853
// crushes it once it lands: 5000, or 6250 under the weather 1.
TEST_F(LuddraSpellGrabs, TheAirSpinsGrabCrushesOnTheLanding) {
    const std::vector<std::int32_t> plain = PlayCaught(603, 0, 2, false);
    Reset();
    const std::vector<std::int32_t> strong = PlayCaught(603, 0, 2, true);
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(strong.size(), 1u);
    EXPECT_NEAR(static_cast<double>(strong[0]) / plain[0], 1.25, 0.01);
}

// A grab that locked the camera and is left before it frees it (the fighter is hit) lets
// the camera go on the next frame; one still carrying keeps it.
TEST_F(LuddraSpellGrabs, LeavingACarryingGrabEarlyFreesTheCamera) {
    for (const std::int16_t spell : {570, 603, 608}) {
        for (const bool hit : {false, true}) {
            Reset();
            GetBattleCamera().SetLockX(0, 0.0f);
            GetBattleCamera().SetLockY(0, 0.0f);
            SCOPED_TRACE(testing::Message() << spell << (hit ? " hit" : ""));
            opponent->x = 540.0f;
            if (spell == 570) {
                fighter->SetAction(570);
            } else {
                HoldCard(static_cast<std::uint16_t>(spell - 400));
                fighter->StartSpellCardAction(spell, 0);
            }
            for (int frame = 0; frame < 400 && GetBattleCamera().lockX == 0; ++frame) {
                if (fighter->action != spell) break;
                const bool reaching = (spell == 570 && fighter->part == 1) ||
                                      (spell == 603 && fighter->part == 2) ||
                                      (spell == 608 && fighter->part == 0 && fighter->frame >= 7);
                if (reaching) fighter->hitResult = 1;
                RunFrameAndCollide();
            }
            ASSERT_NE(GetBattleCamera().lockX, 0);
            if (hit) fighter->SetAction(50);
            RunFrame();
            EXPECT_EQ(GetBattleCamera().lockX != 0, !hit);
            EXPECT_EQ(GetBattleCamera().lockY != 0, !hit);
        }
    }
}

}  // namespace luddra_spell_grabs_test_local
}  // namespace
