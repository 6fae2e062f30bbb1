// Each shared CPU program drives a real fighter (Tavren with its own program swapped out)
// against a standing opponent for a minute of the character manager's steps (no contact
// pass): it keeps moving, and its input starts normals, skills, dashes and jumps through
// the fighter's own input mapping.
#include <algorithm>
#include <set>

#include "battle/player_settings.h"
#include "engine/core/random.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/common/shared_ai2.h"
#include "fighters/tavren/tavren_fixture.h"

namespace {
namespace shared_ai_fight_test_local {

constexpr int kMinute = 60 * 60;
// The longest a plan's wait lasts is about one second; five seconds without a change of
// action or place is a stall.
constexpr int kStallFrames = 300;

template <int Program>
class TavrenOnSharedAi : public Tavren {
  public:
    using Tavren::Tavren;
    void UpdateAI() override {
        if constexpr (Program == 1) {
            UpdateSharedAI1(*this);
        } else {
            UpdateSharedAI2(*this);
        }
    }
};

struct FightRecord {
    std::set<std::int16_t> actions;  // the fighter's
    int normalsStarted = 0;
    int skillsStarted = 0;
    int longestStill = 0;
};

class SharedAiFight : public TavrenFixture {
  protected:
    // The CPU fighter replaces the fixture's, in the same place.
    template <int Program>
    void UseProgram() {
        PlayerSettings settings;
        settings.character = 0;
        settings.side = 0;
        fighter = std::make_unique<TavrenOnSharedAi<Program>>(settings);
        fighter->LoadResources();
        fighter->ResetForRound();
        fighter->controllerKind = kControllerCpu;
        fighter->SetOpponent(opponent.get());
        opponent->SetOpponent(fighter.get());
        fighter->x = 480.0f;
        fighter->facing = 1;
        fighter->SetAction(0);
        fighter->weather = kNoWeather;
    }

    // A minute of the CPU against an opponent that stands and never runs out of health.
    FightRecord Fight() {
        FightRecord record;
        SeedRandom(7);
        int still = 0;
        std::int16_t lastAction = fighter->action;
        float lastX = fighter->x;
        float lastY = fighter->y;
        for (int frame = 0; frame < kMinute; ++frame) {
            fighter->ReadBattleInput();
            RunFrame();
            opponent->hp = opponent->maxHp;
            record.actions.insert(fighter->action);
            if (fighter->action != lastAction) {
                record.normalsStarted += fighter->action >= 300 && fighter->action <= 499;
                record.skillsStarted += fighter->action >= 500 && fighter->action <= 599;
            }
            const bool moved =
                fighter->action != lastAction || fighter->x != lastX || fighter->y != lastY;
            still = moved ? 0 : still + 1;
            record.longestStill = std::max(record.longestStill, still);
            lastAction = fighter->action;
            lastX = fighter->x;
            lastY = fighter->y;
        }
        return record;
    }

    static bool Any(const FightRecord& record, std::int16_t first, std::int16_t last) {
        auto from = record.actions.lower_bound(first);
        return from != record.actions.end() && *from <= last;
    }

    static void ExpectAFight(const FightRecord& record) {
        EXPECT_LT(record.longestStill, kStallFrames);
        EXPECT_GE(record.normalsStarted, 10);
        EXPECT_GE(record.skillsStarted, 1);
        EXPECT_TRUE(Any(record, 200, 203)) << "a dash";
        EXPECT_TRUE(Any(record, 8, 10) || Any(record, 208, 210)) << "a jump";
    }
};

TEST_F(SharedAiFight, TheFirstProgramFightsAMinuteStartingNormalsAndSkills) {
    UseProgram<1>();
    ExpectAFight(Fight());
}

TEST_F(SharedAiFight, TheSecondProgramFightsAMinuteStartingNormalsAndSkills) {
    UseProgram<2>();
    ExpectAFight(Fight());
}

}  // namespace shared_ai_fight_test_local
}  // namespace
