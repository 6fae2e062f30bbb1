/*
 * Moves an owner step by step, updates the trail that follows it and checks the points and the
 * band built from them. Each update records the owner's position and puts new pairs of side points
 * at the front of the band, while the oldest fall off once the history is full. With recording
 * off, updates shorten the trail instead. The last test draws a trail offscreen and compares
 * single pixels with the path, so the owner must be moved before each update.
 */
#include "effects/ribbon_trail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "effects/battle_camera.h"
#include "effects/effect_test_support.h"
#include "engine/image/png_writer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "support/offscreen_renderer.h"

namespace {

// An owner that moves by (dx, dy) a frame, and the 8 x 8 frame its trail is textured with.
struct MovingOwner {
    MovingOwner() {
        frame.rectWidth = 8;
        frame.rectHeight = 8;
        frame.textureIndex = 0;
        object.textureList = &textures;
    }
    void Move(float dx, float dy) {
        object.x += dx;
        object.y += dy;
    }

    // The object points at this list. Members are destroyed in reverse order, so being declared
    // first keeps the list alive longer than its user.
    std::vector<TextureHandle> textures{0};
    FrameData frame;
    SteppingEffect object;
};

// An empty band counts as finite, so a caller has to check separately that the trail holds
// something.
bool Finite(const std::deque<TrailPoint>& band) {
    for (const TrailPoint& point : band) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    }
    return true;
}

TEST(RibbonTrailTest, StartsWithOnePointAndOnePair) {
    MovingOwner owner;
    owner.object.x = 100.0f;
    owner.object.y = 50.0f;
    RibbonTrail trail;
    trail.Init(&owner.object, owner.frame, 6.0f, 10, 4, 1);
    ASSERT_EQ(trail.points.size(), 1u);
    EXPECT_EQ(trail.points[0].x, 100.0f);
    EXPECT_EQ(trail.bandPoints.size(), 2u);
    // Two vertices for each sample plus the starting pair: 2 x (10 x 4 + 1) = 82.
    EXPECT_EQ(trail.VertexCapacity(), 82u);
    EXPECT_EQ(trail.recording, 1);
    EXPECT_EQ(trail.shrinkStep, 0);
    // Even vertices at u 0, odd ones at the frame's width in the texture.
    EXPECT_EQ(trail.vertices[0].u, 0.0f);
    EXPECT_EQ(trail.vertices[1].u, trail.uExtent);
    EXPECT_EQ(trail.vertices[81].color, 0xFFFFFFFFu);
}

TEST(RibbonTrailTest, ASteadilyMovingOwnerSettlesAtTheHistoryLength) {
    MovingOwner owner;
    RibbonTrail trail;
    trail.Init(&owner.object, owner.frame, 6.0f, 10, 4, 1);
    struct After {
        int updates;
        std::size_t points;
        std::size_t band;
    };
    int done = 0;
    // Update counts are running totals. Each update adds one point and 4 x 2 band entries, so
    // three give 1 + 3 = 4 points and 2 + 3 x 8 = 26 entries. After ten, both sizes stay put.
    for (const After& after : {After{1, 2, 10}, After{2, 3, 18}, After{3, 4, 26}, After{10, 11, 82},
                               After{11, 11, 82}, After{40, 11, 82}}) {
        for (; done < after.updates; ++done) {
            owner.Move(5.0f, 2.0f);
            trail.Update();
        }
        EXPECT_EQ(trail.points.size(), after.points) << after.updates << " updates";
        EXPECT_EQ(trail.bandPoints.size(), after.band) << after.updates << " updates";
    }
    // The newest sample is the owner's position, one pair at 6 either side across the motion.
    const TrailPoint& minus = trail.bandPoints[0];
    const TrailPoint& plus = trail.bandPoints[1];
    EXPECT_NEAR((minus.x + plus.x) / 2, owner.object.x, 1e-3f);
    EXPECT_NEAR((minus.y + plus.y) / 2, owner.object.y, 1e-3f);
    EXPECT_NEAR(std::hypot(plus.x - minus.x, plus.y - minus.y), 12.0f, 1e-3f);
    EXPECT_NEAR((plus.x - minus.x) * 5.0f + (plus.y - minus.y) * 2.0f, 0.0f, 1e-3f);
}

