// The duties of every Tavren frame: story armour, guard effect, air-skill flag, hit chain,
// the pool, and the effects that follow the fighter's states.
#include "battle/manager/character_factory.h"
#include "fighters/fighter_modules.h"
#include "fighters/tavren/tavren_fixture.h"
#include "support/shared_fighter_patterns.h"

namespace {
namespace tavren_frame_duties_test_local {

// Plants a state in the fighter, runs single updates by hand and checks what the upkeep of each
// frame makes of it. The story tests go through downCounters: the first entry is 1 while a phase
// runs and 2 once it has broken, the second counts the break down, and the third holds its length.
// Effects are made by the fighter's SetAction or UpdateAction, but they move, fade and leave the
// pool in objects->UpdateAll, so tests that look at an effect's later life call that too.
class TavrenDuties : public TavrenFixture {
  protected:
    // Turns the fixture's own fighter, not its opponent, into the story-controlled side. The hand
    // is emptied first so that repeated calls leave just the given card in front, and handCount is
    // set to match because the hand is filled directly. Damage, factors and the other counters
    // keep their values, so a caller that needs them fresh must reset them.
    void MakeStoryOpponent(std::uint16_t frontCard) {
        fighter->controllerKind = kControllerStory;
        fighter->hand.clear();
        fighter->hand.push_back({frontCard, 1, {}});
        fighter->handCount = 1;
        fighter->downCounters[0] = 1;  // running
    }
};

TEST_F(TavrenDuties, FactoryBuildsTavrenForIdZero) {
    RegisterFighterModules();
    PlayerSettings settings;
    settings.character = 0;
    std::unique_ptr<Character> built(BuildCharacter(settings));
    ASSERT_NE(dynamic_cast<Tavren*>(built.get()), nullptr);
    EXPECT_EQ(built->objects->LiveCount(), 0u);
    // Replaces the factory for id 0 with null, so that the registration above does not stay for
    // later tests in the same process.
    RegisterCharacterFactory(0, nullptr);
}

TEST_F(TavrenDuties, StoryPatternGroupsArmourTheFighter) {
    struct Case {
        std::uint16_t card;
        std::int16_t phaseWord;
        float weight;
        std::int16_t shown;
    };
    const Case cases[] = {{0, 0, 2.0f, 1},  {3, 2, 8.0f, 3},  {5, 1, 6.0f, 3},
                          {9, 2, 12.0f, 3}, {14, 0, 1.0f, 1}, {15, 1, 3.0f, 3}};
    {
        // The cases change the stand's frame: the fighters read their own pattern.
        const OwnFighterPatterns own;
        // Has to run while own is alive, so that the fighters it rebuilds are the ones given their
        // own pattern.
        Reset();
    }
    for (const Case& c : cases) {
        MakeStoryOpponent(c.card);
        fighter->SetAction(0);
        // characterFrame points into the pattern, so this comes after SetAction(0) has chosen the
        // stand's frame, and the value stays there until overwritten. In these rows a word of 0
        // shows 1, while 1 and 2 both show 3.
        fighter->characterFrame->frameParams[2] = c.phaseWord;
        fighter->UpdateAction();
        EXPECT_FLOAT_EQ(fighter->damageTakenFactor, c.weight) << c.card;
        EXPECT_FLOAT_EQ(fighter->defenseFactor, 0.25f) << c.card;
        EXPECT_FLOAT_EQ(fighter->staggerFactor, 0.0f) << c.card;
        EXPECT_EQ(fighter->armourTimer, 2) << c.card;
        EXPECT_EQ(fighter->moduleCounter, c.shown) << c.card;
        fighter->characterFrame->frameParams[2] = 0;
    }
}

TEST_F(TavrenDuties, PhaseBreaksAtFullWeightedDamageAndCountsDown) {
    MakeStoryOpponent(4);
    fighter->damageTaken = fighter->maxHp;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->action, 149);
    EXPECT_EQ(fighter->downCounters[0], 2);
    EXPECT_EQ(fighter->downCounters[2], 300);
    EXPECT_EQ(fighter->moduleCounter, 2);
    // The countdown: unarmoured, no guard, no air recovery, the limit cleared.
    fighter->limit = 50;
    fighter->UpdateAction();
    // The break lasts 300 frames; the update that broke the phase and the one after it have
    // together taken 2.
    EXPECT_EQ(fighter->downCounters[1], 298);
    EXPECT_FLOAT_EQ(fighter->defenseFactor, 1.0f);
    EXPECT_EQ(fighter->hitStun, 6000);
    EXPECT_EQ(fighter->limit, 0);
    // Jumps to the last frame of the countdown, so the next update brings it to 0 and starts the
    // phase again.
    fighter->downCounters[1] = 1;
    // A leftover value from the broken phase: the restart must clear it, while the step entry
    // begins at 1.
    fighter->storyAiVars[2] = 77;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->downCounters[0], 1);  // running again
    EXPECT_EQ(fighter->downCounters[1], 0);
    EXPECT_EQ(fighter->damageTaken, 0);
    EXPECT_EQ(fighter->hitStun, 0);
    EXPECT_EQ(fighter->storyAiVars[kStoryAiStep], 1);
    EXPECT_EQ(fighter->storyAiVars[2], 0);
    EXPECT_FALSE(Objects(*fighter, 1201).empty());  // the phase gauge
}

