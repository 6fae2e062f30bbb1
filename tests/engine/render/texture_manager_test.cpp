/*
 * Checks how the texture manager hands out handles, binds stages, uploads, releases and loads
 * files, mostly against a recording device instead of a real one. The manager's calls end up in
 * the device's lists of binds and prepared textures, which the tests read through a raw pointer
 * the fixture keeps. Manager and device are shared by the whole process, so each test resets both
 * at its end. One test uses a device that stalls a destruction to show that a release doesn't
 * block drawing, and the file tests write BMP images to a temporary folder and load them back.
 */
#include "engine/render/texture_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

#include "engine/core/handle_slots.h"
#include "engine/image/bmp_image.h"
#include "engine/image/image_data.h"
#include "engine/image/palette.h"
#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "support/recording_graphics_device.h"
#include "support/temp_dir.h"

namespace {

class TextureTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto device = std::make_unique<RecordingGraphicsDevice>();
        // Taken before ownership moves to Direct3D; the pointer is good until ResetDirect3D in
        // TearDown.
        device_ = device.get();
        GetDirect3D()->AttachDevice(std::move(device), 640, 480);
    }
    void TearDown() override {
        // The manager goes first, so textures a test left behind are dropped while the device is
        // still attached.
        ResetTextureManager();
        ResetDirect3D();
    }
    // Returns 0 when creation fails. The fill runs over pitch * height texels, so any row padding
    // gets the colour as well.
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
    GetTextureManager()->SetTexture(0, 2);
    // Both unbinds reach the device: the shortcut that skips rebinding a bound texture doesn't
    // apply to handle 0.
    EXPECT_EQ(device_->binds, (std::vector<Bind>{{2, nullptr}, {2, nullptr}}));
    EXPECT_FALSE(GetTextureManager()->ReleaseTexture(0));
}

TEST_F(TextureTableTest, RebindingTheBoundTextureCostsNothing) {
    TextureHandle texture = Make(300, 200);
    ASSERT_NE(texture, 0u);
    int width = 0, height = 0;
    GetTextureManager()->GetTextureSize(texture, &width, &height);
    // The size reported is the one asked for, not one rounded up to a power of two.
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
    // Clears the binds made by the setup, so the comparison below holds just what the release
    // itself causes.
    device_->Forget();
    EXPECT_TRUE(manager->ReleaseTexture(texture));
    // Stages are unbound in rising order, and stage 1, which holds another texture, is left alone.
    EXPECT_EQ(device_->binds, (std::vector<Bind>{{0, nullptr}, {3, nullptr}}));
    EXPECT_EQ(manager->GetBoundTexture(0), 0u);
    EXPECT_EQ(manager->GetBoundTexture(1), other);
    EXPECT_EQ(manager->GetBoundTexture(3), 0u);
}

// A loading screen uploads what the battle will draw: every live texture, none released,
// and the stage bindings stay as they were (the device rebinds unit 0 on its own).
TEST_F(TextureTableTest, UploadingWaitingTexturesHandsTheDeviceEveryLiveTextureOnce) {
    CTextureManager* manager = GetTextureManager();
    // Three different widths let the test tell from the device's list which textures arrived.
    TextureHandle first = Make(8, 8);
    TextureHandle released = Make(16, 16);
    TextureHandle last = Make(32, 32);
    ASSERT_TRUE(manager->ReleaseTexture(released));
    manager->SetTexture(last, 2);
    device_->Forget();

    manager->UploadWaitingTextures();

    std::vector<int> widths;
    for (platform::DeviceTexture* texture : device_->prepared) widths.push_back(texture->Width());
    // Sorted because the upload order isn't part of what is checked; the width 16 of the released
    // texture must be missing and no width may appear twice.
    std::sort(widths.begin(), widths.end());
    EXPECT_EQ(widths, (std::vector<int>{8, 32}));
    EXPECT_TRUE(device_->binds.empty());
    EXPECT_EQ(manager->GetBoundTexture(2), last);
    EXPECT_EQ(manager->GetBoundTexture(0), 0u);
    ASSERT_TRUE(manager->ReleaseTexture(first));
}

