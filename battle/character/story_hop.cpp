#include "battle/character/story_hop.h"

#include "battle/character/character_ex.h"
#include "engine/core/random.h"

namespace {

constexpr float kStageCentre = 640.0f;
constexpr std::uint32_t kRiseSteps = 50;
constexpr float kRiseStep = 0.1f;
constexpr std::int16_t kStoryJump = 701;

}  // namespace

void HopTowardCentre(CharacterEx& fighter, const StoryHop& hop) {
    fighter.FaceOpponent();
    // One statement per draw: the order is part of the simulation.
    const float speed = hop.speedBase + static_cast<float>(RandomInt(hop.speedSpread));
    const float rise = static_cast<float>(RandomInt(kRiseSteps)) * kRiseStep + hop.riseBase;
    const bool facesCentre = (fighter.x < kStageCentre && fighter.facing > 0) ||
                             (fighter.x >= kStageCentre && fighter.facing < 0);
    fighter.storyJumpVelocityX = facesCentre ? speed : -speed;
    fighter.storyJumpVelocityY = rise;
    fighter.storyJumpGravity = hop.gravity;
    fighter.SetAction(kStoryJump);
}
