// Cradda's ground pound 416 (C with the stick down in the air, 200 spirit): a hang, a dive
// straight down and, on landing, a ring of rocks 807 thrown up around the impact mark.
#include "battle/fighter_kit/action_steps.h"
#include "battle/stage_services.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_normals_pound_local {

using namespace cradda;

constexpr std::int16_t kImpactPart = 2;
constexpr float kPoundMarkPart = 3.0f;
constexpr float kPiecePart = 2.0f;
constexpr int kPieces = 6;

void EnterPound(Cradda& t) {
    t.gravity = 0.0f;
    t.vx *= 0.1f;
    t.vy *= 0.1f;
    t.actionCounter() = 0;
    t.holdFlag() = 1;
    Arm(t);
}

void Rock(Cradda& t, std::int8_t facing, float angle, float speed) {
    SpawnFacing(t, kObjectRock, t.x, t.y, facing, kLayerFront, {angle, speed, 0.0f});
}

// The impact: the mark behind, six pieces thrown high, then three rocks each way.
void Impact(Cradda& t) {
    t.hitResult = 1;
    PayShot(t, 200, 60, 50);
    t.GotoPart(kImpactPart);
    t.PlayCharacterSound(kSoundSlam);
    ShakeCamera(8.0f);
    fighter_kit::PutOnFloor(t);
    t.StopMotion();
    SpawnFacing(t, kObjectRock, t.x, t.y, t.facing, kLayerBack, {0.0f, 0.0f, kPoundMarkPart});
    for (int i = 0; i < kPieces; ++i) {
        const float angle = -80.0f - static_cast<float>(RandomInt(20));
        const float speed = 10.0f + static_cast<float>(RandomInt(15));
        const float scale = 0.8f + 0.1f * static_cast<float>(RandomInt(7));
        SpawnFacing(t, kObjectRock, t.x, t.y, t.facing, kLayerFront,
                    {angle, speed, kPiecePart, scale});
    }
    const auto back = static_cast<std::int8_t>(-t.facing);
    Rock(t, t.facing, -85.0f, 30.0f);
    Rock(t, back, -85.0f, 30.0f);
    Rock(t, t.facing, -78.0f, 25.0f);
    Rock(t, back, -78.0f, 25.0f);
    Rock(t, t.facing, -70.0f, 22.5f);
    Rock(t, back, -70.0f, 22.5f);
}

void UpdatePound(Cradda& t) {
    if (t.part >= kImpactPart) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            Impact(t);
            return;
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.vx = 0.0f;
        t.vy = -25.0f;
        t.gravity = 0.5f;
    }
}

constexpr Cradda::Entry kCraddaPound[] = {
    {416, 416, EnterPound, UpdatePound},
};

}  // namespace cradda_normals_pound_local
using namespace cradda_normals_pound_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> NormalPoundActions() {
    return kCraddaPound;
}

}  // namespace cradda