// The menu kit uploads its own pictures while other threads may make theirs: only the
// named textures reach the device, and a released handle or 0 is passed over.
TEST_F(TextureTableTest, UploadingNamedTexturesHandsTheDeviceThoseAlone) {
    CTextureManager* manager = GetTextureManager();
    TextureHandle named = Make(8, 8);
    TextureHandle other = Make(16, 16);
    TextureHandle released = Make(32, 32);
    ASSERT_TRUE(manager->ReleaseTexture(released));
    device_->Forget();

    // One live handle, one stale and one zero: the latter two are skipped without stopping the
    // upload, and the live texture that isn't listed stays out.
    const TextureHandle handles[] = {named, released, 0};
    manager->UploadWaitingTextures(handles);

    ASSERT_EQ(device_->prepared.size(), 1u);
    EXPECT_EQ(device_->prepared[0]->Width(), 8);
    ASSERT_TRUE(manager->ReleaseTexture(named));
    ASSERT_TRUE(manager->ReleaseTexture(other));
}

TEST_F(TextureTableTest, StaleHandlesChangeNothing) {
    CTextureManager* manager = GetTextureManager();
    TextureHandle stale = Make();
    TextureHandle bound = Make();
    ASSERT_TRUE(manager->ReleaseTexture(stale));
    manager->SetTexture(bound, 0);
    device_->Forget();

    EXPECT_FALSE(manager->ReleaseTexture(stale));
    // A stale handle isn't treated like handle 0: it leaves the stage as it was instead of
    // unbinding it.
    manager->SetTexture(stale, 0);
    EXPECT_TRUE(device_->binds.empty());
    EXPECT_EQ(manager->GetBoundTexture(0), bound);
    // The slot, reused by a new texture, is not reached through the old handle.
    TextureHandle reused = Make();
    // The slot number is the same but the handle isn't, which is how the manager tells the old
    // owner from the new one.
    EXPECT_EQ(HandleSlot(reused), HandleSlot(stale));
    EXPECT_FALSE(manager->ReleaseTexture(stale));
    int width = -1;
    // Either size pointer may be null. Width starts at -1, so reading 4 proves that it was
    // written.
    manager->GetTextureSize(reused, &width, nullptr);
    EXPECT_EQ(width, 4);
}

TEST_F(TextureTableTest, FailedCreationGivesHandleZeroAndFreesTheSlot) {
    CTextureManager* manager = GetTextureManager();
    // Starts at a nonzero value to show that a failed creation writes 0 instead of leaving the
    // variable alone.
    TextureHandle handle = 123;
    manager->CreateTexture(&handle, 4, 4, platform::TextureFormat::kA8R8G8B8,
                           [](uint32_t*, int) { return false; });
    EXPECT_EQ(handle, 0u);
    manager->CreateTexture(&handle, 0, 4, platform::TextureFormat::kA8R8G8B8,
                           [](uint32_t*, int) { return true; });
    EXPECT_EQ(handle, 0u);
    manager->CreateTextTexture(&handle, "text", nullptr, 16, 16, nullptr, nullptr);
    EXPECT_EQ(handle, 0u);
    // No slot stayed in use: the next texture takes the first one.
    EXPECT_EQ(HandleSlot(Make()), 0u);
}

TEST_F(TextureTableTest, SixteenBitTexturesHoldOnlyWhatTheirFormatCan) {
    // Alpha 0x7F has its top bit clear and becomes 0. The colours are picked to survive: red 0x8C
    // is 140, its top five bits are 17, and 17 widened from a range of 31 to 255 is 140 again;
    // green 74 goes through 9 and blue 33 through 4 in the same way.
    TextureHandle texture = Make(1, 1, 0x7F8C4A21u, platform::TextureFormat::kA1R5G5B5);
    ASSERT_NE(texture, 0u);
    GetTextureManager()->SetTexture(texture, 0);
    // The handle doesn't expose the device's texture, so the test picks it out of the bind just
    // recorded.
    platform::DeviceTexture* device_texture = device_->binds.back().texture;
    ASSERT_NE(device_texture, nullptr);
    uint32_t texel = *device_texture->Lock(nullptr);
    device_texture->Unlock();
    // Alpha keeps its top bit; each colour its top five bits, widened again.
    EXPECT_EQ(texel, 0x008C4A21u);
    EXPECT_EQ(ExpandA1R5G5B5(0xFFFF), 0xFFFFFFFFu);
    EXPECT_EQ(ExpandA1R5G5B5(0x7C00), 0x00FF0000u);
}

