// Wirrac's spell cards by the numbers their text gives: the grab 601 (its miss, its hold and
// its blow by the weather), the great beam 604 by the weather as it began, the crushing fall
// 605 (the crash 150 above the floor, its aura's burst, its hits landing again), the column
// 602's sparks, the turret beam 607 draining the weather timer, the looping strikes 608 and
// the orb stream 609.
#include "effects/weather_globals.h"
#include "fighters/wirrac/wirrac_fixture.h"
#include "support/spell_card_bench.h"

namespace {
namespace wirrac_spells_test_local {

class WirracSpells : public SpellCardBench<WirracFixture> {
  protected:
    WirracSpells() : resolver_(region_, lists_, events_) {
        GetBattleGlobals().installed.contact = &resolver_;
    }
    ~WirracSpells() override { GetBattleGlobals().installed.contact = nullptr; }

    // Starts `spell` from its card (card = spell - 400) with the opponent at `opponentX`.
    void StartSpell(std::int16_t spell, float opponentX = 1200.0f) {
        opponent->x = opponentX;
        HoldCard(static_cast<std::uint16_t>(spell - 400));
        fighter->StartSpellCardAction(spell, 0);
        StartTrace();
    }
    // Frames while the fighter stays in `spell`, at most `limit`.
    int RunSpell(std::int16_t spell, int limit = 900) { return RunWhileAction(spell, limit); }
    // The objects `id` made in part `part`, as traced.
    std::vector<TracedObject> MadeInPart(std::int16_t id, std::int16_t part) {
        std::vector<TracedObject> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (object.action == id && object.part == part) made.push_back(object);
            }
        }
        return made;
    }

  private:
    // The direct damage of the grab goes through the battle's contact resolver.
    CollisionLists lists_;
    HitRegion region_;
    SilentContactEvents events_;
    ContactResolver resolver_;
};

// A grab that touches nothing plays its part 0 out and stands, the card spent at 0:3 and no
// damage done.
TEST_F(WirracSpells, TheGrabThatMissesStandsWithTheCardSpentAndNoDamage) {
    const std::int32_t hp = opponent->hp;
    const SpellCardRun run = PlaySpell(601, 201);
    EXPECT_EQ(run.spends, 1);
    EXPECT_EQ(run.endAction, 0);
    EXPECT_EQ(FramesInPart(601, 1), 0);
    EXPECT_EQ(opponent->hp, hp);
    EXPECT_EQ(opponent->weatherSuppressTimer, 0);
}