// Without motion there is no direction to take the sides from, and normalising a zero vector would
// give NaN. Points are recorded all the same, up to 8 + 1 = 9.
TEST(RibbonTrailTest, AStillOwnerGivesAFlatBandWithoutNaN) {
    MovingOwner owner;
    RibbonTrail trail;
    trail.Init(&owner.object, owner.frame, 6.0f, 8, 3, 1);
    for (int i = 0; i < 20; ++i) trail.Update();
    EXPECT_EQ(trail.points.size(), 9u);
    EXPECT_TRUE(Finite(trail.bandPoints));
    // Moving off and stopping again keeps the last side direction.
    for (int i = 0; i < 5; ++i) {
        owner.Move(0.0f, 4.0f);
        trail.Update();
    }
    for (int i = 0; i < 5; ++i) trail.Update();
    EXPECT_TRUE(Finite(trail.bandPoints));
    // The last motion was vertical, so the pair lies along x, 2 x 6 apart. Which side comes first
    // is left open.
    EXPECT_NEAR(std::fabs(trail.bandPoints[1].x - trail.bandPoints[0].x), 12.0f, 1e-3f);
}

TEST(RibbonTrailTest, WithoutRecordingTheTrailRetractsAndVanishes) {
    MovingOwner owner;
    RibbonTrail trail;
    trail.Init(&owner.object, owner.frame, 6.0f, 10, 4, 1);
    for (int i = 0; i < 6; ++i) {
        owner.Move(5.0f, 0.0f);
        trail.Update();
    }
    ASSERT_EQ(trail.points.size(), 7u);
    ASSERT_EQ(trail.bandPoints.size(), 50u);
    trail.recording = 0;
    trail.shrinkStep = 2;
    // One point and 2 x 4 x 2 band entries a frame, until no more than two points remain.
    const std::size_t points[] = {6, 5, 4, 3, 2, 0};
    // From 50 entries, taking 16 a frame gives 34, 18 and 2; the fourth frame takes the last two
    // and stops at zero. The band is thus gone before the points are.
    const std::size_t band[] = {34, 18, 2, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        trail.Update();
        EXPECT_EQ(trail.points.size(), points[i]) << "frame " << i;
        EXPECT_EQ(trail.bandPoints.size(), band[i]) << "frame " << i;
    }
    // Recording again starts afresh.
    trail.recording = 1;
    trail.shrinkStep = 0;
    trail.Update();
    // An emptied trail restarts as after Init, with a single point and pair, so no band stretches
    // back to where it vanished.
    EXPECT_EQ(trail.points.size(), 1u);
    EXPECT_EQ(trail.bandPoints.size(), 2u);
}

TEST(RibbonTrailTest, CountsAreClampedToTheVertexArray) {
    MovingOwner owner;
    RibbonTrail trail;
    trail.Init(&owner.object, owner.frame, 6.0f, 0, -3, 1);
    EXPECT_EQ(trail.historyLength, 1);
    EXPECT_EQ(trail.samplesPerStep, 1);
    EXPECT_EQ(trail.VertexCapacity(), 4u);
    // The limits must apply before the two counts are multiplied, since 2^30 x 2^30 does not fit
    // in 32 bits. Init is also called here on a trail already in use.
    trail.Init(&owner.object, owner.frame, 6.0f, 1 << 30, 1 << 30, 1);
    EXPECT_EQ(trail.historyLength, RibbonTrail::kMaxHistoryLength);
    EXPECT_EQ(trail.samplesPerStep, RibbonTrail::kMaxSamplesPerStep);
    for (int i = 0; i < 3; ++i) {
        owner.Move(1.0f, 1.0f);
        trail.Update();
    }
    EXPECT_LE(trail.bandPoints.size(), trail.VertexCapacity());
}

