// Vossel's story rings of shots 710: a charge glow at the hand, then rings of curving shots
// thrown out every fourth tick while light gathers, a flare, more rings and a final burst of
// pulsing orbs; the rings' size and the burst grow with the CPU difficulty.
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_story.h"

namespace {
namespace vossel_story_rings_local {

using namespace vossel;
using namespace fighter_kit;

constexpr int kCharge = 0;    // action counters: the charge's length
constexpr int kRingTime = 1;  // action counters: the second volley's length
constexpr int kRingSize = 0;  // action values
constexpr int kTurn = 1;      // action values: the rings' turn
constexpr int kBurst = 2;     // action values: the orbs of the last burst
constexpr std::int16_t kChargeFrames = 180;
constexpr std::int16_t kVolleyFrames = 120;
constexpr int kSoundRing = 1;
constexpr int kSoundFlare = 8;
constexpr int kSoundVolley = 40;
constexpr std::array<float, kStoryDifficultyCount> kRingSizes = {4.0f, 6.0f, 6.0f, 8.0f};
constexpr std::array<float, kStoryDifficultyCount> kBurstSizes = {0.0f, 10.0f, 30.0f, 60.0f};

WorldPoint Hand(const Vossel& t) {
    return FramePointPosition(t, kEffectPoint);
}

void EnterRings(Vossel& t) {
    t.StopMotion();
    t.FaceOpponent();
}

// A ring of the size the difficulty gives, each shot twice: turning one way and the other.
void ThrowRing(Vossel& t, float speedUp) {
    const float size = t.actionValues[kRingSize];
    for (const float curve : {3.0f, -3.0f}) {
        for (int i = 0; i < static_cast<int>(size); ++i) {
            const float angle = 360.0f * static_cast<float>(i) / size + t.actionValues[kTurn];
            SpawnAt(t, kObjectRingShot, Hand(t), {angle, 10.0f, speedUp, curve});
        }
    }
}

void StartCharge(Vossel& t) {
    SpawnAt(t, kObjectRingShot, Hand(t), {0.0f, 0.0f, 2.0f});
    t.actionCounters[kCharge] = kChargeFrames;
    t.actionCounters[kRingTime] = kVolleyFrames;
    t.actionValues[kTurn] = Roll(360);
    t.actionValues[kRingSize] = ByDifficulty(kRingSizes);
    t.actionValues[kBurst] = ByDifficulty(kBurstSizes);
}

// Part 1: light gathers and rings fly every fourth tick until the charge is done.
void Charge(Vossel& t) {
    GatherLight(t, t.actionCounters[kCharge] - 30);
    if (t.partTicks % 4 == 0) {
        if (t.partTicks % 8 == 0) t.PlayCharacterSound(kSoundRing);
        ThrowRing(t, 5.0f);
    }
    if (t.partTicks != t.actionCounters[kCharge]) return;
    SpawnAt(t, kObjectRingShot, Hand(t), {0.0f, 0.4f, 3.0f});
    t.NextPart();
    t.PlayCharacterSound(kSoundFlare);
}

// Part 3: straight rings, then the burst of orbs.
void Volley(Vossel& t) {
    if (t.partTicks % 4 == 0) {
        if (t.partTicks % 8 == 0) t.PlayCharacterSound(kSoundVolley);
        ThrowRing(t, 0.0f);
    }
    if (t.partTicks != t.actionCounters[kRingTime]) return;
    for (int i = 0; i < static_cast<int>(t.actionValues[kBurst]); ++i) {
        const float angle = Roll(360);
        const float speed = 3.0f + 0.1f * Roll(40);
        SpawnAt(t, kObjectRingShot, Hand(t), {angle, speed, 4.0f});
    }
    t.NextPart();
}

void UpdateRings(Vossel& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) StartCharge(t);
    if (t.part == 1) {
        Charge(t);
    } else if (t.part == 3) {
        Volley(t);
    }
}

constexpr Vossel::Entry kVosselStoryRingEntries[] = {
    {kStoryRings, kStoryRings, EnterRings, UpdateRings},
};

}  // namespace vossel_story_rings_local
using namespace vossel_story_rings_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> StoryRingActions() {
    return kVosselStoryRingEntries;
}

}  // namespace vossel
