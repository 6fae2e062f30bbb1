// The standing glows: 817 of the power-up skill and 861 of the power spell. Part 0 runs into
// the rising column of part 1; part 2 is a glow of its own. They fade in on the fighter and
// follow it until the move lets go of them, then fade softly away. The spell's glow cycles
// through the colours, keeps running through the opponent's freeze and can be erased.
#include <algorithm>

#include "battle/object/frame_point_position.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_object.h"
#include "fighters/jaspet/jaspet_object_steps.h"

namespace {

using namespace jaspet;
using namespace object_kit;
using Object = JaspetObject;

constexpr std::int8_t kPowerGlowIndex = 9;
constexpr std::int16_t kGlowColumn = 1;
constexpr std::int16_t kOwnGlow = 2;
constexpr std::uint32_t kGreenBlue = 0x0000FFFFu;

bool IsSpellGlow(const Object& o) {
    return o.action == kObjectSpellGlow;
}

// The move that made the glow still holds it.
bool StillHeld(const Object& o) {
    const Jaspet& owner = o.Owner();
    if (IsSpellGlow(o)) return owner.action == 611 && owner.part != 4;
    return owner.action >= 530 && owner.action <= 534 && owner.part != 2;
}

void EnterStandingGlow(Object& o) {
    EnsureParams(o, 3);
    if (IsSpellGlow(o)) {
        o.freezeExempt = 1;
    } else {
        o.skillSlot = kPowerGlowIndex;
    }
    GotoStartPart(o);
    if (o.part == kGlowColumn) {
        o.scaleX = 2.0f;
        o.scaleY = 0.2f;
        o.values[0] = 0.25f;
    } else {
        o.color &= 0x00FF0000u;  // alpha, green and blue 0: it fades in
    }
}

// Alpha, green and blue up by `step`, to 255.
void FadeInWhite(Object& o, std::int32_t step) {
    const std::int32_t value = std::min(255, Alpha(o) + step);
    const auto byte = static_cast<std::uint32_t>(value);
    o.color = (o.color & 0x00FF0000u) | byte << 24 | byte << 8 | byte;
}

void UpdateStandingGlow(Object& o) {
    if (o.hitResult == kLostClash) {
        Die(o);
        return;
    }
    if (IsSpellGlow(o)) {
        const std::int32_t hue = 2 * o.partTicks;
        o.SetHueColor(o.part == kGlowColumn ? static_cast<std::int32_t>(o.params[1]) + hue : hue);
    }
    const Jaspet& owner = o.Owner();
    if (o.counters[0] == 0) {
        o.x = FramePointPosition(owner, kEffectPoint).x;
        o.y = owner.y;
        if (o.part != kGlowColumn) FadeInWhite(o, o.part == kOwnGlow ? 10 : 20);
        if (!StillHeld(o)) o.counters[0] = 1;
    } else if (o.part != kGlowColumn) {
        ScaleBy(o, o.part == kOwnGlow ? 0.98f : 0.99f);
        FadeSoftly(o, 10, kGreenBlue);
    }
    if (o.part == kGlowColumn) {
        if (Alpha(o) > 9) SetAlpha(o, Alpha(o) - 10);
        o.scaleX *= 0.95f;
        o.scaleY += o.values[0];
        o.values[0] = std::max(0.01f, o.values[0] * 0.9f);
    }
    StepAndRelease(o, kOwnGlow);
}

constexpr JaspetObject::Entry kJaspetStandingGlows[] = {
    {kObjectPowerGlow, kObjectPowerGlow, EnterStandingGlow, UpdateStandingGlow},
    {kObjectSpellGlow, kObjectSpellGlow, EnterStandingGlow, UpdateStandingGlow},
};

}  // namespace

namespace jaspet {

std::span<const JaspetObject::Entry> StandingGlowObjects() {
    return kJaspetStandingGlows;
}

}  // namespace jaspet
