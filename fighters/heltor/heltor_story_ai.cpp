// Heltor as a story opponent: no buttons, no commands; the front pattern card picks the
// program that starts the story actions directly. Cards 0-3 fire seeker volleys, 4-7 throw
// pods between story jumps, 248-255 hand the fighter to the CPU program.
#include "engine/core/random.h"
#include "fighters/common/shared_ai2.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_story.h"

namespace {

using namespace heltor;

constexpr std::int16_t kShotPatternLast = 3;
constexpr std::int16_t kPodPatternLast = 7;
constexpr std::int16_t kCpuPatternFirst = 248;
constexpr std::int16_t kCpuPatternLast = 255;
constexpr std::int16_t kPodTimer = 600;
constexpr std::array<std::uint32_t, kDifficultyCount> kVolleyWaits = {240, 180, 120, 90};

std::int16_t Wait(std::uint32_t spread) {
    return static_cast<std::int16_t>(RandomInt(spread) + 60);
}

void StartPhase(Heltor& h, std::int16_t timer) {
    StoryTimer(h) = timer;
    h.SetAction(kStoryPhaseStart);
}

// Cards 0-3: a ground volley, then a wait, then a ground or an air volley at even odds.
void ShotPattern(Heltor& h) {
    if (h.storyFlag && h.IsInHitStun()) {
        StoryStep(h) = 1;
        StoryTimer(h) = 0;
    }
    const bool ready = StoryIdle(h);
    if (StoryStep(h) == 0 && !h.storyFlag && ready) {
        StartPhase(h, 0);
        StoryStep(h) = 3;
        return;
    }
    if (StoryStep(h) == 1 && ready && OpponentStanding(h)) {
        StoryTimer(h) = Wait(ByDifficulty(kVolleyWaits));
        StoryStep(h) = 3;
        h.SetAction(kStorySeekerVolley);
        return;
    }
    if (StoryStep(h) == 2) {
        // Drawn every frame of this step, ready or not.
        StoryTimer(h) = Wait(240);
        if (ready && OpponentStanding(h)) {
            StoryTimer(h) = Wait(ByDifficulty(kVolleyWaits));
            StoryStep(h) = 3;
            h.SetAction(kStoryAirSeekerVolley);
            return;
        }
    }
    if (StoryStep(h) == 3 && ready && OpponentStanding(h) && StoryTimer(h) <= 0) {
        StoryStep(h) = RandomInt(100) < 50 ? 1 : 2;
    }
}

std::int16_t CoinStep() {
    return RandomInt(100) > 50 ? 2 : 1;
}

// A story jump toward the stage centre (x 640 counts as the right half).
void StoryJumpToCentre(Heltor& h) {
    h.FaceOpponent();
    const bool right = h.x >= kStageCentre;
    const float s = (right == (h.facing < 0)) ? 1.0f : -1.0f;
    h.storyJumpVelocityX = s * static_cast<float>(RandomInt(8) + 3);
    h.storyJumpVelocityY = static_cast<float>(RandomInt(80)) * 0.1f + 8.0f;
    h.storyJumpGravity = 0.5f;
    StoryStep(h) = 1;
    h.SetAction(kStoryJump);
}

// Cards 4-7: an air fan, then story jumps and ground volleys until the timer runs out.
void PodPattern(Heltor& h) {
    if (h.storyFlag && h.IsInHitStun()) {
        StoryStep(h) = CoinStep();
        StoryTimer(h) = 0;
    }
    const bool ready = StoryIdle(h);
    if (StoryStep(h) == 0 && !h.storyFlag && ready) {
        StartPhase(h, kPodTimer);
        StoryStep(h) = CoinStep();
        return;
    }
    if (!ready || !OpponentStanding(h)) return;
    if (StoryStep(h) == 1) {
        if (StoryTimer(h) < 1) {
            StoryTimer(h) = static_cast<std::int16_t>(RandomInt(180) + kPodTimer);
            StoryStep(h) = 2;
            h.SetAction(kStoryAirPodFan);
        } else {
            StoryStep(h) = 2;
            h.SetAction(kStoryPodVolley);
        }
        return;
    }
    if (StoryStep(h) == 2) StoryJumpToCentre(h);
}

}  // namespace

void Heltor::UpdateStoryAI() {
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kEndsPhase);
    if (hand.empty()) return;
    const auto pattern = static_cast<std::int16_t>(hand.front().cardId);
    if (pattern >= kCpuPatternFirst && pattern <= kCpuPatternLast) {
        if (action == kStoryIdle) SetAction(kStand);
        UpdateSharedAI2(*this);
    } else if (pattern >= 0 && pattern <= kShotPatternLast) {
        ShotPattern(*this);
    } else if (pattern > kShotPatternLast && pattern <= kPodPatternLast) {
        PodPattern(*this);
    }
}
