/*
 * Checks how one fighter's object manager creates, updates, draws, retargets and releases pooled
 * objects. The fixture sets two fighters against each other and hands the manager to the first
 * one. Test objects report their set-up, updates and drawing to a script reached through a global
 * pointer, so a test can run its own code in the middle of an update pass. Objects are made
 * through the manager or by other objects, then stepped with UpdateAll, which also releases those
 * no longer alive. Pool handles are used to check that a released object can't be reached again
 * once its slot is reused.
 */
#include "battle/object/character_object_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "battle/character/test_fighter.h"
#include "battle/object/character_object_ex.h"
#include "support/fake_front_end.h"

namespace {

// Declared ahead of its definition so that the manager alias can name it as the object type.
class PoolObject;
using PoolManager = CharacterObjectManager<TestFighter, PoolObject>;

// What the objects of a test do and see.
struct Script {
    // Runs inside each object's update, after its own count has gone up; an empty function does
    // nothing.
    std::function<void(PoolObject&)> onUpdate;
    // The x each object already had when its set-up ran, in creation order.
    std::vector<float> enteredX;
    std::vector<std::int8_t> drawnLayers;
};
// Objects are built by the pool and can't be handed a script, so they find the current test's
// through this pointer. Every use checks for null.
Script* gScript = nullptr;

class PoolObject : public CharacterObjectEx<TestFighter, PoolObject> {
  public:
    void UpdateAction() override {
        // Counted before the callback, so a script sees 1 during an object's first update.
        ++updates;
        if (gScript && gScript->onUpdate) gScript->onUpdate(*this);
    }
    void EnterAction() override {
        if (gScript) gScript->enteredX.push_back(x);
    }
    void Draw() override {
        if (gScript) gScript->drawnLayers.push_back(layer);
    }
    int updates = 0;
};

constexpr std::int16_t kShot = 800;

class CharacterObjectManagerTest : public testing::Test {
  protected:
    CharacterObjectManagerTest() {
        pattern_.Add({kShot, 0});
        PlayerSettings one;
        PlayerSettings two;
        two.side = 1;
        fighter_ = std::make_unique<TestFighter>(one, &pattern_);
        opponent_ = std::make_unique<TestFighter>(two, &pattern_);
        // Each fighter must target the other before any object is made, because a new object takes
        // its target from the fighter it is credited to.
        fighter_->target = opponent_.get();
        opponent_->target = fighter_.get();
        manager_ = new PoolManager(fighter_.get());
        fighter_->objects = manager_;  // the fighter deletes it
        gScript = &script_;
    }
    // Cleared before the members are destroyed, so the pointer never outlives script_.
    ~CharacterObjectManagerTest() override { gScript = nullptr; }

    // Without a credit the object counts for fighter_, and so targets opponent_.
    PoolObject* Make(PoolObject* parent = nullptr, Character* credit = nullptr,
                     const float* params = nullptr, std::int32_t count = 0) {
        return static_cast<PoolObject*>(manager_->CreateObject(
            parent, credit ? credit : fighter_.get(), kShot, 10.0f, 20.0f, 1, 1, params, count));
    }

