// Operations the object classes of every fighter module call from their own programs.
#include <cmath>

#include "battle/character/character_ex.h"
#include "battle/character/clamp_wide.h"
#include "battle/collision/hit_result.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"

using namespace object_kit;

namespace {

constexpr std::int32_t kOwnerHitEffectA = 200;
constexpr std::int32_t kOwnerHitEffectB = 201;

// A byte from a colour formula (its truncation).
std::uint32_t ColorByte(float value) {
    // The mask keeps the value within one byte, so it can't spill into a neighbouring channel when
    // SetHueColor shifts it into place: 127.5 gives 127.
    return static_cast<std::uint32_t>(TruncWide(value)) & 0xFFu;
}

}  // namespace

// Turns the heading in params[0], in degrees, by at most maxStep a call. The x distance is
// multiplied by facing, so the heading is relative to the way the object looks and means the same
// on both sides. Without a target or params the heading stays as it was.
void CharacterObjectExBase::TurnTowardTarget(float angleOffset, float maxStep, float offsetY) {
    if (!target || params.empty()) return;
    float& heading = params[0];
    const float aim =
        -Atan2Deg(target->y + offsetY - y, (target->x - x) * static_cast<float>(facing)) +
        angleOffset;
    // The shorter way round, from the whole-degree difference.
    float difference = static_cast<float>(TruncWide(aim - heading) % 360);
    // The heading is not kept within one turn, so the raw difference can point the long way round.
    // Heading 350 and aim 10 give -340, which becomes 20, and the heading grows through 360.
    if (difference > 180.0f) {
        difference -= 360.0f;
    } else if (difference < -180.0f) {
        difference += 360.0f;
    }
    // Within reach the heading takes the exact aim, fraction included. This also ends the turn,
    // because a difference under one degree has been cut to 0.
    if (maxStep >= std::fabs(difference)) {
        heading = aim;
    } else if (difference < 0.0f) {
        heading -= maxStep;
    } else if (difference > 0.0f) {
        heading += maxStep;
    }
}

// A graze below the limit is undone: the hit is given back and the result cleared, so the object
// carries on. With limit 3 the first two grazes return false, and the third returns true with its
// result left standing. A limit of 0 or less never ends the object.
bool CharacterObjectExBase::CheckGrazed(std::int32_t limit) {
    if (hitResult != kHitGrazed) return false;
    ++grazedCount;
    if (limit > 0 && grazedCount >= limit) return true;
    ++hitsLeft;
    hitResult = kHitNone;
    return false;
}

// Survived clashes are counted and refunded as in CheckGrazed, but a destroying clash ends the
// object whatever the limit.
bool CharacterObjectExBase::CheckBulletClash(std::int32_t limit) {
    if (hitResult == kHitSurvivedClash) {
        ++clashCount;
        if (limit > 0 && clashCount >= limit) return true;
        ++hitsLeft;
        hitResult = kHitNone;
    }
    if (hitResult == kHitDestroyedInClash) {
        hitsLeft = 0;
        return true;
    }
    return false;
}

// Mode 0 accepts owner actions 50 to 149 and mode 1 accepts 71 to 149. `a` and `b` say how many of
// each effect appear; they are created on every call that returns true, so a caller that keeps
// asking keeps adding them.
bool CharacterObjectExBase::CheckOwnerHit(std::int32_t mode, std::int32_t a, std::int32_t b) {
    const std::int16_t ownerAction = Owner(*this).action;
    std::int16_t first = 0;
    if (mode == 0) {
        first = 50;
    } else if (mode == 1) {
        first = 71;
    } else {
        return false;
    }
    if (ownerAction < first || ownerAction > 149) return false;
    for (std::int32_t i = 0; i < a; ++i) CreateEffect(kOwnerHitEffectA, x, y, facing, 1);
    for (std::int32_t i = 0; i < b; ++i) CreateEffect(kOwnerHitEffectB, x, y, facing, 1);
    return true;
}

void CharacterObjectExBase::FollowOwner(std::int32_t dx, std::int32_t dy) {
    const CharacterEx& fighter = Owner(*this);
    facing = fighter.facing;
    // Here vx and vy serve as an offset from the owner, not as a speed. With the owner at 400
    // facing -1, vx 10 and dx 20, x becomes 370.
    x = fighter.x + (vx + static_cast<float>(dx)) * static_cast<float>(fighter.facing);
    y = fighter.y + static_cast<float>(dy) + vy;
}

bool CharacterObjectExBase::IsLanding() const {
    // Height grows upwards, so vy must be negative: an object rising from below the floor does not
    // count as landing.
    return FloorUnder(*this) >= y && vy < 0.0f;
}

void CharacterObjectExBase::SetHueColor(std::int32_t hue) {
    // Negative hues wrap round like positive ones.
    const std::int32_t h = (hue % 360 + 360) % 360;
    const float f = static_cast<float>(h);
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    // Each 60-degree sector holds one channel at 255, ramps another and leaves the third at 0. Hue
    // -30 wraps to 330, giving red 255 and blue 127.
    if (h < 60) {
        red = 255;
        green = ColorByte(f / 60.0f * 255.0f);
    } else if (h < 120) {
        red = ColorByte(255.0f - (f - 60.0f) / 60.0f * 255.0f);
        green = 255;
    } else if (h < 180) {
        green = 255;
        blue = ColorByte((f - 120.0f) / 60.0f * 255.0f);
    } else if (h < 240) {
        green = ColorByte(255.0f - (f - 180.0f) / 60.0f * 255.0f);
        blue = 255;
    } else if (h < 300) {
        red = ColorByte((f - 240.0f) / 60.0f * 255.0f);
        blue = 255;
    } else {
        red = 255;
        blue = ColorByte(255.0f - (f - 300.0f) / 60.0f * 255.0f);
    }
    // Only the lower three bytes are replaced; the top byte keeps the alpha, so a running fade is
    // not disturbed.
    color = (color & 0xFF000000u) | red << 16 | green << 8 | blue;
}

void CharacterObjectExBase::SetPolarFromEllipse(float angle, float radius, float rotation,
                                                float stretchX, float stretchY) {
    const float px = CosDeg(angle) * radius * stretchX;
    const float py = SinDeg(angle) * radius * stretchY;
    const float turnedX = px * CosDeg(-rotation) - py * SinDeg(-rotation);
    const float turnedY = px * SinDeg(-rotation) + py * CosDeg(-rotation);
    polarAngle = Atan2Deg(turnedY, turnedX);
    // Turning does not change a length, so the stretched point before rotation is enough. Angle
    // 90, radius 100 and stretchY 0.5 give length 50.
    polarLength = std::sqrt(px * px + py * py);
}
