// Nebbit's scene actions as the scenario's events drive them: the circling descent 780 (dark
// until lit, its shapes 898, its landing at x 800 only once its entry is over) and the
// backdrop drop 781 (the falling layer 995 tinted by the fade level, the background's rise
// and return, the layers fading afterwards).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "battle/stage_services.h"
#include "fighters/nebbit/nebbit_fixture.h"
#include "support/recorded_script_events.h"

namespace {
namespace nebbit_scene_actions_test_local {

constexpr std::int16_t kDescent = 780;
constexpr std::int16_t kDrop = 781;
constexpr std::int16_t kShape = 898;
constexpr std::int16_t kLayer = 995;

std::uint32_t Byte(std::uint32_t colour, int shift) {
    return (colour >> shift) & 0xFFu;
}

float SinDegrees(float degrees) {
    return std::sin(degrees * std::numbers::pi_v<float> / 180.0f);
}

class NebbitSceneActions : public NebbitFixture {
  protected:
    // A fresh scene (event 138), then `kind`; the event must answer done.
    void StartScene(std::uint32_t kind) {
        ASSERT_FALSE(fighter->OnScriptEvent(138));
        ASSERT_FALSE(fighter->OnScriptEvent(kind)) << kind;
    }
    std::size_t Pieces() {
        std::size_t count = 0;
        for (const CharacterObject* o : Objects(*fighter, kLayer)) count += o->part != 0 ? 1 : 0;
        return count;
    }
};

// The kinds that neither place, wait nor start a scene action: each is done at once with
// its effect (the weather banner, the aura of 180 frames, the common carried pose 796, the
// descent's stage, the scene reset); a kind the fighter does not know is done too.
TEST_F(NebbitSceneActions, TheOtherKindsAreDoneWithTheirEffect) {
    struct Case {
        std::uint32_t kind;
        std::int16_t action;   // after the event, -1: the stand kept
        std::int32_t weather;  // the banner shown, -1: none
        bool aura;
        std::int16_t counter;  // the scripted counter after it, -1: not asked
    };
    const Case cases[] = {
        {103, -1, 13, true, -1}, {110, 796, -1, false, -1}, {113, -1, 13, false, -1},
        {131, -1, -1, false, 1}, {132, -1, -1, false, 3},   {133, -1, 21, false, -1},
        {138, 0, 13, false, 0},  {77, -1, -1, false, -1},
    };
    for (const Case& c : cases) {
        Reset();
        RecordedScriptEvents scene;
        fighter->actionCounter() = 9;
        EXPECT_FALSE(fighter->OnScriptEvent(c.kind)) << c.kind;
        EXPECT_EQ(fighter->action, c.action < 0 ? 0 : c.action) << c.kind;
        const std::vector<std::int32_t> banners =
            c.weather < 0 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{c.weather};
        EXPECT_EQ(scene.weathers, banners) << c.kind;
        EXPECT_EQ(fighter->driftEmission, c.aura ? 1 : 0) << c.kind;
        if (c.aura) {
            EXPECT_EQ(fighter->driftEmitDuration, 180) << c.kind;
        }
        if (c.counter >= 0) {
            EXPECT_EQ(fighter->actionCounter(), c.counter) << c.kind;
        }
    }
    // The reset of 138 also puts the fighter at x 0 and the background 300 up.
    EXPECT_FALSE(fighter->OnScriptEvent(138));
    EXPECT_FLOAT_EQ(fighter->x, 0.0f);
    EXPECT_FLOAT_EQ(fighter->storyBackgroundOffset, 300.0f);
    EXPECT_FLOAT_EQ(GetBackgroundOffset().y, 300.0f);
    EXPECT_FLOAT_EQ(fighter->flightAngle(), 100.0f);
    EXPECT_EQ(fighter->actionCounters[4], 700);
}

// Dark at x 800, 640 up: the first tick sinks from the entry height 700 x 0.95 above the
// hover height 100 with the bob, circling at radius 100.
TEST_F(NebbitSceneActions, TheDescentStartsDarkAndCirclesAboveItsEntryHeight) {
    StartScene(130);
    EXPECT_EQ(fighter->action, kDescent);
    EXPECT_FLOAT_EQ(fighter->x, 800.0f);
    EXPECT_FLOAT_EQ(fighter->y, 640.0f);
    for (int shift : {16, 8, 0}) EXPECT_EQ(Byte(fighter->color, shift), 32u) << shift;
    RunFrame();
    EXPECT_NEAR(fighter->y, 100.0f + 665.0f + 20.0f * SinDegrees(2.0f), 1e-3f);
    EXPECT_NEAR(fighter->x, 800.0f + 100.0f * std::cos(2.0f * std::numbers::pi_v<float> / 180.0f),
                1e-3f);
    Run(300);
    EXPECT_EQ(fighter->action, kDescent) << "no landing before the scene says so";
    EXPECT_TRUE(Objects(*fighter, kShape).empty()) << "no shapes before the scene lights it";
    EXPECT_EQ(Byte(fighter->color, 16), 32u) << "dark until lit";
}

// Lit (131): three shapes once (left behind at (800, -100) in front, one behind and one in
// front on the fighter), the colour up by 15 a tick to full; each shape fades away. The
// one left behind changes only while its animation shows frame 4.
TEST_F(NebbitSceneActions, LightingTheDescentShowsItsShapesOnceAndBrightensIt) {
    StartScene(130);
    Run(20);
    ASSERT_FALSE(fighter->OnScriptEvent(131));
    RunFrame();
    std::set<std::pair<std::int16_t, int>> shapes;
    for (const CharacterObject* o : Objects(*fighter, kShape)) shapes.insert({o->part, o->layer});
    const std::set<std::pair<std::int16_t, int>> want{{0, 1}, {1, -1}, {2, 1}};
    EXPECT_EQ(shapes, want);
    EXPECT_EQ(Byte(fighter->color, 16), 47u);
    for (const CharacterObject* o : Objects(*fighter, kShape)) {
        if (o->part != 0) continue;
        EXPECT_FLOAT_EQ(o->x, 800.0f);
        EXPECT_FLOAT_EQ(o->y, -100.0f);
    }
    bool leftBehindChangedEarly = false;
    for (int f = 0; f < 400 && !Objects(*fighter, kShape).empty(); ++f) {
        RunFrame();
        for (const CharacterObject* o : Objects(*fighter, kShape)) {
            const bool changed = o->scaleX != 1.0f || (o->color >> 24) != 255u;
            if (o->part == 0 && o->frame < 4 && changed) leftBehindChangedEarly = true;
        }
    }
    EXPECT_TRUE(Objects(*fighter, kShape).empty()) << "the shapes fade away";
    EXPECT_FALSE(leftBehindChangedEarly);
    for (int shift : {16, 8, 0}) EXPECT_EQ(Byte(fighter->color, shift), 255u) << shift;
    EXPECT_EQ(fighter->action, kDescent);
}

// Landing allowed at once (132), the fighter still circles for its 180 entry ticks; then it
// sinks 1 a tick while the circle shrinks, and lands in the story stance at x 800.
TEST_F(NebbitSceneActions, TheDescentLandsAtEightHundredOnlyAfterItsEntry) {
    StartScene(130);
    ASSERT_FALSE(fighter->OnScriptEvent(132));
    float lowest = fighter->y;
    for (int f = 0; f < 180; ++f) {
        RunFrame();
        lowest = std::min(lowest, fighter->y);
    }
    EXPECT_GE(lowest, 80.0f) << "the bob keeps it within 20 of the hover height";
    ASSERT_EQ(fighter->action, kDescent);
    EXPECT_NE(RunUntil([&] { return fighter->action != kDescent; }, 400), -1);
    EXPECT_EQ(fighter->action, 700);
    EXPECT_FLOAT_EQ(fighter->x, 800.0f);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    EXPECT_FLOAT_EQ(fighter->flightAngle(), 0.0f);
}

// 134: the drop with its scrolling layer in screen space, tinted green and blue by the fade
// level, which rises 1 a tick from 32; pieces every 15 ticks fall 30 a tick and end below
// 800, so no more than three fall at once.
TEST_F(NebbitSceneActions, TheDropTintsItsLayerByTheFadeLevelAndDropsPieces) {
    Seed(97);
    StartScene(134);
    EXPECT_EQ(fighter->action, kDrop);
    EXPECT_EQ(fighter->storyFadeLevel, 32);
    ASSERT_EQ(Objects(*fighter, kLayer).size(), 1u);
    const CharacterObject* layer = Objects(*fighter, kLayer).front();
    EXPECT_TRUE(layer->screenSpace);
    EXPECT_FLOAT_EQ(layer->x, 0.0f);
    std::size_t most = 0;
    bool fellBy30 = true;
    for (int f = 0; f < 300; ++f) {
        std::vector<std::pair<const CharacterObject*, float>> before;
        for (const CharacterObject* o : Objects(*fighter, kLayer)) before.push_back({o, o->y});
        RunFrame();
        for (const auto& [o, y] : before) {
            if (o->alive && o->part != 0 && o->y != y + 30.0f) fellBy30 = false;
        }
        most = std::max(most, Pieces());
    }
    EXPECT_EQ(fighter->storyFadeLevel, 255);
    EXPECT_TRUE(fellBy30);
    EXPECT_GE(most, 2u);
    EXPECT_LE(most, 3u);
    EXPECT_EQ(Byte(layer->color, 8), 255u);
    EXPECT_EQ(Byte(layer->color, 0), 255u);
}

// 135: the background rises from 200 by 13 a tick slowing by 0.5 (to 375.5) and returns to 0
// on the 66th tick, where the fighter stands in the story stance; the layer has faded.
TEST_F(NebbitSceneActions, TheBackdropRisesAndSettlesWhileTheLayersFade) {
    StartScene(134);
    Run(20);
    ASSERT_FALSE(fighter->OnScriptEvent(135));
    EXPECT_EQ(fighter->part, 1);
    float highest = 0.0f;
    const int frames = RunUntil(
        [&] {
            highest = std::max(highest, fighter->storyBackgroundOffset);
            return fighter->action != kDrop;
        },
        200);
    EXPECT_EQ(frames, 66);
    EXPECT_EQ(fighter->action, 700);
    EXPECT_FLOAT_EQ(highest, 375.5f);
    EXPECT_FLOAT_EQ(fighter->storyBackgroundOffset, 0.0f);
    EXPECT_FLOAT_EQ(GetBackgroundOffset().y, 0.0f);
    EXPECT_EQ(fighter->objectFadeOut(), 1);
    EXPECT_TRUE(Objects(*fighter, kLayer).empty());
}

// A scene that leaves the drop without settling it still takes its scrolling layer away.
TEST_F(NebbitSceneActions, TheLayerFadesOnceTheFighterLeftTheDrop) {
    StartScene(134);
    Run(10);
    ASSERT_FALSE(fighter->OnScriptEvent(138));
    Run(60);
    EXPECT_TRUE(Objects(*fighter, kLayer).empty());
}

}  // namespace nebbit_scene_actions_test_local
}  // namespace
