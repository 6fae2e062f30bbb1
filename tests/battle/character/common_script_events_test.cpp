// The scenario events most fighters answer alike: the camera pan or lock of a scene, the
// placements, the waits for the stand and boarding the carrier; other kinds stay the
// module's.
#include "battle/character/common_script_events.h"

#include <optional>

#include "battle/object/character_object.h"
#include "battle/object/common_object_ids.h"
#include "common_action_fixture.h"
#include "effects/battle_camera.h"

namespace {
namespace common_script_events_test_local {

class CommonScriptEventsTest : public CommonActionFixture {
  protected:
    std::optional<bool> Ask(std::uint32_t kind) {
        return AnswerCommonScriptEvent(*fighter, kind, events);
    }
    // The camera's locks: x, y and zoom flags with their values.
    void ExpectLocked(float y) {
        const BattleCamera& camera = GetBattleCamera();
        EXPECT_EQ(camera.lockX, 1);
        EXPECT_EQ(camera.lockY, 1);
        EXPECT_EQ(camera.lockZoom, 1);
        EXPECT_FLOAT_EQ(camera.lockXValue, 640.0f);
        EXPECT_FLOAT_EQ(camera.lockYValue, y);
        EXPECT_FLOAT_EQ(camera.lockZoomValue, 1.0f);
    }

    CommonScriptEvents events;
};

// The pan: event 1 locks the camera at height 640 (the fighter moved to x 100 or left where
// it is), event 2 pans it down 5 a call and holds it at 0 for 60 calls: busy 186 times, done
// on the 187th.
TEST_F(CommonScriptEventsTest, ThePanRunsDownFrom640AndHolds60Calls) {
    for (const bool places : {true, false}) {
        SCOPED_TRACE(places);
        events.panStartPlacesFighter = places;
        fighter->x = 333.0f;
        EXPECT_EQ(Ask(1), std::optional<bool>(false));
        EXPECT_FLOAT_EQ(fighter->x, places ? 100.0f : 333.0f);
        ExpectLocked(640.0f);
        int busy = 0;
        while (Ask(2) == std::optional<bool>(true) && busy < 1000) {
            ++busy;
        }
        EXPECT_EQ(busy, 186);
        ExpectLocked(0.0f);
        EXPECT_EQ(fighter->actionCounters[0], 0);
        EXPECT_EQ(fighter->actionCounters[1], 60);
    }
}

// The other style locks the camera low at once, in event 1 as in event 2.
TEST_F(CommonScriptEventsTest, LockingAtOnceLocksLowWithoutAPan) {
    events.camera = ScriptCameraStyle::kLockAtOnce;
    EXPECT_EQ(Ask(1), std::optional<bool>(false));
    EXPECT_FLOAT_EQ(fighter->x, 100.0f);
    ExpectLocked(0.0f);
    EXPECT_EQ(Ask(2), std::optional<bool>(false));
    ExpectLocked(0.0f);
}

TEST_F(CommonScriptEventsTest, CameraEventsLockReleaseAndSnap) {
    for (const ScriptCameraStyle style :
         {ScriptCameraStyle::kPanDown, ScriptCameraStyle::kLockAtOnce}) {
        events.camera = style;
        EXPECT_EQ(Ask(4), std::optional<bool>(false));
        ExpectLocked(0.0f);
        EXPECT_EQ(Ask(3), std::optional<bool>(false));
        const BattleCamera& camera = GetBattleCamera();
        EXPECT_EQ(camera.lockX + camera.lockY + camera.lockZoom, 0);
        EXPECT_EQ(Ask(11), std::optional<bool>(false));
        ExpectLocked(0.0f);
    }
}

TEST_F(CommonScriptEventsTest, PlacementsStartTheirActionsWhereTheScenesWantThem) {
    fighter->x = 500.0f;
    fighter->y = 40.0f;
    fighter->vx = 3.0f;
    fighter->SetAction(9);
    EXPECT_EQ(Ask(5), std::optional<bool>(false));
    EXPECT_EQ(fighter->action, 0);
    EXPECT_FLOAT_EQ(fighter->x, 0.0f);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    EXPECT_FLOAT_EQ(fighter->vx, 0.0f);

    fighter->vy = 7.0f;
    EXPECT_EQ(Ask(6), std::optional<bool>(false));
    EXPECT_EQ(fighter->action, 790);
    EXPECT_EQ(fighter->part, 2);
    EXPECT_FLOAT_EQ(fighter->x, 480.0f);
    EXPECT_FLOAT_EQ(fighter->y, 800.0f);
    EXPECT_FLOAT_EQ(fighter->vy, 0.0f);
    EXPECT_FLOAT_EQ(fighter->gravity, 0.25f);
}

// Events 7 and 51 wait for the stand; other kinds are left to the module.
TEST_F(CommonScriptEventsTest, WaitsHoldUntilTheFighterStandsAndOtherKindsAreNotAnswered) {
    for (const std::uint32_t kind : {7u, 51u}) {
        fighter->SetAction(700);
        EXPECT_EQ(Ask(kind), std::optional<bool>(true)) << kind;
        fighter->SetAction(0);
        EXPECT_EQ(Ask(kind), std::optional<bool>(false)) << kind;
    }
    for (const std::uint32_t kind : {0u, 9u, 10u, 12u, 50u, 52u, 101u, 150u}) {
        EXPECT_EQ(Ask(kind), std::nullopt) << kind;
    }
}

// Event 8: the fighter is carried (139) by the carrier 999 created where it stands.
TEST_F(CommonScriptEventsTest, BoardingTheCarrierCreatesItAtTheFighter) {
    fighter->x = 321.0f;
    fighter->y = 12.0f;
    fighter->facing = -1;
    EXPECT_EQ(Ask(8), std::optional<bool>(false));
    EXPECT_EQ(fighter->action, 139);
    const auto objects = fighter->objects->GetObjectList();
    ASSERT_EQ(objects.size(), 1u);
    const CharacterObject& carrier = *objects.front();
    EXPECT_EQ(carrier.action, kObjectScriptCarrier);
    EXPECT_FLOAT_EQ(carrier.x, 321.0f);
    EXPECT_FLOAT_EQ(carrier.y, 12.0f);
    EXPECT_EQ(carrier.facing, 1);
    EXPECT_EQ(carrier.layer, 1);
}

}  // namespace common_script_events_test_local
}  // namespace
