/*
 * Colour, fade and bounds steps for the spell objects, working on a packed colour with red at bit
 * 16 and green at bit 8.
 */
#include "fighters/tavren/tavren_spell_objects.h"

#include "battle/fighter_kit/fighter_kit.h"

namespace tavren {

namespace {

std::uint32_t ByteAt(std::uint32_t color, int shift) {
    return (color >> shift) & 0xFFu;
}

std::uint32_t Lowered(std::uint32_t color, int shift, std::int32_t step) {
    // The mask keeps a borrow out of the neighbouring bytes: 10 lowered by 15 wraps to 251.
    return ((ByteAt(color, shift) - static_cast<std::uint32_t>(step)) & 0xFFu) << shift;
}

}  // namespace

void SetRedGreen(TavrenObject& o, std::int32_t value) {
    const std::uint32_t byte = static_cast<std::uint32_t>(value) & 0xFFu;
    o.color = (o.color & 0xFF0000FFu) | byte << 16 | byte << 8;
}

bool Fade(TavrenObject& o, std::int32_t step, bool redGreen) {
    // Alpha goes first: once the object is released, its red and green stay untouched.
    if (object_kit::FadeOut(o, step)) return true;
    if (redGreen)
        o.color = (o.color & 0xFF0000FFu) | Lowered(o.color, 16, step) | Lowered(o.color, 8, step);
    return false;
}

bool ReleaseOutside(TavrenObject& o, float left, float right, float bottom, float top) {
    if (o.x >= left && o.x <= right && o.y >= bottom && o.y <= top) return false;
    object_kit::Die(o);
    return true;
}

}  // namespace tavren
