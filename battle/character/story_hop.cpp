#include "battle/character/story_hop.h"

#include "battle/character/character_ex.h"
#include "engine/core/random.h"

namespace {

constexpr float kStageCentre = 640.0f;
constexpr std::uint32_t kRiseSteps = 50;
constexpr float kRiseStep = 0.1f;
constexpr std::int16_t kStoryJump = 701;
constexpr std::int16_t kStoryJumpForward = 702;
constexpr std::int16_t kStoryJumpBack = 703;
// A jump at least this fast along the facing, either way, is the forward or the back jump.
constexpr float kJumpAlong = 5.0f;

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

void JumpTowardCentre(CharacterEx& fighter) {
    fighter.FaceOpponent();
    const bool centreAhead = (fighter.facing > 0 && fighter.x <= kStageCentre) ||
                             (fighter.facing < 0 && fighter.x >= kStageCentre);
    // One statement per draw: the order is part of the simulation.
    const auto along = static_cast<float>(RandomInt(16));
    const auto rise = static_cast<float>(RandomInt(6));
    const auto gravitySteps = static_cast<float>(RandomInt(15));
    fighter.storyJumpVelocityX = centreAhead ? along - 2.0f : 2.0f - along;
    fighter.storyJumpVelocityY = rise + 10.0f;
    fighter.storyJumpGravity = gravitySteps * 0.01f + 0.35f;
    if (fighter.storyJumpVelocityX >= kJumpAlong) {
        fighter.SetAction(kStoryJumpForward);
    } else if (fighter.storyJumpVelocityX <= -kJumpAlong) {
        fighter.SetAction(kStoryJumpBack);
    } else {
        fighter.SetAction(kStoryJump);
    }
}
