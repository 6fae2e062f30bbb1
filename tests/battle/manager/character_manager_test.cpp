#include "battle/manager/character_manager.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "battle/character/icharacter_object_manager.h"
#include "battle/manager/character_factory.h"
#include "devtools/battle/dummy_fighter.h"
#include "effects/battle_camera.h"
#include "effects/effect_manager.h"
#include "effects/effect_object.h"
#include "effects/pattern_resources.h"
#include "engine/render/renderer.h"
#include "support/fake_front_end.h"
#include "support/recording_draw_backend.h"

namespace {

std::atomic<int> gBuilt{0};
std::atomic<int> gDestroyed{0};
// The nice value of the thread that destroyed the last fighter.
std::atomic<int> gDestroyedNice{0};
std::atomic<bool> gBuiltOffMainThread{false};
std::thread::id gMainThread;
std::vector<int>* gDrawOrder = nullptr;
// The per-frame steps the fighters and their object managers saw, e.g. "status 1".
std::vector<std::string>* gSteps = nullptr;

void LogStep(const std::string& step, int side) {
    if (gSteps) gSteps->push_back(step + " " + std::to_string(side));
}

// An object manager that records the manager's calls instead of running objects.
class RecordingObjects : public ICharacterObjectManager {
  public:
    explicit RecordingObjects(int side) : side_(side) {}
    CharacterObject* CreateObject(CharacterObjectExBase*, Character*, std::int16_t, float, float,
                                  std::int8_t, std::int8_t, const float*, std::int32_t) override {
        return nullptr;
    }
    void ReleaseAll() override {}
    void UpdateAllStatus() override { LogStep("objects status", side_); }
    void UpdateAll() override { LogStep("objects update", side_); }
    void DrawLayer(std::int8_t layer) override { LogStep("layer " + std::to_string(layer), side_); }
    void DrawAllShadows() override { LogStep("object shadows", side_); }
    void DrawAllBoxes() override {}
    void RetargetAll(Character*, Character*) override {}
    void ForgetCharacter(Character*) override {}
    void ListObjects(std::vector<CharacterObject*>& objects) override { objects.clear(); }
    std::size_t LiveCount() const override { return 0; }

  private:
    int side_;
};

// The dummy fighter, counting where it is built and destroyed and recording its drawing
// and its per-frame steps.
class CountedFighter : public DummyFighter {
  public:
    explicit CountedFighter(const PlayerSettings& settings) : DummyFighter(settings) {
        ++gBuilt;
        if (std::this_thread::get_id() != gMainThread) gBuiltOffMainThread = true;
    }
    ~CountedFighter() override {
        gDestroyedNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        ++gDestroyed;
    }
    void Draw() override {
        if (gDrawOrder) gDrawOrder->push_back(static_cast<int>(side));
    }
    void DrawShadow() override { LogStep("shadow", side); }
    void UpdateStatus() override { LogStep("status", side); }
    void UpdateAction() override { LogStep("action", side); }
    void HandleInput() override { LogStep("control", side); }
    // Replaces the object pool with a recorder.
    void RecordObjects() {
        delete objects;
        objects = new RecordingObjects(side);
    }
    static Character* Create(const PlayerSettings& settings) {
        return new CountedFighter(settings);
    }
};

// The front end as the game's is: safe to call from the loader thread.
class LockedFrontEnd : public FakeFrontEnd {
  public:
    std::unique_ptr<IBattleDeck> CreateBattleDeck() override {
        std::lock_guard<std::mutex> lock(mutex_);
        return FakeFrontEnd::CreateBattleDeck();
    }
    void UnlockCharacter(std::uint32_t characterId) override {
        std::lock_guard<std::mutex> lock(mutex_);
        FakeFrontEnd::UnlockCharacter(characterId);
    }

  private:
    std::mutex mutex_;
};

class CharacterManagerTest : public testing::Test {
  protected:
    CharacterManagerTest() {
        gMainThread = std::this_thread::get_id();
        gBuilt = 0;
        gDestroyed = 0;
        gBuiltOffMainThread = false;
        frontEnd_.folders[0] = kDummyFighterFolder;
        frontEnd_.folders[kStoryBossId] = kDummyFighterFolder;
        // The dummy fighter's pattern file, as the game would find it in its archive.
        ServeDummyFighterPattern();
        EXPECT_TRUE(RegisterCharacterFactory(0, &CountedFighter::Create));
        EXPECT_TRUE(RegisterCharacterFactory(kStoryBossId, &CountedFighter::Create));
    }
    ~CharacterManagerTest() override {
        manager_.reset();
        RegisterCharacterFactory(0, nullptr);
        RegisterCharacterFactory(kStoryBossId, nullptr);
        ResetPatternResources();
    }

