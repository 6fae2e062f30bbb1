// A fighter object's ribbon trail: attached from the object's pattern, updated after the
// object's own update, faded, replaced and detached.
#include <gtest/gtest.h>

#include "battle/object/common_object_battle.h"
#include "battle/object/common_object_ids.h"
#include "effects/ribbon_trail.h"

namespace {

using RibbonAttachmentTest = CommonObjectBattle;

constexpr std::int16_t kShot = DummyFighter::kProjectileAction;

TEST_F(RibbonAttachmentTest, TheTrailFollowsItsObjectFrameByFrame) {
    CharacterObjectExBase* shot = Create(kShot, 300, 80, {6, 100});
    shot->AttachRibbonTrail(kShot, 8.0f, 10, 4, 1);
    ASSERT_NE(shot->ribbonTrail, nullptr);
    EXPECT_EQ(shot->ribbonTrail->owner, shot);
    for (int i = 0; i < 5; ++i) RunFrame();
    ASSERT_EQ(shot->ribbonTrail->points.size(), 6u);
    // Recorded after the object moved this frame.
    EXPECT_EQ(shot->ribbonTrail->points[0].x, shot->x);
    EXPECT_EQ(shot->ribbonTrail->points[0].x, 330.0f);

    // Hit-stop holds the object and its trail.
    shot->hitStop = 2;
    RunFrame();
    EXPECT_EQ(shot->ribbonTrail->points.size(), 6u);

    shot->SetRibbonTrailAlpha(0x40);
    EXPECT_EQ(shot->ribbonTrail->vertices.front().color, 0x40FFFFFFu);
    EXPECT_EQ(shot->ribbonTrail->vertices.back().color, 0x40FFFFFFu);
}

TEST_F(RibbonAttachmentTest, AttachingReplacesAndBadSourcesAttachNothing) {
    CharacterObjectExBase* shot = Create(kShot, 300, 80, {6, 100});
    shot->AttachRibbonTrail(kShot, 8.0f, 10, 4, 1);
    shot->AttachRibbonTrailAt(kObjectHealGlow, 3, 4.0f, 6, 2, 2);  // four frames
    ASSERT_NE(shot->ribbonTrail, nullptr);
    EXPECT_EQ(shot->ribbonTrail->historyLength, 6);

    shot->AttachRibbonTrailAt(kShot, 5, 4.0f, 6, 2, 2);  // the part has one frame
    EXPECT_EQ(shot->ribbonTrail, nullptr);
    shot->AttachRibbonTrail(1999, 4.0f, 6, 2, 2);  // no such action
    EXPECT_EQ(shot->ribbonTrail, nullptr);
    shot->SetRibbonTrailAlpha(0x10);  // nothing to fade

    shot->AttachRibbonTrail(kShot, 8.0f, 10, 4, 1);
    shot->DetachRibbonTrail();
    EXPECT_EQ(shot->ribbonTrail, nullptr);
    // A trail still attached goes with its object.
    shot->AttachRibbonTrail(kShot, 8.0f, 10, 4, 1);
    fighter_->objects->ReleaseAll();
}

}  // namespace
