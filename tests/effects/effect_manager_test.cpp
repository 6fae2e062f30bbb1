/*
 * Exercises a manager that creates, updates, draws and releases pooled effects, using a small
 * effect type that writes what happens to it into a journal. SetUp points the effect's static
 * journal and manager at the fixture and loads three looping sequences, so a probe ends when its
 * alive flag drops, not when its frames run out. Tests then create effects, run UpdateAll or
 * DrawLayer, and compare the journal, the live list or the handle slots. Two tests replace the
 * resource hooks and restore them before their locals go away.
 */
#include "effects/effect_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effects/effect_test_support.h"
#include "effects/pattern_resources.h"
#include "engine/core/handle_slots.h"

namespace {

// Each id is a small program: 1 dies on its update, 2 creates one effect 3 on its first
// update; all record the order in which they were updated and drawn.
class ProbeEffect : public EffectObjectBase {
  public:
    void UpdateAction() override {
        journal->push_back("update " + std::to_string(tag));
        StepAnimation();
        if (action == 1) alive = 0;
        // StepAnimation has already run, so the count is 1 on the first update. The tag of the
        // child is ten times its parent's: 2 gives 20.
        if (action == 2 && partTicks == 1) manager->Create(3, 0, 0, 1, 1, this)->tag = tag * 10;
    }
    void EnterAction() override { ++entered; }
    void Draw() override { journal->push_back("draw " + std::to_string(tag)); }

    // Static because the manager builds the effects itself and Create takes no argument for them;
    // both must be set before the first update.
    static inline std::vector<std::string>* journal = nullptr;
    static inline CEffectManager<ProbeEffect>* manager = nullptr;
    int tag = 0;
    int entered = 0;
};

class EffectManagerTest : public testing::Test {
  protected:
    void SetUp() override {
        ProbeEffect::journal = &journal_;
        ProbeEffect::manager = &manager_;
        PatternWriter writer;
        for (int id = 1; id <= 3; ++id) {
            writer.BeginSequence(id, true);
            writer.AddFrames(2);
        }
        LoadInto(manager_, writer);
    }

    ProbeEffect* Make(int action, int tag, std::int8_t layer = 1,
                      AnimationObject* parent = nullptr) {
        ProbeEffect* effect = manager_.Create(action, 0, 0, 1, layer, parent);
        // Set after Create returns, so the tag is still 0 while EnterAction runs.
        effect->tag = tag;
        return effect;
    }

    std::vector<std::string> journal_;
    CEffectManager<ProbeEffect> manager_;
};

TEST_F(EffectManagerTest, PrebuiltPoolReusesTheSlotBuiltLastFirst) {
    manager_.Prebuild(256);
    EXPECT_TRUE(manager_.live.empty());
    ProbeEffect* effect = Make(3, 1);
    // The 256 prebuilt objects fill slots 0 to 255, and free slots are handed out like a stack, so
    // 255 comes first.
    EXPECT_EQ(HandleSlot(effect->handle), 255u);
    EXPECT_EQ(effect->entered, 1);
    EXPECT_EQ(effect->sequenceMap, &manager_.sequences);
    EXPECT_EQ(effect->textureList, &manager_.textures);
    EXPECT_EQ(manager_.live.size(), 1u);
}

TEST_F(EffectManagerTest, CreateSetsThePlaceAfterTheFirstFrameAndBeforeEnterAction) {
    ProbeEffect* effect = manager_.Create(2, 12.5f, -4.0f, -1, 5, nullptr);
    EXPECT_EQ(effect->action, 2);
    EXPECT_EQ(effect->currentFrame, &manager_.sequences.at(2)->frames[0]);
    EXPECT_FLOAT_EQ(effect->x, 12.5f);
    EXPECT_FLOAT_EQ(effect->y, -4.0f);
    EXPECT_EQ(effect->facing, -1);
    EXPECT_EQ(effect->layer, 5);
    EXPECT_EQ(effect->alive, 1);
}

TEST_F(EffectManagerTest, UpdatePassReleasesTheDeadAtOnceAndRunsNewChildren) {
    ProbeEffect* dying = Make(1, 1);
    // Read now, because the update pass releases this object and its handle must not be read
    // afterwards.
    std::uint32_t dyingSlot = HandleSlot(dying->handle);
    Make(2, 2);
    Make(3, 3);
    manager_.UpdateAll();
    // The child of 2 takes the slot that 1 freed earlier in the same pass, and is updated
    // in that pass after everything older.
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"update 1", "update 2", "update 3", "update 20"}));
    ASSERT_EQ(manager_.live.size(), 3u);
    EXPECT_EQ(manager_.live.back()->tag, 20);
    EXPECT_EQ(HandleSlot(manager_.live.back()->handle), dyingSlot);
}

