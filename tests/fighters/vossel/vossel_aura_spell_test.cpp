// Vossel's great sun 612 (a light at the stage's middle, the core climbing out of it, four
// rings of thirty shots without contacts, the opponent let go at the end), the gathering aura
// 614 (the card's part only declares; 600 frames later the aura puts the fighter into the
// attack with a second freeze and nothing paid; a lost attack ends it), the sun aura 616 (its
// after-effect: no guard for 600 frames, held through the spell, ended by another spell or a
// knock-out) and the glow the aura charges.
#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_aura_spell_test_local {

// Each test puts cards in the hand, starts a spell by its action number and steps the battle frame
// by frame, then reads the result from the fighter's timers and from the objects the spell made.
// Objects are looked up by id and part, since one id covers several kinds of object. The spells
// outlast the fighter's own action, so most checks come after that action has ended and follow a
// counter, a part or a timer. Traces are started just before the stretch whose new objects are to
// be counted.
class VosselAuraSpell : public VosselObjectFixture {};

TEST_F(VosselAuraSpell, TheGreatSunFiresFourRingsThenLetsTheOpponentGo) {
    HoldCards(212);
    const ActionRun run = RunAction(612);
    const auto lights = run.Only(vossel::kObjectGreatSun);
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_FLOAT_EQ(lights[0].x, 640.0f);
    EXPECT_FLOAT_EQ(lights[0].y, 0.0f);
    ASSERT_GT(RunUntil([&] { return Find(vossel::kObjectGreatSun, 0) != nullptr; }, 60), 0);
    VosselObject* core = Find(vossel::kObjectGreatSun, 0);
    ASSERT_GT(RunUntilLive(
                  core, vossel::kObjectGreatSun, [&] { return core->counters[0] == 1; }, 200),
              0);
    EXPECT_GT(core->y, 400.0f) << "it climbed high";
    // Tracing begins once the core's counter reads 1, so the count below covers the stretch from
    // there to counter 2 and leaves out whatever was made during the climb.
    StartTrace();
    ASSERT_GT(RunUntilLive(
                  core, vossel::kObjectGreatSun, [&] { return core->counters[0] == 2; }, 600),
              0);
    int shots = 0;
    for (const TracedFrame& traced : Trace(0)) {
        for (const TracedObject& made : traced.created) {
            // The comparison adds 0 or 1. The third parameter, 8, tells the shots from other
            // objects of the same id, and four rings of thirty give the 120 expected.
            shots += made.action == vossel::kObjectGreatSun && made.params[2] == 8.0f;
        }
    }
    EXPECT_EQ(shots, 120);
}

TEST_F(VosselAuraSpell, TheAuraPutsTheFighterIntoTheAttackAfterSixHundredFrames) {
    HoldCards(214);
    const ActionRun run = RunAction(614);
    EXPECT_EQ(run.ending, vossel::kStand) << "the card's part only declares";
    EXPECT_EQ(fighter->hand.size(), 1u);
    VosselObject* aura = Find(vossel::kObjectAuraSun, 4);
    ASSERT_NE(aura, nullptr);
    // The wait starts after the card's part has already used up some of the aura's 600 frames, so
    // the lower bound is 560 and not 600.
    const int waited = RunUntilAction(614, 700);
    EXPECT_GT(waited, 560);
    EXPECT_EQ(fighter->part, 1);
    EXPECT_EQ(fighter->glowLevel, 255);
    EXPECT_EQ(fighter->colorMode, 3u) << "the fighter glows";
    ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 60), 0);
    // A freeze may still be pending or already be counting down when part 2 is seen, so the two
    // fields are added to get its length in either state.
    EXPECT_EQ(fighter->freezePending + fighter->freezeTimer, 40) << "a second freeze";
    EXPECT_EQ(fighter->hand.size(), 1u) << "nothing paid";
    ASSERT_GT(RunUntil([&] { return fighter->part == 4; }, 200), 0);
    RunFrame();
    EXPECT_NE(Find(vossel::kObjectAuraSun, 0), nullptr) << "the sun over the fighter";
    EXPECT_LT(RunWhileAction(614, 400), 400);
    EXPECT_EQ(fighter->glowLevel, 0);
}

