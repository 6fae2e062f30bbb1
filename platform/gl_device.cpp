#include "platform/gl_device.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>

#include "platform/window.h"

namespace platform {
namespace {

// The entry points this file uses, loaded from the context (the game links no libGL).
struct GlFunctions {
    PFNGLGENFRAMEBUFFERSPROC GenFramebuffers;
    PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers;
    PFNGLBINDFRAMEBUFFERPROC BindFramebuffer;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC FramebufferRenderbuffer;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus;
    PFNGLGENRENDERBUFFERSPROC GenRenderbuffers;
    PFNGLDELETERENDERBUFFERSPROC DeleteRenderbuffers;
    PFNGLBINDRENDERBUFFERPROC BindRenderbuffer;
    PFNGLRENDERBUFFERSTORAGEPROC RenderbufferStorage;
    PFNGLBLITFRAMEBUFFERPROC BlitFramebuffer;
    void(APIENTRY* ClearColor)(GLfloat, GLfloat, GLfloat, GLfloat);
    void(APIENTRY* ClearDepth)(GLdouble);
    void(APIENTRY* ClearStencil)(GLint);
    void(APIENTRY* Clear)(GLbitfield);
    void(APIENTRY* ColorMask)(GLboolean, GLboolean, GLboolean, GLboolean);
    void(APIENTRY* DepthMask)(GLboolean);
    void(APIENTRY* StencilMask)(GLuint);
    void(APIENTRY* Viewport)(GLint, GLint, GLsizei, GLsizei);
    void(APIENTRY* ReadPixels)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
    void(APIENTRY* Finish)();
};

GlFunctions gl;
GLuint g_framebuffer = 0;
GLuint g_colour = 0;
GLuint g_depth_stencil = 0;
int g_width = 0;
int g_height = 0;

template <typename T>
bool Load(T* slot, const char* name) {
    *slot = reinterpret_cast<T>(Window::GetGlProcAddress(name));
    if (!*slot) std::fprintf(stderr, "gl: missing entry point %s\n", name);
    return *slot != nullptr;
}

bool LoadFunctions() {
    bool ok = true;
    ok &= Load(&gl.GenFramebuffers, "glGenFramebuffers");
    ok &= Load(&gl.DeleteFramebuffers, "glDeleteFramebuffers");
    ok &= Load(&gl.BindFramebuffer, "glBindFramebuffer");
    ok &= Load(&gl.FramebufferRenderbuffer, "glFramebufferRenderbuffer");
    ok &= Load(&gl.CheckFramebufferStatus, "glCheckFramebufferStatus");
    ok &= Load(&gl.GenRenderbuffers, "glGenRenderbuffers");
    ok &= Load(&gl.DeleteRenderbuffers, "glDeleteRenderbuffers");
    ok &= Load(&gl.BindRenderbuffer, "glBindRenderbuffer");
    ok &= Load(&gl.RenderbufferStorage, "glRenderbufferStorage");
    ok &= Load(&gl.BlitFramebuffer, "glBlitFramebuffer");
    ok &= Load(&gl.ClearColor, "glClearColor");
    ok &= Load(&gl.ClearDepth, "glClearDepth");
    ok &= Load(&gl.ClearStencil, "glClearStencil");
    ok &= Load(&gl.Clear, "glClear");
    ok &= Load(&gl.ColorMask, "glColorMask");
    ok &= Load(&gl.DepthMask, "glDepthMask");
    ok &= Load(&gl.StencilMask, "glStencilMask");
    ok &= Load(&gl.Viewport, "glViewport");
    ok &= Load(&gl.ReadPixels, "glReadPixels");
    ok &= Load(&gl.Finish, "glFinish");
    return ok;
}

float Channel(uint32_t argb, int shift) {
    return static_cast<float>((argb >> shift) & 0xFF) / 255.0f;
}

}  // namespace

bool GlDevice::Create(int width, int height) {
    if (g_framebuffer) return true;
    if (!LoadFunctions()) return false;
    gl.GenRenderbuffers(1, &g_colour);
    gl.BindRenderbuffer(GL_RENDERBUFFER, g_colour);
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    gl.GenRenderbuffers(1, &g_depth_stencil);
    gl.BindRenderbuffer(GL_RENDERBUFFER, g_depth_stencil);
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    gl.BindRenderbuffer(GL_RENDERBUFFER, 0);
    gl.GenFramebuffers(1, &g_framebuffer);
    gl.BindFramebuffer(GL_FRAMEBUFFER, g_framebuffer);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, g_colour);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                               g_depth_stencil);
    if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        std::fprintf(stderr, "gl: the off-screen framebuffer is incomplete\n");
        Release();
        return false;
    }
    g_width = width;
    g_height = height;
    BindFramebuffer();
    return true;
}