    // Polls as the scenario player does; false when the load failed or took too long.
    bool WaitActive(int slot, bool* failed) {
        for (int i = 0; i < 2000; ++i) {
            if (manager_->ActivateCharacter(slot, failed)) return true;
            if (*failed) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    void WaitDeleted() {
        for (int i = 0; i < 2000 && manager_->PendingDeletions() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    static PlayerSettings Settings(std::uint32_t id, std::uint8_t side = 0) {
        PlayerSettings settings;
        settings.character = id;
        settings.side = side;
        return settings;
    }

    LockedFrontEnd frontEnd_;
    std::unique_ptr<CCharacterManager> manager_ = std::make_unique<CCharacterManager>();
};

TEST_F(CharacterManagerTest, LoaderThreadBuildsTheRegisteredFighter) {
    EXPECT_EQ(GetCharacterManager(), manager_.get());
    testing::internal::CaptureStderr();
    manager_->RequestCharacter(0, Settings(0), true);
    bool failed = true;
    const bool active = WaitActive(0, &failed);
    // The fighter loads its files without a complaint.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(active);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(gBuiltOffMainThread);
    auto* fighter = dynamic_cast<DummyFighter*>(manager_->GetCharacter(0));
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(manager_->GetSlotState(0), CharacterSlotState::kReady);
    EXPECT_TRUE(manager_->IsCharacterActive(0));
    ASSERT_EQ(manager_->ActiveCharacters().size(), 1u);
    // The unlock is made on the game thread, by the call that saw the fighter.
    EXPECT_EQ(frontEnd_.calls, (std::vector<std::string>{"unlock 0"}));

    // Asking again hands the old fighter to the deleter thread, which runs at the game
    // thread's priority: the fighter's textures are released under locks the game thread
    // takes every frame, and a holder below its priority kept frames waiting for seconds.
    manager_->RequestCharacter(0, Settings(0), true);
    EXPECT_FALSE(manager_->IsCharacterActive(0));
    EXPECT_TRUE(manager_->ActiveCharacters().empty());
    ASSERT_TRUE(WaitActive(0, &failed));
    WaitDeleted();
    EXPECT_EQ(gDestroyed, 1);
    EXPECT_EQ(gDestroyedNice, getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())));
}

// Fighters are destroyed on the deleter thread while the game thread runs the effects: an
// effect that follows a released fighter or one of its objects lets go before the release
// returns, and the deleter never walks the effect managers the game thread is stepping.
TEST_F(CharacterManagerTest, EffectsLetGoOfAReleasedFighterOnTheReleasingThread) {
    CEffectManager<EffectObject> effects;
    ASSERT_TRUE(manager_->CreateCharacter(0, Settings(0)));
    Character* fighter = manager_->GetCharacter(0);
    ASSERT_NE(fighter, nullptr);
    CharacterObject* object =
        fighter->objects->CreateObject(nullptr, fighter, 0, 0.0f, 0.0f, 1, 0, nullptr, 0);
    EffectObjectBase* onFighter = effects.Create(1, 0.0f, 0.0f, 1, 0, fighter);
    EffectObjectBase* onObject = effects.Create(1, 0.0f, 0.0f, 1, 0, object);
    ASSERT_NE(onFighter, nullptr);
    ASSERT_NE(onObject, nullptr);
    manager_->ReleaseCharacter(0);
    EXPECT_EQ(onFighter->parent, nullptr);
    EXPECT_EQ(onObject->parent, nullptr);
    // The game thread goes on making and ending effects while the deleter works.
    for (int i = 0; i < 300; ++i) {
        effects.Create(1, 0.0f, 0.0f, 1, 0, nullptr);
        effects.UpdateAll();
    }
    WaitDeleted();
    EXPECT_EQ(gDestroyed, 1);
}

TEST_F(CharacterManagerTest, IdsWithoutAFighterFailAndSaySo) {
    EXPECT_FALSE(RegisterCharacterFactory(kNoFighterId, &CountedFighter::Create));
    EXPECT_FALSE(RegisterCharacterFactory(22, &CountedFighter::Create));
    // 20 is no fighter, 0xFFFFFFFF is -1, 22 is past the table, 5 has no module yet.
    for (std::uint32_t id : {20u, 0xFFFFFFFFu, 22u, 5u}) {
        SCOPED_TRACE(id);
        manager_->RequestCharacter(1, Settings(id), true);
        bool failed = false;
        EXPECT_FALSE(WaitActive(1, &failed));
        EXPECT_TRUE(failed);
        EXPECT_EQ(manager_->GetSlotState(1), CharacterSlotState::kFailed);
        EXPECT_FALSE(manager_->CreateCharacter(2, Settings(id)));
        EXPECT_EQ(manager_->GetCharacter(2), nullptr);
    }
    EXPECT_TRUE(frontEnd_.calls.empty());
}

TEST_F(CharacterManagerTest, SlotsOutsideTheFourAndEmptySlotsChangeNothing) {
    manager_->RequestCharacter(4, Settings(0), false);
    manager_->RequestCharacter(-1, Settings(0), false);
    manager_->ReleaseCharacter(4);
    EXPECT_EQ(manager_->GetCharacter(4), nullptr);
    bool failed = true;
    EXPECT_FALSE(manager_->ActivateCharacter(3, &failed));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(manager_->ActiveCharacters().empty());
}

TEST_F(CharacterManagerTest, SwapExchangesFightersAndFlags) {
    manager_->RequestCharacter(0, Settings(0, 0), false);
    manager_->RequestCharacter(2, Settings(0, 1), false);
    ASSERT_TRUE(manager_->ActivateCharacter(0));
    Character* first = manager_->GetCharacter(0);
    Character* spare = manager_->GetCharacter(2);
    manager_->SwapSlots(0, 2);
    EXPECT_EQ(manager_->GetCharacter(0), spare);
    EXPECT_EQ(manager_->GetCharacter(2), first);
    EXPECT_FALSE(manager_->IsCharacterActive(0));
    EXPECT_TRUE(manager_->IsCharacterActive(2));
}

// A swap while the spare slot's fighter still loads: the load lands in the slot the swap
// moved it to, and the fighter swapped in stays.
TEST_F(CharacterManagerTest, PendingLoadFollowsItsSlotThroughASwap) {
    manager_->RequestCharacter(0, Settings(0, 0), false);
    Character* first = manager_->GetCharacter(0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(manager_->ActivateCharacter(0));
    // Hold the loader thread inside the build until the swap is made.
    std::mutex gate;
    std::unique_lock<std::mutex> held(gate);
    std::atomic<bool> building{false};
    static std::mutex* gGate;
    static std::atomic<bool>* gBuilding;
    gGate = &gate;
    gBuilding = &building;
    RegisterCharacterFactory(0, [](const PlayerSettings& settings) -> Character* {
        *gBuilding = true;
        std::lock_guard<std::mutex> wait(*gGate);
        return new CountedFighter(settings);
    });
    manager_->RequestCharacter(2, Settings(0, 1), true);
    while (!building) std::this_thread::yield();
    manager_->SwapSlots(0, 2);
    EXPECT_EQ(manager_->GetCharacter(2), first);
    EXPECT_EQ(manager_->GetSlotState(0), CharacterSlotState::kLoading);
    EXPECT_TRUE(manager_->IsCharacterActive(2));
    held.unlock();

    bool failed = false;
    ASSERT_TRUE(WaitActive(0, &failed));
    Character* loaded = manager_->GetCharacter(0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded, first);
    EXPECT_EQ(loaded->side, 1);
    EXPECT_EQ(manager_->GetCharacter(2), first);
    EXPECT_EQ(manager_->GetSlotState(2), CharacterSlotState::kReady);
    WaitDeleted();
    EXPECT_EQ(gDestroyed, 0);
}

TEST_F(CharacterManagerTest, ReleasingAFighterFreesTheObjectsThatPointAtIt) {
    manager_->RequestCharacter(0, Settings(0, 0), false);
    manager_->RequestCharacter(1, Settings(0, 1), false);
    auto* one = static_cast<DummyFighter*>(manager_->GetCharacter(0));
    Character* two = manager_->GetCharacter(1);
    one->target = two;
    CharacterObject* atTwo = one->FireProjectile(4.0f, 30);
    CharacterObject* creditedToTwo = one->FireProjectile(4.0f, 30);
    creditedToTwo->comboOwner = two;
    creditedToTwo->target = one;
    // The surviving fighter points at the one released, too.
    one->comboOwner = two;
    manager_->ReleaseCharacter(1);
    EXPECT_EQ(one->target, nullptr);
    EXPECT_EQ(one->comboOwner, one);
    std::vector<CharacterObject*> left = one->objects->GetObjectList();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], creditedToTwo);
    EXPECT_EQ(creditedToTwo->comboOwner, one);
    (void)atTwo;
}

TEST_F(CharacterManagerTest, AttackerIsDrawnOnTopAndTheChoicePersists) {
    std::vector<int> order;
    gDrawOrder = &order;
    manager_->RequestCharacter(0, Settings(0, 0), false);
    manager_->RequestCharacter(1, Settings(0, 1), false);
    manager_->RequestCharacter(2, Settings(0, 2), false);
    for (int slot : {0, 1, 2}) ASSERT_TRUE(manager_->ActivateCharacter(slot));
    Character* zero = manager_->GetCharacter(0);
    Character* one = manager_->GetCharacter(1);
    struct Step {
        std::int16_t action0, action1;
        std::vector<int> order;  // by side; the extra fighter (2) always last
    };
    const Step steps[] = {
        {300, 0, {1, 0, 2}},    // 0 attacks: 0 on top
        {300, 310, {1, 0, 2}},  // both attack: the choice stays
        {0, 0, {1, 0, 2}},      // neither: stays
        {0, 400, {0, 1, 2}},    // 1 attacks alone: 1 on top
        {500, 400, {0, 1, 2}},  // both: stays
    };
    for (const Step& step : steps) {
        zero->action = step.action0;
        one->action = step.action1;
        order.clear();
        manager_->DrawCharacters();
        EXPECT_EQ(order, step.order) << step.action0 << " " << step.action1;
    }
    // The choice outlives the battle.
    manager_ = std::make_unique<CCharacterManager>();
    EXPECT_EQ(CCharacterManager::TopFighter(), 1);
    manager_->RequestCharacter(0, Settings(0, 0), false);
    manager_->RequestCharacter(1, Settings(0, 1), false);
    for (int slot : {0, 1}) ASSERT_TRUE(manager_->ActivateCharacter(slot));
    order.clear();
    manager_->DrawCharacters();
    EXPECT_EQ(order, (std::vector<int>{0, 1}));

    // A story boss in position 1 is always under position 0, attacking or not.
    manager_->RequestCharacter(1, Settings(kStoryBossId, 1), false);
    ASSERT_TRUE(manager_->ActivateCharacter(1));
    manager_->GetCharacter(1)->action = 300;
    manager_->GetCharacter(0)->action = 0;
    order.clear();
    manager_->DrawCharacters();
    EXPECT_EQ(order, (std::vector<int>{1, 0}));
    gDrawOrder = nullptr;
}

// Fighters in slots 0 and 1 (active) and 2 (inactive), with recording object managers.
class CharacterManagerStepTest : public CharacterManagerTest {
  protected:
    void SetUp() override {
        for (int slot : {0, 1, 2}) {
            manager_->RequestCharacter(slot, Settings(0, static_cast<std::uint8_t>(slot)), false);
            fighters_[slot] = static_cast<CountedFighter*>(manager_->GetCharacter(slot));
            ASSERT_NE(fighters_[slot], nullptr);
            fighters_[slot]->RecordObjects();
        }
        ASSERT_TRUE(manager_->ActivateCharacter(0));
        ASSERT_TRUE(manager_->ActivateCharacter(1));
        gSteps = &steps_;
    }
    void TearDown() override { gSteps = nullptr; }

