// Luddra's mist travel and held vortex by level: how long the mist travels and reforms, its
// ceiling, the air-skill lock, the vortex's throw by hold and its bullets.
#include "fighters/luddra/luddra_fixture.h"
#include "fighters/luddra/luddra_ids.h"

namespace {
namespace luddra_mist_vortex_test_local {

using namespace luddra;

constexpr int kButtonB = 1;
constexpr int kButtonC = 2;
constexpr std::int32_t kSkillSpirit = 200;

class LuddraMistVortex : public LuddraFixture {
  protected:
    // Frames the fighter spent in each part of `action` (held or released at once).
    std::vector<int> PartFrames(std::int16_t action, bool held) {
        const ActionRun run = RunAction(
            action, {.button = action % 2 == 1 ? kButtonB : kButtonC, .held = held, .limit = 600});
        std::vector<int> frames(4, 0);
        for (const TracedFrame& f : Trace(0)) {
            if (f.action == action && f.part < 4) ++frames[static_cast<std::size_t>(f.part)];
        }
        return frames;
    }
};

// Held, the mist travels (level + 2) x 20 frames; it reforms for that divided by 2, 2.5 or 3
// (B) or by 2, 3 or 4 in whole frames (C), by level.
TEST_F(LuddraMistVortex, TheMistTravelsAndReformsByLevel) {
    struct Case {
        std::int16_t action;
        int level;
        int travel;
        int reform;
    };
    for (const Case& c : {Case{545, 0, 40, 20}, Case{545, 3, 100, 40}, Case{547, 4, 120, 40},
                          Case{546, 2, 80, 40}, Case{546, 3, 100, 33}, Case{548, 4, 120, 30}}) {
        Reset();
        SetLevel(6, c.level);
        const std::vector<int> frames = PartFrames(c.action, true);
        EXPECT_EQ(frames[1], c.travel) << c.action << " " << c.level;
        EXPECT_EQ(frames[2], c.reform) << c.action << " " << c.level;
    }
}

// Steered upward the mist stops at height 300; it leaves the fighter visible and locked out
// of another air mist until it is back on the floor.
TEST_F(LuddraMistVortex, TheMistStopsRisingAt300AndLocksTheAirMist) {
    SetLevel(6, 4);
    fighter->stickY = -1;
    fighter->SetAction(547);
    float highest = 0.0f;
    for (int frame = 0; frame < 600 && fighter->action == 547; ++frame) {
        fighter->heldCounts[kButtonB] = frame + 1;
        // Released as it reforms, or the landing would jump at once.
        fighter->stickY = fighter->part <= 1 ? -1 : 0;
        RunFrame();
        if (fighter->part == 1) highest = std::max(highest, fighter->y);
        EXPECT_EQ(fighter->airSkillLock, 1);
    }
    EXPECT_GE(highest, 300.0f);
    EXPECT_LT(highest, 310.0f);
    EXPECT_EQ(fighter->action, kLanding);
    EXPECT_EQ(object_kit::Alpha(*fighter), 255);
    RunFrame();
    EXPECT_EQ(fighter->airSkillLock, 0);
}

// Released by frame 4 the vortex core leaves on 0:6 in part 0; held, on 1:3 in part 3 with
// the longer life. Paid once either way.
TEST_F(LuddraMistVortex, TheHeldVortexThrowsByTheHold) {
    for (const bool held : {false, true}) {
        for (const std::int16_t action : {std::int16_t{565}, std::int16_t{566}}) {
            Reset();
            const ActionRun run =
                RunAction(action, {.button = action == 565 ? kButtonB : kButtonC, .held = held});
            const auto cores = run.Only(kObjectSprayVortex);
            ASSERT_EQ(cores.size(), 1u) << action << " " << held;
            EXPECT_EQ(cores[0].fighterPart, held ? 1 : 0);
            EXPECT_EQ(cores[0].fighterFrame, held ? 3 : 6);
            EXPECT_EQ(cores[0].part, held ? 3 : 0);
            EXPECT_FLOAT_EQ(cores[0].params[0], action == 565 ? 7.0f : 15.0f);
            EXPECT_FLOAT_EQ(cores[0].params[3], held ? 1.0f : 0.0f);
            EXPECT_EQ(run.spent, kSkillSpirit);
        }
    }
}

// The vortex sprays for (level + 6) x 10 frames (45 more from the held throw), a bullet every
// 5 frames below level 3, 4 at level 3 and 3 at level 4, then shrinks away.
TEST_F(LuddraMistVortex, TheVortexSpraysBulletsByLevel) {
    struct Case {
        int level;
        float held;
        int life;
        int every;
    };
    for (const Case& c : {Case{0, 0.0f, 60, 5}, Case{3, 0.0f, 90, 4}, Case{4, 1.0f, 145, 3}}) {
        Reset();
        SetLevel(7, c.level);
        const float params[] = {7.0f, 10.0f, 0.0f, c.held};
        CharacterObject* vortex =
            fighter->CreateObject(kObjectSprayVortex, 600.0f, 100.0f, 1, kLayerFront, params, 4);
        StartTrace();
        int bullets = 0;
        int spraying = 0;
        for (int frame = 0; frame < 400 && vortex->alive; ++frame) {
            RunFrame();
            if (vortex->part == 1) ++spraying;
            for (const TracedObject& o : Trace(0).back().created) bullets += o.part == 7 ? 1 : 0;
        }
        EXPECT_EQ(vortex->alive, 0) << c.level;
        // Its life and the ten frames it takes to shrink away.
        EXPECT_EQ(spraying, c.life + 1 + 10) << c.level;
        EXPECT_EQ(bullets, c.life / c.every) << c.level;
    }
}

}  // namespace luddra_mist_vortex_test_local
}  // namespace