// Caught, the opponent is held (102) under the explosions 851 100 above it; the blow at 1:3
// deals 2000, or 2500 under the fighter's own weather 1 when its weather is not overridden,
// knocks the opponent away (74) and takes its weather for 1200 frames.
TEST_F(WirracSpells, TheCaughtOpponentIsHeldThenBlownAwayByTheWeather) {
    struct Case {
        const char* name;
        std::int32_t weather;
        std::int16_t overridden;
        std::int32_t damage;
    };
    const Case cases[] = {{"no weather", kNoWeather, 0, 2000},
                          {"weather 1", 1, 0, 2500},
                          {"weather 1 overridden", 1, 300, 2000},
                          {"another weather", 4, 0, 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        StartSpell(601, 560.0f);
        const float opponentX = opponent->x;
        bool held = false;
        std::int32_t lost = 0;
        for (int frame = 0; frame < 300 && fighter->action == 601; ++frame) {
            GetWeatherGlobals().ActiveWeather = c.weather;
            fighter->weatherSuppressTimer = c.overridden;
            if (fighter->part == 0 && fighter->frame == 7) fighter->hitResult = 1;
            const std::int32_t hp = opponent->hp;
            RunFrame();
            lost += hp - opponent->hp;
            if (fighter->part == 1 && fighter->frame < 3) held = held || opponent->action == 102;
            if (opponent->action == 74) break;
        }
        EXPECT_TRUE(held);
        EXPECT_EQ(opponent->action, 74);
        EXPECT_EQ(lost, c.damage);
        EXPECT_GE(opponent->weatherSuppressTimer, 1199);
        const std::vector<TracedObject> explosions = MadeInPart(851, 0);
        ASSERT_FALSE(explosions.empty());
        EXPECT_FLOAT_EQ(explosions[0].x, opponentX);
        EXPECT_EQ(explosions[0].facing, 1);
        EXPECT_EQ(explosions[0].params, (std::vector<float>{0.0f, 4.0f, 0.0f}));
    }
}

// With no weather as it began, the beam is the light shot even when a weather starts before
// it fires; with one, the heavy shot and its four flashes fire and the weather ends. Either
// way one flash and twelve sparks go with it, and motes gather while frame 3 lasts.
TEST_F(WirracSpells, TheGreatBeamIsHeavyOnlyWhenAWeatherHeldAsItBegan) {
    for (const bool weatherAtStart : {false, true}) {
        SCOPED_TRACE(weatherAtStart ? "weather at the start" : "no weather at the start");
        Reset();
        GetWeatherGlobals().ActiveWeather = weatherAtStart ? 3 : kNoWeather;
        GetWeatherGlobals().WeatherTimer = 500;
        StartSpell(604);
        GetWeatherGlobals().ActiveWeather = 3;  // a weather from now on either way
        RunSpell(604);
        EXPECT_EQ(fighter->action, 0);
        EXPECT_EQ(MadeInPart(854, 0).size(), weatherAtStart ? 0u : 1u);
        EXPECT_EQ(MadeInPart(854, 6).size(), weatherAtStart ? 1u : 0u);
        EXPECT_EQ(MadeInPart(854, 7).size(), weatherAtStart ? 4u : 0u);
        EXPECT_EQ(GetWeatherGlobals().WeatherTimer, weatherAtStart ? 0 : 500);
        EXPECT_EQ(MadeInPart(854, 1).size(), 1u);
        EXPECT_EQ(MadeInPart(854, 5).size(), 12u);
        EXPECT_EQ(MadeInPart(854, 3).size(), 24u)
            << "every tick after the declaration until frame 4 began";
        const TracedObject shot = weatherAtStart ? MadeInPart(854, 6)[0] : MadeInPart(854, 0)[0];
        EXPECT_FLOAT_EQ(shot.x, 480.0f + 120.0f);
        EXPECT_FLOAT_EQ(shot.y, fighter->y + 90.0f);
        EXPECT_EQ(shot.params[1], weatherAtStart ? 60.0f : 40.0f);
    }
}

// The fall dives from its hover and stops 150 above the floor, throwing 18 chunks from the
// floor 100 ahead; the aura 855 begun with the dive bursts into 24 pieces of debris once the
// crash has passed its frame 2; the fighter then lands and stands.
TEST_F(WirracSpells, TheCrushingFallStopsAHundredAndFiftyAboveTheFloor) {
    StartSpell(605);
    float crashY = -1.0f;
    float crashX = 0.0f;
    for (int frame = 0; frame < 900 && fighter->action == 605; ++frame) {
        RunFrame();
        if (fighter->part == 4 && crashY < 0.0f) {
            crashY = fighter->y;
            crashX = fighter->x;
        }
    }
    EXPECT_EQ(fighter->action, 0);
    EXPECT_FLOAT_EQ(crashY, fighter->GetFloorHeight() + 150.0f);
    EXPECT_EQ(MadeInPart(855, 0).size(), 1u);
    EXPECT_EQ(MadeInPart(855, 2).size() + MadeInPart(855, 3).size() + MadeInPart(855, 4).size(),
              24u);
    int ringChunks = 0;
    for (const TracedObject& chunk : MadeInPart(848, 1)) {
        if (chunk.y != fighter->GetFloorHeight()) continue;
        ++ringChunks;
        EXPECT_FLOAT_EQ(chunk.x, crashX + 100.0f);
        EXPECT_EQ(chunk.params[1], 25.0f);
    }
    EXPECT_EQ(ringChunks, 18);
}

// A hit of the leap lands again 6 ticks later: the hit result and a hit are given back.
TEST_F(WirracSpells, TheFallsLeapStrikesAgainEverySixTicks) {
    StartSpell(605);
    RunUntil([this] { return fighter->part == 1; }, 200);
    fighter->hitResult = 1;
    fighter->hitsLeft = 0;
    Run(5);
    EXPECT_EQ(fighter->hitResult, 1);
    RunFrame();
    EXPECT_EQ(fighter->hitResult, 0);
    EXPECT_EQ(fighter->hitsLeft, 1);
}

// Part 1 of the column throws a spark on each of its 21 ticks and a glow on every other,
// the column 852 having gone up with the leap at 0:9.
TEST_F(WirracSpells, TheColumnStreamsSparksForTwentyTicksAfterItsLeap) {
    StartSpell(602);
    RunSpell(602);
    EXPECT_EQ(fighter->action, 0);
    EXPECT_EQ(MadeInPart(852, 2).size(), 21u);
    EXPECT_EQ(MadeInPart(852, 3).size(), 11u);
    const std::vector<TracedObject> columns = MadeInPart(852, 4);
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_EQ(columns[0].layer, -1);
    EXPECT_EQ(columns[0].params[1], 25.0f);
}

// The turret beam's 120 ticks take 5 a tick from the weather timer while it is above 4.
TEST_F(WirracSpells, TheTurretBeamDrainsTheWeatherTimerWhileAboveFour) {
    struct Case {
        std::int16_t before, after;
    };
    for (const Case c : {Case{1000, 395}, Case{300, 0}, Case{4, 4}}) {
        SCOPED_TRACE(c.before);
        Reset();
        GetWeatherGlobals().WeatherTimer = c.before;
        StartSpell(607);
        RunSpell(607);
        EXPECT_EQ(fighter->action, 0);
        EXPECT_EQ(GetWeatherGlobals().WeatherTimer, c.after);
        const std::vector<TracedObject> beams = MadeInPart(857, 3);
        ASSERT_EQ(beams.size(), 1u);
        EXPECT_FLOAT_EQ(beams[0].x, 480.0f + 90.0f);
        EXPECT_EQ(beams[0].params, (std::vector<float>{15.0f, 0.0f, 3.0f}));
    }
}

// Four passes of the looping strike, each with its overlay, then the dash at 17.5.
TEST_F(WirracSpells, TheLoopingStrikesPassFourTimesThenDash) {
    StartSpell(608);
    float dash = 0.0f;
    for (int frame = 0; frame < 600 && fighter->action == 608; ++frame) {
        RunFrame();
        if (fighter->part == 2 && fighter->frame == 2) dash = std::max(dash, fighter->vx);
    }
    EXPECT_EQ(MadeInPart(858, 0).size(), 4u);
    EXPECT_EQ(MadeInPart(858, 1).size(), 4u) << "one a pass of the loop";
    EXPECT_EQ(MadeInPart(858, 2).size(), 1u);
    EXPECT_FLOAT_EQ(dash, 17.5f);
}

// Cast again while armoured, the armour ends through the new cast's part 0 and is renewed to
// 900 frames from its part 1.
TEST_F(WirracSpells, TheArmourCastAgainEndsThroughPartZeroAndRenewsFromPartOne) {
    fighter->armourStateTimer = 500;
    StartSpell(606);
    std::int32_t inPartZero = -1;
    std::int32_t inPartOne = -1;
    for (int frame = 0; frame < 400 && fighter->action == 606; ++frame) {
        RunFrame();
        if (fighter->action != 606) break;
        if (fighter->part == 0) inPartZero = std::max(inPartZero, fighter->armourStateTimer);
        if (fighter->part == 1 && inPartOne < 0) inPartOne = fighter->armourStateTimer;
    }
    EXPECT_EQ(inPartZero, 0);
    EXPECT_EQ(inPartOne, 900);
}

// The orb stream gives 46 pairs, one on each even tick 0-90 of part 1, on the ground and in
// the air.
TEST_F(WirracSpells, TheOrbStreamGivesFortySixPairs) {
    for (const std::int16_t spell : {609, 659}) {
        SCOPED_TRACE(spell);
        Reset();
        if (spell == 659) fighter->y = 300.0f;
        StartSpell(spell);
        RunSpell(spell);
        EXPECT_EQ(MadeInPart(859, 0).size(), 46u);
        EXPECT_EQ(MadeInPart(859, 1).size() >= 46u, true);
        EXPECT_TRUE(fighter->action == 0 || fighter->action == 10) << fighter->action;
    }
}

}  // namespace wirrac_spells_test_local
}  // namespace
