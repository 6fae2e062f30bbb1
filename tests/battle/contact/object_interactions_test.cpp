/*
 * Checks what an object with a reflector frame does to another object: turn a projectile around,
 * or damage a hittable object. The two objects overlap and belong to different owners, and each
 * test calls the resolver directly on the pair. Opposition is judged by comboOwner, so a reflected
 * shot that has changed owner is no longer an opponent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/collision/collision_flags.h"
#include "battle/collision/hit_result.h"
#include "battle/contact/contact_resolver.h"
#include "battle/object/attack_object.h"

namespace {

// Keeps the sounds, which one test checks, and ignores the other events.
class NullEvents : public IContactEvents {
  public:
    void PlaySoundEffect(int id) override { sounds.push_back(id); }
    void SpawnEffect(std::int32_t, float, float, std::int8_t) override {}
    void OnKnockOut(Character&) override {}
    void ResetComboCounter(std::uint8_t) override {}
    std::vector<int> sounds;
};

class Thing : public AttackObject {
  public:
    void UpdateAction() override {}
    void EnterAction() override {}
};

class ObjectInteractionsTest : public testing::Test {
  protected:
    ObjectInteractionsTest() {
        reflector_.hurtBoxes = {{-20, -20, 20, 20}};
        reflector_.attackBoxes = {{-20, -20, 20, 20}};
        reflector_.attackBoxShapes.resize(1);
        reflector_.frameFlags = frame_flag::kReflector;
        reflector_.damage = 120;
        reflector_.hitSound = 33;
        shot_.hurtBoxes = {{-10, -10, 10, 10}};
        shot_.attackFlags = attack_flag::kProjectile;
        a_.characterFrame = &reflector_;
        a_.x = 0.0f;
        b_.characterFrame = &shot_;
        b_.x = 15.0f;
        b_.facing = -1;
        b_.hp = 500;
        // These addresses belong to plain ints, so no test may reach code that reads through
        // comboOwner.
        a_.comboOwner = reinterpret_cast<Character*>(&ownerA_);
        b_.comboOwner = reinterpret_cast<Character*>(&ownerB_);
        for (Thing* t : {&a_, &b_}) {
            t->hitsLeft = 1;
            // Comes after position, facing and frame are set. a_ then covers -20 to 20 and b_ 5 to
            // 25, so they overlap.
            t->BuildBoxes();
        }
    }

    CharacterFrameData reflector_;
    CharacterFrameData shot_;
    Thing a_, b_;
    int ownerA_ = 0, ownerB_ = 0;  // stand-ins compared by address only
    HitRegion region_;
    CollisionLists lists_;
    NullEvents events_;
    ContactResolver resolver_{region_, lists_, events_};
};

TEST_F(ObjectInteractionsTest, AReflectorTurnsAnOpposingProjectile) {
    EXPECT_TRUE(resolver_.TryReflect(a_, b_));
    EXPECT_EQ(b_.facing, 1);
    EXPECT_EQ(b_.comboOwner, a_.comboOwner);
    EXPECT_EQ(b_.reflectCount, 1);
    EXPECT_EQ(a_.reflectCount, 1);
    // Now its own: reported as settled, nothing changes.
    EXPECT_TRUE(resolver_.TryReflect(a_, b_));
    EXPECT_EQ(b_.reflectCount, 1);
}

TEST_F(ObjectInteractionsTest, UnreflectableOrNonProjectilesAreNotReflected) {
    b_.unreflectable = 1;
    EXPECT_FALSE(resolver_.TryReflect(a_, b_));
    b_.unreflectable = 0;
    // Read from the frame at the time of the call: the flag counts without rebuilding the boxes.
    shot_.attackFlags = attack_flag::kProjectile | attack_flag::kUnreflectable;
    EXPECT_FALSE(resolver_.TryReflect(a_, b_));
    shot_.attackFlags = 0;
    b_.BuildBoxes();
    EXPECT_FALSE(resolver_.TryReflect(a_, b_));
}

TEST_F(ObjectInteractionsTest, HittableObjectsTakeRawDamage) {
    shot_.frameFlags = frame_flag::kCounterHit;
    // The frame flag is not enough; the hittable test installed below must accept the object too.
    EXPECT_FALSE(resolver_.TryObjectHit(a_, b_));  // not hittable
    resolver_.SetHittableTest([](const AttackObject&) { return true; });
    EXPECT_TRUE(resolver_.TryObjectHit(a_, b_));
    EXPECT_EQ(a_.hitResult, kHitObject);
    EXPECT_EQ(a_.hitsLeft, 0);
    // The full 120 comes off the 500 once, so the refused call before took nothing.
    EXPECT_EQ(b_.hp, 380);
    ASSERT_EQ(events_.sounds.size(), 1u);
    EXPECT_EQ(events_.sounds[0], 33);
}

}  // namespace
