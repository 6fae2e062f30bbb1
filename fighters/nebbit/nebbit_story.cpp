// Nebbit's story program: the front pattern card picks the loop. Cards 0-3 shoot the beam
// 710 and leap toward the middle in turn, 4-7 leap (three kinds) and drop the strikes 720,
// 8-11 fly the homing field 730 again and again, 12-15 declare in the air (740) and then fire
// rings and scattered lines on timers; 248-255 hand the fighter to its CPU play, and any other
// card presses nothing. A card is declared once: a hit sends the program back to its first
// step, and declared again the card would restore full health after every hit.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/nebbit/nebbit.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_story_local {

using namespace fighter_kit;
using namespace nebbit;

constexpr std::uint16_t kShotPatternLast = 3;
constexpr std::uint16_t kStrikePatternLast = 7;
constexpr std::uint16_t kFlightPatternLast = 11;
constexpr std::uint16_t kRingPatternLast = 15;
constexpr std::uint16_t kFirstCpuPattern = 248;
constexpr std::uint16_t kLastCpuPattern = 255;
constexpr std::int16_t kStoryJump = 701;
constexpr float kStoryJumpGravity = 0.25f;
constexpr float kStageCentre = 640.0f;
constexpr float kRingHeight = 100.0f;

void StoryJump(Nebbit& t, float vx, float vy) {
    t.storyJumpVelocityX = vx;
    t.storyJumpVelocityY = vy;
    t.storyJumpGravity = kStoryJumpGravity;
    t.SetAction(kStoryJump);
}

// A jump of up to 7 toward the middle of the stage (the x draw first).
void CentreJump(Nebbit& t) {
    const auto toward = static_cast<float>(t.x > kStageCentre ? -t.facing : t.facing);
    const float vx = toward * Roll(8);
    const float vy = Roll(4) + 8.0f;
    StoryJump(t, vx, vy);
}

void RunShotPattern(Nebbit& t) {
    if (!StoryIdle(t)) return;
    switch (t.aiStep()) {
        case 0:
            DeclareStoryCardOnce(t, kStoryDeclaration);
            return;
        case 1:
            t.FaceOpponent();
            t.SetAction(kStoryBeam);
            t.aiStep() = 2;
            return;
        default:
            CentreJump(t);
            t.aiStep() = 1;
            return;
    }
}

// A jump that lands about on the opponent, a few units either way.
void JumpOntoOpponent(Nebbit& t) {
    const float vy = Roll(4) + 8.0f;
    const float distance = t.target ? (t.target->x - t.x) * t.facing : 0.0f;
    const float offset = static_cast<float>(RollSigned(6) - 3);
    StoryJump(t, std::clamp(distance / (8.0f * vy) + offset, -10.0f, 10.0f), vy);
}

// One of three leaps (only the first at difficulties 0 and 1), then the strikes 720.
void RunStrikePattern(Nebbit& t) {
    if (!StoryIdle(t)) return;
    switch (t.aiStep()) {
        case 0:
            DeclareStoryCardOnce(t, kStoryDeclaration);
            return;
        case 1: {
            t.FaceOpponent();
            std::int16_t& choice = t.aiIdleRoll();
            choice = static_cast<std::int16_t>(RandomInt(3));
            if (StoryCpuDifficulty() <= 1) choice = 0;
            if (choice == 0) {
                const float vx = 2.0f - static_cast<float>(RollSigned(8));
                const float vy = Roll(4) + 8.0f;
                StoryJump(t, vx, vy);
            } else if (choice == 1) {
                JumpOntoOpponent(t);
            } else {
                CentreJump(t);
            }
            t.aiStep() = 2;
            return;
        }
        default:
            t.SetAction(kStoryStrikes);
            t.aiStep() = 1;
            return;
    }
}

void RunFlightPattern(Nebbit& t) {
    if (!StoryIdle(t)) return;
    if (t.aiStep() == 0) {
        DeclareStoryCardOnce(t, kStoryDeclaration);
    } else {
        t.SetAction(kStoryFlight);
    }
}

