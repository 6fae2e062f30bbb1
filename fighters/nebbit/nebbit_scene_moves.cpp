// Nebbit's scene moves: the drop-in 795 beside the opponent and the throws across the stage
// 797 (landing at x 480) and 798 (landing at x 800 in the story landing): launched down at 10
// forward under a rising pull, they turn up with a ring of sparks, slow to a stop, then fall
// and land.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/fighter_kit/story_moves.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_scene_moves_local {

using namespace nebbit;

void EnterDrop(Nebbit& t) {
    t.actionCounter() = 0;
}

void UpdateDrop(Nebbit& t) {
    fighter_kit::UpdateStoryDrop(t, false);
}

void EnterThrow(Nebbit& t) {
    t.vx = 10.0f;
    t.vy = -5.0f;
    t.gravity = -0.12f;
}

// Parts 0-1 until it turns upward; true when the frame's program stops.
bool Launched(Nebbit& t) {
    if (t.vy <= 0.0f) {
        t.vy -= t.gravity;
        return false;
    }
    t.GotoPart(2);
    SparkRing(t, 55.0f, 0.0f, 15.0f);
    return true;
}

// Parts 2-3: slowing; 20 ticks below 2 it goes on to its fall. True when it did.
bool Slowed(Nebbit& t) {
    t.vx *= 0.93f;
    if (t.vx < 2.0f && ++t.actionCounter() == 20) {
        t.GotoPart(4);
        return true;
    }
    t.gravity *= 0.95f;
    t.vy -= t.gravity;
    return false;
}

// Parts 4-5: the fall; landing ends the throw (797 landing at 480, 798 in the story landing
// at 800). True when it landed.
bool Landed(Nebbit& t) {
    t.vy -= 0.15f;
    t.vx -= 0.1f;
    if (!t.IsLanding()) return false;
    const bool left = t.action == 797;
    t.SetAction(left ? kLanding : common_action::kStoryLanding);
    t.x = left ? 480.0f : 800.0f;
    fighter_kit::PutOnFloor(t);
    t.StopMotion();
    return true;
}

void UpdateThrow(Nebbit& t) {
    if (t.part <= 1 && Launched(t)) return;
    if ((t.part == 2 || t.part == 3) && Slowed(t)) return;
    if ((t.part == 4 || t.part == 5) && Landed(t)) return;
    t.StepAnimation();
}

constexpr Nebbit::Entry kNebbitSceneMoves[] = {
    {795, 795, EnterDrop, UpdateDrop},
    {797, 798, EnterThrow, UpdateThrow},
};

}  // namespace nebbit_scene_moves_local
using namespace nebbit_scene_moves_local;
}  // namespace

namespace nebbit {

std::span<const Nebbit::Entry> SceneMoves() {
    return kNebbitSceneMoves;
}

}  // namespace nebbit
