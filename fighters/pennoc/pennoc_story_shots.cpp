// Pennoc's story shots: 710 sends one shooting unit 900 and holds a while (shorter at higher
// difficulty); 711 gathers charge particles, then sends a fan of units 900 (more and faster
// by difficulty) and holds; 720 charges the same way (shorter by difficulty) and sends the
// centre of a ring of units 910; 740 charges and sends two large units 930 apart. 740 keeps
// its hold in `actionCounters`[1]: [0] is the story program's word to the large units.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc_story.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr int kOwnSoundSend = 2;

void SendStoryUnit(Pennoc& t, float angle, float speed) {
    const float params[3] = {angle, speed, 0.0f};
    t.CreateObject(kObjectStoryUnit, t.x, t.y + 100.0f, t.facing, kLayerBack, params, 3);
}

void EnterOneShot(Pennoc& t) {
    t.StopMotion();
    t.actionCounters[0] = 0;
}

void UpdateOneShot(Pennoc& t) {
    if (t.FollowFloor()) return;
    if (t.part == 1 && t.partTicks > t.actionCounters[0]) {
        t.NextPart();
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.actionCounters[0] = ByDifficulty<std::int16_t>({120, 60, 45, 30});
        t.PlayCharacterSound(kOwnSoundSend);
        const float angle = -45.0f - Roll(90);
        const float speed = Roll(60) * 0.1f + 7.0f;
        SendStoryUnit(t, angle, speed);
    }
}

void EnterVolley(Pennoc& t) {
    t.StopMotion();
    t.actionCounters[0] = 1;
}

// The charged shots' frame: particles gather in part 0 and in part 1 until 30 ticks before
// its hold, parts 1 and 3 hold for `hold`; false when the frame goes on to the part starts.
bool ChargeAndHold(Pennoc& t, std::int16_t hold) {
    if (t.FollowFloor()) return true;
    const bool even = t.partTicks % 2 == 0;
    if (t.part == 0 && even) SpawnChargeParticle(t);
    if (t.part == 1) {
        if (even && t.partTicks <= hold - 30) SpawnChargeParticle(t);
        if (t.partTicks >= hold) {
            t.NextPart();
            return true;
        }
    }
    if (t.part == 3 && t.partTicks >= hold) {
        t.NextPart();
        return true;
    }
    return StepEndsIn(t, kStand);
}

void UpdateVolley(Pennoc& t) {
    if (ChargeAndHold(t, t.actionCounters[0])) return;
    if (PartStarted(t, 1)) {
        t.actionCounters[0] = ByDifficulty<std::int16_t>({180, 150, 120, 120});
        t.actionValues[0] = ByDifficulty<float>({4.0f, 6.0f, 8.0f, 10.0f});
        t.actionValues[1] = ByDifficulty<float>({7.0f, 8.0f, 8.0f, 10.0f});
    }
    if (PartStarted(t, 3)) {
        t.actionCounters[0] = 180;
        t.PlayCharacterSound(kOwnSoundSend);
        const auto spread = static_cast<std::uint32_t>(t.actionValues[1] * 10.0f);
        for (int i = 0; i < static_cast<int>(t.actionValues[0]); ++i) {
            const float angle = -60.0f - Roll(120);
            const float speed = Roll(spread) * 0.1f + 7.0f;
            SendStoryUnit(t, angle, speed);
        }
    }
}

constexpr int kOwnSoundStoryRingShot = 22;
constexpr float kRingCentrePart = 9.0f;

void EnterRingShot(Pennoc& t) {
    t.StopMotion();
}

void UpdateRingShot(Pennoc& t) {
    if (ChargeAndHold(t, t.actionCounters[0])) return;
    if (PartStarted(t, 1)) t.actionCounters[0] = ByDifficulty<std::int16_t>({180, 120, 90, 60});
    if (PartStarted(t, 3)) {
        t.actionCounters[0] = 120;
        t.PlayCharacterSound(kOwnSoundStoryRingShot);
        const float params[3] = {0.0f, 0.0f, kRingCentrePart};
        t.CreateObject(kObjectStoryRing, t.x, t.y + 100.0f, t.facing, kLayerBack, params, 3);
    }
}

constexpr int kOwnSoundLargeUnits = 2;
constexpr float kLargeUnitOrbitWidth = 580.0f;

void EnterLargeUnits(Pennoc& t) {
    t.StopMotion();
    t.actionCounters[0] = t.actionCounters[1] = 0;
}

void UpdateLargeUnits(Pennoc& t) {
    if (ChargeAndHold(t, t.actionCounters[1])) {
        if (t.action != kStoryLargeUnits) t.actionCounters[0] = t.actionCounters[1] = 0;
        return;
    }
    if (PartStarted(t, 1)) t.actionCounters[1] = 90;
    if (PartStarted(t, 3)) {
        t.actionCounters[1] = 240;
        t.PlayCharacterSound(kOwnSoundLargeUnits);
        // Opposite points of the same orbit, gliding out in opposite directions.
        const float ahead[3] = {0.0f, kLargeUnitOrbitWidth, 0.0f};
        const float behind[3] = {180.0f, kLargeUnitOrbitWidth, 0.0f};
        t.CreateObject(kObjectLargeUnit, t.x, t.y + 100.0f, t.facing, kLayerFront, ahead, 3);
        t.CreateObject(kObjectLargeUnit, t.x, t.y + 100.0f, static_cast<std::int8_t>(-t.facing),
                       kLayerFront, behind, 3);
    }
}

constexpr Pennoc::Entry kStoryShotEntries[] = {
    {kStoryOneShot, kStoryOneShot, EnterOneShot, UpdateOneShot},
    {kStoryVolley, kStoryVolley, EnterVolley, UpdateVolley},
    {kStoryRingShot, kStoryRingShot, EnterRingShot, UpdateRingShot},
    {kStoryLargeUnits, kStoryLargeUnits, EnterLargeUnits, UpdateLargeUnits},
};

}  // namespace

namespace pennoc {

// One particle at a point 200 to 599 around the hand of the frame shown, converging on it.
void SpawnChargeParticle(Pennoc& t) {
    const float angle = Roll(360);
    const float distance = Roll(400) + 200.0f;
    const float sprite = Roll(7);
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    const float params[3] = {angle, distance, sprite};
    t.CreateObject(kObjectChargeParticle, hand.x + t.facing * CosDeg(-angle) * distance,
                   hand.y + SinDeg(-angle) * distance, t.facing, kLayerFront, params, 3);
}

std::span<const Pennoc::Entry> StoryShotActions() {
    return kStoryShotEntries;
}

}  // namespace pennoc
