// Qolbey's spell cards: each declaration (the card spent once at the declaration frame, the
// opponent frozen 40 frames, shared sound 23 once, the forecast stepped, the backdrop up on
// every frame), what each spell spawns and how long it holds, and the system cards' actions.
#include <algorithm>

#include "effects/common_sound.h"
#include "effects/weather_globals.h"
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace qolbey_spells_test_local {

using namespace qolbey;

constexpr std::uint16_t kSpareCard = 100;

class QolbeySpells : public QolbeyFixture {
  protected:
    // The front card is the spell's, with one more behind it.
    void HoldCard(std::uint16_t card) {
        fighter->hand.clear();
        fighter->hand.push_back({card, 1, {}});
        fighter->hand.push_back({kSpareCard, 1, {}});
        fighter->handCount = 2;
        fighter->usedCards.clear();
    }

    struct Run {
        int frames = 0;
        int declareFrame = -1;
        int spends = 0;
        std::int16_t freezeAtDeclare = 0;
        int framesWithBackdrop = 0;
        int declareSounds = 0;
        std::int32_t forecastSteps = 0;
        std::int16_t endAction = -1;
    };

    // Plays the spell from its card until the fighter leaves it, tracing the frames.
    Run Play(std::int16_t spell, std::uint16_t card) {
        HoldCard(card);
        GetWeatherGlobals().ActiveWeather = kNoWeather;
        GetWeatherGlobals().ForecastWeather = 0;
        Run run;
        SetCommonSoundPlayer(
            [&run](int id) { run.declareSounds += id == common_action::kSoundDeclare; });
        fighter->StartSpellCardAction(spell, 0);
        StartTrace();
        while (fighter->action == spell && run.frames < 900) {
            const std::size_t before = fighter->hand.size();
            RunFrame();
            ++run.frames;
            if (fighter->hand.size() != before) {
                ++run.spends;
                run.declareFrame = run.frames;
                run.freezeAtDeclare =
                    static_cast<std::int16_t>(fighter->freezePending + fighter->freezeTimer);
            }
            if (fighter->action == spell && fighter->spellBackgroundTimer > 0)
                ++run.framesWithBackdrop;
        }
        SetCommonSoundPlayer(nullptr);
        run.forecastSteps = GetWeatherGlobals().ForecastWeather;
        run.endAction = fighter->action;
        return run;
    }

    // The parameters of the objects `id` the fighter's action made, in order.
    std::vector<std::vector<float>> Made(std::int16_t id) {
        std::vector<std::vector<float>> made;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (object.action == id && object.byAction) made.push_back(object.params);
            }
        }
        return made;
    }

    // Frames the fighter spent in `part` of its spell.
    int FramesInPart(std::int16_t spell, std::int16_t part) {
        int n = 0;
        for (const TracedFrame& frame : Trace(0)) n += frame.action == spell && frame.part == part;
        return n;
    }
};

TEST_F(QolbeySpells, EveryDeclarationSpendsTheCardOnceFreezesAndShowsTheBackdrop) {
    struct Case {
        std::int16_t spell;
        std::uint16_t card;
        std::int16_t endAction;  // the hop hangs too long to land in it and falls
    };
    const Case cases[] = {{kSpellBeam, 200, kStand},
                          {kSpellTurningBeams, 201, kStand},
                          {kSpellRisingBeam, 202, kStand},
                          {kSpellBombRow, 212, kStand},
                          {kSpellHopBack, 213, kFall}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        Reset();
        const Run run = Play(c.spell, c.card);
        EXPECT_EQ(run.spends, 1);
        EXPECT_EQ(fighter->usedCards.size(), 1u);
        EXPECT_EQ(fighter->hand.front().cardId, kSpareCard);
        EXPECT_EQ(run.freezeAtDeclare, 40);
        EXPECT_EQ(run.declareSounds, 1);
        EXPECT_EQ(run.framesWithBackdrop, run.frames - 1) << "up on every frame of the spell";
        EXPECT_EQ(fighter->spellBackgroundIndex, 5);
        EXPECT_EQ(run.forecastSteps, 1);
        EXPECT_EQ(run.endAction, c.endAction);
    }
}

