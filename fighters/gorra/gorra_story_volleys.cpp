// The story opponent's declaration 770, its volleys of sweeping shots 901 from the ground
// (720) and from the top of a rise (721), and the walker 730 that sends 902 out behind a
// sweep of shards 821.
#include <algorithm>

#include "battle/character/story_phase.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_story_steps.h"

namespace {
namespace gorra_story_volleys_local {

using namespace fighter_kit;
using namespace gorra;

constexpr int kStoryBackdrop = 2;
constexpr int kOwnSoundVolley = 20;
constexpr int kOwnSoundWalker = 10;

// 770: the pattern declared at 0:7 (its name, the backdrop until cleared, full health).
void UpdateDeclaration(Gorra& t) {
    if (StepEndsIn(t, kStoryStand)) return;
    if (FrameStarted(t, 0, 7)) DeclareStoryPattern(t, kStoryBackdrop);
}

// One ring of `count` shots 901 evenly spaced from `from`, the fighter's facing reversed
// when `reversed`.
void Ring(Gorra& t, int count, float from, float speed, float part, bool reversed) {
    const float spacing = 360.0f / static_cast<float>(count);
    const auto facing = static_cast<std::int8_t>(reversed ? -t.facing : t.facing);
    for (int k = 0; k < count; ++k) {
        const float params[] = {spacing * static_cast<float>(k) + from, speed, part};
        t.CreateObject(kObjectSweepingShot, t.x, t.y + 100.0f, facing, kLayerFront, params, 3);
    }
}

// The rings of a volley by difficulty: three to six shots each, the reversed ring offset by
// half a step; at difficulty 3 also a ring of the longer-lived shots (part 3).
void Volley(Gorra& t) {
    const float base = Roll(360);
    const int difficulty = StoryCpuDifficulty();
    const int count = difficulty + 3;
    if (difficulty == 3) Ring(t, count, base, 10.0f, 3.0f, false);
    Ring(t, count, base, 10.0f, 0.0f, false);
    Ring(t, count, base + 180.0f / static_cast<float>(count), 6.0f, 0.0f, true);
    t.PlayCharacterSound(kOwnSoundVolley);
}

// 720: a volley on every frame 8 of the sequence, whatever part it lies in.
void UpdateGroundVolley(Gorra& t) {
    if (t.FollowFloor() || StepEndsIn(t, kStoryStand)) return;
    if (AtFrame(t, 8)) Volley(t);
}

// 721: rises (slowing to a stop in the air) in parts 1-2, hangs in part 3 for its volley at
// 3:8, falls from 3:15 and lands into part 5.
void UpdateAirVolley(Gorra& t) {
    if ((t.part == 0 || t.part == 5) && t.FollowFloor()) return;
    if (t.part == 1 || t.part == 2) {
        t.vy = std::max(0.0f, t.vy - t.gravity);
        t.vx *= 0.98f;
    }
    if (t.part == 4 && FallAndLand(t, 5)) return;
    if (StepEndsIn(t, kStoryStand)) return;
    if (PartStarted(t, 1)) {
        t.vy = 17.5f;
        t.vx = static_cast<float>(RollSigned(10) - 5);
        t.gravity = 0.5f;
    }
    if (PartStarted(t, 3)) t.StopMotion();
    if (FrameStarted(t, 3, 8)) Volley(t);
    if (FrameStarted(t, 3, 15)) t.gravity = 0.5f;
}

// The walker's sweep: shards 821 every third tick of part 0's first five frames, turning 16
// degrees each (the sweep goes on from where the last walker left it).
void Sweep(Gorra& t) {
    if (t.part != 0 || t.frame > 4 || t.partTicks % 3 != 0) return;
    float& sweep = t.actionParam();
    sweep -= 16.0f;
    if (sweep <= -180.0f) sweep += 360.0f;
    const float params[] = {sweep, 15.0f, 1.0f};
    const std::int8_t layer = sweep >= 0.0f && sweep <= 180.0f ? kLayerFront : kLayerBack;
    t.CreateObject(kObjectShard, t.x, t.y, t.facing, layer, params, 3);
}

// 730: the sweep, the walker 902 at 0:6, part 1 held at most 60 ticks. Its end sweeps once
// more on the story stand's first tick.
void UpdateWalker(Gorra& t) {
    if (t.FollowFloor()) return;
    if (HoldExceeded(t, 1, 60)) return;
    if (t.StepAnimation()) t.SetAction(kStoryStand);
    Sweep(t);
    if (t.action == kStoryWalker && FrameStarted(t, 0, 6)) {
        SpawnAt(t, kObjectWalker, 80.0f, 0.0f, {0.0f, 15.0f, 0.0f});
        t.PlayCharacterSound(kOwnSoundWalker);
    }
}

constexpr Gorra::Entry kStoryVolleyEntries[] = {
    {kStoryDeclaration, kStoryDeclaration, nullptr, UpdateDeclaration},
    {kStoryGroundVolley, kStoryGroundVolley, EnterStoryAttack, UpdateGroundVolley},
    {kStoryAirVolley, kStoryAirVolley, EnterStoryAttack, UpdateAirVolley},
    {kStoryWalker, kStoryWalker, EnterStoryAttack, UpdateWalker},
};

}  // namespace gorra_story_volleys_local
using namespace gorra_story_volleys_local;
}  // namespace

namespace gorra {

void EnterStoryAttack(Gorra& t) {
    t.actionCounter() = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[2] = 0;
    t.StopMotion();
}

std::span<const Gorra::Entry> StoryVolleyActions() {
    return kStoryVolleyEntries;
}

}  // namespace gorra
