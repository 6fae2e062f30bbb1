// The story opponent's moves and entrances: the set-up of the story jumps and walks 701-706
// (their frames are the framework's), the dashes 707 and 708, the hop back 709, the vanish
// and reappearance 725/726, the fall from the sky 795 and the drops in 797 and 798.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/fighter_kit/story_moves.h"
#include "battle/object/actions/object_program_kit.h"
#include "effects/common_sound.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

constexpr int kSoundLanding = 30;
constexpr int kOwnSoundVanish = 55;
constexpr int kOwnSoundDropIn = 50;
constexpr float kSlideStopsAt = 800.0f;

void EnterStoryJump(Halmet& t) {
    if (!t.momentumFlag) t.StopMotion();
}

void Stop(Halmet& t) {
    t.StopMotion();
}

void EnterWalkForward(Halmet& t) {
    t.vx = 6.0f;
}

void EnterWalkBack(Halmet& t) {
    t.vx = -6.0f;
}

void EnterDashBack(Halmet& t) {
    t.vx = 0.0f;
    t.actionCounters[0] = 0;
}

void ClearStopCount(Halmet& t) {
    t.actionCounters[0] = 0;
}

void StepStoryDash(Halmet& t) {
    UpdateStoryDash(t);
}

void UpdateDashBack(Halmet& t) {
    UpdateStoryHopBack(t);
}

// Lands from the hop (part 0), slows to a stop and, the second frame at rest, hops back
// (-5, 5) to land again in part 3.
void UpdateHopBack(Halmet& t) {
    if (FallInLanded(t)) return;
    if (t.part == 1) {
        t.vx -= 0.75f;
        if (t.vx <= 0.0f) {
            t.vx = 0.0f;
            if (++t.actionCounters[0] >= 2) {
                t.NextPart();
                t.vx = -5.0f;
                t.vy = 5.0f;
            }
        }
    } else if (t.part == 2 || t.part == 3) {
        t.vy -= 0.25f;
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.NextPart();
            return;
        }
    }
    StepEndsIn(t, kStoryStance);
}

void EnterVanishRight(Halmet& t) {
    t.vx = 4.0f;
    t.actionCounters[0] = 0;
}

void EnterVanishLeft(Halmet& t) {
    t.vx = -4.0f;
    t.actionCounters[0] = 0;
}

// Fades out in part 1 and in again in part 3, reappearing 250-549 farther along the stage
// (right for 725, left for 726, whatever the facing).
void UpdateVanish(Halmet& t) {
    if (t.part == 1) object_kit::SetAlpha(t, std::max(0, object_kit::Alpha(t) - 6));
    if (t.part == 3) object_kit::SetAlpha(t, std::min(255, object_kit::Alpha(t) + 6));
    if (StepEndsIn(t, kStoryStance)) return;
    if (PartStarted(t, 1)) t.PlayCharacterSound(kOwnSoundVanish);
    if (PartStarted(t, 3)) {
        const float away = Roll(300) + 250.0f;
        t.x += t.action == kVanishRight ? away : -away;
        t.PlayCharacterSound(kOwnSoundVanish);
    }
}

void UpdateFallFromSky(Halmet& t) {
    UpdateStoryDrop(t, true);
}

void EnterDropIn(Halmet& t) {
    t.actionCounters[0] = 0;
    t.PlayCharacterSound(kOwnSoundDropIn);
}

// Parts 0 and 1 fall by the gravity; the landing thuds into part 2.
bool DroppedIn(Halmet& t) {
    if (t.part > 1) return false;
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.GotoPart(2);
    PlayCommonSound(kSoundLanding);
    PutOnFloor(t);
    t.vy = 0.0f;
    return true;
}

void UpdateDropIn(Halmet& t) {
    if (DroppedIn(t)) return;
    StepEndsIn(t, kStand);
}

// Lands and slides back to a stop, never left of x 800.
void UpdateDropInSliding(Halmet& t) {
    if (DroppedIn(t)) return;
    if (t.part == 2) {
        t.vx -= 0.75f;
        if (t.vx < 0.0f) {
            t.vx = 0.0f;
            t.x = kSlideStopsAt;
        }
        t.x = std::max(t.x, kSlideStopsAt);
    }
    StepEndsIn(t, kStoryStance);
}

constexpr Halmet::Entry kHalmetStoryMoves[] = {
    {701, 703, EnterStoryJump, nullptr},
    {704, 704, Stop, nullptr},
    {705, 705, EnterWalkForward, nullptr},
    {706, 706, EnterWalkBack, nullptr},
    {707, 707, Stop, StepStoryDash},
    {708, 708, EnterDashBack, UpdateDashBack},
    {709, 709, ClearStopCount, UpdateHopBack},
    {kVanishRight, kVanishRight, EnterVanishRight, UpdateVanish},
    {kVanishLeft, kVanishLeft, EnterVanishLeft, UpdateVanish},
    {795, 795, nullptr, UpdateFallFromSky},
    {797, 797, EnterDropIn, UpdateDropIn},
    {798, 798, EnterDropIn, UpdateDropInSliding},
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> StoryMoveActions() {
    return kHalmetStoryMoves;
}

}  // namespace halmet
