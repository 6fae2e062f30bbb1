/*
 * Puts a fresh recording device under the real renderer before each test and resets the texture
 * manager, renderer and Direct3D after it.
 */
#include "support/recording_device_test.h"

#include <memory>
#include <utility>

#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"

void RecordingDeviceTest::SetUp() {
    auto device = std::make_unique<RecordingGraphicsDevice>();
    // Taken before the move below empties the unique_ptr; the fixture only borrows the device.
    device_ = device.get();
    GetDirect3D()->AttachDevice(std::move(device), 640, 480);
    ASSERT_TRUE(GetRenderer()->Init());
    device_->Forget();
}

void RecordingDeviceTest::TearDown() {
    ResetTextureManager();
    ResetRenderer();
    ResetDirect3D();
}