TEST_F(QolbeySpells, BeamSpellsSpawnTheirLayersTheGlowAndHoldForTheirTime) {
    struct Case {
        std::int16_t spell;
        std::uint16_t card;
        std::int16_t beam;
        std::vector<std::vector<float>> beams;
        int holdFrames;  // frames in part 1: sequence times 0 up to the one that ends it
    };
    const Case cases[] = {
        {kSpellBeam, 200, kObjectSpellBeam, {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}}, 62},
        {kSpellTurningBeams, 201, kObjectTurningBeam, {{0, 2, 0}, {0, -2, 0}, {0, 0, 2}}, 92},
        {kSpellRisingBeam,
         202,
         kObjectRisingBeam,
         {{0, 0, 0},
          {0, 0, 2},
          {0, 0, 4},
          {0, 0, 5},
          {0, 0, 5},
          {0, 0, 5},
          {0, 0, 5},
          {0, 0, 5},
          {0, 0, 5},
          {0, 0, 5},
          {0, 0, 5},
          {0, 0, 5},
          {0, 0, 5}},
         122},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        Reset();
        opponent->x = 1200.0f;
        Play(c.spell, c.card);
        EXPECT_EQ(Made(c.beam), c.beams);
        EXPECT_EQ(Made(kObjectSpellGlow).size(), 1u);
        EXPECT_EQ(FramesInPart(c.spell, 1), c.holdFrames);
    }
}

TEST_F(QolbeySpells, TheBombRowLobsFiveBombsEachFartherAndHigher) {
    Play(kSpellBombRow, 212);
    const auto bombs = Made(kObjectBombRow);
    ASSERT_EQ(bombs.size(), 5u);
    for (std::size_t k = 0; k < bombs.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(bombs[k].size(), 4u) << "four parameters, the last one 0";
        const float fk = static_cast<float>(k);
        EXPECT_GE(bombs[k][0], 4.5f * fk + 2.0f);
        EXPECT_LE(bombs[k][0], 4.5f * fk + 3.95f);
        EXPECT_FLOAT_EQ(bombs[k][1], 1.5f * fk + 3.0f);
        EXPECT_FLOAT_EQ(bombs[k][2], 0.0f);
        EXPECT_FLOAT_EQ(bombs[k][3], 0.0f);
    }
}

TEST_F(QolbeySpells, TheHopSpringsBackwardSetsOneMarkAndFallsBackToTheFloor) {
    const float start = fighter->x;
    Play(kSpellHopBack, 213);
    EXPECT_EQ(Made(kObjectHopMark), (std::vector<std::vector<float>>{{0, 0, 1, 0}}));
    EXPECT_LT((fighter->x - start) * fighter->facing, 0.0f) << "it hops back";
    EXPECT_GT(fighter->y, fighter->GetFloorHeight()) << "still in the air as the fall takes over";
    EXPECT_EQ(FramesInPart(kSpellHopBack, 1), 22) << "sequence times 0 up to 21, which ends it";
    for (int i = 0; i < 120 && fighter->action == kFall; ++i) RunFrame();
    EXPECT_FLOAT_EQ(fighter->y, fighter->GetFloorHeight()) << "the fall lands it";
}

TEST_F(QolbeySpells, SystemCardsBurstAndLunge) {
    fighter->SetAction(kCardBurst);
    StartTrace();
    while (fighter->action == kCardBurst) RunFrame();
    EXPECT_EQ(fighter->action, kStand);

    Reset();
    fighter->SetAction(kCardLunge);
    StartTrace();
    float fastest = 0.0f;
    while (fighter->action == kCardLunge) {
        RunFrame();
        fastest = std::max(fastest, fighter->vx);
        EXPECT_GE(fighter->vx, 0.0f) << "the brake stops at 0";
    }
    EXPECT_FLOAT_EQ(fastest, 15.0f);
    EXPECT_EQ(Made(kObjectSparkle), (std::vector<std::vector<float>>{{0, 0, 0}}));
    EXPECT_EQ(fighter->momentumFlag, 0);
}

}  // namespace qolbey_spells_test_local
}  // namespace
