// The spell frame's own steps on a synthetic spell: the set-up, the holds that end a part
// after so many ticks, the end with or without a lingering backdrop, and the fall of a spell
// whose animation leaves it in the air.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/test_fighter.h"
#include "battle/collision/hit_result.h"
#include "battle/fighter_kit/spell_frame.h"
#include "effects/battle_effects.h"
#include "effects/common_sound.h"
#include "effects/weather_globals.h"
#include "support/fake_front_end.h"
#include "support/synthetic_pattern.h"

namespace {
namespace spell_frame_kit_test_local {

using namespace fighter_kit;

constexpr std::int16_t kSpell = 600;
constexpr std::uint16_t kSpellCard = 200;
constexpr std::uint16_t kNextCard = 201;
constexpr SpellBackdrop kBackdrop = {5, 2};

class SpellFrameKitTest : public testing::Test {
  protected:
    SpellFrameKitTest() {
        pattern_.Action(common_action::kStand).Frame(1);
        pattern_.Action(common_action::kFall).Frame(1);
        // Part 0: one frame of 2 ticks with its hand 30 ahead and 90 up; part 1: one frame
        // of 1 tick (a held part).
        pattern_.Action(kSpell).Frame(2).Points({{}, {}, {30, -90}}).Part().Frame(1);
        fighter_ = std::make_unique<TestFighter>(PlayerSettings{}, nullptr);
        fighter_->sequenceMap = &pattern_.map;
        fighter_->ResetForRound();
        fighter_->SetAction(kSpell);
    }

