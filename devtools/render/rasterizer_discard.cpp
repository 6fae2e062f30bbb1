/*
 * Switches OpenGL's rasterizer discard on or off through function pointers fetched from the window
 * layer.
 */
#include "devtools/render/rasterizer_discard.h"

#include "platform/window.h"

namespace {

// GL 3.0's rasterizer discard; it also skips clears.
constexpr unsigned kGlRasterizerDiscard = 0x8C89;

using GlCapabilityFunction = void (*)(unsigned);

}  // namespace

bool SetRasterizerDiscard(bool discard) {
    // Both lookups run once, on the first call, and a null result is kept as well.
    static const auto enable =
        reinterpret_cast<GlCapabilityFunction>(platform::Window::GetGlProcAddress("glEnable"));
    static const auto disable =
        reinterpret_cast<GlCapabilityFunction>(platform::Window::GetGlProcAddress("glDisable"));
    if (!enable || !disable) return false;
    (discard ? enable : disable)(kGlRasterizerDiscard);
    return true;
}
