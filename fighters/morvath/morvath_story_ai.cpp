// Morvath as a story opponent: no buttons of its own; the front pattern card picks the
// program that starts the story actions directly. The card is declared once (770); a hit
// sends the program back to its opening step, or, once declared, to its first step after a
// pause. Patterns 248-255 hand the fighter to the CPU program.
#include "battle/character/story_hop.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/morvath/morvath_story.h"

namespace {
namespace morvath_story_ai_local {

using namespace morvath;
using fighter_kit::ByDifficulty;
using fighter_kit::OpponentStanding;
using fighter_kit::RollSigned;
using fighter_kit::StoryIdle;

constexpr std::uint16_t kOrbRingPatternLast = 3;
constexpr std::uint16_t kTurretPatternLast = 7;
constexpr std::uint16_t kFlightPatternLast = 11;
constexpr std::uint16_t kGatheringPatternLast = 15;
constexpr std::uint16_t kStrikePatternLast = 19;
constexpr std::uint16_t kCpuPatternFirst = 248;
constexpr std::uint16_t kCpuPatternLast = 255;

// The declared card stays declared while the fighter has health left.
bool DeclaredAndHit(Morvath& t) {
    return t.storyFlag != 0 && t.IsInHitStun();
}

bool Opening(Morvath& t) {
    return t.aiStep() == 0 && t.storyFlag == 0 && StoryIdle(t);
}

// 1, or 2 on a draw above 50.
std::int16_t StepOneOrTwo() {
    return static_cast<std::int16_t>(RollSigned(100) > 50 ? 2 : 1);
}

// The hops of patterns 0-3 and 12-15.
constexpr StoryHop kOrbRingHop = {
    .speedBase = 6.0f, .speedSpread = 6, .riseBase = 7.0f, .gravity = 0.3f};
constexpr StoryHop kGatheringHop = {
    .speedBase = 6.0f, .speedSpread = 3, .riseBase = 10.0f, .gravity = 0.3f};

// Patterns 0-3: the orb ring 710 and hops toward the centre in turn.
void OrbRingPattern(Morvath& t) {
    if (DeclaredAndHit(t)) {
        t.aiStep() = StepOneOrTwo();
        t.aiTimer() = 300;
    }
    if (Opening(t)) {
        t.aiTimer() = 600;
        t.SetAction(kStoryDeclaration);
        t.aiStep() = StepOneOrTwo();
        return;
    }
    if (!StoryIdle(t) || !OpponentStanding(t)) return;
    if (t.aiStep() == 1) {
        t.aiStep() = 2;
        t.SetAction(kStoryOrbRing);
    } else if (t.aiStep() == 2) {
        HopTowardCentre(t, kOrbRingHop);
        t.aiStep() = 1;
    }
}

// Patterns 4-7: the turrets 720 whenever the fighter is free.
void TurretPattern(Morvath& t) {
    if (DeclaredAndHit(t)) {
        t.aiStep() = 1;
        t.aiTimer() = 300;
    }
    if (Opening(t)) {
        t.aiTimer() = 600;
        t.SetAction(kStoryDeclaration);
        t.aiStep() = 1;
        return;
    }
    if (t.aiStep() == 1 && StoryIdle(t) && OpponentStanding(t)) t.SetAction(kStoryTurrets);
}

// Patterns 8-11: the card's flight 730 whenever the fighter is free on the floor. The flight
// ends hovering, into the stand: flown again from there, it would stay aloft out of reach
// for good, and the stage could not end.
void FlightPattern(Morvath& t) {
    if (DeclaredAndHit(t)) {
        t.aiStep() = 1;
        t.aiTimer() = 180;
    }
    if (Opening(t)) {
        t.aiTimer() = 0;
        t.SetAction(kStoryDeclaration);
        t.aiStep() = 1;
        return;
    }
    if (t.aiStep() == 1 && OpponentStanding(t) && StoryIdle(t) && t.IsOnGround()) {
        t.FaceOpponent();
        t.SetAction(kStoryCardFlight);
        t.aiStep() = 1;
        t.aiTimer() = 60;
    }
}

// The switch of patterns 12-15 (the first and second counters, which the gathering 740
// reads): every 420 to 300 frames by difficulty it turns 1 or 2, held for 60 frames, then
// back to 0.
void SwitchTheGathering(Morvath& t) {
    std::int16_t& holdLeft = t.aiIdleRoll();
    std::int16_t& untilSwitch = t.aiFrameRoll();
    std::int16_t& shown = t.actionCounters[0];
    std::int16_t& state = t.actionCounters[1];
    --untilSwitch;
    --holdLeft;
    if (untilSwitch <= 0) {
        if (state == 0 || state == 2) {
            state = 1;
            shown = state;
        } else if (state == 1) {
            state = 2;
            shown = state;
        }
        holdLeft = 60;
        untilSwitch = ByDifficulty<std::int16_t>({420, 380, 340, 300});
    }
    if (holdLeft <= 0) shown = 0;
}

// Patterns 12-15: the gathering 740 and, between its switches, hops toward the centre.
void GatheringPattern(Morvath& t) {
    if (DeclaredAndHit(t)) {
        t.aiStep() = 1;
        t.aiTimer() = 60;
    }
    if (Opening(t)) {
        t.aiTimer() = 600;
        t.SetAction(kStoryDeclaration);
        t.actionCounters[0] = t.actionCounters[1] = 0;
        t.aiStep() = StepOneOrTwo();
        return;
    }
    if (t.aiStep() == 1 && StoryIdle(t)) {
        t.aiStep() = 2;
        t.SetAction(kStoryGathering);
        return;
    }
    SwitchTheGathering(t);
    if (t.aiStep() == 2 && StoryIdle(t) && OpponentStanding(t) && t.aiTimer() <= 0) {
        t.FaceOpponent();
        t.aiTimer() = static_cast<std::int16_t>(RollSigned(120) + 60);
        HopTowardCentre(t, kGatheringHop);
    }
}

// Patterns 16-19: the common pattern actions, and at three quarters of its health or less a
// strike 941 over the opponent, sooner the lower the health.
void StrikePattern(Morvath& t) {
    if (DeclaredAndHit(t)) {
        t.aiStep() = static_cast<std::int16_t>(RollSigned(2) + 1);
        t.aiTimer() = 180;
    }
    if (Opening(t)) {
        t.SetAction(kStoryPatternOpening);
        t.aiStep() = 1;
        return;
    }
    const float health = static_cast<float>(t.hp) / static_cast<float>(t.maxHp);
    const bool striking = t.action == kStoryPatternStance || t.action == kStoryPatternRush;
    if (striking && OpponentStanding(t) && health <= 0.75f && t.aiTimer() <= 0) {
        fighter_kit::Spawn(t, kObjectStoryStrike, t.target->x, -200.0f, kLayerFront,
                           {0.0f, 0.0f, 3.0f});
        float timer = ByDifficulty<float>({600.0f, 360.0f, 270.0f, 180.0f});
        if (health <= 0.25f) {
            timer *= 0.33f;
        } else if (health <= 0.5f) {
            timer *= 0.66f;
        }
        t.aiTimer() = static_cast<std::int16_t>(timer);
    }
    if (t.aiStep() == 1 && StoryIdle(t)) t.SetAction(kStoryPatternRush);
}

}  // namespace morvath_story_ai_local
}  // namespace

void Morvath::UpdateStoryAI() {
    using namespace morvath_story_ai_local;
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kEndsPhase);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern >= kCpuPatternFirst && pattern <= kCpuPatternLast) {
        if (action == kStoryStand) SetAction(kStand);
        UpdateSharedAI1(*this);
    } else if (pattern <= kOrbRingPatternLast) {
        OrbRingPattern(*this);
    } else if (pattern <= kTurretPatternLast) {
        TurretPattern(*this);
    } else if (pattern <= kFlightPatternLast) {
        FlightPattern(*this);
    } else if (pattern <= kGatheringPatternLast) {
        GatheringPattern(*this);
    } else if (pattern <= kStrikePatternLast) {
        StrikePattern(*this);
    }
}