TEST_F(EffectManagerTest, DrawLayerDrawsOneLayerInCreationOrder) {
    Make(3, 1, 1);
    Make(3, 2, -1);
    Make(3, 3, 1);
    Make(3, 4, 5);
    manager_.DrawLayer(1);
    manager_.DrawLayer(-1);
    // Effect 4 on layer 5 is missing because neither call asked for that layer.
    EXPECT_EQ(journal_, (std::vector<std::string>{"draw 1", "draw 3", "draw 2"}));
}

TEST_F(EffectManagerTest, ParentLinksAreClearedWhenTheParentGoes) {
    // Held by pointer so that the test can destroy the fighter halfway through.
    auto fighter = std::make_unique<SteppingEffect>();
    ProbeEffect* ofFighter = Make(3, 1, 1, fighter.get());
    ProbeEffect* parentEffect = Make(3, 2);
    ProbeEffect* ofEffect = Make(3, 3, 1, parentEffect);

    // Only links to this fighter are cut; the link to the other effect has to survive.
    manager_.DetachParent(fighter.get());
    EXPECT_EQ(ofFighter->parent, nullptr);
    EXPECT_EQ(ofEffect->parent, parentEffect);

    // A parent that ends (here an effect released from its pool) clears itself.
    parentEffect->alive = 0;
    manager_.UpdateAll();
    EXPECT_EQ(ofEffect->parent, nullptr);

    // So does a parent outside any pool, for the effects of every manager.
    CEffectManager<ProbeEffect> other;
    ProbeEffect* elsewhere = other.Create(3, 0, 0, 1, 1, fighter.get());
    fighter.reset();
    // DetachParent was not called on this second manager: destroying the parent is enough.
    EXPECT_EQ(elsewhere->parent, nullptr);
}

TEST_F(EffectManagerTest, ReusedSlotStartsFromDefaults) {
    ProbeEffect* first = Make(3, 1);
    first->vx = 3.0f;
    first->color = 0x12345678;
    first->tag = 99;
    first->screenSpace = true;
    first->alive = 0;
    manager_.UpdateAll();
    ProbeEffect* second = manager_.Create(3, 0, 0, 1, 1, nullptr);
    EXPECT_EQ(second, first);  // the same storage, built again
    EXPECT_EQ(second->vx, 0.0f);
    EXPECT_EQ(second->color, 0xFFFFFFFFu);
    // The tag has its default in ProbeEffect itself, so 0 here shows that the whole object was
    // constructed anew, not just its base fields.
    EXPECT_EQ(second->tag, 0);
    EXPECT_FALSE(second->screenSpace);
}

TEST_F(EffectManagerTest, UnloadReleasesTexturesButKeepsSequences) {
    std::vector<TextureHandle> released;
    GetPatternResources().releaseTexture = [&](TextureHandle h) { released.push_back(h); };
    PatternWriter writer;
    writer.AddTexture("a.bmp");
    writer.AddTexture("b.bmp");
    writer.BeginSequence(9);
    writer.AddFrames(1);
    CEffectManager<ProbeEffect> manager;
    LoadInto(manager, writer);
    manager.Create(9, 0, 0, 1, 1, nullptr);

    manager.Unload();
    // Puts the default hooks back while the captured list still exists. The load gave out handles
    // 1 and 2, and they are released in that order.
    ResetPatternResources();
    EXPECT_EQ(released, (std::vector<TextureHandle>{1, 2}));
    EXPECT_TRUE(manager.textures.empty());
    EXPECT_TRUE(manager.live.empty());
    EXPECT_EQ(manager.sequences.count(9), 1u);
}

TEST_F(EffectManagerTest, LoadReadsTheFileThroughTheResourcesThenPrebuilds) {
    PatternWriter writer;
    writer.BeginSequence(4);
    writer.AddFrames(3);
    std::string requested;
    // Records the path and supplies the bytes from memory, so no file is needed. It captures
    // locals by reference, so it must be replaced before they go out of scope.
    GetPatternResources().readFile = [&](const std::string& path,
                                         std::vector<std::uint8_t>& bytes) {
        requested = path;
        bytes = writer.Bytes();
        return true;
    };
    CEffectManager<ProbeEffect> manager;
    manager.Load("data/effect/effect.pat", 8);
    ResetPatternResources();
    EXPECT_EQ(requested, "data/effect/effect.pat");
    EXPECT_EQ(manager.sequences.count(4), 1u);
    // Eight prebuilt objects use slots 0 to 7, so the first Create gets 7.
    EXPECT_EQ(HandleSlot(manager.Create(4, 0, 0, 1, 1, nullptr)->handle), 7u);
}

}  // namespace
