// Wirrac's skills of slots 0 and 1 beyond the ground wave, by the numbers their text gives:
// the rubble 505 (impact under an opponent on the floor, the stage-wide spray) and the
// delayed shock of 506 (what calls it off); the thrown blade (its hits by level, its way out
// and home, the catch); the falling stones (where they drop, how long they stand by level, a
// level-0 stone crumbling at once); the tethered shards (how many, the tether's length, one
// shot per signal 1, every shard a ring on signal 2).
#include <algorithm>

#include "fighters/wirrac/wirrac_fixture.h"

namespace {
namespace wirrac_skills_slot01_test_local {

class WirracSkillsSlot01 : public WirracFixture {
  protected:
    // The live objects of `id` in `part`.
    std::vector<CharacterObject*> InPart(std::int16_t id, std::int16_t part) {
        std::vector<CharacterObject*> found;
        for (CharacterObject* o : Objects(*fighter, id)) {
            if (o->part == part) found.push_back(o);
        }
        return found;
    }
    CharacterObject* Make(std::int16_t id, float x, float y, std::initializer_list<float> params) {
        return fighter->CreateObject(id, x, y, 1, 1, params.begin(),
                                     static_cast<std::int32_t>(params.size()));
    }
};

constexpr float kStartX = 480.0f;
constexpr std::size_t kSprayPieces = 22 + 14 + 10 + 8;

std::size_t CountPart(const std::vector<MadeObject>& made, std::int16_t part) {
    return static_cast<std::size_t>(std::count_if(
        made.begin(), made.end(), [part](const MadeObject& m) { return m.part == part; }));
}

// 505 at its frame 10: the impact under an opponent on the floor (none in the air), the
// spray of 54 pieces across the stage, one orb of spirit and 50 gauge.
TEST_F(WirracSkillsSlot01, TheRubbleStrikesUnderAnOpponentOnTheFloorAndSpraysTheStage) {
    for (const float opponentY : {0.0f, 150.0f}) {
        SCOPED_TRACE(opponentY);
        Reset();
        opponent->y = opponentY;
        opponent->gravity = 0.0f;
        const ActionRun run = RunAction(505);
        std::vector<MadeObject> byAction;
        for (const MadeObject& m : run.Only(811)) {
            if (m.byAction) byAction.push_back(m);
        }
        const std::size_t impacts = CountPart(byAction, 6);
        EXPECT_EQ(impacts, opponentY == 0.0f ? 1u : 0u);
        if (impacts == 1) {
            EXPECT_FLOAT_EQ(byAction[0].x, opponent->x);
        }
        EXPECT_EQ(byAction.size() - impacts, kSprayPieces);
        EXPECT_EQ(CountPart(byAction, 5), 22u);
        for (const MadeObject& m : byAction) EXPECT_EQ(m.fighterFrame, 10);
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.gauge, 50);
    }
}

// 506's ground shock waits 60 ticks, then strikes under the opponent and sprays the stage;
// a skill the fighter starts or a hit it takes calls it off.
TEST_F(WirracSkillsSlot01, TheDelayedShockStrikesAfterSixtyTicksUnlessCalledOff) {
    struct Case {
        const char* name;
        std::int16_t ownerAction;  // the fighter's action on the shock's tick 30 (-1: none)
        bool strikes;
    };
    const Case cases[] = {
        {"left alone", -1, true}, {"a new skill", 500, false}, {"hit", 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        opponent->x = 800.0f;
        CharacterObject* shock = Make(811, kStartX, 0.0f, {0.0f, 0.0f, 7.0f});
        int ticks = 0;
        while (shock->alive && shock->action == 811 && shock->part == 7 && ticks < 100) {
            if (ticks == 30 && c.ownerAction >= 0) fighter->SetAction(c.ownerAction);
            fighter->objects->UpdateAll();
            ++ticks;
        }
        if (c.strikes) {
            EXPECT_EQ(ticks, 61);
            ASSERT_EQ(InPart(811, 6).size(), 1u);
            EXPECT_FLOAT_EQ(InPart(811, 6)[0]->x, 800.0f);
            EXPECT_EQ(InPart(811, 5).size(), 22u);
        } else {
            EXPECT_EQ(ticks, 31);
            EXPECT_TRUE(InPart(811, 6).empty());
        }
    }
}

// 510 throws the blade flat at 25, 511 30 degrees up, both at 0:7 from the hand with fifteen
// trail sparks; the blade's hits are 3, 4 from level 2 and 5 from level 4.
TEST_F(WirracSkillsSlot01, TheBladeIsThrownAtFrameSevenWithHitsByLevel) {
    struct Case {
        std::int16_t action;
        int level;
        float heading;
        std::int8_t hits;
    };
    const Case cases[] = {{510, 0, 0.0f, 3},
                          {511, 1, -30.0f, 3},
                          {510, 2, 0.0f, 4},
                          {510, 3, 0.0f, 4},
                          {511, 4, -30.0f, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " level " << c.level);
        Reset();
        SetLevel(8, c.level);
        fighter->SetAction(c.action);
        RunUntil([&] { return !InPart(812, 0).empty(); }, 40);
        const std::vector<CharacterObject*> blades = InPart(812, 0);
        ASSERT_EQ(blades.size(), 1u);
        EXPECT_EQ(fighter->frame, 7);
        EXPECT_EQ(blades[0]->hitsLeft, c.hits);
        EXPECT_FLOAT_EQ(blades[0]->params[0], c.heading);
        EXPECT_FLOAT_EQ(blades[0]->params[1], 25.0f - 0.4f) << "slowing by 0.4 a tick";
        EXPECT_EQ(InPart(812, 1).size(), 15u);
    }
}

// Flat out it slows to a stop in 63 ticks, turns with its hits refilled, and the fighter
// catches it only once it is within 50 of the point 100 above its feet: on the floor the
// catch slides it back, in the air it drops until it lands.
TEST_F(WirracSkillsSlot01, TheBladeComesHomeAndIsCaught) {
    for (const bool air : {false, true}) {
        SCOPED_TRACE(air ? "in the air" : "on the floor");
        Reset();
        auto* blade =
            static_cast<WirracObject*>(Make(812, kStartX + 60.0f, 100.0f, {0.0f, 25.0f, 0.0f}));
        blade->hitsLeft = 1;
        if (air) {
            fighter->y = 200.0f;
            fighter->SetAction(9);
            fighter->gravity = 0.0f;
        }
        int ticks = 0;
        bool turned = false;
        float reach = 0.0f;
        while (blade->alive && blade->action == 812 && ticks < 400) {
            const float dx = blade->x - fighter->x;
            const float dy = blade->y - (fighter->y + 100.0f);
            reach = dx * dx + dy * dy;
            fighter->objects->UpdateAll();
            ++ticks;
            if (!turned && blade->counters[0] == 1) {
                turned = true;
                EXPECT_EQ(ticks, 63);
                EXPECT_EQ(blade->hitsLeft, 3) << "refilled as it turns";
            }
            if (blade->alive && blade->action == 812) {
                EXPECT_GT(reach, 2500.0f) << "not caught out of reach";
            }
        }
        EXPECT_TRUE(turned);
        EXPECT_LE(reach, 2500.0f) << "caught within reach";
        EXPECT_EQ(fighter->action, 514);
        EXPECT_EQ(fighter->part, air ? 1 : 0);
        EXPECT_FLOAT_EQ(fighter->vx, -10.0f);
        EXPECT_FLOAT_EQ(fighter->vy, air ? 10.0f : 0.0f);
    }
}

// The stones drop at 0:6 from height 1000 on either side: 150 away for 520 / 522, the lighter
// ones (part 8) 300 away for 521 / 523; one orb of spirit and 50 gauge.
TEST_F(WirracSkillsSlot01, TheStonesDropOnEitherSideAtFrameSix) {
    struct Case {
        std::int16_t action;
        bool air;
        float apart;
        float part;
    };
    const Case cases[] = {{520, false, 150.0f, 0.0f},
                          {521, false, 300.0f, 8.0f},
                          {522, true, 150.0f, 0.0f},
                          {523, true, 300.0f, 8.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Reset();
        const ActionRun run = RunAction(c.action, {.air = c.air});
        std::vector<MadeObject> stones;
        for (const MadeObject& m : run.Only(815)) {
            if (m.byAction) stones.push_back(m);
        }
        ASSERT_EQ(stones.size(), 2u);
        EXPECT_FLOAT_EQ(stones[0].x, kStartX - c.apart);
        EXPECT_FLOAT_EQ(stones[1].x, kStartX + c.apart);
        for (const MadeObject& stone : stones) {
            EXPECT_FLOAT_EQ(stone.y, 1000.0f);
            EXPECT_EQ(stone.params, (std::vector<float>{90.0f, 30.0f, c.part}));
            EXPECT_EQ(stone.fighterFrame, 6);
        }
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.gauge, 50);
    }
}

// A stone lands with eight dust puffs and stands 60 ticks at levels 0-1 (level 0: it crumbles
// at once), 120, 180 and 240 at levels 2-4; the lighter stone half as long; its HP is
// (level + 1) * 400 and breaking it crumbles it.
TEST_F(WirracSkillsSlot01, AStoneStandsByLevelAndCrumbles) {
    struct Case {
        int level;
        float part;
        bool broken;
        int stands;  // ticks in its standing part (0: straight to crumbling)
    };
    const Case cases[] = {{0, 0.0f, false, 0},   {1, 0.0f, false, 60},  {2, 0.0f, false, 120},
                          {3, 0.0f, false, 180}, {4, 0.0f, false, 240}, {4, 8.0f, false, 120},
                          {2, 8.0f, false, 60},  {4, 0.0f, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.level << " part " << c.part << (c.broken ? " broken" : ""));
        Reset();
        SetLevel(1, c.level);
        CharacterObject* stone = Make(815, 300.0f, 40.0f, {90.0f, 30.0f, c.part});
        EXPECT_EQ(stone->hp, (c.level + 1) * 400);
        const std::int16_t falling = static_cast<std::int16_t>(c.part);
        int ticks = 0;
        while (stone->part == falling && ticks < 50) {
            fighter->objects->UpdateAll();
            ++ticks;
        }
        EXPECT_FLOAT_EQ(stone->y, 0.0f);
        EXPECT_EQ(InPart(815, 4).size(), 8u) << "the dust of the landing";
        const std::int16_t crumbling = static_cast<std::int16_t>(falling + 7 - (falling ? 4 : 0));
        if (c.stands == 0) {
            EXPECT_EQ(stone->part, crumbling);
            continue;
        }
        if (c.broken) stone->hp = 0;
        int stood = 0;
        while (stone->part != crumbling && stood < 400) {
            fighter->objects->UpdateAll();
            ++stood;
        }
        EXPECT_EQ(stood, c.stands);
    }
}

// 525 sets four shards at 0:6, each adding 1 to the tether counter, and a tether of 150
// frames and 90 a level of card 105, held there until the action ends.
TEST_F(WirracSkillsSlot01, TheAnchorsSetFourShardsAndATetherByLevel) {
    for (const int level : {0, 1, 4}) {
        SCOPED_TRACE(level);
        Reset();
        SetLevel(5, level);
        const ActionRun run = RunAction(525);
        std::vector<MadeObject> shards;
        for (const MadeObject& m : run.Only(816)) {
            if (m.byAction) shards.push_back(m);
        }
        ASSERT_EQ(shards.size(), 4u);
        for (std::size_t k = 0; k < shards.size(); ++k) {
            EXPECT_EQ(shards[k].params,
                      (std::vector<float>{-90.0f * static_cast<float>(k), 100.0f, 0.0f}));
            EXPECT_EQ(shards[k].fighterFrame, 6);
        }
        EXPECT_FLOAT_EQ(shards[0].x, kStartX + 100.0f);
        EXPECT_FLOAT_EQ(shards[1].y, 25.0f);
        EXPECT_EQ(fighter->tetherCounter, 4);
        EXPECT_EQ(fighter->tetherTimer, 150 + 90 * level) << "held until the action ended";
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.gauge, 50);
    }
}

// Signal 1 launches exactly one shard at 15 toward the opponent; signal 2 turns every shard
// into the ring (rolling (level + 1) * 30 ticks); a follow-up without shards only signals. The
// one-shard follow-ups cost 45 frames of recovery and 25 gauge, 527 and 529 a full release.
TEST_F(WirracSkillsSlot01, TheFollowUpsSignalOneShotOrEveryShardARing) {
    struct Case {
        std::int16_t action;
        bool air;
        std::size_t shots;
        std::size_t rings;
        std::int32_t gauge;
    };
    const Case cases[] = {{526, false, 1, 0, 25},
                          {527, false, 0, 4, 50},
                          {528, true, 1, 0, 25},
                          {529, true, 0, 4, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Reset();
        SetLevel(5, 4);  // the rings roll 150 ticks, outlasting the air follow-ups
        RunAction(525);
        Run(30);
        ASSERT_EQ(InPart(816, 0).size(), 4u);
        const ActionRun run = RunAction(c.action, {.air = c.air});
        const std::size_t shots = InPart(816, 1).size();
        EXPECT_EQ(shots, c.shots);
        EXPECT_EQ(InPart(816, 2).size(), c.rings);
        EXPECT_EQ(InPart(816, 0).size(), 4u - c.shots - c.rings);
        EXPECT_EQ(fighter->tetherCounter, 4 - static_cast<int>(c.shots + c.rings));
        for (CharacterObject* shot : InPart(816, 1)) {
            EXPECT_FLOAT_EQ(shot->params[1], 15.0f);
            EXPECT_GE(shot->params[0], -45.0f);
            EXPECT_LE(shot->params[0], 45.0f);
        }
        EXPECT_EQ(run.spent, 200);
        EXPECT_EQ(run.gauge, c.gauge);
    }
    Reset();
    RunAction(526);
    EXPECT_TRUE(Objects(*fighter, 816).empty()) << "no shards, nothing to shoot";
}

// The shards end with the tether (a burst of seven debris each) and reset its counter.
TEST_F(WirracSkillsSlot01, TheShardsBurstWhenTheTetherRunsOut) {
    RunAction(525);
    ASSERT_EQ(InPart(816, 0).size(), 4u);
    fighter->tetherTimer = 0;
    fighter->objects->UpdateAll();
    EXPECT_TRUE(InPart(816, 0).empty());
    EXPECT_EQ(InPart(816, 3).size() + InPart(816, 4).size(), 28u);
    EXPECT_EQ(fighter->tetherCounter, 0);
}

}  // namespace wirrac_skills_slot01_test_local
}  // namespace
