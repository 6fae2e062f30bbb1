#pragma once

#include <cstdint>

namespace platform {

// The game's drawing surface on GL: a fixed-size off-screen framebuffer (colour, 24-bit
// depth, 8-bit stencil) stored top row first, copied flipped and scaled (aspect kept)
// into the window on present. Every call needs the window's GL context current on the
// calling thread.
class GlDevice {
  public:
    // Loads the GL entry points and builds the framebuffer; false (with one line on
    // standard error) when the context lacks what it needs.
    static bool Create(int width, int height);
    static void Release();
    static bool Exists();
    static int Width();
    static int Height();
    // 1 waits for the vertical retrace on present, 0 presents at once.
    static void SetSwapInterval(int interval);

    // Makes the off-screen framebuffer the drawing target (alpha writes masked).
    static void BindFramebuffer();
    // Clears colour (ARGB), depth and stencil of the framebuffer.
    static void Clear(uint32_t argb, float depth, uint8_t stencil);
    // Copies the framebuffer into the window and swaps; false when that failed.
    static bool Present();
    // Reads one pixel of the framebuffer as ARGB (alpha forced to 255); row 0 is the top.
    static uint32_t ReadPixel(int x, int y);
};

}  // namespace platform
