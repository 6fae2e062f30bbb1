// Pennoc's story declarations and scripted entrances: 770 declares the story card with the
// break armour's gauge and marker, 771 declares it in place without them (both on frame 6 of
// part 0, with full health); the pose 788, the fall from the sky 795 and the run-ins 797 and
// 798 that stop on their lines.
#include "battle/character/character_ex.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/fighter_kit/story_moves.h"
#include "effects/common_sound.h"
#include "fighters/pennoc/pennoc_story.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr float kLeftLine = 480.0f;
constexpr float kRightLine = 800.0f;

// The card declared with full health. With the break armour also the running phase, the
// gauge and the marker.
void DeclareStoryCard(Pennoc& t, bool withBreak) {
    AnnounceStoryCard(t);
    t.RestoreFullHealth();
    if (!withBreak) return;
    t.storyPhase() = kStoryPhaseRunning;
    t.moduleCounter = kStoryShowsRunning;
    const float gauge[3] = {0.0f, 0.0f, 0.0f};
    t.CreateObject(kObjectGauge, 180.0f, 130.0f, 1, 2, gauge, 3);
    const float marker[3] = {0.0f, 0.0f, 1.0f};
    t.CreateObject(kObjectMarker, t.x, t.y + 100.0f, t.facing, kLayerBack, marker, 3);
}

void UpdateDeclaration(Pennoc& t, bool withBreak) {
    if (StepEndsIn(t, kStoryStand)) return;
    if (FrameStarted(t, 0, 6)) DeclareStoryCard(t, withBreak);
}
void UpdateDeclarationWithBreak(Pennoc& t) {
    UpdateDeclaration(t, true);
}
void UpdateDeclarationInPlace(Pennoc& t) {
    UpdateDeclaration(t, false);
}

void UpdatePose(Pennoc& t) {
    StepEndsIn(t, kStoryStand);
}

void UpdateFallFromSky(Pennoc& t) {
    UpdateStoryDrop(t, true);
}

void EnterRunIn(Pennoc& t) {
    EnterStoryLineRunIn(t);
    PlayCommonSound(31);
}
void UpdateRunInFromLeft(Pennoc& t) {
    UpdateStoryLineRunIn(t, kLeftLine, true, kStand);
}
void UpdateRunInFromRight(Pennoc& t) {
    UpdateStoryLineRunIn(t, kRightLine, false, kStoryStand);
}

constexpr Pennoc::Entry kStoryEntranceEntries[] = {
    {kStoryDeclaration, kStoryDeclaration, nullptr, UpdateDeclarationWithBreak},
    {kStoryDeclarationInPlace, kStoryDeclarationInPlace, nullptr, UpdateDeclarationInPlace},
    {kStoryPose, kStoryPose, nullptr, UpdatePose},
    {kStoryFallFromSky, kStoryFallFromSky, nullptr, UpdateFallFromSky},
    {kStoryEnterLeft, kStoryEnterLeft, EnterRunIn, UpdateRunInFromLeft},
    {kStoryEnterRight, kStoryEnterRight, EnterRunIn, UpdateRunInFromRight},
};

}  // namespace

namespace pennoc {

void AnnounceStoryCard(Pennoc& t) {
    constexpr int kStoryBackdrop = 2;
    constexpr int kSoundDeclare = 23;
    t.cardDeclared = 1;
    t.DeclareCard(-1);
    t.ShowSpellBackground(kStoryBackdrop, -1);
    t.damageTaken = 0;
    t.storyFlag = 1;
    t.storyAiVars[kStoryAiIdleRoll] = 0;
    t.aiStep() = 1;
    t.storyAiVars[kStoryAiState] = 0;
    t.storyAiVars[kStoryAiFollowUpRoll] = 0;
    PlayCommonSound(kSoundDeclare);
}

std::span<const Pennoc::Entry> StoryEntranceActions() {
    return kStoryEntranceEntries;
}

}  // namespace pennoc
