/*
 * Drives a camera with fixed fighter positions and checks its zoom, position, stage limits, locks
 * and shake. Place resets the camera and gives it targets at once; after that a step is
 * ComputeTarget followed by Step, and the settle helpers repeat that pair until the camera rests.
 * World y grows upward, while the camera's own y becomes negative as the view rises.
 */
#include "effects/battle_camera.h"

#include <gtest/gtest.h>

namespace {

class BattleCameraTest : public testing::Test {
  protected:
    void Place(float x1, float x2, float y1 = 0.0f, float y2 = 0.0f) {
        // Reset takes each fighter as an x, y pair, so the arguments change order here.
        camera_.Reset(x1, y1, x2, y2);
    }
    // Steps until the zoom reaches its target; returns the number of steps.
    int SettleZoom(int limit = 2000) {
        for (int i = 1; i <= limit; ++i) {
            camera_.ComputeTarget();
            camera_.Step();
            // Exact equality works only if the last step lands on the target instead of creeping
            // toward it; otherwise the loop runs out and the limit is returned.
            if (camera_.zoom == camera_.targetZoom) return i;
        }
        return limit;
    }
    // Steps until the camera stops moving; returns the number of steps.
    int Settle(int limit = 2000) {
        for (int i = 1; i <= limit; ++i) {
            BattleCamera before = camera_;
            camera_.ComputeTarget();
            camera_.Step();
            if (before.zoom == camera_.zoom && before.currentX == camera_.currentX &&
                before.currentY == camera_.currentY)
                return i;
        }
        return limit;
    }

    BattleCamera camera_;
};

TEST_F(BattleCameraTest, ZoomFollowsTheDistanceBetweenTheFighters) {
    Place(360.0f, 920.0f);  // 560 apart
    EXPECT_FLOAT_EQ(camera_.targetZoom, 1.0f);
    EXPECT_FLOAT_EQ(camera_.zoom, 1.0f);
    Place(80.0f, 1200.0f);  // 1120 apart
    // The distance gets 80 units of margin: 640 / (1120 + 80) is about 0.533, while 560 apart
    // gives 640 / 640 = 1.
    EXPECT_NEAR(camera_.targetZoom, 640.0f / 1200.0f, 1e-6);
    Place(0.0f, 1280.0f, 0.0f, 2000.0f);  // far apart both ways
    EXPECT_FLOAT_EQ(camera_.targetZoom, 0.5f);

    camera_.SetLockZoom(1, 0.2f);  // a lock below the minimum is raised too
    camera_.ComputeTarget();
    EXPECT_FLOAT_EQ(camera_.targetZoom, 0.5f);
}

TEST_F(BattleCameraTest, ZoomsOutQuicklyAndInSlowly) {
    Place(540.0f, 740.0f);
    camera_.SetTargets(80.0f, 0.0f, 1200.0f, 0.0f);
    int out = SettleZoom();
    EXPECT_NEAR(camera_.zoom, 640.0f / 1200.0f, 1e-6);
    camera_.SetTargets(540.0f, 0.0f, 740.0f, 0.0f);
    int in = SettleZoom();
    EXPECT_FLOAT_EQ(camera_.zoom, 1.0f);
    EXPECT_LE(out, 20);
    EXPECT_GT(in, 3 * out);
}

TEST_F(BattleCameraTest, ViewStaysOnTheStage) {
    Place(1200.0f, 1200.0f);
    // At zoom 1 the view is 640 wide, so its centre stops at 1280 - 320 = 960 although the
    // fighters stand at 1200.
    EXPECT_FLOAT_EQ(camera_.targetX, 960.0f);
    Settle();
    EXPECT_FLOAT_EQ(camera_.currentX, 1280.0f - 320.0f / camera_.zoom);
    EXPECT_FLOAT_EQ(camera_.viewRight, 1280.0f);

    Place(0.0f, 10.0f);
    Settle();
    EXPECT_FLOAT_EQ(camera_.currentX, 320.0f);
    EXPECT_FLOAT_EQ(camera_.viewLeft, 0.0f);
    EXPECT_FLOAT_EQ(camera_.viewTop, 420.0f);
    EXPECT_FLOAT_EQ(camera_.viewBottom, -60.0f);
}

TEST_F(BattleCameraTest, ViewRisesWithHighFightersWithinItsLimit) {
    Place(600.0f, 700.0f, 0.0f, 200.0f);  // one fighter up: lifted by a fifth of the gap
    // The zoom factor runs from 0 at zoom 0.5 to 1 at zoom 1, so a fully zoomed-out camera does
    // not rise. At zoom 1 the gap of 200 lifts it by 40.
    EXPECT_FLOAT_EQ(camera_.targetY, -0.2f * 200.0f * (camera_.zoom - 0.5f) * 2.0f);
    Place(600.0f, 700.0f, 300.0f, 320.0f);  // both high: follows the lower one
    Settle();
    float level = (camera_.zoom - 0.5f) * 2.0f;
    EXPECT_FLOAT_EQ(camera_.targetY, -300.0f * level);
    EXPECT_FLOAT_EQ(camera_.currentY, -300.0f * level);
    Place(600.0f, 700.0f, 500.0f, 500.0f);  // ... at most 420 units at full zoom
    Settle();
    EXPECT_FLOAT_EQ(camera_.zoom, 1.0f);
    EXPECT_FLOAT_EQ(camera_.currentY, -420.0f);

    camera_.SetLockY(1, 100.0f);
    Settle();
    EXPECT_FLOAT_EQ(camera_.currentY, -100.0f * ((camera_.zoom - 0.5f) * 2.0f));
}

TEST_F(BattleCameraTest, ShakeFadesAndStopsOnItsFortyFifthStep) {
    Place(600.0f, 700.0f);
    Settle();
    float stillX = camera_.viewX;
    camera_.SetShake(10.0f);
    for (int step = 1; step <= 44; ++step) {
        camera_.ComputeTarget();
        camera_.Step();
        // The shake is cut to zero once it would drop below 1. A loss of 5 percent a step fits
        // these counts: 10 falls to about 1.05 after 44 steps and 0.99 after 45.
        ASSERT_GE(camera_.shakeAmplitude, 1.0f) << step;
    }
    camera_.ComputeTarget();
    camera_.Step();
    EXPECT_EQ(camera_.shakeAmplitude, 0.0f);
    EXPECT_EQ(camera_.shakeX, 0.0f);
    EXPECT_EQ(camera_.shakeY, 0.0f);
    EXPECT_FLOAT_EQ(camera_.viewX, stillX);
}

TEST_F(BattleCameraTest, LockedXAndResetClearsLocks) {
    Place(600.0f, 700.0f);
    camera_.SetLockX(1, 500.0f);
    camera_.ComputeTarget();
    EXPECT_FLOAT_EQ(camera_.targetX, 500.0f);
    Place(600.0f, 700.0f);
    EXPECT_EQ(camera_.lockX, 0);
    EXPECT_FLOAT_EQ(camera_.lockXValue, 500.0f);  // the value stays
    // Back to the midpoint of 600 and 700, because the flag and not the leftover value decides.
    EXPECT_FLOAT_EQ(camera_.targetX, 650.0f);
}

}  // namespace
