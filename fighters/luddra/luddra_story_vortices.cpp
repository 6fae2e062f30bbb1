// Luddra's story vortices: 710 raises the vortex 900 that draws bullets in and the opponent
// with them, 711 the vortex 901 that sprays bullets out and pushes the opponent away. Each
// holds its part 1 longer at a higher difficulty, shaking the stage.
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_vortices_local {

using namespace fighter_kit;
using namespace luddra;

constexpr int kDrawingSound = 15;
constexpr int kSprayingSound = 25;
constexpr float kShake = 4.0f;
constexpr std::array<std::int32_t, kStoryDifficultyCount> kHoldFrames = {120, 180, 240, 240};

void EnterVortex(Luddra& t) {
    t.StopMotion();
}

void UpdateVortex(Luddra& t) {
    if (StepEndsIn(t, kStoryStand)) return;
    const bool drawing = t.action == kStoryDrawingVortex;
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(drawing ? kDrawingSound : kSprayingSound);
        Spawn(t, drawing ? kObjectDrawingVortex : kObjectSprayingVortex, t.x, t.y + 100.0f,
              kLayerBack, {0.0f, 0.0f, 0.0f});
    }
    if (t.part != 1) return;
    if (t.partTicks % 10 == 0) ShakeCamera(kShake);
    if (t.partTicks >= ByDifficulty(kHoldFrames)) t.NextPart();
}

constexpr Luddra::Entry kStoryVortexEntries[] = {
    {kStoryDrawingVortex, kStorySprayingVortex, EnterVortex, UpdateVortex},
};

}  // namespace luddra_story_vortices_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> StoryVortexActions() {
    return luddra_story_vortices_local::kStoryVortexEntries;
}

}  // namespace luddra
