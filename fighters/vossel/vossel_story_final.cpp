// Vossel's story final spell 740: declared on its first cast, it drifts to the middle of the
// stage high up, gathers light and sends out spiralling rings of satellites every two
// seconds, turning one way and then the other, for 6 to 12 seconds by the CPU difficulty;
// then it pauses and casts again until a hit or its program ends it.
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_story.h"

namespace {
namespace vossel_story_final_local {

using namespace vossel;
using namespace fighter_kit;

// Action counters.
constexpr int kCharge = 0;
constexpr int kCasting = 1;
constexpr int kCastEvery = 2;
constexpr int kPause = 3;
constexpr int kTurn = 0;  // action values: the next ring's turn a frame
constexpr int kSoundCast = 20;
constexpr int kFinalBackdrop = 2;
constexpr float kHoverX = 640.0f;
constexpr float kHoverY = 240.0f;
constexpr std::array<std::int16_t, kStoryDifficultyCount> kCastingFrames = {360, 480, 600, 720};

void EnterFinalSpell(Vossel& t) {
    t.StopMotion();
    if (!t.storyFlag) DeclareStoryPhase(t, kFinalBackdrop);
}

void StartCharge(Vossel& t) {
    t.actionCounters[kCharge] = 120;
    t.actionCounters[kCasting] = ByDifficulty(kCastingFrames);
    t.actionCounters[kCastEvery] = 120;
    t.actionCounters[kPause] = 240;
    t.actionValues[kTurn] = 1.5f;
}

void Cast(Vossel& t) {
    if (t.partTicks % t.actionCounters[kCastEvery] == 0) {
        const float heading = Roll(360);
        Spawn(t, kObjectFinalSatellite, t.x, t.y + 110.0f, kLayerBack,
              {heading, 0.0f, 0.0f, t.actionValues[kTurn]});
        t.actionValues[kTurn] = -t.actionValues[kTurn];
        t.PlayCharacterSound(kSoundCast);
    }
    if (t.partTicks == t.actionCounters[kCasting]) t.NextPart();
}

void UpdateFinalSpell(Vossel& t) {
    // Drawn toward the middle, high up, facing left.
    t.facing = -1;
    t.vx = (kHoverX - t.x) * -0.05f;
    t.vy = (kHoverY - t.y) * 0.05f;
    if (t.part <= 1) {
        t.vx *= 0.98f;
        t.vy *= 0.98f;
    }
    if (t.part == 1) {
        GatherLight(t, t.actionCounters[kCharge] - 30);
        if (t.partTicks == t.actionCounters[kCharge]) t.NextPart();
    } else if (t.part == 3) {
        Cast(t);
    } else if (t.part == 4 && t.partTicks == t.actionCounters[kPause]) {
        t.NextPart();
    }
    if (t.StepAnimation()) {
        t.GotoPart(0);
        return;
    }
    if (PartStarted(t, 1)) StartCharge(t);
}

constexpr Vossel::Entry kVosselStoryFinalEntries[] = {
    {kStoryFinalSpell, kStoryFinalSpell, EnterFinalSpell, UpdateFinalSpell},
};

}  // namespace vossel_story_final_local
using namespace vossel_story_final_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> StoryFinalActions() {
    return kVosselStoryFinalEntries;
}

}  // namespace vossel