// A device whose first destruction of a texture is held until the test lets it go, as the
// return of a large texture's storage is on a busy machine.
class HeldDestructionDevice : public RecordingGraphicsDevice {
  public:
    // Takes ownership, so the texture is freed when the call ends. Later calls return at once, as
    // a promise can be set, and its future fetched, one time only; held_ is therefore set before
    // the wait.
    void DestroyTexture(std::unique_ptr<platform::DeviceTexture>) override {
        if (held_) return;
        held_ = true;
        destroying.set_value();
        let_go.get_future().wait();
    }
    // Set from inside the destruction, telling the test that the release has got as far as the
    // device.
    std::promise<void> destroying;
    // Set by the test to let the stalled destruction return.
    std::promise<void> let_go;

  private:
    bool held_ = false;
};

// The deleter threads release a battle's textures while the drawing thread binds others:
// the release must not hold the table's lock while the texture is destroyed and freed.
TEST(TextureTableRelease, TheDrawingThreadBindsWhileAReleasedTextureIsStillBeingFreed) {
    // Built without the fixture because it needs its own device, hence the two resets at the end.
    auto owned = std::make_unique<HeldDestructionDevice>();
    HeldDestructionDevice* device = owned.get();
    GetDirect3D()->AttachDevice(std::move(owned), 640, 480);
    CTextureManager* manager = GetTextureManager();
    auto make = [&] {
        TextureHandle handle = 0;
        manager->CreateTexture(&handle, 4, 4, platform::TextureFormat::kA8R8G8B8,
                               [](uint32_t*, int) { return true; });
        return handle;
    };
    const TextureHandle released = make();
    const TextureHandle drawn = make();
    // Bound to stage 1 so that the release has a stage to clear as well as a texture to destroy.
    manager->SetTexture(released, 1);

    std::thread deleter([&] { manager->ReleaseTexture(released); });
    // From here on the deleter is known to be inside DestroyTexture, so the bind below really
    // overlaps the release.
    device->destroying.get_future().wait();
    // The bound is far beyond any machine's delay; a bind that waits for the release never
    // returns in it.
    auto bound = std::async(std::launch::async, [&] {
        manager->SetTexture(drawn, 0);
        int width = 0;
        manager->GetTextureSize(drawn, &width, nullptr);
        return width;
    });
    // The result is stored, not asserted: leaving the test here would skip the join and leave the
    // deleter stalled.
    const bool bound_while_freeing =
        bound.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    // Must come before the join, which would otherwise wait forever. It also frees a bind that was
    // stuck behind the release, so bound.get() can return.
    device->let_go.set_value();
    deleter.join();
    EXPECT_TRUE(bound_while_freeing);
    EXPECT_EQ(bound.get(), 4);
    EXPECT_EQ(manager->GetBoundTexture(0), drawn);
    EXPECT_EQ(manager->GetBoundTexture(1), 0u);
    ResetTextureManager();
    ResetDirect3D();
}

}  // namespace

