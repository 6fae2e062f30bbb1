/*
 * Runs the per-id effect programs through the global effect manager and checks their children,
 * sounds, fades, weather changes and the random draws they make, in order. A typical test creates
 * an effect, calls UpdateAll or UpdateAction, and looks at the live list or at a draw log. The log
 * is installed only where draws are under test, so those of set-up and update can be told apart.
 * UpdateAll also updates children and releases the dead; calling UpdateAction directly leaves the
 * children alone, which keeps their own updates out of the log.
 */
#include "effects/effect_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "effects/battle_effects.h"
#include "effects/common_sound.h"
#include "effects/effect_test_support.h"
#include "effects/fighter_state.h"
#include "effects/select_object.h"
#include "effects/weather_globals.h"
#include "engine/core/random.h"

namespace {

// A fighter as the aura effects see it.
class FakeFighter : public SteppingEffect, public IFighterState {
  public:
    // An effect receives its parent as an AnimationObject pointer, so an aura has to find this
    // second interface at run time; a plain SteppingEffect lacks it. Tests set the two fields
    // directly.
    std::int16_t GetLimit() const override { return limit; }
    std::int16_t GetOwnerRecoveryInvulTimer() const override { return recoveryInvulTimer; }
    std::int16_t limit = 0;
    std::int16_t recoveryInvulTimer = 0;
};

// The global battle effects over a file in which every id used here plays 100 one-tick
// frames, so effects end by their programs and not by their sequences.
class EffectProgramTest : public testing::Test {
  protected:
    void SetUp() override {
        PatternWriter writer;
        // Id 51 must stay out of this list, since a later test relies on the file lacking it. Ids
        // spawned as children need an entry too, or they would play the one-tick empty sequence.
        for (int id : {3,   20,  53,  60,  100, 101, 102, 103, 104, 112, 125,
                       137, 160, 161, 162, 163, 164, 165, 200, 201, 202}) {
            writer.BeginSequence(id);
            writer.AddFrames(100);
        }
        auto manager = std::make_unique<CEffectManager<EffectObject>>();
        LoadInto(*manager, writer);
        // Taken before the move below, which hands over ownership and empties the local pointer.
        effects_ = manager.get();
        SetBattleEffects(std::move(manager));
        SetCommonSoundPlayer([this](int id) { sounds_.push_back(id); });
        ResetWeatherGlobals();
        SeedRandom(1234);
    }
    void TearDown() override {
        // The log and the sound callback refer to objects of the test, so both are detached before
        // the effects and the fixture go.
        SetEffectDrawLog(nullptr);
        SetCommonSoundPlayer(nullptr);
        SetBattleEffects(nullptr);
    }

    EffectObject* Make(int id, float x = 0.0f, float y = 100.0f,
                       AnimationObject* parent = nullptr) {
        return effects_->Create(id, x, y, 1, 1, parent);
    }
    bool IsLive(const EffectObject* effect) const {
        // Compares addresses without reading the object, so it can be asked about a released
        // effect. The answer turns true again if another effect takes the same slot.
        return std::find(effects_->live.begin(), effects_->live.end(), effect) !=
               effects_->live.end();
    }
    std::vector<EffectObject*> ChildrenOf(const AnimationObject* parent) const {
        std::vector<EffectObject*> children;
        // Follows the live list, hence creation order, which lets the burst test compare ids in
        // sequence.
        for (EffectObject* effect : effects_->live) {
            if (effect->parent == parent) children.push_back(effect);
        }
        return children;
    }
    // The next word the shared generator will give, without drawing it.
    static std::uint32_t PeekWord() {
        // Drawing from a copy leaves the shared generator where it was, so the effect still
        // receives the word seen here.
        MersenneTwister copy = GetMersenneTwister();
        return copy.Next();
    }

