// Pennoc's airborne ring barrage: 730 leaps up and back, floats to a halt gathering charge,
// then sends three rings of orbs 920 (more by difficulty) and hands over to 731, which
// glides to a spot on the other half of the stage and hands back to 730's charge. The two
// pass the fighter back and forth until something else sets the action.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/pennoc/pennoc_story.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr int kOwnSoundBarrage = 22;
constexpr std::int16_t kChargePart = 2;
constexpr float kGlideSideSplit = 640.0f;

void EnterBarrage(Pennoc& t) {
    t.StopMotion();
}

void SendOrbRing(Pennoc& t, float count, std::int8_t facing, float speed) {
    const int orbs = static_cast<int>(count);
    for (int i = 0; i < orbs; ++i) {
        const float params[4] = {static_cast<float>(i) * 360.0f / count, 0.0f, 0.0f, speed};
        t.CreateObject(kObjectStoryOrb, t.x, t.y + 100.0f, facing, kLayerBack, params, 4);
    }
}

void SendOrbRings(Pennoc& t) {
    t.actionCounters[0] = 90;
    t.actionValues[0] = ByDifficulty<float>({8.0f, 10.0f, 10.0f, 12.0f});
    t.actionValues[1] = ByDifficulty<float>({6.0f, 8.0f, 8.0f, 10.0f});
    t.actionValues[2] = ByDifficulty<float>({0.0f, 6.0f, 12.0f, 16.0f});
    t.actionValues[3] = 7.0f;
    t.PlayCharacterSound(kOwnSoundBarrage);
    const auto back = static_cast<std::int8_t>(-t.facing);
    SendOrbRing(t, t.actionValues[0], t.facing, t.actionValues[3] * 2.0f);
    SendOrbRing(t, t.actionValues[1], back, t.actionValues[3]);
    SendOrbRing(t, t.actionValues[2], back, t.actionValues[3] * 3.0f);
}

// Parts 0-5 before the step; true when the frame stops.
bool BarragePart(Pennoc& t) {
    const std::int16_t hold = t.actionCounters[0];
    const bool even = t.partTicks % 2 == 0;
    switch (t.part) {
        case 0:
            return t.FollowFloor();
        case 1:
            t.vy -= t.gravity;
            return false;
        case 2:
        case 3:
            if (even && (t.part == 2 || t.partTicks <= hold - 30)) SpawnChargeParticle(t);
            t.vx *= 0.98f;
            t.vy *= 0.98f;
            if (t.part == 3 && t.partTicks >= hold) {
                t.NextPart();
                return true;
            }
            return false;
        case 5:
            if (t.partTicks < hold) return false;
            t.NextPart();
            return true;
        default:
            return false;
    }
}

void UpdateBarrage(Pennoc& t) {
    if (BarragePart(t) || StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.vx = Roll(20) * 0.1f - 10.0f;
        t.vy = 10.0f;
        t.gravity = 0.5f;
    }
    if (PartStarted(t, 3)) t.actionCounters[0] = 60;
    if (PartStarted(t, 5)) SendOrbRings(t);
    if (PartStarted(t, 7)) {
        t.SetAction(kStoryGlide);
        t.StopMotion();
    }
}

// 731: a twentieth of the way to its spot each frame for 30 frames.
void UpdateGlide(Pennoc& t) {
    if (t.part >= 1) {
        t.vx = (t.actionValues[1] - t.x) * t.facing * 0.05f;
        t.vy = (t.actionValues[0] - t.y) * 0.05f;
        if (t.partTicks >= 30) {
            t.NextPart();
            return;
        }
    }
    if (t.StepAnimation()) {
        t.SetAction(kStoryBarrage);
        t.GotoPart(kChargePart);
        return;
    }
    if (!PartStarted(t, 1)) return;
    t.actionCounters[0] = 0;
    // Up to 300 over the floor from the air, 150 to 249 from the ground; the other half.
    t.actionValues[0] = t.GetFloorHeight() < t.y ? Roll(250) + 50.0f : Roll(100) + 150.0f;
    t.actionValues[1] = t.x > kGlideSideSplit ? Roll(480) + 100.0f : 1180.0f - Roll(480);
    t.facing = static_cast<std::int8_t>(t.x > t.actionValues[1] ? -1 : 1);
}

constexpr Pennoc::Entry kStoryBarrageEntries[] = {
    {kStoryBarrage, kStoryBarrage, EnterBarrage, UpdateBarrage},
    {kStoryGlide, kStoryGlide, nullptr, UpdateGlide},
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> StoryBarrageActions() {
    return kStoryBarrageEntries;
}

}  // namespace pennoc
