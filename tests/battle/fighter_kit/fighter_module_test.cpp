// The fighter and object base classes on a module of three actions and two objects: the
// frame duties run every frame and the action only when not held, ids without a program of
// their own take the framework's, and objects enter with their work fields cleared.
#include "battle/fighter_kit/fighter_module.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "battle/fighter_kit/action_steps.h"
#include "battle/fighter_kit/fighter_module_object.h"
#include "support/fake_front_end.h"
#include "support/synthetic_pattern.h"

namespace {
namespace fighter_module_test_local {

constexpr std::int16_t kOwnMove = 300;  // own set-up and program
constexpr std::int16_t kDash = 200;     // own program, the common set-up
constexpr std::int16_t kAirHit = 70;    // the common set-up and program
constexpr std::int16_t kOwnObject = 801;
constexpr std::int16_t kCommonObject = 850;  // no entry: the common object code

// Declared ahead because the two classes name each other as template arguments, and KitFighter
// comes first.
class KitObject;

// The counters let a test tell the module's own functions from the framework's. An own function
// adds one, while a common one leaves them unchanged.
class KitFighter : public FighterModule<KitFighter, KitObject> {
  public:
    using FighterModule::FighterModule;

    static const ActionTable& Actions();

    void HandleInput() override {}
    void UpdateAI() override {}
    void UpdateStoryAI() override {}
    bool OnCharacterEvent(std::uint32_t) override { return false; }

    int duties = 0;
    int ownEntries = 0;
    int ownUpdates = 0;

  private:
    // Private here, yet still reached through the base class's virtual call when UpdateAction
    // runs.
    void RunFrameDuties() override { ++duties; }
};

class KitObject : public FighterModuleObject<KitFighter, KitObject> {
  public:
    static const ActionTable& Actions();

    // What the set-up found when it ran.
    float enteredVx = -1.0f;
    // The -1 defaults differ from the cleared values the test expects (0, and 1 for the factor),
    // so a set-up that never ran can't pass for one that found clean fields.
    float enteredValue = -1.0f;
    std::int16_t enteredCounter = -1;
    std::int8_t enteredHitsLeft = -1;
    float enteredCounterHitFactor = -1.0f;
    int updates = 0;
};

void EnterOwnMove(KitFighter& f) {
    ++f.ownEntries;
}
void UpdateOwn(KitFighter& f) {
    ++f.ownUpdates;
}

// Both statics live until the program ends, so the returned reference stays valid and the table is
// built once, on the first call. The null set-up of kDash sends its entry to the framework while
// its update stays UpdateOwn.
const KitFighter::ActionTable& KitFighter::Actions() {
    static constexpr std::array<Entry, 2> kEntries = {{
        {kOwnMove, kOwnMove, EnterOwnMove, UpdateOwn},
        {kDash, kDash, nullptr, UpdateOwn},
    }};
    static const ActionTable table{kEntries};
    return table;
}

// Reads the fields before writing any, so the copies show the state the framework handed over.
void EnterOwnObject(KitObject& o) {
    o.enteredVx = o.vx;
    o.enteredValue = o.values[4];
    o.enteredCounter = o.counters[4];
    o.enteredHitsLeft = o.hitsLeft;
    o.enteredCounterHitFactor = o.counterHitDamageFactor;
    // This and the scale are marks left behind: neither is a reset value (0 and 1), so a later
    // common set-up has something visible to undo.
    o.hitResult = 3;
    o.scaleX = 2.0f;
}
void UpdateOwnObject(KitObject& o) {
    ++o.updates;
}

const KitObject::ActionTable& KitObject::Actions() {
    static constexpr std::array<Entry, 1> kEntries = {
        {{kOwnObject, kOwnObject, EnterOwnObject, UpdateOwnObject}}};
    static const ActionTable table{kEntries};
    return table;
}

class FighterModuleTest : public testing::Test {
  protected:
    // Registers the actions first, then creates both fighters, points each at the pattern map and
    // resets it. They are linked as opponents last, once both exist.
    FighterModuleTest() {
        for (std::int16_t id :
             {std::int16_t{0}, kOwnMove, kDash, kAirHit, kOwnObject, kCommonObject}) {
            pattern_.Action(id).Loop().Frame(4);
        }
        PlayerSettings second;
        second.side = 1;
        // The downcast is unchecked and relies on Create building the module's own fighter type.
        fighter_.reset(static_cast<KitFighter*>(KitFighter::Create(PlayerSettings{})));
        opponent_.reset(static_cast<KitFighter*>(KitFighter::Create(second)));
        for (KitFighter* f : {fighter_.get(), opponent_.get()}) {
            f->sequenceMap = &pattern_.map;
            f->ResetForRound();
        }
        fighter_->SetOpponent(opponent_.get());
        opponent_->SetOpponent(fighter_.get());
    }

