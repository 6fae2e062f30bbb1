// The set-up Morvath gives the story moves 700-709 when its story program or a scene starts
// them; their frames are the framework's, except the dash 707 and the hop back 708, which
// are the kit's story moves.
#include "battle/fighter_kit/story_moves.h"
#include "fighters/morvath/morvath_story.h"

namespace {
namespace morvath_story_moves_local {

using namespace morvath;

// The common story fall's own gravity.
constexpr float kStoryFallGravity = 0.5f;

// The story stand keeps whatever motion it was entered with (its frame brakes a slide).
void EnterStoryStand(Morvath&) {}

void EnterStoryHop(Morvath& t) {
    if (!t.momentumFlag) t.StopMotion();
}

void Stop(Morvath& t) {
    t.StopMotion();
}

// Stopped, the fall would never fall: its frame lowers vy by the gravity the set-up left.
void EnterStoryFall(Morvath& t) {
    t.StopMotion();
    t.gravity = kStoryFallGravity;
}

void EnterWalkForward(Morvath& t) {
    t.vx = 6.0f;
}

void EnterWalkBack(Morvath& t) {
    t.vx = -6.0f;
}

void EnterHopBack(Morvath& t) {
    t.vx = 0.0f;
    t.actionCounters[0] = 0;
}

void ClearStopCount(Morvath& t) {
    t.actionCounters[0] = 0;
}

void UpdateDash(Morvath& t) {
    fighter_kit::UpdateStoryDash(t);
}

void UpdateHopBack(Morvath& t) {
    fighter_kit::UpdateStoryHopBack(t);
}

constexpr Morvath::Entry kMorvathStoryMoves[] = {
    {700, 700, EnterStoryStand, nullptr},    {701, 703, EnterStoryHop, nullptr},
    {704, 704, EnterStoryFall, nullptr},     {705, 705, EnterWalkForward, nullptr},
    {706, 706, EnterWalkBack, nullptr},      {707, 707, Stop, UpdateDash},
    {708, 708, EnterHopBack, UpdateHopBack}, {709, 709, ClearStopCount, nullptr},
};

}  // namespace morvath_story_moves_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> StoryMoveActions() {
    return morvath_story_moves_local::kMorvathStoryMoves;
}

}  // namespace morvath
