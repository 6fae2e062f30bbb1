// The C attacks built so far: the dash C 418, a sliding strike with a glow at the hand.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "effects/common_sound.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"

namespace {

using namespace ostlin;
using namespace fighter_kit;

constexpr float kDashCSpeed = 15.0f;
constexpr float kDashCBrake = 0.5f;
constexpr float kLowGlowSequence = 7.0f;

// 418 always comes out of the dash, so the speed it sets is kept.
void EnterDashC(Ostlin& t) {
    t.vx = kDashCSpeed;
    if (!t.momentumFlag) t.StopMotion();
    t.hitResult = 0;
    t.hitsLeft = 1;
}

void UpdateDashC(Ostlin& t) {
    if (t.FollowFloor()) return;
    if (t.frame > 1) t.vx = std::max(0.0f, t.vx - kDashCBrake);
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 1)) {
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        const float params[3] = {0.0f, 0.0f, kLowGlowSequence};
        t.CreateObject(kObjectMist, hand.x, hand.y, t.facing, kLayerFront, params, 3);
    }
    if (FrameStarted(t, 0, 2)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
}

constexpr Ostlin::Entry kNormalsC[] = {
    {418, 418, EnterDashC, UpdateDashC},
};

}  // namespace

namespace ostlin {

std::span<const Ostlin::Entry> NormalCActions() {
    return kNormalsC;
}

}  // namespace ostlin