    CEffectManager<EffectObject>* effects_ = nullptr;
    std::vector<int> sounds_;
};

TEST_F(EffectProgramTest, BurstSpawnsItsChildrenWhoseFirstUpdateIsInTheSamePass) {
    EffectObject* burst = Make(3);
    effects_->UpdateAll();
    std::vector<EffectObject*> children = ChildrenOf(burst);
    // One 100, eight 101 and six pairs of 102 and 103: 1 + 8 + 12 = 21.
    ASSERT_EQ(children.size(), 21u);
    std::vector<int> ids;
    for (EffectObject* child : children) {
        ids.push_back(child->action);
        EXPECT_EQ(child->partTicks, 1) << "child " << child->action;
    }
    std::vector<int> expected = {100};
    expected.insert(expected.end(), 8, 101);
    for (int i = 0; i < 6; ++i) {
        expected.push_back(102);
        expected.push_back(103);
    }
    EXPECT_EQ(ids, expected);
}

TEST_F(EffectProgramTest, FlashFadesOutOnItsTwentySixthUpdate) {
    EffectObject* flash = Make(53);
    flash->color = 0xFFFFFFFF;
    int updates = 0;
    // The bound stops the loop if the flash never fades. Losing 10 alpha an update fits the count:
    // 255 falls to 5 after 25 updates and runs out on the 26th.
    while (IsLive(flash) && updates < 100) {
        effects_->UpdateAll();
        ++updates;
    }
    EXPECT_EQ(updates, 26);
    EXPECT_EQ(sounds_.front(), 38);
}

TEST_F(EffectProgramTest, FadingOrbFeedsTheWeatherTimer) {
    struct Case {
        int id;
        std::int32_t weather;
        std::int16_t before, after;
    };
    // Without weather, orb 200 adds 40 and orb 201 adds 5, capped at 999; with weather they
    // subtract as much but stop at 1. So 980 + 40 gives 999, 42 - 40 gives 2, and 41 - 40 and 30 -
    // 40 both give 1.
    for (Case c : {Case{200, kNoWeather, 100, 140}, Case{200, kNoWeather, 980, 999},
                   Case{200, 3, 30, 1}, Case{200, 3, 41, 1}, Case{200, 3, 42, 2},
                   Case{201, kNoWeather, 997, 999}, Case{201, 5, 100, 95}, Case{201, 5, 5, 1}}) {
        SCOPED_TRACE(testing::Message()
                     << c.id << " weather " << c.weather << " timer " << c.before);
        GetWeatherGlobals().ActiveWeather = c.weather;
        GetWeatherGlobals().WeatherTimer = c.before;
        sounds_.clear();
        EffectObject* orb = Make(c.id);
        orb->partTicks = 61;  // past its first tick and into the fade
        // Alpha 0x0E is 14, low enough for a single fading update to finish the orb.
        orb->color = 0x0EFFFFFF;
        effects_->UpdateAll();
        EXPECT_FALSE(IsLive(orb));
        EXPECT_EQ(GetWeatherGlobals().WeatherTimer, c.after);
        EXPECT_EQ(sounds_, std::vector<int>{26});
        // Also removes any small orb spawned in that update, so the next case starts empty.
        effects_->ClearObjects();
    }
}

TEST_F(EffectProgramTest, SparkBouncesOnlyWhenItsDrawIsUnderFifteen) {
    bool sawBounce = false;
    bool sawFall = false;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        SeedRandom(seed);
        EffectObject* spark = Make(101, 0.0f, 10.0f);
        spark->vx = 0.0f;
        spark->vy = -30.0f;
        // Peeked only after Make, whose set-up draws words of its own; the next word is then the
        // one that decides the bounce.
        bool bounces = PeekWord() % 100 < 15;
        effects_->UpdateAll();
        // Gravity is added before the move: -30 becomes -31, and 10 - 31 = -21. A bounce then
        // reverses and halves the speed to 15.5.
        EXPECT_FLOAT_EQ(spark->y, -21.0f);
        EXPECT_FLOAT_EQ(spark->vy, bounces ? 15.5f : -31.0f) << "seed " << seed;
        (bounces ? sawBounce : sawFall) = true;
        effects_->ClearObjects();
    }
    EXPECT_TRUE(sawBounce);
    EXPECT_TRUE(sawFall);

    // Above the ground nothing is drawn.
    std::vector<EffectDraw> log;
    EffectObject* spark = Make(101, 0.0f, 200.0f);
    spark->vy = 5.0f;
    SetEffectDrawLog(&log);
    effects_->UpdateAll();
    EXPECT_TRUE(log.empty());
}

std::vector<EffectDraw> Draws(std::initializer_list<EffectDraw> draws, int times = 1) {
    std::vector<EffectDraw> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), draws);
    return all;
}

