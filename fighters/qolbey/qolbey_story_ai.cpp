// Qolbey as a story opponent: no buttons, no commands; the front pattern card picks the
// group whose story spell it casts (A the ring 710, B the fans 720/721, C the beam 730),
// with a hop toward the centre between casts. Patterns 248-255 hand it to the CPU program.
#include <cmath>

#include "battle/character/story_hop.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey_story.h"

namespace {
namespace story_ai_local {

using namespace qolbey;
using fighter_kit::OpponentStanding;
using fighter_kit::StoryIdle;

constexpr std::uint16_t kLastPattern = 11;
constexpr std::uint16_t kCardsPerGroup = 4;
constexpr std::uint16_t kCpuPatternFirst = 248;
constexpr std::uint16_t kCpuPatternLast = 255;
constexpr std::int16_t kDeclarationTimer = 600;
constexpr float kNearOpponent = 300.0f;

enum class Group { kRing, kFans, kBeam };

// Step 1 or 2 at even odds (the draw above 50 picks 2).
std::int16_t DrawStep() {
    return RandomInt(100) > 50 ? 2 : 1;
}

std::int16_t NextAttackTimer(std::uint32_t spread, std::int16_t base) {
    return static_cast<std::int16_t>(RandomInt(spread) + static_cast<std::uint32_t>(base));
}

// Near the opponent the jumping fan is likelier: two draws, the second a 30% chance.
std::int16_t PickFan(const Qolbey& t) {
    const float distance = t.target ? std::fabs(t.x - t.target->x) : 0.0f;
    if (distance > kNearOpponent) return RandomInt(100) <= 30 ? kStoryAirStarFan : kStoryStarFan;
    if (RandomInt(100) <= 50) return kStoryAirStarFan;
    return RandomInt(100) <= 30 ? kStoryAirStarFan : kStoryStarFan;
}

// Step 1: the group's story spell; the ring does not wait for the timer.
void Attack(Qolbey& t, Group group) {
    if (group == Group::kRing) {
        if (t.aiTimer() <= 0) t.aiTimer() = NextAttackTimer(180, 600);
        t.aiStep() = 2;
        t.SetAction(kStoryStarRing);
        return;
    }
    if (t.aiTimer() > 0) return;
    t.aiTimer() = NextAttackTimer(180, 240);
    t.aiStep() = 2;
    if (group == Group::kFans) {
        t.FaceOpponent();
        t.SetAction(PickFan(t));
        return;
    }
    t.FaceOpponent();
    t.SetAction(kStoryBeam);
}

// Step 2: a hop toward the stage centre, low and slow for the fans.
void Reposition(Qolbey& t, Group group) {
    constexpr StoryHop kHighHop{
        .speedBase = 8.0f, .speedSpread = 8, .riseBase = 10.0f, .gravity = 0.75f};
    constexpr StoryHop kLowHop{
        .speedBase = 3.0f, .speedSpread = 3, .riseBase = 5.0f, .gravity = 0.25f};
    HopTowardCentre(t, group == Group::kFans ? kLowHop : kHighHop);
    t.aiStep() = 1;
}

void RunPattern(Qolbey& t, Group group) {
    if (t.storyFlag == 1 && t.IsInHitStun()) {
        t.aiStep() = DrawStep();
        t.aiTimer() = 0;
    }
    const bool ready = StoryIdle(t);
    if (t.aiStep() == 0) {
        if (t.storyFlag == 0 && ready) {
            t.aiTimer() = kDeclarationTimer;
            t.SetAction(kStoryDeclaration);
            t.aiStep() = DrawStep();
        }
        return;
    }
    if (!ready || !OpponentStanding(t)) return;
    if (t.aiStep() == 1) {
        Attack(t, group);
    } else if (t.aiStep() == 2) {
        Reposition(t, group);
    }
}

}  // namespace story_ai_local
}  // namespace

void Qolbey::UpdateStoryAI() {
    using namespace qolbey;
    using namespace story_ai_local;
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kEndsPhase);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern >= kCpuPatternFirst && pattern <= kCpuPatternLast) {
        if (action == kStoryStand) SetAction(kStand);
        UpdateAI();
        return;
    }
    if (pattern > kLastPattern) return;
    RunPattern(*this, static_cast<Group>(pattern / kCardsPerGroup));
}