    FakeFrontEnd frontEnd_;
    // Declared before the fighters, which hold its address, so it is built before them and
    // destroyed after them.
    TestPattern pattern_ = TestPattern::Standard();
    Script script_;
    std::unique_ptr<TestFighter> fighter_;
    std::unique_ptr<TestFighter> opponent_;
    PoolManager* manager_ = nullptr;
};

TEST_F(CharacterObjectManagerTest, CreationSetsEverythingBeforeTheSetUpRuns) {
    const float given[3] = {1.5f, 2.5f, 3.5f};
    // Crediting the opponent separates two roles: the object still belongs to fighter_, but its
    // combo owner is opponent_ and its target is therefore fighter_.
    auto* object = static_cast<PoolObject*>(
        manager_->CreateObject(nullptr, opponent_.get(), kShot, 500.0f, 30.0f, -1, 2, given, 3));
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(script_.enteredX.size(), 1u);
    // The set-up already saw the requested position, so x is written before EnterAction is called.
    EXPECT_EQ(script_.enteredX[0], 500.0f);
    EXPECT_EQ(object->fighter, fighter_.get());
    EXPECT_EQ(object->ownerFighter, fighter_.get());
    EXPECT_EQ(object->owner, fighter_.get());
    EXPECT_EQ(object->comboOwner, opponent_.get());
    EXPECT_EQ(object->target, opponent_->target);
    EXPECT_EQ(object->sequenceMap, fighter_->sequenceMap);
    EXPECT_EQ(object->facing, -1);
    EXPECT_EQ(object->layer, 2);
    EXPECT_EQ(object->action, kShot);
    EXPECT_EQ(object->alive, 1);
    EXPECT_EQ(object->hittable, 0);
    EXPECT_EQ(object->params, (std::vector<float>{1.5f, 2.5f, 3.5f}));
    EXPECT_EQ(object->Param(3), 0.0f) << "past the stored count";
    EXPECT_EQ(object->Param(-1), 0.0f);
}

TEST_F(CharacterObjectManagerTest, ParameterCountIsStoredAndMissingOnesReadZero) {
    const float given[3] = {4.0f, 5.0f, 6.0f};
    // The count alone decides the size: three with no pointer gives three zeros, while zero with a
    // valid pointer stores nothing.
    PoolObject* noPointer = Make(nullptr, nullptr, nullptr, 3);
    EXPECT_EQ(noPointer->params, (std::vector<float>{0.0f, 0.0f, 0.0f}));
    PoolObject* noCount = Make(nullptr, nullptr, given, 0);
    EXPECT_TRUE(noCount->params.empty());
    EXPECT_EQ(noCount->Param(0), 0.0f);
}

TEST_F(CharacterObjectManagerTest, TheTwoHundredFiftySeventhObjectGrowsThePool) {
    // A set drops repeats, so its size would fall short of 257 if one slot were handed out twice.
    std::set<PoolObject*> distinct;
    for (int i = 0; i < 257; ++i) distinct.insert(Make());
    EXPECT_EQ(distinct.size(), 257u);
    EXPECT_EQ(manager_->LiveCount(), 257u);
    EXPECT_EQ(manager_->GetObjectList().size(), 257u);
    manager_->UpdateAll();
    // These pointers were taken while the pool was still filling, so growth must leave existing
    // objects where they are.
    for (PoolObject* object : distinct) EXPECT_EQ(object->updates, 1);
}

TEST_F(CharacterObjectManagerTest, DeadObjectsGoAtOnceAndTheirSlotsComeBackNewestFirst) {
    PoolObject* a = Make();
    PoolObject* b = Make();
    PoolObject* c = Make();
    // Handles are copied while the objects live, to be tried again after the release and after the
    // reuse.
    const std::uint32_t staleA = a->handle;
    const std::uint32_t staleC = c->handle;
    // Leaves non-default values in a's slot, so the checks at the end can tell a reset from
    // leftovers.
    a->counters[2] = 7;
    a->values[1] = 3.0f;
    a->grazedCount = 4;
    a->vx = 9.0f;
    a->freezeExempt = 1;
    script_.onUpdate = [a, c](PoolObject& object) {
        if (&object == a || &object == c) object.alive = 0;
    };
    manager_->UpdateAll();
    EXPECT_EQ(manager_->LiveCount(), 1u);
    EXPECT_EQ(manager_->GetObjectList().front(), b);
    EXPECT_EQ(manager_->pool.Get(staleA), nullptr);
    EXPECT_EQ(manager_->pool.Get(staleC), nullptr);

    script_.onUpdate = nullptr;
    PoolObject* first = Make();
    PoolObject* second = Make();
    // The pass releases a and then c, so c's slot is handed out first and a's second.
    EXPECT_EQ(first, c) << "the slot freed last is reused first";
    EXPECT_EQ(second, a);
    EXPECT_EQ(manager_->pool.Get(staleA), nullptr) << "a stale handle stays stale after reuse";
    // The slot now holds second, which must survive a release made with the old handle.
    manager_->pool.Release(staleA);  // ignored
    EXPECT_EQ(manager_->pool.Get(second->handle), second);
    // The reused slot starts from zero, not from what the last object left.
    EXPECT_EQ(second->counters[2], 0);
    EXPECT_EQ(second->values[1], 0.0f);
    EXPECT_EQ(second->grazedCount, 0);
    EXPECT_EQ(second->vx, 0.0f);
    EXPECT_EQ(second->freezeExempt, 0);
    EXPECT_EQ(second->updates, 0);
}

TEST_F(CharacterObjectManagerTest, ChildrenMadeDuringThePassRunInThatPassAndOutliveTheirParent) {
    PoolObject* parent = Make();
    PoolObject* child = nullptr;
    script_.onUpdate = [&child](PoolObject& object) {
        // The parent test stops a chain: the child also reaches an update count of 1 in this pass
        // and would otherwise make a child of its own.
        if (object.updates == 1 && !object.parent) {
            child = static_cast<PoolObject*>(
                object.CreateChildObject(kShot, object.x, object.y, 1, 1, nullptr, 0));
        }
    };
    manager_->UpdateAll();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->updates, 1);
    EXPECT_EQ(child->parent, parent);
    EXPECT_EQ(child->parentObject, parent);
    ASSERT_EQ(parent->children.size(), 1u);
    EXPECT_EQ(parent->children[0], child);

    // A child that dies first leaves its parent's list.
    script_.onUpdate = [child](PoolObject& object) {
        if (&object == child) object.alive = 0;
    };
    manager_->UpdateAll();
    EXPECT_TRUE(parent->children.empty());

    // A parent that dies leaves its children alive without a parent.
    script_.onUpdate = nullptr;
    // Made after the callback is cleared and before the parent dies, so the parent has exactly one
    // living child when it is released.
    PoolObject* orphan =
        static_cast<PoolObject*>(parent->CreateChildObject(kShot, 0.0f, 0.0f, 1, 1, nullptr, 0));
    parent->alive = 0;
    script_.onUpdate = [parent](PoolObject& object) {
        if (&object == parent) object.alive = 0;
    };
    manager_->UpdateAll();
    EXPECT_EQ(manager_->LiveCount(), 1u);
    EXPECT_EQ(orphan->parent, nullptr);
    EXPECT_EQ(orphan->parentObject, nullptr);
}