TEST_F(VosselAuraSpell, TheAuraEndsWithItsGlowIfTheAttackIsLost) {
    HoldCards(214);
    RunAction(614);
    VosselObject* aura = Find(vossel::kObjectAuraSun, 4);
    ASSERT_NE(aura, nullptr);
    // The attack must have been entered first: the aura outlives the fighter standing around while
    // it waits, and leaving 614 ends it once it has started the attack.
    ASSERT_GT(RunUntilAction(614, 700), 0);
    fighter->SetAction(50);  // hit before the attack could begin
    RunFrame();
    EXPECT_EQ(Find(vossel::kObjectAuraSun, 4), nullptr);
    EXPECT_EQ(fighter->glowLevel, 0);
}

TEST_F(VosselAuraSpell, TheSunAuraTakesTheGuardAwayForSixHundredFrames) {
    HoldCards(216);
    const ActionRun run = RunAction(616);
    EXPECT_EQ(run.ending, vossel::kStand);
    int auras = 0;
    // Several kinds of object share this id, and a third parameter of 0 picks out the aura itself.
    for (const MadeObject& m : run.Only(vossel::kObjectSunAura)) auras += m.params[2] == 0.0f;
    EXPECT_EQ(auras, 1);
    EXPECT_GT(fighter->sunAuraTimer, 580) << "held at 600 through the spell";
    EXPECT_GT(fighter->armourTimer, 0);
    VosselObject* aura = Find(vossel::kObjectSunAura, 0);
    ASSERT_NE(aura, nullptr);
    ASSERT_GT(RunUntilLive(
                  aura, vossel::kObjectSunAura, [&] { return aura->part == 1; }, 60),
              0)
        << "awake after 45 frames";
    StartTrace();
    // A window exactly as long as the burst's period holds one burst wherever it starts, so the
    // test need not know the phase.
    for (int i = 0; i < 60; ++i) RunFrame();
    int bursts = 0;
    for (const TracedFrame& traced : Trace(0)) {
        for (const TracedObject& made : traced.created) {
            bursts += made.action == vossel::kObjectSunAura && made.params[2] == 9.0f;
        }
    }
    EXPECT_EQ(bursts, 1) << "one burst every 60 frames";
    struct Case {
        const char* what;
        std::int16_t action;
        bool knockOut;
    };
    for (const Case c : {Case{"another spell", 604, false}, Case{"a knock-out", -1, true}}) {
        SCOPED_TRACE(c.what);
        // With 300 frames left, a reading of 0 after one frame must come from the case's cause and
        // not from the timer running out.
        fighter->sunAuraTimer = 300;
        if (c.action >= 0) fighter->SetAction(c.action);
        if (c.knockOut) opponent->hp = 0;
        RunFrame();
        EXPECT_EQ(fighter->sunAuraTimer, 0);
        EXPECT_EQ(fighter->armourTimer, 0) << "the guard comes back in the same frame";
        opponent->hp = opponent->maxHp;
        // Without the return to standing, spell 604 would still be running in the knock-out case
        // and could clear the timer by itself.
        fighter->SetAction(vossel::kStand);
    }
}

TEST_F(VosselAuraSpell, TheGlowGivesWayToGreyAndToASystemCardsColour) {
    struct Case {
        const char* what;
        std::uint32_t mode;
        std::int16_t cardTimer;
        std::uint32_t expected;
    };
    // With a glow of 120, plain mode 0 turns to 3, grey mode 1 stays 1, and a running card timer
    // keeps mode 0.
    const Case cases[] = {{"plain", 0, 0, 3}, {"grey", 1, 0, 1}, {"a system card", 0, 30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        fighter->glowLevel = 120;
        fighter->colorMode = c.mode;
        fighter->steadyTimer = c.cardTimer;
        fighter->UpdateAction();
        EXPECT_EQ(fighter->colorMode, c.expected);
        if (c.expected == 3) {
            // The glow level goes into the two upper colour bytes and the lowest stays 0: 120 is
            // 0x78, hence 0x787800. The mask drops the top byte, which is not under test.
            EXPECT_EQ(fighter->tint & 0xFFFFFFu, 0x787800u);
        }
    }
    // The last case left this timer at 30, so it is cleared to let the missing glow alone decide
    // the mode.
    fighter->steadyTimer = 0;
    fighter->glowLevel = 0;
    fighter->colorMode = 3;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->colorMode, 0u) << "no glow: back to plain";
}

}  // namespace vossel_aura_spell_test_local
}  // namespace
