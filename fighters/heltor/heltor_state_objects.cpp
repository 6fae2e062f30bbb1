// The objects that show the fighter's state: the screen streak of a dash or flight (950),
// the skill-cooldown gauges (996) and the guard sparks (998).
#include <algorithm>
#include <cmath>

#include "battle/battle_hud.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_object.h"

namespace {

using namespace heltor;
using namespace object_kit;
using Object = HeltorObject;

// 950 ---------------------------------------------------------------------------------
constexpr float kStreakX = 320.0f;
constexpr float kStreakY = 240.0f;
constexpr float kStreakFullDrift = 12.5f;
constexpr float kStreakScroll = 10.0f;

void EnterStreak(Object& o) {
    o.x = kStreakX;
    o.y = kStreakY;
    o.screenSpace = true;
    o.freezeExempt = 1;
    o.scaleX = 2.0f;
    o.rotationZ = -o.Owner().driftAngle;
}

// A new dash or flight has begun: the owner is in part 0 of one.
bool NewDashOrFlight(const Heltor& owner) {
    return owner.part == 0 &&
           (owner.action == kDash || owner.action == kBackDash || owner.action == kFlight);
}

void UpdateStreak(Object& o) {
    Heltor& owner = o.Owner();
    // The exemption given at creation ends once the owner's time stop timer reads 0. It is not
    // given again, so a later time stop finds the streak without it.
    if (owner.timeStopTimer == 0) o.freezeExempt = 0;
    if (o.counters[0] == 0) {
        o.rotationZ = -owner.driftAngle;
        // The streak shows more strongly the faster the owner drifts: speed 6.25 gives alpha 127
        // and 12.5 gives 255.
        const auto shown = static_cast<std::int32_t>(owner.driftSpeed / kStreakFullDrift * 255.0f);
        SetAlpha(o, shown & 0xFF);
        // A streak still alive when the owner begins another dash or flight retires. This frame
        // ends here, and the fade over 10 starts on the next.
        if (NewDashOrFlight(owner)) {
            o.counters[0] = 1;
            return;
        }
    } else if (FadeOut(o, 10)) {
        return;
    }
    if (StepOrDie(o)) return;
    // Lowering the texture origin by 10 a frame makes the picture scroll while the object itself
    // stays at the screen centre.
    o.values[0] -= kStreakScroll;
    o.SetTextureOrigin(o.values[0], 0.0f);
}

// 996 ---------------------------------------------------------------------------------
constexpr float kBarWidth = 79.0f;
constexpr float kBarHeight = 4.0f;

struct GaugePlace {
    float x;
    float y;
};
// By sequence 1-8, for side 0 (side 1 mirrors x about 320).
constexpr GaugePlace kGaugePlaces[9] = {{0, 0},     {56, 376},  {152, 375}, {82, 422}, {82, 422},
                                        {177, 422}, {177, 422}, {82, 422},  {177, 422}};

// Sequences 1, 3, 4 and 7 follow the third skill, the others the fourth. Both bars of a pair (3
// and 4, 5 and 6) belong to one skill, so switching between them keeps the same cooldown.
bool ThirdSkillPiece(std::int16_t sequence) {
    return sequence == 1 || sequence == 3 || sequence == 4 || sequence == 7;
}

void EnterGauge(Object& o) {
    o.screenSpace = true;
    GotoStartPart(o);
}

// The bar's width by the cooldown left: empty when it starts, full when it ends.
float ChargingWidth(std::int32_t cooldown, std::int32_t length) {
    // A length of 0 would divide by zero, so it counts as a full bar. Otherwise, with length 300
    // and 200 left, the width is 100 / 300 * 79, about 26.3. The clamp covers a cooldown above the
    // length or below 0.
    if (length <= 0) return kBarWidth;
    const float width =
        static_cast<float>(length - cooldown) / static_cast<float>(length) * kBarWidth;
    return std::clamp(width, 0.0f, kBarWidth);
}

void UpdateGauge(Object& o) {
    const Heltor& owner = o.Owner();
    // The clamp keeps the index inside the nine places; entry 0 is only a filler for a part
    // outside 1-8.
    const std::int16_t sequence = std::clamp<std::int16_t>(o.part, 0, 8);
    const bool right = owner.side != 0;
    // On side 1 the x is mirrored, so 56 becomes 584, and the facing below flips the drawing to
    // match.
    o.x = right ? 640.0f - kGaugePlaces[sequence].x : kGaugePlaces[sequence].x;
    o.y = kGaugePlaces[sequence].y;
    o.facing = static_cast<std::int8_t>(right ? -1 : 1);
    const IBattleHud* hud = GetBattleHud();
    // Without a HUD the gauges count as shown.
    const bool hidden = hud && hud->IsSlidOut();
    SetAlpha(o, hidden ? 0 : 255);
    const bool third = ThirdSkillPiece(sequence);
    const std::int32_t cooldown = third ? owner.thirdSkillCooldown : owner.fourthSkillCooldown;
    const std::int32_t length =
        third ? owner.thirdSkillCooldownLength : owner.fourthSkillCooldownLength;
    switch (sequence) {
        case 1:
        case 2:
            o.colorMode = cooldown > 0 ? 1 : 0;
            break;
        case 3:
        case 5:
            o.values[1] = kBarWidth;
            if (cooldown > 0) {
                // The full bar, 3 or 5, hands over to the charging bar, 4 or 6, when a cooldown
                // starts, and cases 4 and 6 hand back when it ends. The return leaves drawing the
                // new part to the next frame.
                o.GotoPart(static_cast<std::int16_t>(sequence + 1));
                return;
            }
            break;
        case 4:
        case 6:
            if (cooldown <= 0) {
                o.GotoPart(static_cast<std::int16_t>(sequence - 1));
                return;
            }
            o.values[1] = ChargingWidth(cooldown, length);
            break;
        case 7:
        case 8:
            // These pieces show only while the cooldown runs. The test on hidden keeps them from
            // reappearing while the HUD is slid out.
            if (!hidden) SetAlpha(o, cooldown >= 1 ? 255 : 0);
            break;
        default:
            break;
    }
    o.StepAnimation();
    if (sequence >= 3 && sequence <= 6) o.SetSpriteRect(0.0f, 0.0f, o.values[1], kBarHeight);
}

// 998 ---------------------------------------------------------------------------------
void EnterGuardSpark(Object& o) {
    o.rotationZ = 0.0f;
    o.rotationY = 60.0f;
    GotoStartPart(o);
}

void UpdateGuardSpark(Object& o) {
    // Part 0 turns one way and the other sparks turn the opposite way, 5 degrees a frame.
    o.rotationZ += o.part == 0 ? 5.0f : -5.0f;
    if (o.counters[0] == 0) {
        if (!FollowGuardingOwner(o, o.Owner(), kGuardSparkPlacement)) {
            o.counters[0] = 1;
            // Only the part 0 spark clears the owner's flag, and it does so when following ends,
            // before its fade has finished.
            if (o.part == 0) o.Owner().guardSparkFlag() = 0;
        }
    } else if (FadeOut(o, 10)) {
        return;
    }
    StepOrDie(o);
}

constexpr HeltorObject::Entry kStateObjects[] = {
    {kObjectStreak, kObjectStreak, EnterStreak, UpdateStreak},
    {kObjectCooldownGauge, kObjectCooldownGauge, EnterGauge, UpdateGauge},
    {kObjectGuardSpark, kObjectGuardSpark, EnterGuardSpark, UpdateGuardSpark},
};

}  // namespace

namespace heltor {

std::span<const HeltorObject::Entry> StateObjects() {
    return kStateObjects;
}

}  // namespace heltor
