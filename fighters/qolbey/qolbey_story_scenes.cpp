// The story dashes 707 and 708, the commands' spells 711 and 722, the declaration 770 and
// the scene actions the scenario events start: the pose 788, the drop 795 and the run-ins
// 797 (ending standing at x 480) and 798 (ending in the story stand at x 800).
#include "battle/character/story_phase.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_story.h"

namespace {
namespace story_scenes_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr int kDeclarationFrame = 5;
constexpr int kDeclarationBackdrop = 2;

void EnterStopped(Qolbey& t) {
    t.StopMotion();
}

void EnterBackHop(Qolbey& t) {
    t.StopMotion();
    t.actionCounters[0] = 0;
}

void EnterFacingOpponent(Qolbey& t) {
    t.StopMotion();
    t.FaceOpponent();
}

void UpdateDash(Qolbey& t) {
    UpdateStoryDash(t);
}
void UpdateBackHop(Qolbey& t) {
    UpdateStoryHopBack(t);
}

void UpdateDeclaration(Qolbey& t) {
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, kDeclarationFrame)) StartStoryPhase(t, kDeclarationBackdrop);
}

void UpdatePose(Qolbey& t) {
    StepEndsIn(t, kStoryStand);
}

void UpdateDrop(Qolbey& t) {
    UpdateStoryDrop(t, false);
}

constexpr Qolbey::Entry kStorySceneEntries[] = {
    {kStoryDash, kStoryDash, EnterStopped, UpdateDash},
    {kStoryBackHop, kStoryBackHop, EnterBackHop, UpdateBackHop},
    {kStoryStarRingCommand, kStoryStarRingCommand, EnterFacingOpponent, nullptr},
    {kStoryStarFanCommand, kStoryStarFanCommand, EnterStopped, nullptr},
    {kStoryDeclaration, kStoryDeclaration, nullptr, UpdateDeclaration},
    {kStoryPose, kStoryPose, nullptr, UpdatePose},
    {kStoryDrop, kStoryDrop, nullptr, UpdateDrop},
    {kStoryRunInLeft, kStoryRunInLeft, [](Qolbey& t) { EnterStoryRunIn(t, kVoiceStoryRunIn); },
     [](Qolbey& t) { UpdateStoryRunIn(t, 480.0f, kStand); }},
    {kStoryRunInRight, kStoryRunInRight,
     [](Qolbey& t) { EnterStoryRunInFromRight(t, kVoiceStoryRunIn); },
     [](Qolbey& t) { UpdateStoryRunIn(t, 800.0f, kStoryStand); }},
};

}  // namespace story_scenes_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> StorySceneActions() {
    return story_scenes_local::kStorySceneEntries;
}

}  // namespace qolbey
