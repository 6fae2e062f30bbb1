// The guard spark every fighter shows on a guard: where it starts by stance, that a guard
// shows one (or the module's count) until the spark clears the flag, and how it follows its
// owner.
#include "battle/character/guard_spark.h"

#include <vector>

#include "battle/object/character_object.h"
#include "battle/object/common_object_ids.h"
#include "common_action_fixture.h"

namespace {
namespace guard_spark_test_local {

class GuardSparkTest : public CommonActionFixture {
  protected:
    std::vector<CharacterObject*> Sparks() {
        std::vector<CharacterObject*> sparks;
        for (CharacterObject* object : fighter->objects->GetObjectList()) {
            if (object->action == kObjectGuardSpark) sparks.push_back(object);
        }
        return sparks;
    }
};

TEST_F(GuardSparkTest, AGuardStartsOneSparkAtItsStancesOffsetAlongTheFacing) {
    struct Case {
        std::int16_t action;
        std::int8_t facing;
        float x;
        float y;
    };
    const Case cases[] = {{150, 1, 557.0f, 94.0f},  {153, -1, 443.0f, 94.0f},
                          {154, 1, 557.0f, 60.0f},  {157, -1, 443.0f, 60.0f},
                          {158, 1, 557.0f, 100.0f}, {158, -1, 443.0f, 100.0f}};
    const GuardSparkPlacement placement;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " " << int{c.facing});
        fighter->objects->ReleaseAll();
        fighter->guardSparkFlag() = 0;
        fighter->x = 500.0f;
        fighter->y = 0.0f;
        fighter->facing = c.facing;
        fighter->action = c.action;
        EXPECT_TRUE(StartGuardSpark(*fighter, placement));
        ASSERT_EQ(Sparks().size(), 1u);
        EXPECT_FLOAT_EQ(Sparks()[0]->x, c.x);
        EXPECT_FLOAT_EQ(Sparks()[0]->y, c.y);
        EXPECT_EQ(Sparks()[0]->facing, c.facing);
        EXPECT_EQ(Sparks()[0]->layer, 1);
        // The flag holds further guards back until the spark clears it.
        EXPECT_FALSE(StartGuardSpark(*fighter, placement));
        EXPECT_EQ(Sparks().size(), 1u);
    }
}

TEST_F(GuardSparkTest, NoSparkOutsideTheGuardActionsAndAModuleMayShowTwo) {
    const GuardSparkPlacement one;
    for (const std::int16_t action : {0, 149, 159, 220}) {
        fighter->action = action;
        EXPECT_FALSE(StartGuardSpark(*fighter, one)) << action;
    }
    EXPECT_EQ(fighter->guardSparkFlag(), 0);
    EXPECT_TRUE(Sparks().empty());

    GuardSparkPlacement two;
    two.count = 2;
    two.crouching = {55.0f, 55.0f};
    fighter->action = 155;
    fighter->x = 300.0f;
    fighter->facing = 1;
    EXPECT_TRUE(StartGuardSpark(*fighter, two));
    ASSERT_EQ(Sparks().size(), 2u);
    for (CharacterObject* spark : Sparks()) EXPECT_FLOAT_EQ(spark->x, 355.0f);

    // With a spacing the second spark stands that much further ahead.
    fighter->guardSparkFlag() = 0;
    two.spacing = 40.0f;
    fighter->facing = -1;
    EXPECT_TRUE(StartGuardSpark(*fighter, two));
    const std::vector<CharacterObject*> all = Sparks();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_FLOAT_EQ(all[2]->x, 245.0f);
    EXPECT_FLOAT_EQ(all[3]->x, 205.0f);
}

// The spark keeps the facing it was made with while it follows the owner's stance.
TEST_F(GuardSparkTest, ASparkFollowsItsGuardingOwnerAlongItsOwnFacing) {
    const GuardSparkPlacement placement;
    fighter->action = 150;
    fighter->facing = 1;
    fighter->x = 500.0f;
    ASSERT_TRUE(StartGuardSpark(*fighter, placement));
    CharacterObject& spark = *Sparks()[0];
    fighter->facing = -1;
    fighter->action = 158;
    fighter->x = 520.0f;
    fighter->y = 30.0f;
    EXPECT_TRUE(FollowGuardingOwner(spark, *fighter, placement));
    EXPECT_FLOAT_EQ(spark.x, 577.0f);
    EXPECT_FLOAT_EQ(spark.y, 130.0f);
    fighter->action = 0;
    EXPECT_FALSE(FollowGuardingOwner(spark, *fighter, placement));
    EXPECT_FLOAT_EQ(spark.x, 577.0f);
}

}  // namespace guard_spark_test_local
}  // namespace
