#include "battle/manager/character_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "battle/manager/character_factory.h"
#include "devtools/battle/dummy_fighter.h"
#include "support/fake_front_end.h"

namespace {

std::atomic<int> gDestroyed{0};
std::atomic<bool> gBuiltOffMainThread{false};
std::thread::id gMainThread;
std::vector<int>* gDrawOrder = nullptr;

// The dummy fighter, counting where it is built and destroyed and recording its drawing.
class CountedFighter : public DummyFighter {
  public:
    explicit CountedFighter(const PlayerSettings& settings) : DummyFighter(settings) {
        if (std::this_thread::get_id() != gMainThread) gBuiltOffMainThread = true;
    }
    ~CountedFighter() override { ++gDestroyed; }
    void Draw() override {
        if (gDrawOrder) gDrawOrder->push_back(static_cast<int>(side));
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
        gDestroyed = 0;
        gBuiltOffMainThread = false;
        frontEnd_.folders[0] = "dummy";
        EXPECT_TRUE(RegisterCharacterFactory(0, &CountedFighter::Create));
        EXPECT_TRUE(RegisterCharacterFactory(kStoryBossId, &CountedFighter::Create));
    }
    ~CharacterManagerTest() override {
        manager_.reset();
        RegisterCharacterFactory(0, nullptr);
        RegisterCharacterFactory(kStoryBossId, nullptr);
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
    manager_->RequestCharacter(0, Settings(0), true);
    bool failed = true;
    ASSERT_TRUE(WaitActive(0, &failed));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(gBuiltOffMainThread);
    auto* fighter = dynamic_cast<DummyFighter*>(manager_->GetCharacter(0));
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(manager_->GetSlotState(0), CharacterSlotState::kReady);
    EXPECT_TRUE(manager_->IsCharacterActive(0));
    ASSERT_EQ(manager_->ActiveCharacters().size(), 1u);
    // The unlock is made on the game thread, by the call that saw the fighter.
    EXPECT_EQ(frontEnd_.calls, (std::vector<std::string>{"unlock 0"}));

    // Asking again hands the old fighter to the deleter thread.
    manager_->RequestCharacter(0, Settings(0), true);
    EXPECT_FALSE(manager_->IsCharacterActive(0));
    EXPECT_TRUE(manager_->ActiveCharacters().empty());
    ASSERT_TRUE(WaitActive(0, &failed));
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
    manager_->ReleaseCharacter(1);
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
    manager_->ReleaseAllCharacters();
    manager_.reset();  // joins both threads and deletes what is left
    SUCCEED();
}

}  // namespace
