// Pennoc's slot 2 skills and their units: the divers' turns and the dive that goes on after
// a hit from level 3, the scatter's length and count by level, the thrower fan by level, the
// slash handing its contact to the fighter, and the piercing shot's ends.
#include "fighters/pennoc/pennoc_fixture.h"

namespace {
namespace pennoc_slot2_test_local {

using namespace pennoc;

class PennocSlot2 : public PennocFixture {
  protected:
    void StepObjects() { fighter->objects->UpdateAll(); }

    PennocObject* Diver(float wait) {
        const float params[4] = {4.0f, 15.0f, 0.0f, wait};
        return static_cast<PennocObject*>(fighter->CreateObject(
            kObjectDiver, fighter->x, fighter->y + 120.0f, 1, kLayerBack, params, 4));
    }
    // Object frames until the unit reaches `part` (-1 when it does not in 200).
    int FramesUntilPart(PennocObject* unit, std::int16_t part) {
        for (int frames = 0; frames < 200; ++frames) {
            if (unit->part == part) return frames;
            StepObjects();
        }
        return -1;
    }
};

// 540 sends four divers with waits 10, 5, 15 and 0; each dives its wait after rising, and 20
// frames later still at level 0.
TEST_F(PennocSlot2, TheDiversTakeTurnsAndWaitLongerAtLevelZero) {
    Reset();
    SetLevel(2, 4);
    const int first = FramesUntilPart(Diver(0.0f), 3);
    ASSERT_GT(first, 0);
    for (const int level : {0, 4}) {
        for (const float wait : {0.0f, 5.0f, 10.0f, 15.0f}) {
            Reset();
            SetLevel(2, level);
            const int extra = level == 0 ? 20 : 0;
            EXPECT_EQ(FramesUntilPart(Diver(wait), 3), first + static_cast<int>(wait) + extra)
                << level << " " << wait;
        }
    }
    Reset();
    fighter->spirit = 1000;
    fighter->SetAction(540);
    ASSERT_GT(RunUntil([&] { return !Units(kObjectDiver, 0).empty(); }, 30), 0);
    std::vector<float> waits;
    for (PennocObject* unit : Units(kObjectDiver, 0)) waits.push_back(unit->params[3]);
    EXPECT_EQ(waits, (std::vector<float>{10.0f, 5.0f, 15.0f, 0.0f}));
    EXPECT_EQ(Units(kObjectDiver, 6).size(), 4u) << "each with its link";
    EXPECT_LT(fighter->spirit, 1000);
}

// A dive that makes contact goes on with two more hits, re-armed every 5 frames, only from
// level 3; below it the dive runs on unchanged.
TEST_F(PennocSlot2, ADiveThatHitsGoesOnFromLevelThree) {
    for (const auto& [level, part, hits] : {std::tuple{2, 3, 1}, std::tuple{3, 7, 2}}) {
        Reset();
        SetLevel(2, level);
        PennocObject* unit = Make(kObjectDiver, 600.0f, 300.0f, 0.0f, 0.0f, 3.0f);
        unit->hitsLeft = 1;
        StepObjects();
        unit->hitResult = 1;
        StepObjects();
        EXPECT_EQ(unit->part, part) << level;
        if (part != 7) continue;
        EXPECT_EQ(unit->hitsLeft, hits);
        for (int i = 0; i < 5; ++i) StepObjects();
        EXPECT_EQ(unit->hitResult, 0) << "armed again";
    }
}

// 546 walks and scatters until its part timer reaches 50, making 5 units, at level 0; 66
// and 9 units at level 4, one every seventh frame.
TEST_F(PennocSlot2, TheWalkingScatterLastsAndGrowsWithItsLevel) {
    for (const auto& [level, frames, units] : {std::tuple{0, 50, 5}, std::tuple{4, 66, 9}}) {
        Reset();
        SetLevel(6, level);
        fighter->spirit = 1000;
        fighter->SetAction(546);
        ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 30), 0);
        EXPECT_FLOAT_EQ(fighter->vx, 5.0f);
        std::int32_t lastTimer = 0;
        while (fighter->action == 546 && fighter->part == 1 && lastTimer < 200) {
            lastTimer = fighter->partTicks;
            RunFrame();
        }
        EXPECT_EQ(lastTimer, frames) << level;
        EXPECT_EQ(fighter->actionCounters[0], units) << level;
        EXPECT_FLOAT_EQ(fighter->vx, 0.0f);
        EXPECT_LT(fighter->spirit, 1000);
    }
}