    // The object belongs to the fighter's pool, so callers get a reference and must not delete it.
    // The dynamic_cast checks that the pool builds the module's object type and not just some
    // CharacterObject.
    KitObject& Spawn(std::int16_t id) {
        const float params[3] = {0.0f, 0.0f, 0.0f};
        CharacterObject* made = fighter_->CreateObject(id, 100.0f, 0.0f, 1, 1, params, 3);
        auto* object = dynamic_cast<KitObject*>(made);
        EXPECT_NE(object, nullptr);
        return *object;
    }

    FakeFrontEnd frontEnd_;
    // Declared before the fighters, which point into its map: members are destroyed in reverse
    // order, so the map outlives them.
    SyntheticPattern pattern_;
    std::unique_ptr<KitFighter> fighter_;
    std::unique_ptr<KitFighter> opponent_;
};

TEST_F(FighterModuleTest, FrameDutiesRunEveryFrameTheActionOnlyWhenNotHeld) {
    struct Case {
        const char* name;
        std::int16_t hitStop;
        std::int16_t opponentFreeze;
        bool withOpponent;
        bool actionRuns;
    };
    const Case cases[] = {
        {"free", 0, 0, true, true},
        {"in hit-stop", 3, 0, true, false},
        {"frozen by the opponent", 0, 40, true, false},
        {"both", 1, 1, true, false},
        {"no opponent", 0, 0, false, true},
    };
    for (const Case& c : cases) {
        fighter_->SetAction(kOwnMove);
        // The same fighter serves every case, so the counts start again from zero to make each
        // expectation stand alone.
        fighter_->duties = fighter_->ownUpdates = 0;
        fighter_->hitStop = c.hitStop;
        opponent_->freezeTimer = c.opponentFreeze;
        // The freeze is set on the opponent but matters to this fighter through its target. The
        // null case checks that the action still runs with nobody to ask.
        fighter_->target = c.withOpponent ? opponent_.get() : nullptr;
        fighter_->UpdateAction();
        EXPECT_EQ(fighter_->duties, 1) << c.name;
        // Held is asked after the update, so in the "both" case, where each timer starts at 1, the
        // update must not have used up both.
        EXPECT_EQ(fighter_->Held(), !c.actionRuns) << c.name;
        EXPECT_EQ(fighter_->ownUpdates, c.actionRuns ? 1 : 0) << c.name;
    }
}

TEST_F(FighterModuleTest, IdsWithoutAProgramOfTheirOwnTakeTheCommonOne) {
    fighter_->SetAction(kOwnMove);
    EXPECT_EQ(fighter_->ownEntries, 1);

    // The dash has its own program but the framework's set-up (momentum kept).
    fighter_->momentumFlag = 0;
    fighter_->SetAction(kDash);
    // Still 1 from kOwnMove, as kDash has no set-up of its own; the flag going from 0 to 1 shows
    // the common one ran instead.
    EXPECT_EQ(fighter_->ownEntries, 1);
    EXPECT_EQ(fighter_->momentumFlag, 1);
    fighter_->UpdateAction();
    EXPECT_EQ(fighter_->ownUpdates, 1);

    // The air hit has neither: the common set-up takes the knockback and the common
    // program falls by the gravity it set.
    fighter_->y = 300.0f;
    fighter_->knockbackX = -4.0f;
    fighter_->knockbackY = 6.0f;
    fighter_->SetAction(kAirHit);
    EXPECT_FLOAT_EQ(fighter_->vy, 6.0f);
    // With zero gravity the speed would stay at 6 and the check below would pass even if no
    // program ran.
    ASSERT_GT(fighter_->gravity, 0.0f);
    // Worked out before the update from the gravity the set-up chose: a gravity of 0.5, for
    // example, would give 5.5 after one frame.
    const float fallen = 6.0f - fighter_->gravity;
    fighter_->UpdateAction();
    EXPECT_FLOAT_EQ(fighter_->vy, fallen);
    // Both counts stay where the dash left them, so neither own function ran for the air hit.
    EXPECT_EQ(fighter_->ownUpdates, 1);
    EXPECT_EQ(fighter_->ownEntries, 1);
}

TEST_F(FighterModuleTest, ObjectsComeFromTheFightersOwnPool) {
    KitObject& object = Spawn(kOwnObject);
    EXPECT_EQ(&object.Owner(), fighter_.get());
    EXPECT_EQ(object.target, opponent_.get());
    EXPECT_EQ(fighter_->objects->LiveCount(), 1u);
    object.UpdateAction();
    EXPECT_EQ(object.updates, 1);
}

TEST_F(FighterModuleTest, SpawnAtPlacesAnObjectAlongTheFacingInFront) {
    fighter_->x = 500.0f;
    fighter_->y = 20.0f;
    // Only the x offset follows the facing: 500 + 30 = 530 facing right, 500 - 30 = 470 facing
    // left. The height is 20 + 90 = 110 both times.
    for (std::int8_t facing : {std::int8_t{1}, std::int8_t{-1}}) {
        fighter_->facing = facing;
        fighter_kit::SpawnAt(*fighter_, kOwnObject, 30.0f, 90.0f, {1.0f, 2.0f, 3.0f});
        const auto live = fighter_->objects->GetObjectList();
        ASSERT_FALSE(live.empty());
        // The newest object is at the back; the one from the first pass may still be in the list
        // ahead of it.
        const CharacterObject& made = *live.back();
        EXPECT_FLOAT_EQ(made.x, 500.0f + 30.0f * facing);
        EXPECT_FLOAT_EQ(made.y, 110.0f);
        EXPECT_EQ(made.facing, facing);
        EXPECT_EQ(made.layer, 1);
        EXPECT_EQ(made.params, (std::vector<float>{1.0f, 2.0f, 3.0f}));
    }
}

TEST_F(FighterModuleTest, SpawnAtAStagePointPlacesItThereWhateverTheFacing) {
    fighter_->x = 500.0f;
    fighter_->y = 20.0f;
    for (std::int8_t facing : {std::int8_t{1}, std::int8_t{-1}}) {
        fighter_->facing = facing;
        // The WorldPoint picks the overload that ignores the fighter's position (500, 20). The
        // facing is still handed on to the object, and the parameter list may have another length,
        // here two.
        fighter_kit::SpawnAt(*fighter_, kOwnObject, WorldPoint{640.0f, 130.0f}, {4.0f, 5.0f});
        const auto live = fighter_->objects->GetObjectList();
        ASSERT_FALSE(live.empty());
        const CharacterObject& made = *live.back();
        EXPECT_FLOAT_EQ(made.x, 640.0f);
        EXPECT_FLOAT_EQ(made.y, 130.0f);
        EXPECT_EQ(made.facing, facing);
        EXPECT_EQ(made.layer, 1);
        EXPECT_EQ(made.params, (std::vector<float>{4.0f, 5.0f}));
    }
}

TEST_F(FighterModuleTest, ObjectsEnterWithTheirWorkFieldsCleared) {
    KitObject& object = Spawn(kOwnObject);
    object.vx = 5.0f;
    object.values[4] = 7.0f;
    object.counters[4] = 9;
    object.hitsLeft = 2;
    object.counterHitDamageFactor = 3.0f;
    // Spawning has already entered this action once. Entering it again after dirtying the fields
    // makes the set-up record afresh, so a vx of 5 must be seen as 0.
    object.SetAction(kOwnObject);
    EXPECT_FLOAT_EQ(object.enteredVx, 0.0f);
    EXPECT_FLOAT_EQ(object.enteredValue, 0.0f);
    EXPECT_EQ(object.enteredCounter, 0);
    EXPECT_EQ(object.enteredHitsLeft, 0);
    // A damage factor clears to 1, which leaves damage unchanged, rather than to 0.
    EXPECT_FLOAT_EQ(object.enteredCounterHitFactor, 1.0f);

    // An id without an entry takes the common set-up, which resets what the own one set.
    ASSERT_EQ(object.hitResult, 3);
    object.SetAction(kCommonObject);
    EXPECT_EQ(object.hitResult, 0);
    EXPECT_FLOAT_EQ(object.scaleX, 1.0f);
    object.UpdateAction();
    // This object was never updated under its own action, so zero shows that the common id did not
    // reach UpdateOwnObject.
    EXPECT_EQ(object.updates, 0);
}

}  // namespace fighter_module_test_local
}  // namespace
