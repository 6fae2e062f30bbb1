// Pirrel as a story opponent: no buttons of its own; the front pattern card picks the script
// that starts the story actions directly. A hit sends the script back to its opening step;
// the card is declared (770) once, since each declaration restores full health. Patterns
// 248-255 hand the fighter to its CPU play.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_story.h"

namespace {
namespace pirrel_story_ai_local {

using namespace pirrel;
using fighter_kit::OpponentStanding;
using fighter_kit::Roll;
using fighter_kit::RollSigned;
using fighter_kit::StoryIdle;

constexpr std::uint16_t kMissilePatternLast = 3;
constexpr std::uint16_t kMirrorPatternLast = 7;
constexpr std::uint16_t kDecoyPatternLast = 11;
constexpr std::uint16_t kCpuPatternFirst = 248;
constexpr std::uint16_t kCpuPatternLast = 255;

// Step 0: the declaration, or straight on to step 1 once the card is declared.
bool Opening(Pirrel& t) {
    if (t.aiStep() != 0 || !StoryIdle(t)) return false;
    fighter_kit::DeclareStoryCardOnce(t, kStoryDeclaration);
    return true;
}

void Hop(Pirrel& t, std::int16_t action, float ahead, float up, float gravity) {
    t.FaceOpponent();
    t.storyJumpVelocityX = ahead;
    t.storyJumpVelocityY = up;
    t.storyJumpGravity = gravity;
    t.SetAction(action);
}

// Patterns 0-3: missile volleys 710 and hops, in turn, while the opponent stands.
void MissilePattern(Pirrel& t) {
    if (Opening(t)) return;
    if (!OpponentStanding(t) || !StoryIdle(t)) return;
    if (t.aiStep() == 1) {
        t.FaceOpponent();
        t.SetAction(kStoryMissiles);
        t.aiStep() = 2;
    } else if (t.aiStep() == 2) {
        const float ahead = Roll(15);
        const float up = Roll(4) + 8.0f;
        Hop(t, kStoryHop, ahead, up, 0.3f);
        t.aiStep() = 1;
    }
}

// Every third frame a shot 910 somewhere on a ring 100-300 about the opponent's body.
void RainShots(Pirrel& t) {
    ++t.aiIdleRoll();
    if (t.aiIdleRoll() % 3 != 0 || !t.target) return;
    const float a = Roll(360);
    const float r = Roll(200) + 100.0f;
    const float heading = Roll(360);
    const float speed = Roll(8) + 5.0f;
    fighter_kit::Spawn(t, kObjectStoryShot, t.target->x + CosDeg(a) * r,
                       t.target->y + 100.0f + SinDeg(a) * r, kLayerFront, {heading, speed, 4.0f});
    t.PlayCharacterSound(2);
}

// A walk of 60-89 frames: forward at 6 near the left edge, else forward at 5 or back at -5
// (facing right); mirrored facing left. A draw of exactly 50 walks back.
void Walk(Pirrel& t) {
    t.aiTimer() = static_cast<std::int16_t>(RollSigned(30) + 60);
    const bool right = t.facing == 1;
    if (right ? t.x < 180.0f : t.x > 1100.0f) {
        t.storyWalkSpeed = right ? 6.0f : 5.0f;
        t.SetAction(kStoryWalk);
        return;
    }
    if (RollSigned(100) <= 50) {
        t.storyRunSpeed = right ? -5.0f : -6.0f;
        t.SetAction(kStoryBackWalk);
    } else {
        t.storyWalkSpeed = right ? 5.0f : 6.0f;
        t.SetAction(kStoryWalk);
    }
}

// Patterns 4-7: walks and hops under a rain of shots; after each hop or walk the mirror
// field 725 or, on a draw above 60, the beam fan 726.
void MirrorPattern(Pirrel& t) {
    if (Opening(t)) {
        t.aiIdleRoll() = 0;
        return;
    }
    if (t.aiStep() >= 1 && t.action != kStoryDeclaration) RainShots(t);
    if (t.aiStep() == 1) {
        if (StoryIdle(t)) {
            if (RollSigned(100) < 50) {
                const float ahead = Roll(5) + 5.0f;
                const float up = Roll(4) + 12.0f;
                Hop(t, kStoryHop, ahead, up, 0.3f);
                t.aiStep() = 3;
            } else {
                Walk(t);
            }
        } else if ((t.action == kStoryWalk || t.action == kStoryBackWalk) && t.aiTimer() <= 0) {
            t.SetAction(kStoryStance);
            t.aiStep() = 3;
        }
        return;
    }
    if (t.aiStep() == 3) {
        if (!OpponentStanding(t)) {
            t.aiStep() = 1;
        } else if (StoryIdle(t)) {
            t.FaceOpponent();
            t.SetAction(RollSigned(100) > 60 ? kStoryBeamFan : kStoryMirrorField);
            t.aiStep() = 1;
        }
    }
}

// Patterns 8-11: the decoys 730, then, once the fighter has stood a second where the marked
// decoy landed, a hop.
void DecoyPattern(Pirrel& t) {
    if (Opening(t)) return;
    if (!OpponentStanding(t) || !StoryIdle(t)) return;
    if (t.aiStep() == 1) {
        t.FaceOpponent();
        t.SetAction(kStoryDecoys);
        t.aiStep() = 2;
    } else if (t.aiStep() == 2 && t.aiTimer() <= 0) {
        const float ahead = Roll(5) + 10.0f;
        const float up = Roll(4) + 8.0f;
        Hop(t, kStoryHighHop, ahead, up, 0.5f);
        t.aiStep() = 1;
    }
}

}  // namespace pirrel_story_ai_local
}  // namespace

void Pirrel::UpdateStoryAI() {
    using namespace pirrel_story_ai_local;
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kKeepsPhase);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern <= kMissilePatternLast) {
        MissilePattern(*this);
    } else if (pattern <= kMirrorPatternLast) {
        MirrorPattern(*this);
    } else if (pattern <= kDecoyPatternLast) {
        DecoyPattern(*this);
    } else if (pattern >= kCpuPatternFirst && pattern <= kCpuPatternLast) {
        if (action == kStoryStance) SetAction(kStand);
        UpdateSharedAI1(*this);
    }
}
