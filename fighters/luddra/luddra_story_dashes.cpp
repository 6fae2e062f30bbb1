// Luddra's story dash 707 and back hop 708: nothing of the fighter starts them, but a scene
// may; they run as the kit's story dash and hop back.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/fighter_kit/story_moves.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_dashes_local {

using namespace luddra;

void EnterDash(Luddra& t) {
    t.StopMotion();
}

void EnterHopBack(Luddra& t) {
    t.actionCounter() = 0;
    t.vx = 0.0f;
}

void UpdateDash(Luddra& t) {
    fighter_kit::UpdateStoryDash(t);
}

void UpdateHopBack(Luddra& t) {
    fighter_kit::UpdateStoryHopBack(t);
}

constexpr Luddra::Entry kStoryDashEntries[] = {
    {kStoryDash, kStoryDash, EnterDash, UpdateDash},
    {kStoryHopBack, kStoryHopBack, EnterHopBack, UpdateHopBack},
};

}  // namespace luddra_story_dashes_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> StoryDashActions() {
    return luddra_story_dashes_local::kStoryDashEntries;
}

}  // namespace luddra
