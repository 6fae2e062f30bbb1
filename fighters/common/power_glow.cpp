/*
 * Animates a tint by advancing an angle in moduleValue each frame, and removes it when the power
 * ends. Both functions stand back while a card's tint runs or the mode is grey.
 */
#include "fighters/common/power_glow.h"

#include <cstdint>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"

namespace power_glow {

namespace {

constexpr float kGlowStep = 8.0f;
constexpr float kGlowHalf = 64.0f;
constexpr std::uint32_t kPlainMode = 0;
constexpr std::uint32_t kGreyMode = 1;
constexpr std::uint32_t kAddedTintMode = 3;

bool CardTintRuns(const CharacterEx& t) {
    return t.steadyTimer > 0 || t.superModeTimer > 0;
}

}  // namespace

void Step(CharacterEx& t) {
    if (CardTintRuns(t) || t.colorMode == kGreyMode) return;
    if (t.colorMode == kPlainMode) t.colorMode = kAddedTintMode;
    t.moduleValue += kGlowStep;
    // Angle 0 gives 0, 90 gives 64 and 180 gives 128, so the value fits a byte.
    const auto glow = static_cast<std::uint8_t>(kGlowHalf - kGlowHalf * CosDeg(t.moduleValue));
    object_kit::SetTint(t, glow, glow, static_cast<std::uint8_t>(t.tint & 0xFFu));
}

void End(CharacterEx& t) {
    if (!CardTintRuns(t) && t.colorMode != kPlainMode && t.colorMode != kGreyMode) {
        t.colorMode = kPlainMode;
    }
}

}  // namespace power_glow
