/*
 * Checks clearing and presenting on a window and GL device that the shared fixture sets up before
 * each test and takes down after it. One test reads pixels back once a scene has ended. The other
 * follows the present-pending flag while a second thread holds the render lock, or itself tries to
 * present.
 */
#include "engine/renderer.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/direct3d.h"
#include "platform/auto_reset_event.h"
#include "platform/gl_device.h"
#include "platform/window.h"

namespace {

class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(platform::Window::Create("renderer test", 640, 480, false));
        // A width and height of 0 make the back buffer take the window's client size, so the
        // window has to exist first.
        ASSERT_TRUE(GetDirect3D()->CreateDevice(0, 0, false));
        ASSERT_TRUE(GetDirect3D()->MakeCurrentOnThisThread());
        ASSERT_TRUE(GetRenderer()->Init());
    }
    void TearDown() override {
        GetDirect3D()->ReleaseFromThisThread();
        GetDirect3D()->ReleaseDevice();
        platform::Window::Destroy();
    }
};

TEST_F(RendererTest, BackBufferTakesTheClientSizeAndClearsToTheClearColour) {
    EXPECT_EQ(GetDirect3D()->BackBufferWidth(), 640);
    EXPECT_EQ(GetDirect3D()->BackBufferHeight(), 480);
    EXPECT_EQ(platform::GlDevice::ReadPixel(0, 0), 0xFF000000u);
    ASSERT_TRUE(GetRenderer()->BeginScene());
    GetRenderer()->SetClearColor(0xFF204080u);
    GetRenderer()->Clear();
    GetRenderer()->EndScene();
    EXPECT_EQ(platform::GlDevice::ReadPixel(0, 0), 0xFF204080u);
    EXPECT_EQ(platform::GlDevice::ReadPixel(639, 479), 0xFF204080u);
}

TEST_F(RendererTest, BusyRenderLockOrForeignThreadLeavesTheFramePending) {
    CRenderer* renderer = GetRenderer();
    renderer->SetPresentPending(true);

    platform::AutoResetEvent locked, release;
    std::thread holder([&] {
        GetDirect3D()->GetRenderLock()->Lock();
        locked.Set();
        release.Wait();
        GetDirect3D()->GetRenderLock()->Unlock();
    });
    locked.Wait();
    // The lock is released only after these calls, so a call that waited for it would hang the
    // test.
    EXPECT_FALSE(renderer->BeginScene());
    EXPECT_FALSE(renderer->Present());
    EXPECT_TRUE(renderer->IsPresentPending());
    release.Set();
    // Once joined, the lock is free, so the next refusal can only come from the calling thread.
    holder.join();

    // Only the thread holding the GL context may present.
    std::thread other([&] { EXPECT_FALSE(renderer->Present()); });
    other.join();
    EXPECT_TRUE(renderer->IsPresentPending());

    EXPECT_TRUE(renderer->Present());
    EXPECT_FALSE(renderer->IsPresentPending());
    EXPECT_FALSE(renderer->Present());  // nothing pending
}

}  // namespace