    FakeFrontEnd frontEnd_;
    SyntheticPattern pattern_;
    std::unique_ptr<TestFighter> fighter_;
};

TEST_F(SpellFrameKitTest, TheSetUpStopsAndCountsAsContactMade) {
    fighter_->vx = 4.0f;
    fighter_->vy = 2.0f;
    fighter_->gravity = 0.5f;
    fighter_->actionCounter() = 7;
    fighter_->actionTimer() = 9;
    EnterSpellFrame(*fighter_);
    EXPECT_EQ(fighter_->vx, 0.0f);
    EXPECT_EQ(fighter_->vy, 0.0f);
    EXPECT_EQ(fighter_->gravity, 0.0f);
    EXPECT_EQ(fighter_->actionCounter(), 0);
    EXPECT_EQ(fighter_->actionTimer(), 0);
    EXPECT_EQ(fighter_->hitResult, kHitStaggered);
}

TEST_F(SpellFrameKitTest, TheDeclarationAtTheHandFreezesSpendsTheCardAndShowsItThere) {
    SetBattleEffects(std::make_unique<CEffectManager<EffectObject>>());
    WeatherGlobals& weather = GetWeatherGlobals();
    const WeatherGlobals weatherBefore = weather;
    weather.ActiveWeather = kNoWeather;
    weather.ForecastWeather = 0;
    fighter_->hand = {{kSpellCard, 1, {}}, {kNextCard, 1, {}}};
    fighter_->handCount = 2;
    fighter_->usedCards.clear();
    fighter_->freezePending = 0;
    fighter_->x = 400.0f;
    fighter_->y = 50.0f;
    fighter_->facing = -1;
    std::vector<int> sounds;
    SetCommonSoundPlayer([&sounds](int id) { sounds.push_back(id); });

    DeclareAtHand(*fighter_);

    SetCommonSoundPlayer(nullptr);
    EXPECT_EQ(fighter_->freezePending, 40);
    EXPECT_EQ(sounds, std::vector<int>{common_action::kSoundDeclare});
    // The declaration shows at the frame's hand, 30 ahead (here to the left) and 90 up.
    const auto& effects = GetBattleEffects()->live;
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects.front()->action, common_action::kEffectDeclare);
    EXPECT_FLOAT_EQ(effects.front()->x, 370.0f);
    EXPECT_FLOAT_EQ(effects.front()->y, 140.0f);
    EXPECT_EQ(effects.front()->facing, -1);
    // The front card is spent and the forecast moves on.
    ASSERT_EQ(fighter_->usedCards.size(), 1u);
    EXPECT_EQ(fighter_->usedCards.front(), kSpellCard);
    ASSERT_EQ(fighter_->hand.size(), 1u);
    EXPECT_EQ(fighter_->hand.front().cardId, kNextCard);
    EXPECT_EQ(weather.ForecastWeather, 1);
    weather = weatherBefore;
    SetBattleEffects(nullptr);
}

// A declaration split over two frames: spending the card neither freezes nor sounds, and the
// announcement later (at a point or at the frame's hand) spends nothing.
TEST_F(SpellFrameKitTest, TheSplitDeclarationSpendsOnceAndAnnouncesApart) {
    SetBattleEffects(std::make_unique<CEffectManager<EffectObject>>());
    WeatherGlobals& weather = GetWeatherGlobals();
    const WeatherGlobals weatherBefore = weather;
    weather.ActiveWeather = kNoWeather;
    weather.ForecastWeather = 0;
    fighter_->hand = {{kSpellCard, 1, {}}, {kNextCard, 1, {}}};
    fighter_->handCount = 2;
    fighter_->usedCards.clear();
    fighter_->freezePending = 0;
    fighter_->x = 400.0f;
    fighter_->y = 50.0f;
    std::vector<int> sounds;
    SetCommonSoundPlayer([&sounds](int id) { sounds.push_back(id); });

    SpendSpellCard(*fighter_);
    EXPECT_EQ(fighter_->usedCards, std::deque<std::uint16_t>{kSpellCard});
    EXPECT_EQ(weather.ForecastWeather, 1);
    EXPECT_EQ(fighter_->freezePending, 0);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(GetBattleEffects()->live.empty());

    AnnounceSpell(*fighter_, {-80.0f, 130.0f});
    EXPECT_EQ(fighter_->hand.size(), 1u);
    EXPECT_EQ(fighter_->freezePending, 40);
    EXPECT_EQ(sounds, std::vector<int>{common_action::kSoundDeclare});
    const auto& effects = GetBattleEffects()->live;
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_FLOAT_EQ(effects.front()->x, 320.0f);
    EXPECT_FLOAT_EQ(effects.front()->y, 180.0f);

    // At the hand (30 ahead, 90 up) of a fighter facing left, again spending nothing.
    fighter_->facing = -1;
    fighter_->freezePending = 0;
    AnnounceSpellAtHand(*fighter_);
    SetCommonSoundPlayer(nullptr);
    EXPECT_EQ(fighter_->hand.size(), 1u);
    EXPECT_EQ(fighter_->freezePending, 40);
    EXPECT_EQ(sounds.size(), 2u);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_FLOAT_EQ(effects.back()->x, 370.0f);
    EXPECT_FLOAT_EQ(effects.back()->y, 140.0f);
    weather = weatherBefore;
    SetBattleEffects(nullptr);
}

// A spell may freeze the opponent longer than the usual 40 frames; in either order the
// card is still spent once.
TEST_F(SpellFrameKitTest, ADeclarationMayFreezeForItsOwnLength) {
    for (const DeclareOrder order : {DeclareOrder::kFreezeFirst, DeclareOrder::kCardFirst}) {
        fighter_->hand = {{kSpellCard, 1, {}}, {kNextCard, 1, {}}};
        fighter_->handCount = 2;
        fighter_->usedCards.clear();
        fighter_->freezePending = 0;
        DeclareSpell(*fighter_, {3.0f, 120.0f}, order, 60);
        EXPECT_EQ(fighter_->freezePending, 60);
        EXPECT_EQ(fighter_->usedCards, std::deque<std::uint16_t>{kSpellCard});
    }
    fighter_->freezePending = 0;
    AnnounceSpell(*fighter_, {0.0f, 0.0f}, 60);
    EXPECT_EQ(fighter_->freezePending, 60);
}

TEST_F(SpellFrameKitTest, AHoldEndsItsPartPastOrAtItsLimit) {
    struct Case {
        const char* name;
        bool reached;  // HoldReached, else HoldExceeded
        int part;      // the part the hold is for
        std::int32_t ticks;
        bool ends;
    };
    const Case cases[] = {
        {"exceeded: at the limit", false, 0, 5, false},
        {"exceeded: past it", false, 0, 6, true},
        {"reached: below", true, 0, 4, false},
        {"reached: at the limit", true, 0, 5, true},
        {"another part", true, 1, 9, false},
    };
    for (const Case& c : cases) {
        fighter_->SetAction(kSpell);
        fighter_->partTicks = c.ticks;
        const bool ended =
            c.reached ? HoldReached(*fighter_, c.part, 5) : HoldExceeded(*fighter_, c.part, 5);
        EXPECT_EQ(ended, c.ends) << c.name;
        EXPECT_EQ(fighter_->part, c.ends ? 1 : 0) << c.name;
    }
}

TEST_F(SpellFrameKitTest, TheLastPartRunningOutStandsTheFighter) {
    // Part 0 takes 2 ticks and part 1 one; the step after the last ends the spell.
    int steps = 0;
    while (!StepEndsSpell(*fighter_)) {
        ASSERT_EQ(fighter_->action, kSpell);
        ASSERT_LT(++steps, 10);
    }
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(fighter_->action, common_action::kStand);
    EXPECT_EQ(fighter_->spellBackgroundTimer, 0);  // nothing lingers
}

TEST_F(SpellFrameKitTest, AnEndMayLeaveTheBackdropLingering) {
    EndSpell(*fighter_, kBackdrop, 30);
    EXPECT_EQ(fighter_->action, common_action::kStand);
    EXPECT_EQ(fighter_->spellBackgroundIndex, kBackdrop.picture);
    EXPECT_EQ(fighter_->spellBackgroundTimer, 30);

    fighter_->spellBackgroundTimer = 0;
    fighter_->SetAction(kSpell);
    EndSpell(*fighter_, kBackdrop, 0);
    EXPECT_EQ(fighter_->spellBackgroundTimer, 0);
}

TEST_F(SpellFrameKitTest, ReachingAPartInTheAirGivesWayToTheFall) {
    fighter_->StepAnimation();
    fighter_->StepAnimation();  // the animation enters part 1
    fighter_->y = 0.0f;
    EXPECT_FALSE(FallIfAirborneAt(*fighter_, 1));  // on the floor: the spell goes on
    fighter_->y = 120.0f;
    EXPECT_FALSE(FallIfAirborneAt(*fighter_, 0));  // not the part it entered
    EXPECT_TRUE(FallIfAirborneAt(*fighter_, 1));
    EXPECT_EQ(fighter_->action, common_action::kFall);
}

}  // namespace spell_frame_kit_test_local
}  // namespace
