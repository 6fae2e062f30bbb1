// Vindra's scene actions the scenario events start: the drop 795, the slide in from the left
// 797 that lands on the line x 480, and the vanish 798 in the passing jump's effects.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_story.h"

namespace {
namespace story_scenes {

using namespace vindra;
using namespace fighter_kit;

constexpr int kSoundLanding = 30;

void EnterSlideIn(Vindra& t) {
    t.StopMotion();
    t.vx = 12.0f;
    t.actionCounters[0] = 0;
    t.vy = 0.0f;
    t.gravity = 0.5f;
}

// 797: falls in parts 0-2 and lands on the line x 480 in part 3, then stands (0).
void UpdateSlideIn(Vindra& t) {
    if (t.part <= 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PlayCommonSound(kSoundLanding);
            t.GotoPart(3);
            t.x = 480.0f;
            PutOnFloor(t);
            t.StopMotion();
            return;
        }
    }
    StepEndsIn(t, kStand);
}

void EnterVanishOff(Vindra& t) {
    t.StopMotion();
    t.actionCounters[0] = 0;
}

// 798: the passing jump's two effects 813 and its sound at 0:1; part 1 holds 60 ticks.
void UpdateVanishOff(Vindra& t) {
    if (t.part == 1 && t.partTicks >= 60) {
        t.NextPart();
        return;
    }
    if (StepEndsIn(t, kStoryStand)) return;
    if (FrameStarted(t, 0, 1)) {
        Spawn(t, kObjectPassingEffect, t.x, t.y, kLayerFront, {10.0f, 0.0f, 6.0f});
        Spawn(t, kObjectPassingEffect, t.x, t.y, kLayerFront, {-10.0f, 0.0f, 7.0f});
        t.PlayCharacterSound(kOwnSoundVanish);
    }
}

constexpr Vindra::Entry kStorySceneEntries[] = {
    {kStoryDropIn, kStoryDropIn, nullptr, [](Vindra& t) { UpdateStoryDrop(t, true); }},
    {kStorySlideIn, kStorySlideIn, EnterSlideIn, UpdateSlideIn},
    {kStoryVanishOff, kStoryVanishOff, EnterVanishOff, UpdateVanishOff},
};

}  // namespace story_scenes
}  // namespace

namespace vindra {

std::span<const Vindra::Entry> StorySceneActions() {
    return story_scenes::kStorySceneEntries;
}

}  // namespace vindra