// Keeps the groups in the order given, because a child's set-up draws follow directly on the spawn
// that caused them.
std::vector<EffectDraw> Joined(std::initializer_list<std::vector<EffectDraw>> parts) {
    std::vector<EffectDraw> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(EffectProgramTest, SetUpDrawsInTheDocumentedOrder) {
    const auto debris = Draws({{'R', 360}, {'R', 60}, {'R', 6}, {'R', 14}, {'R', 120}, {'R', 300}});
    struct Case {
        int id;
        std::vector<EffectDraw> draws;
    };
    std::vector<Case> cases = {
        {101, Draws({{'U', 200}, {'U', 60}, {'U', 60}})},
        {102, Draws({{'U', 1400}, {'U', 300}, {'U', 360}, {'U', 20}})},
        {103, Draws({{'U', 1400}, {'U', 300}, {'U', 360}, {'U', 20}})},
        // The ember's own draws, then each child's set-up as it is spawned.
        {160, Joined({Draws({{'R', 360}, {'R', 30}, {'R', 50}}), debris, debris, debris, debris,
                      debris, debris, Draws({{'R', 360}})})},
        {161, Draws({{'R', 360}})},
        {162, debris},
        {163, debris},
        {164, debris},
        {200, Draws({{'R', 360}})},
        {201, Draws({{'R', 360}})},
        {202, Draws({{'R', 100}, {'R', 360}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<EffectDraw> log;
        SetEffectDrawLog(&log);
        // No update follows, so the log holds set-up draws alone, and effects of earlier cases
        // stay silent although they are still live.
        Make(c.id);
        SetEffectDrawLog(nullptr);
        EXPECT_EQ(log, c.draws);
    }
    EXPECT_EQ(sounds_, std::vector<int>{58});
}

TEST_F(EffectProgramTest, UpdatesDrawInTheDocumentedOrder) {
    // Debris and streaks draw nothing once set up.
    for (int id : {102, 103, 161, 162, 163, 164}) {
        SCOPED_TRACE(id);
        EffectObject* effect = Make(id);
        std::vector<EffectDraw> log;
        SetEffectDrawLog(&log);
        effect->UpdateAction();
        effect->UpdateAction();
        SetEffectDrawLog(nullptr);
        EXPECT_TRUE(log.empty());
    }

    // The ember spawns a trail (layer -1) on its first tick and every sixth tick after.
    EffectObject* ember = Make(160);
    std::vector<EffectDraw> log;
    SetEffectDrawLog(&log);
    // Spawns fall on ticks 1 and 7. Each logs one draw, made by the set-up of the new trail.
    for (int i = 0; i < 7; ++i) ember->UpdateAction();
    SetEffectDrawLog(nullptr);
    EXPECT_EQ(log, Draws({{'R', 360}}, 2));
    std::vector<EffectObject*> trail;
    for (EffectObject* child : ChildrenOf(ember)) {
        if (child->action == 161) trail.push_back(child);
    }
    ASSERT_EQ(trail.size(), 2u);
    EXPECT_EQ(trail[0]->layer, -1);

    // Orbs: speed, then angle on the first tick; then the spawn draw (and a small orb's
    // set-up when it spawns); the bounce draw only below the ground.
    for (int id : {200, 201}) {
        for (std::uint32_t seed = 0; seed < 30; ++seed) {
            SCOPED_TRACE(testing::Message() << id << " seed " << seed);
            effects_->ClearObjects();
            EffectObject* orb = Make(id, 0.0f, 300.0f);
            // Seeded after Make, so the seed governs the draws of the update and not those of the
            // set-up.
            SeedRandom(seed);
            log.clear();
            SetEffectDrawLog(&log);
            orb->UpdateAction();
            SetEffectDrawLog(nullptr);
            bool spawned = ChildrenOf(orb).size() == 1;
            std::vector<EffectDraw> expected =
                Draws({{'R', id == 200 ? 10u : 8u}, {'R', 180}, {'R', 100}});
            // The spawn depends on chance, so a small orb's two set-up draws are expected only if
            // a child exists.
            if (spawned) expected = Joined({expected, Draws({{'R', 100}, {'R', 360}})});
            EXPECT_EQ(log, expected);

            orb->y = -1.0f;
            orb->vy = -2.0f;
            log.clear();
            SetEffectDrawLog(&log);
            orb->UpdateAction();
            SetEffectDrawLog(nullptr);
            // The bounce draw looks the same in the log as the spawn draw, so count and order
            // prove it together: without a bounce the log would hold one entry, or end with the
            // small orb's 360.
            ASSERT_GE(log.size(), 2u);
            EXPECT_EQ(log.back(), (EffectDraw{'R', 100}));
            // The count would be 2 after a second update; reaching the ground has pushed it
            // forward into the fade.
            EXPECT_EQ(orb->partTicks, 61);
        }
    }

    // The small orb: its angle on the first tick only.
    EffectObject* small = Make(202);
    log.clear();
    SetEffectDrawLog(&log);
    small->UpdateAction();
    small->UpdateAction();
    SetEffectDrawLog(nullptr);
    EXPECT_EQ(log, Draws({{'R', 360}}));
}

TEST_F(EffectProgramTest, AuraFollowsItsFighterAndEndsWithIt) {
    auto fighter = std::make_unique<FakeFighter>();
    fighter->x = 300.0f;
    fighter->y = 50.0f;
    fighter->limit = 120;
    EffectObject* aura = Make(112, 0.0f, 0.0f, fighter.get());
    effects_->UpdateAll();
    EXPECT_FLOAT_EQ(aura->x, 300.0f);
    EXPECT_FLOAT_EQ(aura->y, 150.0f);
    EXPECT_FLOAT_EQ(aura->effectParamA, 2.7f);
    EXPECT_EQ(aura->frame, 1);  // the sequence plays while the limit holds

    // The limit falls: the aura turns to its fading frame and fades.
    aura->SetFrame(0);
    fighter->limit = 10;
    effects_->UpdateAll();
    EXPECT_EQ(aura->frame, 1);
    EXPECT_EQ(aura->frameTimer, 0);
    effects_->UpdateAll();
    // Two updates after the limit fell, alpha has lost 20 and stands at 235. That is far from
    // zero, so the end checked below comes from the lost parent and not from the fade.
    EXPECT_EQ(aura->color >> 24, 255u - 20u);

    // Its fighter goes: the next update ends it.
    fighter.reset();
    EXPECT_EQ(aura->parent, nullptr);
    effects_->UpdateAll();
    EXPECT_FALSE(IsLive(aura));
}

TEST_F(EffectProgramTest, AuraOnAnObjectThatIsNotAFighterOnlyFollowsIt) {
    auto object = std::make_unique<SteppingEffect>();
    object->x = 40.0f;
    EffectObject* aura = Make(137, 0.0f, 0.0f, object.get());
    // With no fighter state to consult, the aura neither fades nor ends, and three one-tick frames
    // bring it to frame 3.
    for (int i = 0; i < 3; ++i) effects_->UpdateAll();
    EXPECT_TRUE(IsLive(aura));
    EXPECT_FLOAT_EQ(aura->x, 40.0f);
    EXPECT_EQ(aura->frame, 3);
}

TEST_F(EffectProgramTest, ParentlessSetUpAndIdsWithoutProgram) {
    EffectObject* turning = Make(125);  // follows a spinning fighter; here there is none
    EXPECT_FLOAT_EQ(turning->rotationZ, 0.0f);

    EffectObject* still = Make(20);
    // Twice the 100 frames of the sequence: without a program not even the animation is stepped,
    // so the effect neither advances nor ends.
    for (int i = 0; i < 200; ++i) effects_->UpdateAll();
    EXPECT_TRUE(IsLive(still));
    EXPECT_EQ(still->frame, 0);
    EXPECT_EQ(still->partTicks, 0);

    // An id the file lacks plays the one-tick empty sequence and still runs its program:
    // it spawns its streaks and ends with its sequence.
    effects_->ClearObjects();
    EffectObject* unknown = Make(51);
    EXPECT_FLOAT_EQ(unknown->scaleX, 2.0f);
    EXPECT_EQ(unknown->frameCount, 1);
    effects_->UpdateAll();
    EXPECT_FALSE(IsLive(unknown));
    // Four streaks and no spawner; they outlive it because id 103 has 100 frames of its own.
    ASSERT_EQ(effects_->live.size(), 4u);
    for (EffectObject* streak : effects_->live) {
        EXPECT_EQ(streak->action, 103);
        EXPECT_EQ(streak->parent, nullptr);  // cleared when the spawner ended
    }
}

TEST(SelectObject, FirstActionPlaysOnceIntoTheLoopingSecond) {
    PatternWriter writer;
    writer.BeginSequence(1);
    writer.AddFrames(3);
    writer.BeginSequence(2);
    writer.AddFrames(2);
    CEffectManager<CSelectObject> manager;
    LoadInto(manager, writer);
    CSelectObject* stand = manager.Create(1, 0, 0, 1, 0, nullptr);
    // Action 1 has three frames, so two updates stay inside it and the third, which reaches its
    // end, switches to action 2 at frame 0.
    for (int i = 0; i < 2; ++i) stand->UpdateAction();
    EXPECT_EQ(stand->action, 1);
    stand->UpdateAction();
    EXPECT_EQ(stand->action, 2);
    // Nine updates over two frames are four full passes and one step more, hence frame 1. Sequence
    // 2 is not written as looping, so reaching its end must not leave action 2.
    for (int i = 0; i < 9; ++i) stand->UpdateAction();
    EXPECT_EQ(stand->action, 2);
    EXPECT_EQ(stand->frame, 1);
}

}  // namespace
