// The story program of the final battle (patterns 16-19): from idle the entrance 771; while
// the boss 750 fights, its health passing 7500, 5000 and 2500 starts a new phase (a shock
// 940, 180 frames untouchable, the ring bullets gone), and the boss steps choose the core's
// attack mode on the story timer: the motes (1), the rings (2), the rotating beams (3), the
// aimed stream (4), the turret (5, and 6 for the tick it is set up with rings), with rests
// (0) between them and more of the heavy ones as the health falls.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/wirrac/wirrac.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_story.h"

namespace {
namespace wirrac_story_boss_ai_local {

using namespace wirrac;
using fighter_kit::ByDifficulty;
using fighter_kit::Roll;
using fighter_kit::SpawnAt;
using fighter_kit::StoryIdle;

constexpr std::int16_t kInvulnerableFrames = 180;
constexpr std::int16_t kPhaseThresholds[] = {7500, 5000, 2500};
constexpr int kFightingPart = 1;

// The boss steps (story step) and the core's attack modes they give.
enum BossStep : std::int16_t {
    kRest = 0,
    kChoose = 1,
    kRings = 2,
    kBeams = 3,
    kStream = 4,
    kTurret = 5,
    kPause = 6,
    kLastStream = 7,
    kLastTurret = 8,
};

void GoTo(Wirrac& t, std::int16_t step, std::int16_t timer) {
    t.aiStep() = step;
    t.aiTimer() = timer;
    StoryStage(t) = 0;
}

// A health threshold passed: the core shakes off everything the phase before threw.
void PassThresholds(Wirrac& t) {
    for (int phase = 1; phase <= 3; ++phase) {
        if (BossPhase(t) != phase || t.hp > kPhaseThresholds[phase - 1]) continue;
        PhaseCooldown(t) = 2.0f;
        t.aiStep() = kChoose;
        ++BossPhase(t);
        t.strikeInvulTimer = kInvulnerableFrames;
        t.projectileInvulTimer = kInvulnerableFrames;
        t.aiTimer() = kInvulnerableFrames;
        SpawnAt(t, kObjectBossCore, 30.0f, 120.0f, {0.0f, 0.0f, kPhaseShockPart});
    }
}

// Step 1 ran out: the next attack by the health left.
void Choose(Wirrac& t) {
    std::int16_t& counter = StoryCounter(t);
    if (t.hp >= 7500) {
        GoTo(t, kRings, 120);
    } else if (t.hp >= 5000) {
        if (counter == 0) {
            GoTo(t, kRings, 120);
            counter = 1;
        } else {
            GoTo(t, kBeams, 60);
            counter = 0;
        }
    } else if (t.hp >= 2500) {
        std::int16_t& latch = StoryLatch(t);
        if (latch == 0) {
            GoTo(t, kStream, 180);
            latch = 1;
            counter = 1;
            return;
        }
        if (counter % 3 == 0) {
            GoTo(t, kStream, 180);
        } else {
            GoTo(t, Roll(100) < 50.0f ? kRings : kBeams, 240);
        }
        ++counter;
    } else {
        GoTo(t, kLastStream, ByDifficulty<std::int16_t>({120, 60, 60, 60}));
        AttackMode(t) = kModeStream;
    }
}

struct StepRow {
    std::int16_t mode;  // the attack mode while in the step
    std::int16_t next;  // when the timer runs out (-1: chosen by Choose)
    std::int16_t timer;
    std::int16_t nextMode;
};

constexpr StepRow kSteps[] = {
    {kModeRest, kRest, 240, kModeRest},       {kModeMotes, -1, 0, 0},
    {kModeRings, kPause, 60, kModeRest},      {kModeBeams, kPause, 60, kModeRest},
    {kModeStream, kTurret, 180, kModeTurret}, {kModeTurret, kPause, 60, kModeRest},
    {kModeRest, kChoose, 120, kModeMotes},    {kModeStream, kLastTurret, 60, kModeTurretRings},
    {kModeTurret, kChoose, 30, kModeRest},
};

void RunBossSteps(Wirrac& t) {
    const std::int16_t step = t.aiStep();
    if (step < 0 || step > kLastTurret) return;
    const StepRow& row = kSteps[step];
    AttackMode(t) = row.mode;
    if (step == kRest) {
        t.aiTimer() = row.timer;
        return;
    }
    if (t.aiTimer() > 0) return;
    if (step == kChoose) {
        Choose(t);
        return;
    }
    GoTo(t, row.next, row.timer);
    AttackMode(t) = row.nextMode;
}

}  // namespace wirrac_story_boss_ai_local
}  // namespace

void wirrac::RunFinalBattle(Wirrac& t) {
    using namespace wirrac_story_boss_ai_local;
    if (StoryIdle(t)) {
        t.SetAction(kStoryFinalEntrance);
        return;
    }
    if (t.action == kStoryBoss && t.part == kFightingPart) PassThresholds(t);
    RunBossSteps(t);
}
