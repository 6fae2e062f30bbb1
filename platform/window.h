#pragma once

#include <string>

namespace platform {

// The one game window and its GL 3.3 core context. The window is created and its
// events are pumped on the main (window) thread; the context is made current on the
// thread that draws.
class Window {
  public:
    // Initialises SDL video and opens a window whose client area is width x height.
    // Returns false (and writes one line to standard error) when that fails.
    static bool Create(const std::string& caption_utf8, int width, int height, bool visible = true);
    static void Destroy();
    static bool Exists();

    // Creates the GL 3.3 core context (once) and makes it current on the calling thread.
    static bool MakeContextCurrent();
    // Releases the context from the calling thread so another thread can take it.
    static void ReleaseContext();
    static void SwapBuffers();

    static void SetTitle(const std::string& caption_utf8);
    static std::string GetTitle();
    static void Show();
    static void Hide();
    static bool SetFullscreen(bool fullscreen);
    static bool IsFullscreen();
    static void Center();
    static void GetClientSize(int* width, int* height);
    static void GetDrawableSize(int* width, int* height);
    static bool HasFocus();
    static void ShowCursor(bool show);

    // Looks up a GL entry point of the current context (null when missing).
    static void* GetGlProcAddress(const char* name);

    // Opaque SDL window pointer for the rest of platform/.
    static void* NativeHandle();
};

}  // namespace platform
