// Luddra's story declaration and scripted entrances: 770 declares the front pattern card;
// the descent 795 sways down onto its mark before the opponent; the landings 797 and 798
// float down in a shower of sparks, land with a ring of rocks and wait for the scenario's
// release (event 107) before they end.
#include "battle/character/story_phase.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_spell_steps.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_entrances_local {

using namespace fighter_kit;
using namespace luddra;

constexpr int kStoryBackdrop = 2;
constexpr int kSoundArrive = 19;
constexpr int kSoundLanding = 30;
constexpr float kSparkHeight = 100.0f;  // the sparks leave from the fighter's middle
constexpr float kDescentSway = 200.0f;
constexpr float kDescentSpeed = -4.0f;
constexpr std::int32_t kDescentRest = 119;

std::int8_t InFront(float) {
    return kLayerFront;
}

// The release the scenario sends (event 107) to the waiting part.
bool Released(const Luddra& t) {
    return t.actionCounters[2] == 1;
}

// One spark drifting off the fighter every `every` frames.
void TrailSpark(Luddra& t, std::int32_t every) {
    if (t.partTicks % every != 0) return;
    const float heading = Roll(360);
    const float speed = Roll(50) * 0.1f + 6.0f;
    Spawn(t, kObjectSpark, t.x, t.y + kSparkHeight, kLayerFront, {heading, speed, 1.0f});
}

void UpdateDeclaration(Luddra& t) {
    if (StepEndsIn(t, kStoryStand)) return;
    if (FrameStarted(t, 0, 4)) DeclareStoryPattern(t, kStoryBackdrop);
}

void EnterDescent(Luddra& t) {
    t.actionValues[0] = kDescentSway;
    t.actionCounters[2] = 0;
    t.PlayCharacterSound(kSoundArrive);
}

// Part 0 sways down onto its mark (action value 2), the sway dying away; part 1 rests 120
// frames, part 2 waits for the release, part 3 plays out into the stance.
void UpdateDescent(Luddra& t) {
    if (t.part == 0) {
        TrailSpark(t, 4);
        t.vy = kDescentSpeed;
        t.x = t.actionValues[1] + t.actionValues[0] * SinDegInt(3 * t.partTicks);
        t.actionValues[0] *= 0.9f;
        if (t.GetFloorHeight() >= t.y) {
            t.y = t.GetFloorHeight();
            t.NextPart();
            t.vy = 0.0f;
            t.x = t.actionValues[1];
            SparkFan(t, 12.0f, 13);
        }
    }
    if ((t.part == 1 && t.partTicks > kDescentRest) || (t.part == 2 && Released(t))) {
        t.NextPart();
        return;
    }
    StepEndsIn(t, kStoryStand);
}

void EnterLanding(Luddra& t) {
    t.vy = 3.0f;
    t.actionCounters[2] = 0;
    t.gravity = 0.1f;
    t.PlayCharacterSound(kSoundArrive);
    SparkFan(t, 16.0f, 12);
}

// Part 0 passes at once; part 1 floats down trailing sparks and lands into part 2 with a
// ring of ten rocks; part 3 waits for the release. 797 ends standing, 798 in the stance.
void UpdateLanding(Luddra& t) {
    const bool right = t.action == kStoryLandingRight;
    if (t.part == 0) {
        t.NextPart();
        return;
    }
    if (t.part == 1) {
        t.vy -= t.gravity;
        if (t.vy < 0.0f && t.GetFloorHeight() >= t.y + t.vy) {
            if (right) PlayCommonSound(kSoundLanding);
            t.GotoPart(2);
            t.y = t.GetFloorHeight();
            t.StopMotion();
            const SpellRing rocks = {kObjectRockBurst, 10, 36.0f, -20.0f, 40, 30.0f, 8, 1.0f,
                                     kRockFragmentPart};
            SpawnRing(t, rocks, t.x + 40.0f * t.facing, t.y, InFrontWhenRising);
            return;
        }
        TrailSpark(t, right ? 4 : 5);
    }
    if (t.part == 3 && Released(t)) {
        t.NextPart();
        return;
    }
    StepEndsIn(t, right ? kStoryStand : kStand);
}

constexpr Luddra::Entry kStoryEntranceEntries[] = {
    {kStoryDeclaration, kStoryDeclaration, nullptr, UpdateDeclaration},
    {kStoryDescent, kStoryDescent, EnterDescent, UpdateDescent},
    {kStoryLandingLeft, kStoryLandingRight, EnterLanding, UpdateLanding},
};

}  // namespace luddra_story_entrances_local
}  // namespace

namespace luddra {

void SparkFan(Luddra& t, float speedBase, std::uint32_t speedSpread) {
    const SpellRing fan = {kObjectSpark, 8, 45.0f, -20.0f, 40, speedBase, speedSpread, 1.0f, 0.0f};
    SpawnRing(t, fan, t.x, t.y + luddra_story_entrances_local::kSparkHeight,
              luddra_story_entrances_local::InFront);
}

std::span<const Luddra::Entry> StoryEntranceActions() {
    return luddra_story_entrances_local::kStoryEntranceEntries;
}

}  // namespace luddra
