// Dovrak's scripted entrances: the fall from the sky 795 and the run-ins from the left 797
// and the right 798, which land, slow down and stop on their line.
#include "battle/fighter_kit/story_moves.h"
#include "fighters/dovrak/dovrak_story.h"

namespace {

using namespace dovrak;

constexpr float kLeftLine = 480.0f;
constexpr float kRightLine = 800.0f;

void UpdateFallFromSky(Dovrak& t) {
    fighter_kit::UpdateStoryDrop(t, true);
}

void EnterRunIn(Dovrak& t) {
    fighter_kit::EnterStoryLineRunIn(t);
}
void UpdateRunInFromLeft(Dovrak& t) {
    fighter_kit::UpdateStoryLineRunIn(t, kLeftLine, true, kStand);
}
void UpdateRunInFromRight(Dovrak& t) {
    fighter_kit::UpdateStoryLineRunIn(t, kRightLine, false, kStoryStand);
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
