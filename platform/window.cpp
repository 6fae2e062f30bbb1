#include "platform/window.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/text_input.h"

namespace platform {
namespace {

SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;

// SDL falls back to its offscreen driver when no display answers; the game must then
// say it has no display instead of running unseen. Only a caller that asks for a
// headless driver by name (the tests and tools) gets one.
bool PickedHeadlessDriverByItself() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && *asked) return false;
    const char* current = SDL_GetCurrentVideoDriver();
    return current &&
           (std::strcmp(current, "offscreen") == 0 || std::strcmp(current, "dummy") == 0);
}

}  // namespace

bool Window::Create(const std::string& caption_utf8, int width, int height, bool visible) {
    if (g_window) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "window: no display to open the window on: %s\n", SDL_GetError());
        return false;
    }
    if (PickedHeadlessDriverByItself()) {
        std::fprintf(stderr,
                     "window: no display to open the window on (DISPLAY and WAYLAND_DISPLAY "
                     "reach none; SDL_VIDEODRIVER=offscreen runs without one)\n");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_DisableScreenSaver();
    // SDL starts with text input on; it stays off until a text field asks for it.
    ApplyTextInputActive();
    // Keep the GL driver loaded for the life of the process: destroying the last GL
    // window would otherwise unload Mesa, which leaks on unload and costs a reload when
    // a window is opened again.
    static bool driver_pinned = false;
    if (!driver_pinned) driver_pinned = SDL_GL_LoadLibrary(nullptr) == 0;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    g_window = SDL_CreateWindow(caption_utf8.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!g_window) {
        std::fprintf(stderr, "window: cannot create the window: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

void Window::Destroy() {
    if (g_context) {
        SDL_GL_DeleteContext(g_context);
        g_context = nullptr;
    }
    if (g_window) {
        SDL_DestroyWindow(g_window);
        g_window = nullptr;
    }
    // SDL's block of thread-local data (current context, error text) for this thread is
    // reachable only through TLS; free it with the window, so a leak check that leaves TLS
    // out of its roots still finds nothing lost.
    SDL_TLSCleanup();
}

bool Window::Exists() {
    return g_window != nullptr;
}

bool Window::MakeContextCurrent() {
    if (!g_window) return false;
    if (!g_context) {
        g_context = SDL_GL_CreateContext(g_window);
        if (!g_context) {
            std::fprintf(stderr, "window: cannot create a GL 3.3 context: %s\n", SDL_GetError());
            return false;
        }
    }
    return SDL_GL_MakeCurrent(g_window, g_context) == 0;
}

void Window::ReleaseContext() {
    if (g_window) SDL_GL_MakeCurrent(g_window, nullptr);
}

void Window::SwapBuffers() {
    if (g_window) SDL_GL_SwapWindow(g_window);
}

void Window::SetTitle(const std::string& caption_utf8) {
    if (g_window) SDL_SetWindowTitle(g_window, caption_utf8.c_str());
}

std::string Window::GetTitle() {
    return g_window ? SDL_GetWindowTitle(g_window) : "";
}

void Window::Show() {
    if (g_window) SDL_ShowWindow(g_window);
}

void Window::Hide() {
    if (g_window) SDL_HideWindow(g_window);
}

bool Window::SetFullscreen(bool fullscreen) {
    if (!g_window) return false;
    return SDL_SetWindowFullscreen(g_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

bool Window::IsFullscreen() {
    return g_window && (SDL_GetWindowFlags(g_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::Center() {
    if (g_window) SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::GetClientSize(int* width, int* height) {
    int w = 0, h = 0;
    if (g_window) SDL_GetWindowSize(g_window, &w, &h);
    if (width) *width = w;
    if (height) *height = h;
}

void Window::GetDrawableSize(int* width, int* height) {
    int w = 0, h = 0;
    if (g_window) SDL_GL_GetDrawableSize(g_window, &w, &h);
    if (width) *width = w;
    if (height) *height = h;
}

bool Window::HasFocus() {
    return g_window && (SDL_GetWindowFlags(g_window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void Window::ShowCursor(bool show) {
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void* Window::GetGlProcAddress(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

void* Window::NativeHandle() {
    return g_window;
}

}  // namespace platform
