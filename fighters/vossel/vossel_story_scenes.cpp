// Vossel's story declaration 770 and the actions its scenes place it in: the entrance with
// its aimed shots 780, the poses 788, the exit 791, the drop 795 and the run-ins 797/798.
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/fighter_kit/story_moves.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_story.h"

namespace {
namespace vossel_story_scenes_local {

using namespace vossel;
using namespace fighter_kit;

constexpr int kSoundRunIn = 5;
constexpr std::int32_t kEffectTakeOff = 63;
constexpr float kShotHeight = 100.0f;
constexpr float kShotSpeed = 25.0f;
constexpr float kEntranceLine = 800.0f;
constexpr float kLeftRunInLine = 480.0f;
constexpr int kOnce = 0;  // action counters: the entrance's second shot fired

// 770: the pattern declared at part 0, frame 5.
void UpdateDeclaration(Vossel& t) {
    if (FrameStarted(t, 0, 5)) DeclareStoryPhase(t, kSpellBackdrop.picture);
    StepEndsIn(t, kStand);
}

// The falling spread shot 809 from 100 above the feet, aimed at the opponent.
void FireAtOpponent(Vossel& t) {
    const float fromY = t.y + kShotHeight;
    if (t.target) {
        t.aimAngle() = -Atan2Deg(t.target->y - fromY, t.facing * (t.target->x - t.x));
    }
    Spawn(t, kObjectFallingShot, t.x, fromY, kLayerFront, {t.aimAngle(), kShotSpeed, 0.0f});
}

void LandOnTheLine(Vossel& t) {
    t.StopMotion();
    PutOnFloor(t);
    t.x = kEntranceLine;
    t.SetAction(kLanding);
}

// 780: drops in firing (part 0), slides to the line (1); or enters at part 2 firing once and
// floating down (2-4), or at part 5 falling; landing late on the line at x 800.
void UpdateEntrance(Vossel& t) {
    switch (t.part) {
        case 0:
            if (t.partTicks == 0 && t.frame == 0 && t.frameTimer == 0) FireAtOpponent(t);
            t.vy -= t.gravity;
            if (t.IsLanding()) {
                t.vy = 0.0f;
                t.gravity = 0.0f;
                PutOnFloor(t);
                t.NextPart();
                t.vx *= 0.5f;
                return;
            }
            break;
        case 1:
            t.vx = std::max(0.0f, t.vx - 0.5f);
            if (t.x < kEntranceLine) t.x = kEntranceLine;
            break;
        case 2:
            if (t.actionCounters[kOnce] == 0) {
                t.actionCounters[kOnce] = 1;
                FireAtOpponent(t);
            }
            t.vy *= 0.97f;
            break;
        case 5:
            t.gravity = 0.25f;
            t.vy -= 0.25f;
            break;
        default:
            t.vy -= t.gravity;
            break;
    }
    if (t.part >= 3 && t.IsLanding()) {
        LandOnTheLine(t);
        return;
    }
    const std::int16_t before = t.part;
    if (t.StepAnimation() || (before == 1 && t.part == 2)) {
        t.SetAction(kStoryStand);
        return;
    }
    if (PartStarted(t, 4)) {
        t.vx = 1.0f;
        t.facing = -1;
        t.gravity = 0.25f;
    }
}

// 788: the scenes' poses; part 0 alone returns to the story stand as it runs into part 1.
void UpdatePose(Vossel& t) {
    t.pushVelocity = 0.0f;
    const std::int16_t before = t.part;
    if (t.StepAnimation() || (before == 0 && t.part == 1)) t.SetAction(kStoryStand);
}

// 791: takes off at part 1 and flies off the stage, rising ever slower.
void UpdateExit(Vossel& t) {
    t.vy = std::max(0.0f, t.vy - t.gravity);
    if (StepEndsIn(t, kStoryStand)) return;
    if (!PartStarted(t, 1)) return;
    Effect(t, kEffectTakeOff, t.x, t.y);
    t.stageBound = 0;
    t.vx = 10.0f;
    t.vy = 15.0f;
    t.gravity = 0.1f;
}

void UpdateDropIn(Vossel& t) {
    UpdateStoryDrop(t, false);
}

constexpr Vossel::Entry kVosselStorySceneEntries[] = {
    {kStoryDeclaration, kStoryDeclaration, nullptr, UpdateDeclaration},
    {kStoryEntrance, kStoryEntrance, nullptr, UpdateEntrance},
    {kStoryPose, kStoryPose, nullptr, UpdatePose},
    {kStoryExit, kStoryExit, nullptr, UpdateExit},
    {kStoryDropIn, kStoryDropIn, nullptr, UpdateDropIn},
    // 797 keeps the velocity its event gave; 798 runs in at 15.
    {kStoryRunInLeft, kStoryRunInLeft, [](Vossel& t) { EnterStoryRunIn(t, kSoundRunIn); },
     [](Vossel& t) { UpdateStoryRunIn(t, kLeftRunInLine, kStand); }},
    {kStoryRunInRight, kStoryRunInRight,
     [](Vossel& t) { EnterStoryRunInFromRight(t, kSoundRunIn); },
     [](Vossel& t) { UpdateStoryRunIn(t, kEntranceLine, kStoryStand); }},
};

}  // namespace vossel_story_scenes_local
using namespace vossel_story_scenes_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> StorySceneActions() {
    return kVosselStorySceneEntries;
}

}  // namespace vossel