// A ring of `n` shots 930 100 above the fighter from angle `from`, at `speed`.
void Ring(Nebbit& t, int n, float from, float speed) {
    for (int k = 0; k < n; ++k) {
        const float angle = static_cast<float>(k * 360 / n) + from;
        fighter_kit::SpawnAt(t, kObjectStoryRing, 0.0f, kRingHeight, {angle, speed, 0.0f});
    }
}

// Every fourth tick of a scatter, a line 930 at a random angle and distance; a scatter draws
// L + 1 lines (L by difficulty).
void Scatter(Nebbit& t, int difficulty) {
    constexpr std::array<std::int32_t, kStoryDifficultyCount> kLines{4, 6, 7, 8};
    if (t.scatterClock % 4 == 0) {
        const float a = Roll(360);
        const float d = Roll(480) + 20.0f;
        // Both offsets take the cosine: the lines fall along a slant through the fighter.
        const float reach = d * CosDeg(-a);
        fighter_kit::Spawn(t, kObjectStoryRing, t.x + t.facing * reach, t.y + kRingHeight + reach,
                           kLayerFront, {a, d, 2.0f});
        ++t.scatterCount;
    }
    if (t.scatterCount - 1 > kLines[static_cast<std::size_t>(difficulty)]) t.scatterCount = 0;
    ++t.scatterClock;
}

// The timed rings (none at difficulty 0) and scatters of cards 12-15, on the pattern clock.
void RunRingTimers(Nebbit& t) {
    constexpr std::array<int, kStoryDifficultyCount> kRingSize{10, 10, 12, 12};
    constexpr std::array<std::int32_t, kStoryDifficultyCount> kRingPeriod{300, 300, 300, 240};
    constexpr std::array<std::int32_t, kStoryDifficultyCount> kScatterPeriod{150, 140, 130, 120};
    constexpr int kSoundRing = 0;
    const int difficulty = StoryCpuDifficulty();
    const int n = ByDifficulty(kRingSize);
    ++t.patternClock;
    if (t.patternClock % ByDifficulty(kRingPeriod) == 0 && difficulty != 0) {
        t.PlayCharacterSound(kSoundRing);
        const float b = Roll(30);
        Ring(t, n, b, 4.0f);
        if (difficulty == 3) Ring(t, n, b + static_cast<float>(180 / n), 6.0f);
    }
    if (t.patternClock % ByDifficulty(kScatterPeriod) == 60) {
        fighter_kit::SpawnAt(t, kObjectStoryRing, 0.0f, kRingHeight, {0.0f, 0.0f, 4.0f});
        t.scatterCount = 1;
        t.scatterClock = 0;
    }
    if (t.scatterCount > 0) Scatter(t, difficulty);
}

void RunRingPattern(Nebbit& t) {
    if (t.aiStep() == 0) {
        if (StoryIdle(t)) {
            DeclareStoryCardOnce(t, kStoryAirDeclaration);
        } else {
            // Not to be hit until the pattern has started over.
            t.strikeInvulTimer = 2;
            t.projectileInvulTimer = 2;
        }
        return;
    }
    RunRingTimers(t);
}

}  // namespace nebbit_story_local
using namespace nebbit_story_local;
}  // namespace

void Nebbit::UpdateStoryAI() {
    OpenStoryFrame(*this, StoryKnockOut::kKeepsPhase);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern <= kShotPatternLast) {
        RunShotPattern(*this);
    } else if (pattern <= kStrikePatternLast) {
        RunStrikePattern(*this);
    } else if (pattern <= kFlightPatternLast) {
        RunFlightPattern(*this);
    } else if (pattern <= kRingPatternLast) {
        RunRingPattern(*this);
    } else if (pattern >= kFirstCpuPattern && pattern <= kLastCpuPattern) {
        if (action == common_action::kStoryStand) SetAction(kStand);
        UpdateAI();
    }
}
