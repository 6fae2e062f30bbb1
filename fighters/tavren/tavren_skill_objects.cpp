/*
 * Level lookup, bounds test and colour steps for skill objects. Red and green are read and written
 * as single bytes of the packed `color`, and the darkening fade lowers them in step with alpha.
 */
#include "fighters/tavren/tavren_skill_objects.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren.h"

using namespace object_kit;

namespace tavren {

namespace {

constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;

std::int32_t ColorByte(const TavrenObject& o, int shift) {
    return static_cast<std::int32_t>((o.color >> shift) & 0xFFu);
}

void SetColorByte(TavrenObject& o, int shift, std::int32_t value) {
    // Only the low eight bits are kept, so 256 is stored as 0 and the neighbouring bytes stay
    // untouched.
    const std::uint32_t byte = static_cast<std::uint32_t>(value) & 0xFFu;
    o.color = (o.color & ~(0xFFu << shift)) | byte << shift;
}

}  // namespace

int OwnerSkillLevel(const TavrenObject& o, int card) {
    // Card 104 reads entry 4; `card` must not be below 100.
    return o.Owner().effectiveSkillLevels[static_cast<std::size_t>(card - 100)];
}

bool InsideScreenBox(const TavrenObject& o, float bottom) {
    return o.x >= -100.0f && o.x <= 1380.0f && o.y >= bottom && o.y <= 1000.0f;
}

std::int32_t Red(const TavrenObject& o) {
    return ColorByte(o, kRedShift);
}
std::int32_t Green(const TavrenObject& o) {
    return ColorByte(o, kGreenShift);
}
void SetRed(TavrenObject& o, std::int32_t red) {
    SetColorByte(o, kRedShift, red);
}
void SetGreen(TavrenObject& o, std::int32_t green) {
    SetColorByte(o, kGreenShift, green);
}

bool FadeDarkening(TavrenObject& o, std::int32_t step) {
    // A released object returns here with red and green unchanged.
    if (FadeOut(o, step)) return true;
    SetRed(o, Red(o) - step);
    SetGreen(o, Green(o) - step);
    return false;
}

}  // namespace tavren