void GlDevice::Release() {
    if (gl.BindFramebuffer) gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (g_framebuffer) gl.DeleteFramebuffers(1, &g_framebuffer);
    if (g_colour) gl.DeleteRenderbuffers(1, &g_colour);
    if (g_depth_stencil) gl.DeleteRenderbuffers(1, &g_depth_stencil);
    g_framebuffer = g_colour = g_depth_stencil = 0;
    g_width = g_height = 0;
}

bool GlDevice::Exists() {
    return g_framebuffer != 0;
}
int GlDevice::Width() {
    return g_width;
}
int GlDevice::Height() {
    return g_height;
}

void GlDevice::SetSwapInterval(int interval) {
    SDL_GL_SetSwapInterval(interval);
}

void GlDevice::BindFramebuffer() {
    if (!g_framebuffer) return;
    gl.BindFramebuffer(GL_FRAMEBUFFER, g_framebuffer);
    gl.Viewport(0, 0, g_width, g_height);
    // The back buffer has no alpha: subtractive and multiply blending must not punch
    // holes into it.
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
}

void GlDevice::Clear(uint32_t argb, float depth, uint8_t stencil) {
    if (!g_framebuffer) return;
    BindFramebuffer();
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.DepthMask(GL_TRUE);
    gl.StencilMask(0xFF);
    gl.ClearColor(Channel(argb, 16), Channel(argb, 8), Channel(argb, 0), 1.0f);
    gl.ClearDepth(depth);
    gl.ClearStencil(stencil);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
}

bool GlDevice::Present() {
    if (!g_framebuffer) return false;
    int window_w = 0, window_h = 0;
    Window::GetDrawableSize(&window_w, &window_h);
    if (window_w < 1 || window_h < 1) return false;
    // Largest copy that keeps the aspect, centred; the rest of the window stays black.
    int copy_w = window_w, copy_h = window_w * g_height / g_width;
    if (copy_h > window_h) {
        copy_h = window_h;
        copy_w = window_h * g_width / g_height;
    }
    int x0 = (window_w - copy_w) / 2, y0 = (window_h - copy_h) / 2;
    gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, g_framebuffer);
    gl.Viewport(0, 0, window_w, window_h);
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    // Row 0 of the framebuffer is the top of the picture: flip on the way out.
    GLenum filter = (copy_w == g_width && copy_h == g_height) ? GL_NEAREST : GL_LINEAR;
    gl.BlitFramebuffer(0, 0, g_width, g_height, x0, y0 + copy_h, x0 + copy_w, y0,
                       GL_COLOR_BUFFER_BIT, filter);
    Window::SwapBuffers();
    BindFramebuffer();
    return true;
}

uint32_t GlDevice::ReadPixel(int x, int y) {
    if (!g_framebuffer || x < 0 || y < 0 || x >= g_width || y >= g_height) return 0;
    unsigned char rgba[4] = {};
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, g_framebuffer);
    gl.ReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return 0xFF000000u | (uint32_t{rgba[0]} << 16) | (uint32_t{rgba[1]} << 8) | rgba[2];
}

}  // namespace platform
