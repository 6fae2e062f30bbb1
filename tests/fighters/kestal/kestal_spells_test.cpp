// Kestal's spell cards beyond the shared declaration: the counter and execution 608 (its card
// spent as it begins, its declaration at frame 5, the counter only after a clash, the
// execution only after the counter's hit), the dashes' answer to a guarded or clean first
// contact, the flurry's sixteen volleys and the thrusts' five loops.
#include "effects/weather_globals.h"
#include "fighters/kestal/kestal_fixture.h"
#include "fighters/kestal/kestal_ids.h"
#include "support/spell_card_bench.h"

namespace {
namespace kestal_spells_test_local {

using namespace kestal;

constexpr std::int16_t kExecution = 608;
constexpr std::int8_t kGuarded = 2;
constexpr std::int8_t kClash = 3;

class KestalSpells : public SpellCardBench<KestalFixture> {
  protected:
    // Starts `spell` from its card (200 + spell - 600) and runs it to `part`:`frame`.
    void StartAt(std::int16_t spell, std::int16_t part, std::int16_t frame) {
        HoldCard(static_cast<std::uint16_t>(spell - 400));
        fighter->StartSpellCardAction(spell, 0);
        StartTrace();
        RunUntil([&] { return fighter->part == part && fighter->frame >= frame; }, 200);
    }
    // Frames, while the fighter stays in `spell`, until `done` (at most `limit`).
    template <typename Done>
    int RunInSpellUntil(std::int16_t spell, Done done, int limit = 600) {
        for (int i = 1; i <= limit && fighter->action == spell; ++i) {
            RunFrame();
            if (done()) return i;
        }
        return -1;
    }
};

// 608 spends its card as it begins, then declares at frame 5 without spending again: the
// opponent frozen 40 frames, the declaration sound once, the backdrop throughout; with no
// clash the stance ends with its first part.
TEST_F(KestalSpells, TheExecutionSpendsAtEntryAndDeclaresAtFrameFive) {
    HoldCard(208);
    int declareSounds = 0;
    SetCommonSoundPlayer([&](int id) { declareSounds += id == common_action::kSoundDeclare; });
    fighter->StartSpellCardAction(kExecution, 0);
    EXPECT_EQ(fighter->hand.front().cardId, kSpareCard) << "spent as it begins";
    int frozenOn = -1;
    int frames = 0;
    bool backdropAlways = true;
    bool countered = false;
    while (fighter->action == kExecution && frames < 300) {
        RunFrame();
        ++frames;
        countered = countered || fighter->part != 0;
        if (fighter->action == kExecution) {
            backdropAlways = backdropAlways && fighter->spellBackgroundTimer > 0;
        }
        if (frozenOn < 0 && fighter->freezePending + fighter->freezeTimer > 0) {
            frozenOn = frames;
            EXPECT_EQ(fighter->frame, 5);
            EXPECT_EQ(fighter->freezePending + fighter->freezeTimer, 40);
        }
    }
    SetCommonSoundPlayer(nullptr);
    EXPECT_GT(frozenOn, 0);
    EXPECT_EQ(declareSounds, 1);
    EXPECT_EQ(fighter->usedCards.size(), 1u);
    EXPECT_EQ(fighter->hand.front().cardId, kSpareCard);
    EXPECT_TRUE(backdropAlways);
    EXPECT_FALSE(countered) << "no clash, no counter";
    EXPECT_EQ(fighter->action, 0);
}

// A clash in the stance starts the counter; a counter that does not hit by 1:12 ends the
// spell, one that hits holds the opponent, sends five blades circling and drops the fighter
// onto the opponent for the execution's debris.
TEST_F(KestalSpells, TheCounterOnlyExecutesAfterItsHit) {
    for (const bool hits : {false, true}) {
        Reset();
        SCOPED_TRACE(hits ? "the counter hits" : "the counter misses");
        StartAt(kExecution, 0, 6);
        ASSERT_EQ(fighter->action, kExecution);
        fighter->hitResult = kClash;
        RunFrame();
        ASSERT_EQ(fighter->part, 1);
        EXPECT_EQ(fighter->hitsLeft, 1);
        if (!hits) {
            EXPECT_LT(RunInSpellUntil(kExecution, [] { return false; }), 0);
            EXPECT_EQ(fighter->action, 0);
            EXPECT_TRUE(Made(kObjectExecution).empty());
            continue;
        }
        fighter->hitResult = kCleanHit;
        RunFrame();
        EXPECT_EQ(opponent->hitStop, 60);
        EXPECT_EQ(opponent->projectileInvulTimer, 3);
        ASSERT_GT(RunInSpellUntil(kExecution, [this] { return fighter->part == 2; }), 0);
        const auto blades = Made(kObjectExecution);
        ASSERT_EQ(blades.size(), 5u);
        for (std::size_t i = 0; i < blades.size(); ++i) {
            EXPECT_FLOAT_EQ(blades[i][0], 72.0f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(blades[i][3], static_cast<float>(i));
        }
        // 120 frames of circling, then the drop.
        EXPECT_GT(RunInSpellUntil(kExecution, [this] { return fighter->part == 4; }), 120);
        EXPECT_EQ(Made(kObjectSparks).size(), 20u);
        EXPECT_EQ(Made(kObjectExecution).size(), 5u + 2u + 25u);
    }
}

// The dashes answer their first contact: a clean hit of 600 leaves its cut mark, a clean hit
// of 603 starts the flurry; a guarded one sends either to frame 9 at 25 with neither.
TEST_F(KestalSpells, TheDashesStrikeOnlyOnACleanFirstContact) {
    struct Case {
        std::int16_t spell;
        std::int8_t contact;
        std::int16_t mark;  // the object a clean hit makes
    };
    const Case cases[] = {
        {600, kCleanHit, kObjectDashCutMark},
        {600, kGuarded, kObjectDashCutMark},
        {603, kCleanHit, kObjectFlurry},
        {603, kGuarded, kObjectFlurry},
    };
    for (const Case& c : cases) {
        Reset();
        SCOPED_TRACE(std::to_string(c.spell) + " contact " + std::to_string(c.contact));
        StartAt(c.spell, 0, 7);
        ASSERT_EQ(fighter->frame, 7);
        fighter->hitResult = c.contact;
        RunFrame();
        const bool clean = c.contact == kCleanHit;
        EXPECT_EQ(Made(c.mark).size(), clean ? 1u : 0u);
        if (!clean) {
            EXPECT_GE(fighter->frame, 9);
            EXPECT_FLOAT_EQ(fighter->vx, 24.0f) << "25, less the frame's braking from frame 9";
        }
    }
}

// The flurry fires sixteen volleys of three, one every 5 frames, then rises; the thrusts
// loop their part until the fifth thrust.
TEST_F(KestalSpells, TheFlurryAndTheThrustsRepeatTheirCount) {
    StartAt(603, 0, 7);
    fighter->hitResult = kCleanHit;
    RunFrame();
    ASSERT_GT(RunInSpellUntil(603, [this] { return fighter->part == 3; }), 0);
    std::vector<int> volleys;
    int frame = 0;
    for (const TracedFrame& traced : Trace(0)) {
        ++frame;
        int made = 0;
        for (const TracedObject& o : traced.created) {
            made += o.byAction && o.action == kObjectFlurry && o.params[2] != 0.0f ? 1 : 0;
        }
        if (made == 0) continue;
        EXPECT_EQ(made, 3);
        volleys.push_back(frame);
    }
    ASSERT_EQ(volleys.size(), 16u);
    for (std::size_t i = 1; i < volleys.size(); ++i) EXPECT_EQ(volleys[i] - volleys[i - 1], 5);

    Reset();
    StartAt(612, 0, 0);
    RunInSpellUntil(612, [this] { return fighter->part == 2; });
    EXPECT_EQ(fighter->actionCounter(), 5);
    std::size_t thrusts = 0;
    for (const auto& params : Made(kObjectThrust)) thrusts += params[2] == 1.0f ? 1 : 0;
    EXPECT_EQ(thrusts, 5u);
}

// The five blades of the execution each strike the opponent once, through the battle's
// contact rules: 1875 each while the fighter's weather is the rain (1) and no system card
// holds the weather off, 1500 under any other sky.
class KestalExecutionDamage : public KestalSpells {
  protected:
    KestalExecutionDamage() : resolver_(region_, lists_, events_) {
        GetBattleGlobals().installed.contact = &resolver_;
    }
    ~KestalExecutionDamage() override {
        GetBattleGlobals().installed.contact = nullptr;
        GetWeatherGlobals().ActiveWeather = weatherBefore_;
    }

    // The opponent's losses, frame by frame, from the blades' strike (the counter itself deals
    // nothing here).
    std::vector<std::int32_t> StrikeLosses(std::int32_t weather, bool suppressed) {
        Reset();
        GetWeatherGlobals().ActiveWeather = weather;
        StartAt(kExecution, 0, 6);
        fighter->hitResult = kClash;
        RunFrame();
        fighter->hitResult = kCleanHit;
        RunFrame();
        EXPECT_GT(RunInSpellUntil(kExecution, [this] { return fighter->part == 2; }), 0);
        if (suppressed) fighter->weatherSuppressTimer = 600;
        std::vector<std::int32_t> losses;
        std::int32_t hp = opponent->hp;
        RunInSpellUntil(kExecution, [&] {
            if (opponent->hp != hp) losses.push_back(hp - opponent->hp);
            hp = opponent->hp;
            return fighter->part == 4;
        });
        return losses;
    }

  private:
    CollisionLists lists_;
    HitRegion region_;
    SilentContactEvents events_;
    ContactResolver resolver_;
    std::int32_t weatherBefore_ = GetWeatherGlobals().ActiveWeather;
};

TEST_F(KestalExecutionDamage, TheBladesStrikeHarderInTheRainOnly) {
    constexpr std::int32_t kRain = 1;
    // The blades strike in one frame, the contact rules scaling each further hit: against the
    // clear sky's strike, 1875 a blade comes to a quarter more, less the scaling's truncation.
    const std::vector<std::int32_t> clear = StrikeLosses(kNoWeather, false);
    ASSERT_EQ(clear.size(), 1u) << "the five blades strike together";
    struct Case {
        std::int32_t weather;
        bool suppressed;  // a system card holds the weather off
        double againstClear;
    };
    for (const Case& c : {Case{kRain, false, 1.25}, Case{kRain, true, 1.0}, Case{0, false, 1.0}}) {
        SCOPED_TRACE("weather " + std::to_string(c.weather) + (c.suppressed ? " held off" : ""));
        const std::vector<std::int32_t> losses = StrikeLosses(c.weather, c.suppressed);
        ASSERT_EQ(losses.size(), 1u);
        EXPECT_NEAR(static_cast<double>(losses.front()) / clear.front(), c.againstClear, 0.03);
    }
}

}  // namespace kestal_spells_test_local
}  // namespace
