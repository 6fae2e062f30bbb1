/*
 * Works on an object's velocity and tint without moving it: a kick sets vx and vy, rolling then
 * wears them down or turns them round, and the caller applies them. vx counts along the object's
 * own facing, and y grows upwards. counters[4] carries the kick pause between calls, so TakeKick
 * has to run once a frame.
 */
#include "fighters/qolbey/qolbey_kickable.h"

#include <algorithm>
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"

namespace qolbey {

namespace {

constexpr std::int16_t kKickPause = 20;
constexpr float kKickReach = 100.0f;
constexpr int kSoundBounce = 37;
constexpr float kLeftWall = 0.0f;
constexpr float kRightWall = 1280.0f;
constexpr std::int32_t kGlowStep = 4;

// A kick by launch value 1, 2 or 3.
struct Kick {
    float vx;
    float vy;
};
constexpr Kick kKicks[3] = {{3.0f, 6.0f}, {5.0f, 9.0f}, {8.0f, 12.0f}};

}  // namespace

void TakeKick(QolbeyObject& o) {
    if (o.counters[4] > 0) {
        --o.counters[4];
        return;
    }
    const Qolbey& owner = o.Owner();
    const CharacterFrameData* frame = owner.characterFrame;
    if (!frame) return;
    const int value = frame->frameParams[0];
    if (value < 1 || value > 3) return;
    const FramePoint& point = frame->framePoints[0];
    if (std::abs(owner.x + point.x * owner.facing - o.x) > kKickReach ||
        std::abs(owner.y - point.y - o.y) > kKickReach) {
        return;
    }
    o.counters[4] = kKickPause;
    // The two facings turn the fighter's forward into the object's: a fighter facing -1 who kicks
    // an object facing 1 with value 2 gives vx = -5.
    o.vx = static_cast<float>(owner.facing * o.facing) * kKicks[value - 1].vx;
    o.vy = kKicks[value - 1].vy;
    PlayCommonSound(value);
    o.CreateEffect(value, o.x, o.y, o.facing, 1);
}

void RollAndBounce(QolbeyObject& o) {
    const float floor = object_kit::FloorUnder(o);
    if (floor >= o.y) {
        o.vx = o.vx > 0.0f ? std::max(0.0f, o.vx - 0.1f) : std::min(0.0f, o.vx + 0.1f);
    } else {
        o.vy -= 0.35f;
    }
    // Asking for a fall keeps an object still below the floor from bouncing again on its way up. A
    // vy of -10 becomes 8, while -1.5 becomes 0.
    if (o.vy < 0.0f && o.y < floor) {
        o.Owner().PlayCharacterSound(kSoundBounce);
        if (o.vy > -2.0f) {
            o.vy = 0.0f;
        } else {
            o.vx *= 0.85f;
            o.vy *= -0.8f;
        }
    }
    const float travel = o.facing * o.vx;
    // Only outward travel is turned round, or an object past the wall would flip every frame.
    if ((travel > 0.0f && o.x > kRightWall) || (travel < 0.0f && o.x < kLeftWall)) {
        o.Owner().PlayCharacterSound(kSoundBounce);
        o.vx *= -0.8f;
    }
}

void GlowBrighter(QolbeyObject& o, std::int32_t from) {
    if (o.partTicks < from) return;
    if (o.colorMode == 0) o.colorMode = 3;
    // Capped before narrowing, since 64 ticks give 256, which would wrap to 0.
    const auto glow = static_cast<std::uint8_t>(std::min(255, (o.partTicks - from) * kGlowStep));
    object_kit::SetTint(o, glow, glow, glow);
}

}  // namespace qolbey
