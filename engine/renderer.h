#pragma once

#include <atomic>
#include <cstdint>

// The drawing front: scene passes under the render lock, present without waiting, clear.
class CRenderer {
  public:
    CRenderer() = default;
    CRenderer(const CRenderer&) = delete;
    CRenderer& operator=(const CRenderer&) = delete;

    // After the device exists, on the drawing thread: clears the present-pending flag,
    // the clear colour and the buffers (black, depth 1, stencil 0).
    bool Init();

    // Takes the render lock without waiting; false at once when it is busy. On true the
    // lock stays held until EndScene.
    bool BeginScene();
    void EndScene();

    // Presents the pending frame when the flag is set and the render lock is free.
    // Only the drawing thread owns the GL context, so from any other thread this fails
    // at once and the frame stays pending.
    bool Present();

    // Clears colour, depth (1.0) and stencil to the clear colour and 0.
    void Clear();
    void SetClearColor(uint32_t argb) { clear_color_ = argb; }
    uint32_t GetClearColor() const { return clear_color_; }

    // A complete frame has been drawn and not yet presented. Set by the game thread
    // under the render lock; cleared by a successful present.
    bool IsPresentPending() const { return present_pending_; }
    void SetPresentPending(bool pending) { present_pending_ = pending; }

  private:
    std::atomic<bool> present_pending_{false};
    uint32_t clear_color_ = 0;
};

CRenderer* GetRenderer();
