// Tavren's hits as the fighter data makes them play in a whole headless battle: a jab
// staggers, CPU matches show hit reactions on both sides, counter hits and a combo limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "battle/character/character.h"
#include "battle/collision/hit_result.h"
#include "battle/manager/character_manager.h"
#include "devtools/battle/sim_run.h"
#include "devtools/battle/sim_script.h"
#include "support/temp_dir.h"

namespace {

constexpr std::uint32_t kTavren = 0;
// The combo bonus bit a counter hit sets on the attacker.
constexpr std::uint8_t kCounterHitBonus = 0x20;

bool IsGroundHitReaction(std::int16_t action) {
    return action >= 50 && action <= 69;
}

// What a side went through during a run.
struct SideRecord {
    bool groundReaction = false;  // was in a ground hit reaction (50-69)
    bool counterHit = false;      // landed a counter hit
    bool limitShown = false;      // its combo counter showed a limit above 0
};

// Runs a Tavren mirror match on the built archives, recording both sides after every frame
// (and handing them to `look`, when given).
void RunTavrenBattle(SimOptions options, const SimScript& script, SideRecord (&sides)[2],
                     const std::function<void(const Character&, const Character&)>& look = {}) {
    options.dataDir = std::filesystem::current_path().string();
    options.fighters[0] = options.fighters[1] = SimFighter{false, kTavren};
    options.afterFrame = [&](std::int64_t) {
        const Character* both[2] = {GetCharacterManager()->GetCharacter(0),
                                    GetCharacterManager()->GetCharacter(1)};
        if (!both[0] || !both[1]) return;
        if (look) look(*both[0], *both[1]);
        for (int slot = 0; slot < 2; ++slot) {
            const Character* fighter = both[slot];
            SideRecord& side = sides[slot];
            side.groundReaction = side.groundReaction || IsGroundHitReaction(fighter->action);
            side.counterHit = side.counterHit || (fighter->comboFlags & kCounterHitBonus) != 0;
            // The counter is on screen from the second hit of a combo.
            side.limitShown =
                side.limitShown || (fighter->comboHits >= 2 && fighter->comboLimit > 0);
        }
    };
    testing::internal::CaptureStdout();
    const int status = RunSimulation(options, script);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0);
}

// Side 1 walks up to side 2, which stands still, and jabs once (A, the near strike 300): the
// hit staggers, so side 2 reels in a ground hit reaction instead of keeping control.
TEST(TavrenHitReactions, AScriptedJabOnAnIdleOpponentPutsItIntoAHitReaction) {
    TempDir dir;
    std::ofstream(dir.File("jab.txt")) << "0 1 8\n210 1 0\n220 1 10\n222 1 0\n";
    SimScript script;
    std::string error;
    ASSERT_TRUE(script.Load(dir.File("jab.txt"), &error)) << error;
    SimOptions options;
    options.seed = 5;
    options.frames = 300;
    std::int32_t jabResult = kHitNone;
    std::uint16_t longestStun = 0;
    SideRecord sides[2];
    RunTavrenBattle(options, script, sides, [&](const Character& jabber, const Character& jabbed) {
        if (jabber.hitResult != kHitNone) jabResult = jabber.hitResult;
        longestStun = std::max(longestStun, jabbed.hitStun);
    });
    EXPECT_TRUE(sides[1].groundReaction) << "the jabbed side never reeled";
    EXPECT_FALSE(sides[0].groundReaction);
    // Staggered, not the "does not stagger" result, and held in hit-stun.
    EXPECT_EQ(jabResult, kHitStaggered);
    EXPECT_GT(longestStun, 0);
}

// CPU matches of several seeds: both sides reel in ground hit reactions, counter hits
// happen, and the combo counter shows a limit above 0.
TEST(TavrenHitReactions, CpuMatchesStaggerCounterAndFillTheComboLimit) {
    for (std::uint32_t seed : {1u, 2u, 36u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SimOptions options;
        options.seed = seed;
        options.cpuLevel = 3;
        options.frames = 360000;
        SideRecord sides[2];
        RunTavrenBattle(options, SimScript(), sides);
        bool anyCounter = false;
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE("side " + std::to_string(side + 1));
            EXPECT_TRUE(sides[side].groundReaction);
            EXPECT_TRUE(sides[side].limitShown);
            anyCounter = anyCounter || sides[side].counterHit;
        }
        EXPECT_TRUE(anyCounter);
    }
}

}  // namespace