    CountedFighter* fighters_[3] = {};
    std::vector<std::string> steps_;
};

TEST_F(CharacterManagerStepTest, EachStepRunsForEveryActiveFighterBeforeTheNext) {
    manager_->UpdateCharacters();
    EXPECT_EQ(steps_,
              (std::vector<std::string>{"status 0", "status 1", "objects status 0",
                                        "objects status 1", "action 0", "action 1", "control 0",
                                        "control 1", "objects update 0", "objects update 1"}));
    steps_.clear();
    manager_->DrawShadows();
    manager_->DrawObjectLayer(-2);
    EXPECT_EQ(steps_, (std::vector<std::string>{"object shadows 0", "object shadows 1", "shadow 0",
                                                "shadow 1", "layer -2 0", "layer -2 1"}));
}

TEST_F(CharacterManagerStepTest, CountersMoveEveryFighterBeforeAnyCounterIsReset) {
    CountedFighter* a = fighters_[0];
    CountedFighter* b = fighters_[1];
    a->target = b;
    b->target = a;
    for (CountedFighter* fighter : fighters_) {
        fighter->stageBound = 0;
        fighter->snapToFloor = 0;
        fighter->facing = 1;
        fighter->x = 100.0f;
        fighter->vx = 1.0f;
    }
    // Each is pushed by the other's push velocity, which its counter step then clears.
    a->pushVelocity = 2.0f;
    b->pushVelocity = 3.0f;
    a->hitStop = 2;
    manager_->UpdateCounters();
    EXPECT_EQ(a->x, 100.0f);  // held by hit-stop
    EXPECT_EQ(b->x, 103.0f);  // its own 1 plus a's 2: a's counters had not run yet
    EXPECT_EQ(a->pushVelocity, 0.0f);
    EXPECT_EQ(b->pushVelocity, 0.0f);
    EXPECT_EQ(a->hitStop, 1);
    EXPECT_EQ(fighters_[2]->x, 100.0f);  // inactive: not stepped
}

TEST_F(CharacterManagerStepTest, CutInsAndAfterimagesOfActiveFightersAreDrawn) {
    RecordingDrawBackend backend;
    GetBattleCamera() = BattleCamera{};
    for (int slot : {0, 1, 2}) {
        fighters_[slot]->cutIn.texture = static_cast<TextureHandle>(10 + slot);
        fighters_[slot]->cutIn.sprite.texture = static_cast<TextureHandle>(10 + slot);
        fighters_[slot]->cutIn.state = 0;
    }
    fighters_[1]->cutIn.state = -1;  // idle: not drawn
    manager_->DrawCutIns();
    ASSERT_EQ(backend.quads.size(), 1u);
    EXPECT_EQ(backend.quads[0].texture, 10u);
    for (CountedFighter* fighter : fighters_) fighter->cutIn.texture = 0;

    // Fighter 0 recorded 10 copies, fighter 2 (inactive) 5; interval 5 draws copies 4 and 9.
    backend.quads.clear();
    for (int i = 0; i < 10; ++i) {
        CEffectSprite copy;
        copy.texture = static_cast<TextureHandle>(100 + i);
        copy.SetColor(0xF0123456u);
        fighters_[0]->afterimages.Push(copy, 2);
        if (i < 5) fighters_[2]->afterimages.Push(copy, 1);
    }
    fighters_[0]->afterimages.SetColorMask(0x00FFFF00u);
    GetRenderer()->SetBlendMode(kBlendAlpha);
    manager_->DrawAfterimages();
    ASSERT_EQ(backend.quads.size(), 2u);
    EXPECT_EQ(backend.quads[0].texture, 104u);
    EXPECT_EQ(backend.quads[1].texture, 109u);
    // Alpha 0xF0 x rank / 15, colour through the mask, all four corners alike.
    for (const SpriteVertex& vertex : backend.quads[0].vertices)
        EXPECT_EQ(vertex.color, (0xF0u * 4 / 15) << 24 | 0x00123400u);
    EXPECT_EQ(backend.quads[1].vertices[3].color, (0xF0u * 9 / 15) << 24 | 0x00123400u);
    // Selector 2 is the subtractive blend, and it stays set.
    EXPECT_EQ(GetRenderer()->GetBlendMode(), kBlendSubtractive);
}

// Two threads ask for and release fighters as fast as they can; the loader and deleter
// threads run all the while. Clean means: no fighter leaks, none is deleted twice.
TEST_F(CharacterManagerTest, RequestReleaseStressFromTwoThreads) {
    constexpr int kCycles = 1500;
    auto asker = [this](int slot) {
        for (int i = 0; i < kCycles; ++i) {
            manager_->RequestCharacter(slot, Settings(i % 7 == 0 ? 20 : 0), true);
            if (i % 2 == 0) manager_->ReleaseCharacter(slot);
            if (i % 50 == 0) manager_->GetSlotState(slot);
        }
    };
    std::thread first(asker, 0);
    std::thread second(asker, 1);
    first.join();
    second.join();
    // However the loader fared under load, at least one fighter is built.
    manager_->RequestCharacter(0, Settings(0), false);
    manager_->ReleaseAllCharacters();
    manager_.reset();  // joins both threads and deletes what is left
    // Every fighter built was destroyed exactly once: none left alive, none deleted twice.
    EXPECT_GT(gBuilt.load(), 0);
    EXPECT_EQ(gDestroyed.load(), gBuilt.load());
}

}  // namespace