TEST_F(TavrenDuties, NoBreakWhileKnockedOutAndNoCountdownWithoutAPatternCard) {
    MakeStoryOpponent(2);
    fighter->damageTaken = fighter->maxHp;
    fighter->knockOutState = kKnockedOut;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->downCounters[0], 1);
    EXPECT_NE(fighter->action, 149);
    fighter->knockOutState = kNotKnockedOut;
    // Card 2 has already applied its group's factor, so it is put back to 1; otherwise the check
    // below could not show that card 16 applies none.
    fighter->defenseFactor = 1.0f;
    MakeStoryOpponent(16);  // not a pattern card: no group settings, no countdown
    fighter->damageTaken = fighter->maxHp;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->downCounters[0], 2);
    EXPECT_EQ(fighter->downCounters[1], 0);
    EXPECT_FLOAT_EQ(fighter->defenseFactor, 1.0f);
    // The phase did break, but with no countdown started nothing brings it back to 1, however many
    // updates pass.
    for (int i = 0; i < 5; ++i) fighter->UpdateAction();
    EXPECT_EQ(fighter->downCounters[0], 2);
}

TEST_F(TavrenDuties, HumanFightersIgnoreTheStoryArmour) {
    // Card and damage are the ones that break the phase in the story test; here the controller
    // kind is left as the bench set it.
    fighter->hand.push_back({4, 1, {}});
    fighter->damageTaken = fighter->maxHp;
    fighter->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->defenseFactor, 1.0f);
    EXPECT_NE(fighter->action, 149);
}

TEST_F(TavrenDuties, HitChainCountsOneHitPerActionAndFinishesFromABasicAction) {
    fighter->hitChainTimer = 600;
    // Action 300 appears twice with others between, and counts both times: what is barred is a
    // second count within one run of an action, not a repeated id. That makes six counts from
    // twelve updates, well inside the window of 600.
    const std::int16_t countedActions[] = {300, 320, 321, 322, 300, 301};
    for (std::int16_t id : countedActions) {
        fighter->SetAction(id);
        fighter->hitResult = 1;
        fighter->UpdateAction();
        fighter->UpdateAction();  // the same action counts once
    }
    EXPECT_EQ(fighter->hitChainCount, 6);
    // B and C attacks never count.
    fighter->SetAction(400);
    fighter->hitResult = 1;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->hitChainCount, 6);
    // A hit without stagger counts; the seventh waits for a basic action.
    fighter->SetAction(303);
    fighter->hitResult = 7;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->hitChainCount, 7);
    EXPECT_EQ(fighter->action, 303);
    // The count is already 7, but the finish waits until the fighter is back in a basic action,
    // here the stand.
    fighter->SetAction(0);
    fighter->UpdateAction();
    EXPECT_EQ(fighter->action, 669);
    EXPECT_TRUE(scriptEvents.music.empty());  // nobody has won a round
}

TEST_F(TavrenDuties, HitChainMusicNeedsBothFightersToHaveWonARound) {
    for (std::uint8_t opponentWins : {0, 1}) {
        fighter->hitChainTimer = 600;
        // With six already counted, the single hit below is the seventh, which is where the music
        // is decided.
        fighter->hitChainCount = 6;
        fighter->roundWins = 1;
        opponent->roundWins = opponentWins;
        fighter->SetAction(300);
        fighter->hitResult = 1;
        fighter->UpdateAction();
    }
    ASSERT_EQ(scriptEvents.music.size(), 1u);
    EXPECT_EQ(scriptEvents.music.front(), "data/bgm/st99.ogg");
}

TEST_F(TavrenDuties, HitChainWindowRunsOutAndEndsWithAKnockOut) {
    fighter->hitChainTimer = 3;
    for (int i = 0; i < 3; ++i) fighter->UpdateAction();
    EXPECT_EQ(fighter->hitChainTimer, 0);
    fighter->hitChainTimer = 100;
    opponent->hp = 0;
    // A single update takes the window from 100 to 0 or less, so the opponent's knock-out ends it
    // at once instead of letting it run down.
    fighter->UpdateAction();
    EXPECT_LE(fighter->hitChainTimer, 0);
}