// The fan: 6 throwers from -175 to -100 degrees below level 2, 12 from -175 to -87 at level
// 4; the C form's shots are 6 faster.
TEST_F(PennocSlot2, TheThrowerFanWidensWithItsLevel) {
    struct Case {
        std::int16_t skill;
        int level;
        std::size_t units;
        float last, extra;
    };
    for (const Case& c : {Case{550, 1, 6, -100.0f, 0.0f}, Case{551, 4, 12, -87.0f, 6.0f}}) {
        Reset();
        SetLevel(10, c.level);
        fighter->SetAction(c.skill);
        ASSERT_GT(RunUntil([&] { return !Units(kObjectThrower, 0).empty(); }, 30), 0);
        const auto units = Units(kObjectThrower, 0);
        ASSERT_EQ(units.size(), c.units) << c.skill;
        EXPECT_FLOAT_EQ(units.front()->params[0], -175.0f);
        EXPECT_FLOAT_EQ(units.back()->params[0], c.last);
        EXPECT_FLOAT_EQ(units.back()->params[4], c.extra);
        EXPECT_EQ(fighter->hitResult, 1);
    }
}

// Each thrower throws one piercing shot once the fighter reaches its part 1 and its delay
// has run; a fighter that left the skill calls the waiting throwers home.
TEST_F(PennocSlot2, ThrowersThrowOnceTheFighterGoesOnOrFlyHome) {
    fighter->SetAction(550);
    ASSERT_GT(RunUntil([&] { return !Units(kObjectThrower, 6).empty(); }, 60), 0);
    EXPECT_EQ(fighter->part, 1);
    RunUntil([&] { return Units(kObjectThrower, 1).empty() && Units(kObjectThrower, 2).empty(); },
             30);
    EXPECT_EQ(Units(kObjectThrower, 3).size(), 6u) << "every unit threw";

    Reset();
    fighter->SetAction(550);
    ASSERT_GT(RunUntil([&] { return !Units(kObjectThrower, 1).empty(); }, 60), 0);
    fighter->SetAction(kStand);
    StepObjects();
    EXPECT_EQ(Units(kObjectThrower, 4).size(), 6u);
    EXPECT_TRUE(Units(kObjectThrower, 6).empty());
}

// A lunging slash's contact becomes the fighter's while it is in 545-549, not after.
TEST_F(PennocSlot2, TheSlashHandsItsContactToTheScatteringFighter) {
    for (const auto& [action, result] : {std::pair{545, 1}, std::pair{0, 0}}) {
        Reset();
        fighter->SetAction(static_cast<std::int16_t>(action));
        fighter->hitResult = 0;
        PennocObject* unit = Make(kObjectSlasher, 600.0f, 200.0f, 0.0f, 0.0f, 1.0f);
        unit->vx = 25.0f;
        unit->hitResult = 1;
        StepObjects();
        EXPECT_EQ(fighter->hitResult, result) << action;
    }
}

// The piercing shot: grazed, guarded or beaten in a clash it bounces back; a survived clash
// lets it fly on; a hit sticks it to the opponent, where it rides along and fades away.
TEST_F(PennocSlot2, ThePiercingShotBouncesFliesOnOrSticks) {
    struct Case {
        std::int32_t result;
        bool bounced, stuck;
    };
    for (const Case& c : {Case{2, true, false}, Case{4, true, false}, Case{6, true, false},
                          Case{8, false, false}, Case{1, false, true}, Case{7, false, true}}) {
        Reset();
        PennocObject* shot = Make(kObjectThrower, 700.0f, 200.0f, -10.0f, 20.0f, 6.0f);
        shot->hitResult = c.result;
        StepObjects();
        EXPECT_EQ(shot->counters[0] == 1, c.bounced) << c.result;
        EXPECT_EQ(shot->frame == 1, c.stuck) << c.result;
        if (c.bounced) {
            EXPECT_LT(shot->vx, -3.9f) << c.result;
        }
    }
    Reset();
    PennocObject* shot = Make(kObjectThrower, 780.0f, 120.0f, 0.0f, 20.0f, 6.0f);
    shot->hitResult = 1;
    StepObjects();
    opponent->x += 30.0f;
    StepObjects();
    EXPECT_FLOAT_EQ(shot->x, 810.0f) << "it rides along";
    int frames = 0;
    while (shot->alive && frames < 100) {
        StepObjects();
        ++frames;
    }
    // Nine more frames to its part timer's 10, then 15 off 255 a frame, and it ends below 15.
    EXPECT_EQ(frames, 9 + 17 + 1);
}

}  // namespace pennoc_slot2_test_local
}  // namespace
