// Morvath's own story actions that need no story objects: the card's flight 730, the story
// card's declaration 770, the pose 788, the drop 795 and the descents 797 and 798 to the
// starting places, landing through a ring of puffs.
#include <algorithm>

#include "battle/character/story_phase.h"
#include "effects/common_sound.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_story.h"

namespace {
namespace morvath_story_actions_local {

using namespace morvath;
using fighter_kit::StepEndsIn;

constexpr int kDeclarationBackdrop = 2;
constexpr int kSoundLanding = 30;

// 730: the story card's flight ---------------------------------------------------------------
// The flight declares the card only when 770 has not: the story program flies again each
// time the fighter is free, and declaring again would restore its health every time, so the
// card could never be beaten.
void EnterCardFlight(Morvath& t) {
    t.StopMotion();
    if (!t.cardDeclared) DeclareStoryPattern(t, kDeclarationBackdrop);
}

void UpdateCardFlight(Morvath& t) {
    if (t.part == 1 || t.part == 2) {
        if (t.part == 1 && t.partTicks >= 32) {
            t.NextPart();
            return;
        }
        t.vy = std::max(t.vy - t.gravity, 0.0f);
        // Facing left, this steers towards the stage centre.
        t.vx = std::clamp(-0.1f * (640.0f - t.x), -10.0f, 10.0f);
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.facing = -1;
        t.vy = 15.0f;
        t.gravity = 0.5f;
    }
}

// 770 and 788 --------------------------------------------------------------------------------
void UpdateDeclaration(Morvath& t) {
    if (StepEndsIn(t, kStoryStand)) return;
    if (FrameStarted(t, 0, 7)) StartStoryPhase(t, kDeclarationBackdrop);
}

void UpdatePose(Morvath& t) {
    StepEndsIn(t, kStoryStand);
}

void UpdateDrop(Morvath& t) {
    fighter_kit::UpdateStoryDrop(t, true);
}

// 797 and 798: down to the starting place ---------------------------------------------------
constexpr float kHopHeight = 150.0f;
constexpr int kSoundHop = 6;

void EnterDescent(Morvath& t) {
    t.StopMotion();
    t.gravity = 0.4f;
    t.actionCounters[0] = 0;
}

void UpdateDescent(Morvath& t) {
    const bool left = t.action == 797;
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (t.y <= kHopHeight) {
            t.PlayCharacterSound(kSoundHop);
            t.GotoPart(1);
            t.StopMotion();
            t.gravity = 0.2f;
            t.vy = 4.0f;
            FloorRing(t);
            return;
        }
    } else if (t.part == 1 || t.part == 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.GotoPart(3);
            t.x = left ? 480.0f : 800.0f;
            fighter_kit::PutOnFloor(t);
            PlayCommonSound(kSoundLanding);
            t.StopMotion();
            return;
        }
    }
    StepEndsIn(t, left ? kStand : kStoryStand);
}

constexpr Morvath::Entry kMorvathStoryActions[] = {
    {730, 730, EnterCardFlight, UpdateCardFlight},
    {770, 770, nullptr, UpdateDeclaration},
    {788, 788, nullptr, UpdatePose},
    {795, 795, nullptr, UpdateDrop},
    {797, 798, EnterDescent, UpdateDescent},
};

}  // namespace morvath_story_actions_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> StoryActions() {
    return morvath_story_actions_local::kMorvathStoryActions;
}

}  // namespace morvath