TEST_F(TavrenDuties, GuardEffectFollowsTheGuardAndFadesWhenItEnds) {
    fighter->SetAction(150);
    fighter->UpdateAction();
    auto rings = Objects(*fighter, 998);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(fighter->guardSparkFlag(), 1);
    EXPECT_FLOAT_EQ(rings[0]->x, fighter->x + 57.0f);
    EXPECT_FLOAT_EQ(rings[0]->y, fighter->y + 94.0f);
    fighter->SetAction(155);
    fighter->UpdateAction();
    // The ring takes its new height in its own update. rings[0] is still the first object, so the
    // checks show it moved rather than being replaced.
    fighter->objects->UpdateAll();
    EXPECT_EQ(Objects(*fighter, 998).size(), 1u);
    EXPECT_FLOAT_EQ(rings[0]->y, fighter->y + 60.0f);
    fighter->SetAction(0);
    // Only the objects are updated here: the ring starts to fade and the flag drops without an
    // UpdateAction of the fighter. The cleared flag is what lets the next guard make a new ring.
    fighter->objects->UpdateAll();
    EXPECT_EQ(rings[0]->part, 1);
    EXPECT_EQ(fighter->guardSparkFlag(), 0);
    // A new guard while the old ring fades makes a second one.
    fighter->SetAction(158);
    fighter->UpdateAction();
    EXPECT_EQ(Objects(*fighter, 998).size(), 2u);
}

TEST_F(TavrenDuties, AirSkillFlagClearsOnlyOnTheFloorOutsideTheAirSkills) {
    fighter->airSkillSpent = 1;
    fighter->y = 100.0f;
    fighter->SetAction(9);
    fighter->UpdateAction();
    EXPECT_EQ(fighter->airSkillSpent, 1);
    fighter->y = 0.0f;
    fighter->SetAction(0);
    fighter->UpdateAction();
    EXPECT_EQ(fighter->airSkillSpent, 0);
}

// The hold itself is the conformance suite's (FrameHold); the pivot is set even in hit-stop.
TEST_F(TavrenDuties, EveryFrameSetsTheBodyPivot) {
    // Planted as 0, so the 85 below must come from this one update.
    fighter->bodyPivotY = 0;
    fighter->hitStop = 3;
    fighter->UpdateAction();
    EXPECT_EQ(fighter->bodyPivotY, 85);
}

TEST_F(TavrenDuties, OneKnockDownEffectFollowsTheFallenFighter) {
    fighter->y = 50.0f;
    fighter->SetAction(89);
    // The second fall finds reactionObjectActive already set and makes no further effect. No
    // update has run yet, so SetAction itself creates it.
    fighter->SetAction(89);
    ASSERT_EQ(Objects(*fighter, 951).size(), 1u);
    EXPECT_EQ(fighter->reactionObjectActive, 1);
    // Getting up (an action below 50) releases it and lets the next fall make another.
    fighter->y = 0.0f;
    fighter->SetAction(0);
    fighter->objects->UpdateAll();
    EXPECT_TRUE(Objects(*fighter, 951).empty());
    EXPECT_EQ(fighter->reactionObjectActive, 0);
}

TEST_F(TavrenDuties, ResetForRoundClearsTheModuleState) {
    fighter->reactionObjectActive = 1;
    fighter->hitChainTimer = 5;
    fighter->hitChainCount = 3;
    fighter->hitChainLatch = 1;
    fighter->airSkillSpent = 1;
    fighter->ResetForRound();
    EXPECT_EQ(fighter->reactionObjectActive, 0);
    EXPECT_EQ(fighter->hitChainTimer, 0);
    EXPECT_EQ(fighter->hitChainCount, 0);
    EXPECT_EQ(fighter->hitChainLatch, 0);
    EXPECT_EQ(fighter->airSkillSpent, 0);
    EXPECT_FLOAT_EQ(fighter->shadowOffset, -6.0f);
}

TEST_F(TavrenDuties, PoolGrowsPastItsPrebuiltObjectsAndReusesSlots) {
    std::vector<CharacterObject*> made;
    for (int i = 0; i < 257; ++i) {
        made.push_back(fighter->CreateObject(993, 0.0f, 0.0f, 1, 1, nullptr, 0));
    }
    EXPECT_EQ(fighter->objects->LiveCount(), 257u);
    // Clearing alive only marks an object; its slot goes back to the pool in the UpdateAll that
    // follows.
    for (CharacterObject* object : made) object->alive = 0;
    fighter->objects->UpdateAll();
    EXPECT_EQ(fighter->objects->LiveCount(), 0u);
    CharacterObject* again = fighter->CreateObject(800, 0.0f, 0.0f, 1, 1, nullptr, 0);
    // The old pointers are only compared, not followed, since their objects have been released. A
    // match means the new object took one of the 257 slots.
    EXPECT_NE(std::find(made.begin(), made.end(), again), made.end());
}

}  // namespace tavren_frame_duties_test_local
}  // namespace
