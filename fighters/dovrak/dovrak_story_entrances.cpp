// Dovrak's scripted entrances: the fall from the sky 795 and the run-ins from the left 797
// and the right 798, which land, slow down and stop on their line.
#include <algorithm>

#include "battle/fighter_kit/story_moves.h"
#include "effects/common_sound.h"
#include "fighters/dovrak/dovrak_attack_steps.h"
#include "fighters/dovrak/dovrak_story.h"

namespace {

using namespace dovrak;

constexpr int kSoundLanding = 30;
constexpr float kLeftLine = 480.0f;
constexpr float kRightLine = 800.0f;

void UpdateFallFromSky(Dovrak& t) {
    fighter_kit::UpdateStoryDrop(t, true);
}

void EnterRunIn(Dovrak& t) {
    t.StopMotion();
    t.vx = 12.0f;
    t.actionCounter() = 0;
    t.vy = 0.0f;
    t.gravity = 0.5f;
}

// Falls in parts 0-2 and lands into part 3, where it slows to a stop on its line.
void UpdateRunIn(Dovrak& t, bool fromLeft, std::int16_t end) {
    if (t.part <= 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PlayCommonSound(kSoundLanding);
            t.GotoPart(3);
            fighter_kit::PutOnFloor(t);
            t.vy = 0.0f;
            return;
        }
    } else if (t.part == 3) {
        const float line = fromLeft ? kLeftLine : kRightLine;
        t.vx -= 0.75f;
        if (t.vx < 0.0f) {
            t.vx = 0.0f;
            t.x = line;
        }
        t.x = fromLeft ? std::min(t.x, line) : std::max(t.x, line);
    }
    StepEnds(t, end);
}
void UpdateRunInFromLeft(Dovrak& t) {
    UpdateRunIn(t, true, kStand);
}
void UpdateRunInFromRight(Dovrak& t) {
    UpdateRunIn(t, false, kStoryStand);
}

constexpr Dovrak::Entry kStoryEntranceEntries[] = {
    {kStoryFallFromSky, kStoryFallFromSky, nullptr, UpdateFallFromSky},
    {kStoryEnterLeft, kStoryEnterLeft, EnterRunIn, UpdateRunInFromLeft},
    {kStoryEnterRight, kStoryEnterRight, EnterRunIn, UpdateRunInFromRight},
};

}  // namespace

namespace dovrak {

std::span<const Dovrak::Entry> StoryEntranceActions() {
    return kStoryEntranceEntries;
}

}  // namespace dovrak
