// Luddra's story mist chase 740: the fighter fades into mist (part 0), rises, then chases the
// opponent as a mist that strikes (part 1), steering toward it at a rate the difficulty sets
// and sowing glints and creeping mines 930; after 600 frames of chase it slows and drifts
// upward, and 90 frames later reforms and falls (parts 2-4) to its landing (5).
#include <algorithm>
#include <array>
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_mist_chase_local {

using namespace fighter_kit;
using namespace luddra;

constexpr int kVanishSound = 19;
constexpr int kMineSound = 60;
constexpr float kMistDefence = 0.2f;
constexpr float kRiseStart = 25.0f;
constexpr float kRiseDecay = 0.95f;
constexpr float kRiseStill = 0.1f;
constexpr float kChasing = -1.0f;
constexpr std::int16_t kStillFrames = 10;
constexpr std::int16_t kChaseFrames = 600;
constexpr std::int16_t kReformAt = 690;
constexpr std::int16_t kRearmAfter = 5;
constexpr std::int32_t kRearmedByResult = 6;
constexpr std::int32_t kGlintEvery = 6;
constexpr float kSpeedGain = 0.25f;
constexpr float kSpeedLoss = 0.05f;
constexpr float kDriftLoss = 0.2f;
constexpr float kUpwardGain = 0.05f;
constexpr float kGlintPart = 1.0f;
constexpr float kMinePart = 4.0f;

// The chase by difficulty: the turn rate in degrees a frame, the speed cap and the frames
// between two mines.
struct ChaseNumbers {
    float turn;
    float cap;
    std::int32_t mineEvery;
};
constexpr std::array<ChaseNumbers, kStoryDifficultyCount> kChase = {
    {{0.8f, 6.0f, 10}, {1.0f, 7.0f, 7}, {1.25f, 8.0f, 5}, {1.5f, 10.0f, 4}}};

// The words of the chase: the rise (action value 1; -1 while chasing), the speed (2), the
// course (3) and the upward drift (4); the chase frames (action counter) and the frames
// since a contact (action counter 3).
float& Rise(Luddra& t) {
    return t.actionValues[0];
}
float& Speed(Luddra& t) {
    return t.actionValues[1];
}
float& Course(Luddra& t) {
    return t.actionValues[2];
}
float& Upward(Luddra& t) {
    return t.actionValues[3];
}
std::int16_t& SinceContact(Luddra& t) {
    return t.actionCounters[2];
}

void EnterMistChase(Luddra& t) {
    Rise(t) = 0.0f;
    t.actionCounter() = 0;
    Speed(t) = 0.0f;
    t.actionCounters[1] = 0;
    Upward(t) = 0.0f;
    SinceContact(t) = 0;
    t.hitsLeft = 0;
    t.hitResult = 0;
    t.StopMotion();
}

// The heading toward the opponent's feet (0 ahead, up positive).
float AngleToOpponent(Luddra& t) {
    if (!t.target) return Course(t);
    return -Atan2Deg(t.target->y - t.y, t.facing * (t.target->x - t.x));
}

// An object 930 at a random point within 120 of the fighter: its heading from the fighter and
// distance, or (`heading`, 0) for a mine.
void SowAround(Luddra& t, float part, bool mine) {
    const float a = Roll(360);
    const float d = Roll(120);
    const float x = t.x + d * CosDeg(-a);
    const float y = t.y + d * SinDeg(-a);
    if (mine) {
        const float heading = Roll(360);
        Spawn(t, kObjectStoryMine, x, y, kLayerFront, {heading, 0.0f, part});
    } else {
        Spawn(t, kObjectStoryMine, x, y, kLayerFront, {a, d, part});
    }
}

// A contact result of 6 re-arms the mist at once; any other after five frames.
void Rearm(Luddra& t) {
    if (t.hitResult == kRearmedByResult) {
        t.hitsLeft = 1;
        t.hitResult = 0;
        return;
    }
    if (t.hitResult == 0) return;
    if (++SinceContact(t) < kRearmAfter) return;
    SinceContact(t) = 0;
    t.hitsLeft = 1;
    t.hitResult = 0;
}

// The course turns toward the opponent by the difficulty's rate (at once within it); the
// speed rises while the opponent is ahead of the course and falls off otherwise.
void Steer(Luddra& t, const ChaseNumbers& chase) {
    const float target = AngleToOpponent(t);
    float off = std::fmod(target - Course(t), 360.0f);
    if (off > 180.0f) off -= 360.0f;
    if (off < -180.0f) off += 360.0f;
    const float ahead = CosDeg(off);
    if (ahead > 0.0f) {
        Speed(t) = std::min(Speed(t) + kSpeedGain, chase.cap);
    } else {
        Speed(t) = std::max(Speed(t) - kSpeedLoss, ahead);
    }
    Course(t) =
        std::abs(off) <= chase.turn ? target : Course(t) + (off > 0.0f ? 1.0f : -1.0f) * chase.turn;
}

void Fly(Luddra& t) {
    t.SetVelocityPolar(Course(t), Speed(t));
    t.vy += Upward(t);
}

// After the chase the mist slows and drifts upward ever faster, then reforms and falls.
// True when the frame stops.
bool DriftAway(Luddra& t) {
    t.hitsLeft = 0;
    Speed(t) = std::max(Speed(t) - kDriftLoss, 0.0f);
    Upward(t) += kUpwardGain;
    if (t.actionCounter() < kReformAt) {
        Fly(t);
        return false;
    }
    SparkFan(t, 12.0f, 13);
    object_kit::SetAlpha(t, 255);
    t.vy = 15.0f;
    t.gravity = 0.2f;
    t.NextPart();
    return true;
}

// True when the frame stops.
bool AsMist(Luddra& t) {
    t.defenseFactor = kMistDefence;
    if (t.partTicks % kGlintEvery == 0) SowAround(t, kGlintPart, false);
    if (Rise(t) > 0.0f) {
        t.vy = Rise(t);
        Rise(t) *= kRiseDecay;
        if (Rise(t) < kRiseStill) {
            Rise(t) = 0.0f;
            t.vy = 0.0f;
        }
        return false;
    }
    if (Rise(t) == 0.0f) {
        if (++t.actionCounter() < kStillFrames) return false;
        Rise(t) = kChasing;
        t.hitsLeft = 1;
        Course(t) = AngleToOpponent(t);
        t.actionCounter() = 0;
        return false;
    }
    ++t.actionCounter();
    if (t.actionCounter() > kChaseFrames) return DriftAway(t);
    Rearm(t);
    const ChaseNumbers& chase = ByDifficulty(kChase);
    Steer(t, chase);
    if (t.partTicks % chase.mineEvery == 0) {
        t.PlayCharacterSound(kMineSound);
        SowAround(t, kMinePart, true);
    }
    Fly(t);
    return false;
}

// The fall after the mist reformed; true when it landed (the frame stops).
bool Landed(Luddra& t) {
    if (t.part < 2 || t.part > 4) return false;
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.GotoPart(5);
    t.StopMotion();
    PutOnFloor(t);
    return true;
}

void Vanishing(Luddra& t) {
    if (FrameStarted(t, 0, 3)) {
        SparkFan(t, 12.0f, 13);
        t.PlayCharacterSound(kVanishSound);
    }
    if (t.frame >= 2 && t.partTicks % 2 == 0) MistPuff(t, [] { return Roll(5) + 5.0f; });
    if (t.frame == 3) object_kit::SetAlpha(t, std::max(object_kit::Alpha(t) - 15, 0));
}

void UpdateMistChase(Luddra& t) {
    if (Landed(t)) return;
    if (t.part == 1 && AsMist(t)) return;
    if (StepEndsIn(t, kStoryStand)) return;
    if (PartStarted(t, 1)) Rise(t) = kRiseStart;
    if (t.part == 0) Vanishing(t);
}

constexpr Luddra::Entry kStoryMistChaseEntries[] = {
    {kStoryMistChase, kStoryMistChase, EnterMistChase, UpdateMistChase},
};

}  // namespace luddra_story_mist_chase_local
}  // namespace

namespace luddra {

std::span<const Luddra::Entry> StoryMistChaseActions() {
    return luddra_story_mist_chase_local::kStoryMistChaseEntries;
}

}  // namespace luddra