TEST_F(CharacterObjectManagerTest, ObjectsOfReflectedObjectsCountForTheReflector) {
    PoolObject* shot = Make();
    // New objects inherit the credit of the object that makes them, not that of the owning
    // fighter. With the credit on opponent_, their target becomes fighter_, while their owner is
    // unchanged.
    shot->comboOwner = opponent_.get();  // reflected
    auto* made = static_cast<PoolObject*>(shot->CreateObject(kShot, 0, 0, 1, 1, nullptr, 0));
    auto* child = static_cast<PoolObject*>(shot->CreateChildObject(kShot, 0, 0, 1, 1, nullptr, 0));
    for (PoolObject* object : {made, child}) {
        EXPECT_EQ(object->comboOwner, opponent_.get());
        EXPECT_EQ(object->target, fighter_.get()) << "the reflector's opponent";
        EXPECT_EQ(object->owner, fighter_.get());
    }
    // Both calls pass on the credit, but only CreateChildObject links the new object to its maker.
    EXPECT_EQ(made->parent, nullptr);
    EXPECT_EQ(child->parent, shot);
}

TEST_F(CharacterObjectManagerTest, FreezeExemptionAndHitStop) {
    PoolObject* plain = Make();
    PoolObject* exempt = Make();
    exempt->freezeExempt = 1;
    PoolObject* dead = Make();
    dead->alive = 0;

    // The opponent freezes this fighter: nothing moves, nothing dead is released.
    opponent_->freezeTimer = 5;
    manager_->UpdateAll();
    EXPECT_EQ(plain->updates + exempt->updates, 0);
    EXPECT_EQ(manager_->LiveCount(), 3u);
    opponent_->freezeTimer = 0;

    // This fighter freezes its opponent: only exempt objects keep going.
    fighter_->freezeTimer = 5;
    plain->hitStop = 2;
    manager_->UpdateAll();
    EXPECT_EQ(plain->updates, 0);
    EXPECT_EQ(plain->hitStop, 2) << "frozen hit-stop does not count down";
    EXPECT_EQ(exempt->updates, 1);
    EXPECT_EQ(manager_->LiveCount(), 2u);
    fighter_->freezeTimer = 0;

    // Hit-stop 3 skips three updates and runs in the fourth.
    plain->hitStop = 3;
    for (int frame = 0; frame < 3; ++frame) manager_->UpdateAll();
    EXPECT_EQ(plain->updates, 0);
    manager_->UpdateAll();
    EXPECT_EQ(plain->updates, 1);
}

TEST_F(CharacterObjectManagerTest, RetargetForgetAndTheExtraBox) {
    PlayerSettings third;
    TestFighter other(third, &pattern_);
    PoolObject* atOpponent = Make();
    PoolObject* atOther = Make();
    atOther->target = &other;
    manager_->RetargetAll(opponent_.get(), fighter_.get());
    EXPECT_EQ(atOpponent->target, fighter_.get());
    EXPECT_EQ(atOther->target, &other) << "targets neither: untouched";

    // The fighter `other` goes away: credit returns home, objects attacking it are released.
    atOpponent->comboOwner = &other;
    // No update pass is needed: atOther, which targets the forgotten fighter, is gone when the
    // call returns.
    manager_->ForgetCharacter(&other);
    EXPECT_EQ(atOpponent->comboOwner, fighter_.get());
    ASSERT_EQ(manager_->LiveCount(), 1u);
    EXPECT_EQ(manager_->GetObjectList().front(), atOpponent);

    // The x values are given as 100 then 20, and the box stores the smaller as left and the larger
    // as right.
    atOpponent->SetExtraAttackBox(100, 50, 20, 80, 0, 0, 0);
    ASSERT_NE(atOpponent->extraAttackBox, nullptr);
    EXPECT_EQ(atOpponent->extraAttackBox->box.left, 20);
    EXPECT_EQ(atOpponent->extraAttackBox->box.top, 50);
    EXPECT_EQ(atOpponent->extraAttackBox->box.right, 100);
    EXPECT_EQ(atOpponent->extraAttackBox->box.bottom, 80);
}

TEST_F(CharacterObjectManagerTest, DrawLayerDrawsOnlyThatLayer) {
    for (std::int8_t layer : {-2, 1, 1, 3, 7}) {
        manager_->CreateObject(nullptr, fighter_.get(), kShot, 0, 0, 1, layer, nullptr, 0);
    }
    // Layers are asked for out of numeric order, so the result follows the calls: both objects on
    // layer 1, then the one on -2. Layers 3 and 7 are never requested and don't appear.
    manager_->DrawLayer(1);
    manager_->DrawLayer(-2);
    EXPECT_EQ(script_.drawnLayers, (std::vector<std::int8_t>{1, 1, -2}));
}

}  // namespace
