/*
 * Checks the texture table through the calls it makes on a recording graphics device. The manager
 * and the Direct3D object are shared by the whole process, so the fixture attaches a new device
 * before a test and resets both after it. Tests create textures with Make, bind them to stages,
 * and read the device's list of binds, in which a null texture is an unbind.
 */
#include "engine/texture_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/direct3d.h"
#include "engine/handle_slots.h"
#include "engine/renderer.h"
#include "support/recording_graphics_device.h"

namespace {

class TextureTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto device = std::make_unique<RecordingGraphicsDevice>();
        // Taken before the move: Direct3D owns the device from here on, and this pointer only
        // observes it until the reset in TearDown.
        device_ = device.get();
        GetDirect3D()->AttachDevice(std::move(device), 640, 480);
    }
    void TearDown() override {
        // The manager is reset first, while the device is still attached.
        ResetTextureManager();
        ResetDirect3D();
    }
    // Returns 0 when creation fails. The fill writes 32-bit ARGB whatever the format, and covers
    // whole rows including padding, as the pitch counts texels.
    TextureHandle Make(int width = 4, int height = 4, uint32_t argb = 0xFFFFFFFFu,
                       platform::TextureFormat format = platform::TextureFormat::kA8R8G8B8) {
        TextureHandle handle = 0;
        GetTextureManager()->CreateTexture(&handle, width, height, format,
                                           [&](uint32_t* texels, int pitch) {
                                               std::fill(texels, texels + pitch * height, argb);
                                               return true;
                                           });
        return handle;
    }
    RecordingGraphicsDevice* device_ = nullptr;
};

using Bind = RecordingGraphicsDevice::TextureBind;

TEST_F(TextureTableTest, HandleZeroIs256SquareAndAlwaysUnbinds) {
    int width = 0, height = 0;
    GetTextureManager()->GetTextureSize(0, &width, &height);
    EXPECT_EQ(width, 256);
    EXPECT_EQ(height, 256);
    GetTextureManager()->SetTexture(0, 2);
    // Handle 0 reaches the device both times, unlike a real texture, whose repeated bind is
    // skipped.
    GetTextureManager()->SetTexture(0, 2);
    EXPECT_EQ(device_->binds, (std::vector<Bind>{{2, nullptr}, {2, nullptr}}));
    EXPECT_FALSE(GetTextureManager()->ReleaseTexture(0));
}

TEST_F(TextureTableTest, RebindingTheBoundTextureCostsNothing) {
    TextureHandle texture = Make(300, 200);
    ASSERT_NE(texture, 0u);
    int width = 0, height = 0;
    GetTextureManager()->GetTextureSize(texture, &width, &height);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 200);
    GetTextureManager()->SetTexture(texture, 0);
    GetTextureManager()->SetTexture(texture, 0);
    EXPECT_EQ(device_->binds.size(), 1u);
    EXPECT_EQ(GetTextureManager()->GetBoundTexture(0), texture);
}

TEST_F(TextureTableTest, ReleasingABoundTextureUnbindsEveryStageHoldingIt) {
    TextureHandle texture = Make();
    TextureHandle other = Make();
    CTextureManager* manager = GetTextureManager();
    manager->SetTexture(texture, 0);
    manager->SetTexture(other, 1);
    manager->SetTexture(texture, 3);
    // Clears the recorded binds, so that only those made by the release are compared.
    device_->Forget();
    EXPECT_TRUE(manager->ReleaseTexture(texture));
    EXPECT_EQ(device_->binds, (std::vector<Bind>{{0, nullptr}, {3, nullptr}}));
    EXPECT_EQ(manager->GetBoundTexture(0), 0u);
    EXPECT_EQ(manager->GetBoundTexture(1), other);
    EXPECT_EQ(manager->GetBoundTexture(3), 0u);
}

TEST_F(TextureTableTest, StaleHandlesChangeNothing) {
    CTextureManager* manager = GetTextureManager();
    TextureHandle stale = Make();
    TextureHandle bound = Make();
    ASSERT_TRUE(manager->ReleaseTexture(stale));
    manager->SetTexture(bound, 0);
    device_->Forget();

    EXPECT_FALSE(manager->ReleaseTexture(stale));
    manager->SetTexture(stale, 0);
    EXPECT_TRUE(device_->binds.empty());
    EXPECT_EQ(manager->GetBoundTexture(0), bound);
    // The slot, reused by a new texture, is not reached through the old handle.
    TextureHandle reused = Make();
    // The slot is the same but the old handle is still refused, so a handle must hold more than
    // its slot number.
    EXPECT_EQ(HandleSlot(reused), HandleSlot(stale));
    EXPECT_FALSE(manager->ReleaseTexture(stale));
    int width = -1;
    manager->GetTextureSize(reused, &width, nullptr);
    EXPECT_EQ(width, 4);
}

TEST_F(TextureTableTest, FailedCreationGivesHandleZeroAndFreesTheSlot) {
    CTextureManager* manager = GetTextureManager();
    // A value other than 0, so that the check proves the failed call wrote the handle.
    TextureHandle handle = 123;
    manager->CreateTexture(&handle, 4, 4, platform::TextureFormat::kA8R8G8B8,
                           [](uint32_t*, int) { return false; });
    EXPECT_EQ(handle, 0u);
    // This fill would succeed, so the failure comes from the zero width alone.
    manager->CreateTexture(&handle, 0, 4, platform::TextureFormat::kA8R8G8B8,
                           [](uint32_t*, int) { return true; });
    EXPECT_EQ(handle, 0u);
    manager->CreateTextTexture(&handle, "text", nullptr, 16, 16, nullptr, nullptr);
    EXPECT_EQ(handle, 0u);
    // No slot stayed in use: the next texture takes the first one.
    EXPECT_EQ(HandleSlot(Make()), 0u);
}

TEST_F(TextureTableTest, SixteenBitTexturesHoldOnlyWhatTheirFormatCan) {
    // The colours are chosen to survive the trip: red 0x8C keeps its top five bits, 17, which
    // widen to 17 * 8 + 17 / 4 = 140, again 0x8C. Alpha 0x7F has its top bit clear and becomes 0.
    TextureHandle texture = Make(1, 1, 0x7F8C4A21u, platform::TextureFormat::kA1R5G5B5);
    ASSERT_NE(texture, 0u);
    GetTextureManager()->SetTexture(texture, 0);
    platform::DeviceTexture* device_texture = device_->binds.back().texture;
    ASSERT_NE(device_texture, nullptr);
    // Copied out while the texture is locked, since the pointer is not to be used after Unlock.
    uint32_t texel = *device_texture->Lock(nullptr);
    device_texture->Unlock();
    // Alpha keeps its top bit; each colour its top five bits, widened again.
    EXPECT_EQ(texel, 0x008C4A21u);
    EXPECT_EQ(ExpandA1R5G5B5(0xFFFF), 0xFFFFFFFFu);
    EXPECT_EQ(ExpandA1R5G5B5(0x7C00), 0x00FF0000u);
}

}  // namespace
