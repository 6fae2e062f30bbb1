// The objects of Ostlin's skills of slots 1 and 4: the beam's length by level and its one
// hit, the trap's lifetime and what springs it, the cloud's quickening flashes, and the
// spears that break when the wave is interrupted.
#include <algorithm>
#include <map>

#include "fighters/ostlin/ostlin_fixture.h"
#include "fighters/ostlin/ostlin_object.h"

namespace {
namespace ostlin_skill_objects_test_local {

using namespace ostlin;

// Checks the skills' objects by making them directly, with the skill level set first and the
// fighter put in the owning action where the object depends on it. The tests then update the
// object list and read lengths, lifetimes, damage and the number of objects in a given part.
// Several objects keep watching their owner: the beam stops growing and the spear breaks when the
// fighter leaves the action. Control also runs the other way, as the ball reports its loss through
// the fighter's action counter and the grab block sets the opponent's action.
class OstlinSkillObjects : public OstlinFixture {
  protected:
    OstlinSkillObjects() { opponent->x = 1200.0f; }
    // Call it after Reset() and before the object is made, as the tests here do, so that the
    // object finds the new level. Writing skillLevels is not enough by itself; the refresh carries
    // the change into the effective levels.
    void SetLevel(int index, int level) {
        fighter->skillLevels[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(level);
        fighter->RefreshEffectiveSkillLevels();
    }
    // The number of values is passed along with them, so the trap can be given a fourth, its extra
    // lifetime, while the other objects get three.
    OstlinObject* Make(std::int16_t id, float x, float y, std::initializer_list<float> params) {
        return static_cast<OstlinObject*>(fighter->CreateObject(
            id, x, y, 1, kLayerFront, params.begin(), static_cast<std::int32_t>(params.size())));
    }
    // The pool reuses objects, so a pointer found in the list may by now be something else.
    // Comparing id and part makes such a reused object count as gone.
    bool Alive(const CharacterObject* o, std::int16_t id, std::int16_t part) {
        const auto live = fighter->objects->GetObjectList();
        return std::find(live.begin(), live.end(), o) != live.end() && o->alive &&
               o->action == id && o->part == part;
    }
    void StepObjects() { fighter->objects->UpdateAll(); }
};

TEST_F(OstlinSkillObjects, TheBeamGrowsToItsLengthByLevelAndThinsOutAfterItsHit) {
    struct Case {
        int level;
        // The length is 300 plus 75 for each level: level 2 gives 450 and level 4 gives 600.
        float length;
    };
    for (const Case& c : {Case{0, 300.0f}, Case{2, 450.0f}, Case{4, 600.0f}}) {
        Reset();
        opponent->x = 1200.0f;
        SetLevel(8, c.level);
        fighter->SetAction(510);
        OstlinObject* beam = Make(kObjectBeam, 400.0f, 300.0f, {0.0f, 0.0f, 0.0f});
        for (int i = 0; i < 60; ++i) StepObjects();
        EXPECT_FLOAT_EQ(beam->values[1], c.length) << "level " << c.level;
        beam->hitsLeft = 0;  // its one hit spent
        int frames = 0;
        // The cap of 60 only stops the loop if the beam never vanishes; the check below then fails
        // instead of the test hanging.
        while (Alive(beam, kObjectBeam, 0) && frames < 60) {
            StepObjects();
            ++frames;
        }
        EXPECT_LT(frames, 30) << "it thins out and vanishes";
    }
}

TEST_F(OstlinSkillObjects, TheBeamStopsGrowingWhenTheSkillEndsEarly) {
    fighter->SetAction(510);
    OstlinObject* beam = Make(kObjectBeam, 400.0f, 300.0f, {0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 4; ++i) StepObjects();
    fighter->SetAction(kStand);
    for (int i = 0; i < 10; ++i) StepObjects();
    // Four updates bring the beam to 60, or 15 each. The ten that follow the change of action must
    // add nothing, although the full length is far from reached.
    EXPECT_FLOAT_EQ(beam->values[1], 60.0f) << "the length it had when the skill ended";
}

TEST_F(OstlinSkillObjects, TheTrapExpiresByLevelAndIgnoresAFallenOpponent) {
    struct Case {
        int level;
        float extra;
        // The lifetime is 240 plus 60 for each level plus the extra value: level 4 gives 480, and
        // level 0 with 120 extra gives 360. The loop counts one more, the update on which the trap
        // ends.
        int life;
    };
    for (const Case& c : {Case{0, 0.0f, 240}, Case{4, 0.0f, 480}, Case{0, 120.0f, 360}}) {
        Reset();
        opponent->x = 1200.0f;
        SetLevel(4, c.level);
        OstlinObject* trap = Make(kObjectTrap, 600.0f, 0.0f, {0.0f, 0.0f, 10.0f, c.extra});
        int frames = 0;
        while (Alive(trap, kObjectTrap, 10) && frames < 1000) {
            StepObjects();
            ++frames;
        }
        EXPECT_EQ(frames, c.life + 1) << "level " << c.level << " extra " << c.extra;
    }
    // The opponent on the floor next to it: nothing springs; standing up, it springs.
    Reset();
    OstlinObject* trap = Make(kObjectTrap, 600.0f, 0.0f, {0.0f, 0.0f, 10.0f, 0.0f});
    opponent->x = 650.0f;
    opponent->action = 96;
    StepObjects();
    EXPECT_TRUE(Alive(trap, kObjectTrap, 10));
    // Only the opponent's action changes between the two updates. The distance stays at 50, so it
    // is the action alone that held the trap back.
    opponent->action = 0;
    StepObjects();
    EXPECT_FALSE(Alive(trap, kObjectTrap, 10));
    EXPECT_EQ(Objects(*fighter, kObjectTrap).size() >= 10u, true) << "pillars and the hit";
}

TEST_F(OstlinSkillObjects, TheCloudShedsFlashesFasterAsTheChargeGrows) {
    struct Case {
        std::int16_t charge;
        // This is 17 less the charge, so a charge of 10 gives 7 and a charge of 15 gives 2.
        int interval;
    };
    for (const Case& c : {Case{0, 17}, Case{10, 7}, Case{15, 2}}) {
        Reset();
        opponent->x = 1200.0f;
        fighter->SetAction(501);
        // Written after SetAction, so that the action's set-up cannot replace the charge under
        // test.
        fighter->actionCounters[0] = c.charge;
        Make(kObjectCloud, fighter->x, fighter->y + 220.0f, {0.0f, 0.0f, 0.0f});
        // A flash is new when its object was not a flash before or its ticks started over
        // (the pool reuses the objects of faded flashes).
        std::map<CharacterObject*, std::int32_t> ticks;
        std::size_t flashes = 0;
        for (int i = 0; i < 34; ++i) {
            StepObjects();
            for (CharacterObject* o : Objects(*fighter, kObjectCloud)) {
                if (o->part != 1) continue;
                const auto known = ticks.find(o);
                if (known == ticks.end() || known->second > o->partTicks) ++flashes;
                ticks[o] = o->partTicks;
            }
        }
        // The first flash comes at once and the rest at each multiple of the interval up to 33. An
        // interval of 17 gives 2 flashes, 7 gives 5 and 2 gives 17.
        EXPECT_EQ(flashes, static_cast<std::size_t>(33 / c.interval + 1)) << "charge " << c.charge;
    }
}

TEST_F(OstlinSkillObjects, RisingSpearsBreakWhenTheWaveIsInterrupted) {
    fighter->SetAction(565);
    OstlinObject* spear = Make(kObjectSpear, 600.0f, -120.0f, {-60.0f, 20.0f, 6.0f});
    StepObjects();
    // The spear starts below the floor at -120 and must survive an update there while the wave
    // runs. Its end below is then due to the interruption and not to its height.
    ASSERT_TRUE(Alive(spear, kObjectSpear, 6));
    fighter->SetAction(kStand);
    StepObjects();
    EXPECT_FALSE(Alive(spear, kObjectSpear, 6));
    std::size_t chips = 0;
    for (CharacterObject* o : Objects(*fighter, kObjectSpear)) chips += o->part >= 8 ? 1 : 0;
    EXPECT_EQ(chips, 8u);
}

TEST_F(OstlinSkillObjects, TheBallsDurabilityGrowsWithTheLevel) {
    struct Case {
        int level;
        // The steps between levels are uneven (500, 150, 150, 200), so each level is listed.
        std::int16_t durability;
    };
    for (const Case& c :
         {Case{0, 800}, Case{1, 1300}, Case{2, 1450}, Case{3, 1600}, Case{4, 1800}}) {
        Reset();
        SetLevel(1, c.level);
        fighter->SetAction(520);
        OstlinObject* ball = Make(kObjectBall, 600.0f, 50.0f, {0.0f, 0.0f, 5.0f});
        EXPECT_EQ(ball->hp, c.durability) << "level " << c.level;
        // The ball's hp starts at its durability and the ball ends at 0, unlike the thrown block,
        // which starts at 0 and breaks at -1000.
        ball->hp = 0;  // worn down by the opponent's attacks
        StepObjects();
        EXPECT_FALSE(Alive(ball, kObjectBall, 5));
        EXPECT_EQ(fighter->actionCounter(), 1) << "the charge learns the ball is gone";
    }
}

TEST_F(OstlinSkillObjects, TheMineBurstsNearTheOpponentIntoShardsByLevel) {
    struct Case {
        int level;
        // Twelve shards plus one for each level.
        std::size_t shards;
    };
    for (const Case& c : {Case{0, 12u}, Case{2, 14u}, Case{3, 15u}, Case{4, 16u}}) {
        Reset();
        SetLevel(6, c.level);
        opponent->x = 700.0f;
        OstlinObject* mine = Make(kObjectMine, 700.0f, 100.0f, {0.0f, 0.0f, 0.0f});
        int frames = 0;
        while (Alive(mine, kObjectMine, 0) && frames < 100) {
            // The mine is put back on the opponent's x before each update, so it is near from the
            // start and only its waiting time delays the burst to the 21st update.
            mine->x = 700.0f;
            StepObjects();
            ++frames;
        }
        EXPECT_EQ(frames, 21) << "not before 20 frames";
        std::size_t shards = 0;
        for (CharacterObject* o : Objects(*fighter, kObjectMine)) shards += o->part == 3 ? 1 : 0;
        EXPECT_EQ(shards, c.shards) << "level " << c.level;
    }
    // Far from the opponent it expires after (level + 7) x 15 frames.
    Reset();
    SetLevel(6, 1);
    OstlinObject* mine = Make(kObjectMine, 100.0f, 400.0f, {0.0f, 0.0f, 0.0f});
    int frames = 0;
    while (Alive(mine, kObjectMine, 0) && frames < 300) {
        StepObjects();
        ++frames;
    }
    // At level 1 this is (1 + 7) x 15 = 120 frames, plus the update that ends it.
    EXPECT_EQ(frames, 121);
}

TEST_F(OstlinSkillObjects, TheGroundFieldRaisesSpikePairsByLevel) {
    struct Case {
        int level;
        std::size_t spikes;
    };
    for (const Case& c : {Case{0, 0u}, Case{1, 4u}, Case{3, 6u}, Case{4, 8u}}) {
        Reset();
        opponent->x = 1200.0f;
        SetLevel(2, c.level);
        Make(kObjectThrownBlock, 600.0f, 0.0f, {0.0f, 0.35f, 10.0f});
        std::size_t spikes = 0;
        for (int i = 0; i < 30; ++i) {
            StepObjects();
            std::size_t now = 0;
            // The spikes share the field's id and are told apart by part 11. The comparison adds 0
            // or 1, and the highest number seen at one time is kept, so spikes that are gone by
            // the last update still count.
            for (CharacterObject* o : Objects(*fighter, kObjectThrownBlock)) now += o->part == 11;
            spikes = std::max(spikes, now);
        }
        EXPECT_EQ(spikes, c.spikes) << "level " << c.level;
    }
}

TEST_F(OstlinSkillObjects, TheHeldBlockLeavesTheHandAtTheThrowFramesSpeed) {
    fighter->SetAction(540);
    bool thrown = false;
    for (int i = 0; i < 100 && !thrown && fighter->action == 540; ++i) {
        fighter->heldCounts[kButtonB] = 0;
        RunFrame();
        for (CharacterObject* o : Objects(*fighter, kObjectThrownBlock)) {
            const auto* block = static_cast<OstlinObject*>(o);
            // Part 5 alone does not show the throw; counters[0] must also be 1. The speed is read
            // on the first frame where both hold, before the block can slow any further.
            if (o->part == 5 && block->counters[0] == 1) {
                thrown = true;
                EXPECT_GT(o->vx, 10.0f) << "the frame's second value, 12, less a frame's fall";
            }
        }
    }
    EXPECT_TRUE(thrown);
}

TEST_F(OstlinSkillObjects, TheKickedBlockHurtsByLevelAndAnInterruptedGrabReleasesUnhurt) {
    struct Case {
        int level;
        std::int32_t weather;
        bool kicked;
        // Level 4 gives 1000 x 1.4 = 1400, which the skill's scaling raises by 1.4 again to 1960.
        // Level 2 under weather 4 gives 1250 x 1.2 = 1500 and then 1800.
        std::int32_t damage;
    };
    // 1000 (1250 under weather 4) x (1 + level / 10), which the skill's own level scaling
    // then raises again as it does every damage of the skill.
    const Case cases[] = {
        {0, 0, true, 1000}, {4, 0, true, 1960}, {2, 4, true, 1800}, {0, 0, false, 0}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(10, c.level);
        fighter->weather = c.weather;
        opponent->x = 1180.0f;
        fighter->SetAction(550);
        // The grab has to be in part 1 before the block is made, since the opponent is expected to
        // be locked as soon as Make returns.
        fighter->GotoPart(1);
        OstlinObject* block = Make(kObjectGrab, 1180.0f, 0.0f, {0.0f, 0.0f, 5.0f});
        block->facing = -1;
        EXPECT_EQ(opponent->action, 102) << "locked in the block";
        if (c.kicked) {
            block->counters[0] = 2;
        } else {
            fighter->SetAction(kStand);
        }
        // Read once the opponent is locked, so the difference holds only what the block does when
        // it ends.
        const std::int32_t hp = opponent->hp;
        CollisionLists lists;
        HitRegion region;
        SilentContactEvents events;
        ContactResolver resolver(region, lists, events);
        // The kick's damage needs a contact resolver, which this test installs itself. The three
        // objects passed to it are declared earlier and so outlive it.
        GetBattleGlobals().installed.contact = &resolver;
        for (int i = 0; i < 30 && Alive(block, kObjectGrab, 5); ++i) StepObjects();
        // The resolver is a local of this loop pass, so the global pointer must be cleared before
        // the pass ends or it would point at a destroyed object.
        GetBattleGlobals().installed.contact = nullptr;
        EXPECT_FALSE(Alive(block, kObjectGrab, 5));
        EXPECT_EQ(hp - opponent->hp, c.damage) << "level " << c.level << " weather " << c.weather;
        EXPECT_EQ(opponent->action, c.kicked ? 77 : 71);
    }
}

}  // namespace ostlin_skill_objects_test_local
}  // namespace