namespace {

class TextureFileTest : public TextureTableTest {
  protected:
    // Writes a 3 by 2 image of the depth as a BMP and loads it.
    TextureHandle Load(uint8_t depth, const std::vector<uint8_t>& pixels, int* width, int* height) {
        ImageData image;
        image.depth = depth;
        image.width = 3;
        image.height = 2;
        // An 8-bit row of 3 pixels is padded to 4. At 32 bits the stride of 3 counts pixels: the
        // caller passes 24 bytes for the two rows, 12 for each.
        image.stride = depth == 8 ? 4 : 3;
        image.pixels = pixels;
        folder_.Write("data/picture.bmp", EncodeBmpImage(image, &palette_));
        TextureHandle handle = 0;
        GetTextureManager()->LoadTexture(&handle, "data/picture.bmp", width, height);
        return handle;
    }
    // Binds the texture to stage 0 to get at its storage. A second call with the same handle
    // records no new bind, but the last record is then still the right one.
    uint32_t Texel(TextureHandle handle, int x, int y) {
        GetTextureManager()->SetTexture(handle, 0);
        platform::DeviceTexture* texture = device_->binds.back().texture;
        int pitch = 0;
        uint32_t texel = texture->Lock(&pitch)[y * pitch + x];
        texture->Unlock();
        return texel;
    }

    // in_folder_ needs the path of folder_, so folder_ is declared first; members are destroyed in
    // reverse, so the folder also outlives it.
    TempDir folder_;
    ScopedCurrentDir in_folder_{folder_.Path()};
    Palette palette_;
};

TEST_F(TextureFileTest, MissingFileGivesHandleZeroAndLeavesNoSlotInUse) {
    TextureHandle handle = 77;
    int width = -1;
    GetTextureManager()->LoadTexture(&handle, "data/none.bmp", &width, nullptr);
    EXPECT_EQ(handle, 0u);
    // A failed load sets the handle to 0 but doesn't touch the size.
    EXPECT_EQ(width, -1);
    // Five bytes with the right signature: the file is found and starts like a BMP, but is too
    // short to hold its headers.
    folder_.Write("data/broken.bmp", std::vector<uint8_t>{'B', 'M', 1, 2, 3});
    GetTextureManager()->LoadTexture(&handle, "data/broken.bmp", nullptr, nullptr);
    EXPECT_EQ(handle, 0u);
    EXPECT_EQ(HandleSlot(Make()), 0u);
}

TEST_F(TextureFileTest, TrueColourImageKeepsItsColours) {
    std::vector<uint8_t> pixels(3 * 2 * 4, 0);
    const uint32_t colours[2] = {0xFF102030u, 0xFFC0B0A0u};
    // With three pixels to a row, the second row starts with the other colour, so an image loaded
    // upside down would show colours[1] at (0, 0).
    for (int i = 0; i < 6; ++i) {
        std::memcpy(&pixels[static_cast<size_t>(i) * 4], &colours[i % 2], 4);
    }
    int width = 0, height = 0;
    TextureHandle handle = Load(32, pixels, &width, &height);
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(Texel(handle, 0, 0), colours[0]);
    EXPECT_EQ(Texel(handle, 1, 0), colours[1]);
}

TEST_F(TextureFileTest, PalettedImageNeedsTheCurrentPalette) {
    palette_.depth = 32;
    palette_.colours.assign(256, 0xFF000000u);
    // Deliberately unlike the current palette set below: the test expects pure red 0xFFFF0000, so
    // a load that used the file's own entry would fail.
    palette_.colours[1] = 0xFFF80800u;
    palette_.colours[2] = 0xFF0000F8u;
    const std::vector<uint8_t> pixels = {1, 2, 1, 0, 2, 1, 2, 0};
    // The current palette is shared by the process; it is emptied here to get the failing case and
    // again at the end so later tests don't inherit it.
    GetCurrentPalette() = Palette{};
    TextureHandle handle = Load(8, pixels, nullptr, nullptr);
    EXPECT_EQ(handle, 0u);  // no palette loaded yet

    GetCurrentPalette().depth = 16;
    GetCurrentPalette().colours.assign(256, 0);
    // The top bit is alpha and 31 is a full five-bit channel, which widens to 255.
    GetCurrentPalette().colours[1] = 0x8000 | 31 << 10;  // opaque red
    GetCurrentPalette().colours[2] = 0x8000 | 31;        // opaque blue
    handle = Load(8, pixels, nullptr, nullptr);
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(Texel(handle, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(Texel(handle, 1, 0), 0xFF0000FFu);
    GetCurrentPalette() = Palette{};
}

}  // namespace
