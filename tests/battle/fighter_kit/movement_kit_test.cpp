// The framework's movement programs bound to a fighter's numbers: the numbers of the table
// reach the programs, and every movement id gets one entry.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "battle/character/test_fighter.h"
#include "battle/fighter_kit/movement_actions.h"
#include "support/fake_front_end.h"

namespace {

using fighter_kit::MovementNumbers;

// MovementActions takes these numbers as a template argument, so they must be a compile-time
// constant. The starting speeds differ from the walking speeds (6 against 7, -5 against -7), so a
// program that reads the wrong field fails its check.
constexpr MovementNumbers kNumbers = {
    .walkForwardStart = 6.0f,
    .walkBackStart = -5.0f,
    .walkForward = 7.0f,
    .walkBack = -7.0f,
    .standBrake = 0.5f,
    .fallGravity = 0.75f,
    .flightGravity = 0.5f,
    .flightPivotY = 90.0f,
    .flightResetsDraw = true,
    .flightSpeed = 12.0f,
};

class MovementKitTest : public testing::Test {
  protected:
    MovementKitTest() {
        fighter_ = std::make_unique<TestFighter>(PlayerSettings{}, &pattern_);
        fighter_->ResetForRound();
        fighter_->SetAction(0);
    }
    // Both ends of an entry's id range count as inside it. The pointer leads into the table
    // itself, and an id outside the ranges gives nullptr; the callers dereference at once, so they
    // must pass a covered id.
    const ModuleActionEntry<TestFighter>* Find(std::int16_t id) const {
        for (const auto& entry : fighter_kit::MovementActions<TestFighter, kNumbers>()) {
            if (id >= entry.first && id <= entry.last) return &entry;
        }
        return nullptr;
    }

    FakeFrontEnd frontEnd_;
    // Declared before fighter_, which is given its address: members are destroyed in reverse
    // order, so the pattern outlives the fighter.
    TestPattern pattern_ = TestPattern::Standard();
    std::unique_ptr<TestFighter> fighter_;
};

// insert().second is false for an id seen before, so overlapping ranges fail here. The list then
// catches a missing id, and the size check an extra one.
TEST_F(MovementKitTest, EveryMovementIdHasOneProgram) {
    std::set<int> ids;
    for (const auto& entry : fighter_kit::MovementActions<TestFighter, kNumbers>()) {
        for (int id = entry.first; id <= entry.last; ++id) EXPECT_TRUE(ids.insert(id).second) << id;
        EXPECT_NE(entry.update, nullptr) << entry.first;
    }
    for (int id :
         {0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  197, 198, 199, 200, 201, 202,
          203, 204, 208, 209, 210, 211, 212, 214, 215, 217, 220, 221, 222, 223, 224, 225, 226}) {
        EXPECT_EQ(ids.count(id), 1u) << id;
    }
    EXPECT_EQ(ids.size(), fighter_kit::kMovementProgramCount);
}

TEST_F(MovementKitTest, TheFightersNumbersReachThePrograms) {
    Find(4)->enter(*fighter_);
    EXPECT_FLOAT_EQ(fighter_->vx, 6.0f);
    Find(5)->enter(*fighter_);
    EXPECT_FLOAT_EQ(fighter_->vx, -5.0f);

    // Set away from 1 first, so that the reset by the flight's enter can be seen.
    fighter_->scaleX = 2.0f;
    Find(214)->enter(*fighter_);
    EXPECT_FLOAT_EQ(fighter_->scaleX, 1.0f);  // this fighter's flight starts drawn plain
    EXPECT_FLOAT_EQ(fighter_->gravity, 0.5f);
    EXPECT_FLOAT_EQ(fighter_->pivotY, 90.0f);
    EXPECT_FLOAT_EQ(fighter_->actionParam(), 12.0f);

    // A fall that starts with no gravity takes the fighter's.
    fighter_->SetAction(9);
    fighter_->y = 300.0f;
    fighter_->gravity = 0.0f;
    fighter_->vy = 0.0f;
    // One update does both steps in order: gravity goes from 0 to 0.75, then vy from 0 to -0.75.
    // The height of 300 keeps the fall clear of the floor.
    Find(9)->update(*fighter_);
    EXPECT_FLOAT_EQ(fighter_->gravity, 0.75f);
    EXPECT_FLOAT_EQ(fighter_->vy, -0.75f);
}

}  // namespace
