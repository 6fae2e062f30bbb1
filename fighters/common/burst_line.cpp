/*
 * Drives the burst line from one counter: 0 waits for frame 5, 1 to 11 spawn a pair per call, and
 * 12 stops the spawning. The bursts watch their owner's action and die when it changes.
 */
#include "fighters/common/burst_line.h"

#include "battle/collision/hit_result.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/random.h"

namespace burst_line {

namespace {

constexpr std::int16_t kPairsEnd = 12;  // the count runs 1-11
constexpr int kFirstFrame = 5;
constexpr int kFramesBefore = 7;
constexpr int kOwnSoundThrow = 0;

}  // namespace

void EnterBurstLine(CharacterEx& t) {
    t.StopMotion();
    t.hitResult = kHitStaggered;
    t.actionCounter() = t.actionTimer() = t.actionFrames() = t.actionFlag() = 0;
}

void UpdateBurstLine(CharacterEx& t) {
    std::int16_t& count = t.actionCounter();
    if (count >= 1 && t.frame < kFramesBefore && count < kPairsEnd) {
        t.actionStep() = static_cast<std::int16_t>(RandomU32() % 35);
        // The first pair appears 40 ahead (count 1, 20 times 2) and the eleventh 240 ahead,
        // mirrored by the facing.
        const float x = t.x + t.facing * 20.0f * static_cast<float>(count + 1);
        const float speed = 10.0f + static_cast<float>(RandomU32() % 5);
        fighter_kit::Spawn(t, kBurstObject, x, t.y, 1,
                           {-20.0f - static_cast<float>(t.actionStep()), speed, 0.0f});
        fighter_kit::Spawn(t, kChargedObject, x, t.y, 1,
                           {static_cast<float>(RandomU32() % 360), 0.0f, 1.0f});
        if (count == 1) {
            t.PlayCharacterSound(kOwnSoundThrow);
            fighter_kit::SpendSkillSpirit(t);
        }
        ++count;
    }
    if (fighter_kit::StepSkill(t)) return;
    // Armed after the spawn block, so the first pair comes one call after frame 5 starts. This is
    // skipped when StepSkill returns true.
    if (fighter_kit::FrameStarted(t, t.part, kFirstFrame)) count = 1;
}

void UpdateBurst(CharacterObjectExBase& o) {
    if (object_kit::Owner(o).action != kBurstLineAction) {
        object_kit::Die(o);
        return;
    }
    object_kit::StepOrDie(o);
}

}  // namespace burst_line