// A green texture drawn through the camera: a sweeping trail lies on the owner's path.
class RibbonTrailDrawTest : public OffscreenRendererTest {
  protected:
    void SetUp() override {
        OffscreenRendererTest::SetUp();
        GetTextureManager()->CreateTexture(&texture_, 8, 8, platform::TextureFormat::kA8R8G8B8,
                                           [](uint32_t* texels, int pitch) {
                                               for (int y = 0; y < 8; ++y) {
                                                   for (int x = 0; x < 8; ++x) {
                                                       // The pitch indexes 32-bit texels here, so it counts
                                                       // texels and not bytes.
                                                       texels[y * pitch + x] = 0xFF40E060u;
                                                   }
                                               }
                                               return true;
                                           });
        // The camera is shared state, so it is kept here and put back in TearDown for the tests
        // that follow.
        saved_ = GetBattleCamera();
        BattleCamera& camera = GetBattleCamera();
        camera.viewX = 0.0f;
        // World y points up and screen y down: with this view and zoom 1, world y lands on row 480
        // - y.
        camera.viewY = 480.0f;
        camera.zoom = 1.0f;
    }
    void TearDown() override {
        GetBattleCamera() = saved_;
        OffscreenRendererTest::TearDown();
    }

    std::vector<uint32_t> Draw(RibbonTrail& trail) {
        // An ASSERT macro returns without a value, which a function returning pixels cannot do, so
        // this is an EXPECT.
        EXPECT_TRUE(GetRenderer()->BeginScene());
        GetRenderer()->Clear();
        trail.Draw();
        GetRenderer()->EndScene();
        return ReadBack();
    }

    TextureHandle texture_ = 0;
    BattleCamera saved_;
};

TEST_F(RibbonTrailDrawTest, ASweepingTrailIsDrawnAlongThePath) {
    ASSERT_NE(texture_, 0u);
    MovingOwner owner;
    owner.textures[0] = texture_;
    owner.object.x = 80.0f;
    owner.object.y = 240.0f;
    RibbonTrail trail;
    trail.Init(&owner.object, owner.frame, 14.0f, 24, 6, 1);
    // The frame is 8 wide in a texture 8 wide, so u runs to 8 / 8 = 1.
    EXPECT_EQ(trail.uExtent, 1.0f);
    // Nothing is drawn from the first pair alone.
    std::vector<uint32_t> pixels = Draw(trail);
    EXPECT_EQ(At(pixels, 80, 240), 0xFF000000u);

    // Thirty updates with a history of 24 leave 25 points, those of steps 6 to 30. Step 15 is
    // therefore still drawn and step 3 is not.
    for (int i = 1; i <= 30; ++i) {
        owner.object.x = 80.0f + 16.0f * i;
        owner.object.y = 240.0f + 120.0f * std::sin(i * 0.2f);
        trail.Update();
    }
    pixels = Draw(trail);
    if (const char* out = std::getenv("VELMORA_TEST_PNG_DIR")) {
        WritePng(std::string(out) + "/ribbon_trail.png", pixels.data(), 640, 480, 640);
    }
    // On the newest point, on an older one still kept, not on one already dropped, and not
    // far off the path.
    auto screenY = [](int i) {
        // For step 30, sin(6) is about -0.28, so world y is about 206.5, cut to 206, and the row
        // is 274.
        return 480 - static_cast<int>(240.0f + 120.0f * std::sin(i * 0.2f));
    };
    EXPECT_TRUE(ColorsNear(At(pixels, 80 + 16 * 30, screenY(30)), 0xFF40E060u, 8));
    EXPECT_TRUE(ColorsNear(At(pixels, 80 + 16 * 15, screenY(15)), 0xFF40E060u, 8));
    EXPECT_EQ(At(pixels, 80 + 16 * 3, screenY(3)), 0xFF000000u);
    // Sixty rows above the path is clear of the band, which reaches 14 to either side, even though
    // the path is steep here.
    EXPECT_EQ(At(pixels, 80 + 16 * 15, screenY(15) - 60), 0xFF000000u);
}

}  // namespace
