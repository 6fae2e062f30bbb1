// Nebbit's skills by the numbers their text gives: costs, objects and the frames the level
// cuts.
#include "fighters/nebbit/nebbit_fixture.h"

namespace {
namespace nebbit_skills_test_local {

class NebbitSkills : public NebbitFixture {};

// The rush: from level 1 its frame 7 gives way on the tick it begins instead of lasting six;
// from level 3 its frame 13
// lasts 5 ticks (500) or 10 (501) instead of 15. Each costs 200 spirit for 50 card gauge
// and leaves one aura 810 125 up.
TEST_F(NebbitSkills, TheRushIsCutShortByLevelAndLeavesItsAura) {
    struct Case {
        std::int16_t action;
        int level;
        int frames;
    };
    const Case cases[] = {{500, 0, 56}, {500, 1, 50}, {500, 2, 50}, {500, 3, 40},
                          {501, 0, 56}, {501, 3, 45}, {501, 4, 45}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(0, c.level);
        const ActionRun run = RunAction(c.action);
        EXPECT_EQ(run.frames, c.frames) << c.action << " level " << c.level;
        EXPECT_EQ(run.spent, 200) << c.action;
        EXPECT_EQ(run.gauge, 50) << c.action;
        const std::vector<MadeObject> auras = run.Only(810);
        ASSERT_EQ(auras.size(), 1u) << c.action;
        EXPECT_FLOAT_EQ(auras[0].y, 125.0f);
    }
}

}  // namespace nebbit_skills_test_local
}  // namespace

namespace {
namespace nebbit_skills_slot01_test_local {

class NebbitSkillsSlot01 : public NebbitFixture {};

// The body attack: let go before frame 7 it fires the uncharged carrier (part 0 for B, 3 for
// C) and ends; held through frame 7 it plays the charged part and fires part 1 or 4, 120 or
// 195 up. Either way one payment and six sparks at speed 20.
TEST_F(NebbitSkillsSlot01, TheBodyAttackFiresTheCarrierOfItsChargeAndButton) {
    struct Case {
        std::int16_t action;
        bool held;
        float part;
        float up;
    };
    const Case cases[] = {{505, false, 0.0f, 120.0f},
                          {505, true, 1.0f, 120.0f},
                          {506, false, 3.0f, 195.0f},
                          {506, true, 4.0f, 195.0f}};
    for (const Case& c : cases) {
        Reset();
        const int button = c.action == 505 ? 1 : 2;
        const ActionRun run = RunAction(c.action, {.button = button, .held = c.held});
        const std::vector<MadeObject> made = run.Only(815);
        ASSERT_EQ(made.size(), 7u) << c.action << " held " << c.held;
        EXPECT_FLOAT_EQ(made[0].params[2], c.part) << c.action;
        EXPECT_FLOAT_EQ(made[0].y, c.up) << c.action;
        for (std::size_t k = 1; k < made.size(); ++k) {
            EXPECT_FLOAT_EQ(made[k].params[1], 20.0f);
            EXPECT_FLOAT_EQ(made[k].params[2], 2.0f);
        }
        EXPECT_EQ(run.parts.size(), c.held ? 2u : 1u) << c.action;
        EXPECT_EQ(run.spent, 200) << c.action;
        EXPECT_EQ(run.gauge, 50) << c.action;
    }
}

// The slide launches at 20 (511 backward), brakes to 10 in its recovery and leaves one
// floor mark 820; its spirit recovers after 120, 60 or 45 frames by level.
TEST_F(NebbitSkillsSlot01, TheSlideLaunchesBothWaysAndRecoversSpiritSoonerByLevel) {
    struct Case {
        std::int16_t action;
        int level;
        float sense;
        std::int16_t delay;
    };
    const Case cases[] = {
        {510, 0, 1.0f, 120}, {511, 2, -1.0f, 120}, {510, 3, 1.0f, 60}, {511, 4, -1.0f, 45}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(8, c.level);
        fighter->SetAction(c.action);
        ASSERT_NE(RunUntil([&] { return fighter->part == 1; }, 60), -1) << c.action;
        EXPECT_FLOAT_EQ(fighter->vx, 20.0f * c.sense) << c.action;
        // Paid in the frame, then counted down once by the frame's counters.
        EXPECT_EQ(fighter->spiritDelay, c.delay - 1) << c.action << " level " << c.level;
        EXPECT_EQ(Objects(*fighter, 820).size(), 1u);
        ASSERT_NE(RunUntil([&] { return fighter->part == 2; }, 60), -1) << c.action;
        EXPECT_FLOAT_EQ(fighter->vx, 10.0f * c.sense) << c.action;
    }
}

// From level 2 the slide's recovery takes its command again (236C turning it backward) for
// another 200 spirit; below level 2 or 200 spirit it does not.
TEST_F(NebbitSkillsSlot01, TheSlideRepeatsFromItsRecoveryOnlyFromLevelTwoWithSpirit) {
    struct Case {
        int level;
        std::int16_t spirit;
        CommandFlags command;
        std::int16_t want;
    };
    const Case cases[] = {{2, 1000, fighter_kit::kCommand236B, 510},
                          {4, 1000, fighter_kit::kCommand236C, 511},
                          {1, 1000, fighter_kit::kCommand236B, -1},
                          {2, 199, fighter_kit::kCommand236B, -1}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(8, c.level);
        fighter->SetAction(510);
        ASSERT_NE(RunUntil([&] { return fighter->part == 2; }, 60), -1);
        fighter->spirit = c.spirit;
        fighter->commandFlags = c.command;
        fighter->UpdateAction();
        if (c.want < 0) {
            EXPECT_EQ(fighter->part, 2) << "level " << c.level << " spirit " << c.spirit;
        } else {
            EXPECT_EQ(fighter->action, c.want) << "level " << c.level;
            EXPECT_EQ(fighter->part, 0) << "level " << c.level;
        }
    }
}

// The level picks the stance strike's part (0 / 1-2 / 3-4); its follower 811 gets that part
// plus 1.
TEST_F(NebbitSkillsSlot01, TheStanceStrikePlaysTheLevelsPartWithItsFollower) {
    struct Case {
        int level;
        std::int16_t part;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
    for (const std::int16_t action : {520, 521}) {
        for (const Case& c : cases) {
            Reset();
            SetLevel(1, c.level);
            const ActionRun run = RunAction(action);
            ASSERT_EQ(run.parts.size(), 1u) << action << " level " << c.level;
            EXPECT_EQ(run.parts[0], c.part) << action << " level " << c.level;
            const std::vector<MadeObject> followers = run.Only(811);
            ASSERT_EQ(followers.size(), 1u);
            EXPECT_FLOAT_EQ(followers[0].params[2], static_cast<float>(c.part + 1));
            EXPECT_EQ(followers[0].layer, -1);
            EXPECT_EQ(run.spent, 200);
            EXPECT_EQ(run.gauge, 50);
        }
    }
}

// A guard during 520's stance releases its strike as frame 5 is reached; 521 stands on.
TEST_F(NebbitSkillsSlot01, AGuardDuringTheStanceReleasesOnly520) {
    for (const std::int16_t action : {520, 521}) {
        Reset();
        fighter->SetAction(action);
        ASSERT_NE(RunUntil([&] { return fighter->frame == 5; }, 60), -1);
        fighter->guardedFlag = 1;
        RunFrame();
        EXPECT_EQ(fighter->frame, action == 520 ? 6 : 5) << action;
    }
}

// The skipping shot: B throws part 0, C part 6, both [0, 10, .] 90 ahead and 105 up; the air
// forms hang (a fifth of their speed) until 0:8 and land into part 1.
TEST_F(NebbitSkillsSlot01, TheSkippingShotThrowsItsPartAndTheAirFormsLand) {
    struct Case {
        std::int16_t action;
        float part;
    };
    const Case cases[] = {{525, 0.0f}, {526, 6.0f}, {527, 0.0f}, {528, 6.0f}};
    for (const Case& c : cases) {
        Reset();
        const bool air = c.action >= 527;
        if (air) {
            fighter->vx = 10.0f;
            fighter->vy = 5.0f;
        }
        const ActionRun run = RunAction(c.action, {.air = air});
        // The shot and the glow it makes for itself.
        const std::vector<MadeObject> shots = run.Only(816);
        ASSERT_EQ(shots.size(), 2u) << c.action;
        EXPECT_FLOAT_EQ(shots[1].params[2], 3.0f);
        EXPECT_FLOAT_EQ(shots[0].params[1], 10.0f);
        EXPECT_FLOAT_EQ(shots[0].params[2], c.part) << c.action;
        EXPECT_EQ(run.spent, 200);
    }
}

// The air forms stop dead and fall from 0:8: thrown low they land into part 1 and stand;
// thrown high the animation runs out first and they fall (9).
TEST_F(NebbitSkillsSlot01, TheAirSkippingShotLandsLowAndFallsHigh) {
    struct Case {
        std::int16_t action;
        float height;
        std::int16_t ending;
    };
    const Case cases[] = {{527, 20.0f, 0}, {528, 20.0f, 0}, {527, 300.0f, 9}, {528, 300.0f, 9}};
    for (const Case& c : cases) {
        Reset();
        fighter->y = c.height;
        fighter->vx = 10.0f;
        fighter->vy = 5.0f;
        fighter->SetAction(c.action);
        EXPECT_FLOAT_EQ(fighter->vx, 2.0f);
        EXPECT_FLOAT_EQ(fighter->gravity, 0.0f);
        bool landed = false;
        RunUntil(
            [&] {
                landed = landed || (fighter->action == c.action && fighter->part == 1);
                return fighter->action != c.action;
            },
            200);
        EXPECT_EQ(landed, c.ending == 0) << c.action << " from " << c.height;
        EXPECT_EQ(fighter->action, c.ending) << c.action << " from " << c.height;
    }
}

// The skipping shot lives 90, 120, 150 or 180 frames by level (its C form half that) and
// then bursts into six splashes.
TEST_F(NebbitSkillsSlot01, TheSkippingShotLivesLongerByLevel) {
    struct Case {
        float part;
        int level;
        int life;
    };
    const Case cases[] = {{0.0f, 0, 90},  {0.0f, 1, 90}, {0.0f, 2, 120},
                          {0.0f, 4, 180}, {6.0f, 0, 45}, {6.0f, 3, 75}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(5, c.level);
        fighter->y = 60.0f;
        const float params[] = {0.0f, 0.0f, c.part};
        fighter->CreateObject(816, 480.0f, 60.0f, 1, 1, params, 3);
        ASSERT_EQ(Objects(*fighter, 816).size(), 2u);  // the shot and its glow
        CharacterObject* shot = Objects(*fighter, 816)[0];
        shot->y = 400.0f;
        const int frames = RunUntil([&] { return shot->part != c.part; }, 400);
        EXPECT_EQ(shot->part, 1) << "level " << c.level;
        EXPECT_EQ(frames, c.life + 1) << "part " << c.part << " level " << c.level;
    }
}

}  // namespace nebbit_skills_slot01_test_local
}  // namespace

namespace {
namespace nebbit_grab_test_local {

class NebbitGrab : public NebbitFixture {
  protected:
    // The hold's and the throw's damage goes through the battle's contact rules.
    NebbitGrab() : resolver_(region_, lists_, events_) {
        GetBattleGlobals().installed.contact = &resolver_;
    }
    ~NebbitGrab() override {
        GetBattleGlobals().installed.contact = nullptr;
        GetWeatherGlobals().ActiveWeather = weatherBefore_;
    }

    struct Grab {
        std::vector<std::int32_t> holdHits;  // the opponent's loss at each hold hit
        std::int32_t throwDamage = 0;
        std::vector<std::int16_t> parts;
        bool heldInPose = true;  // the opponent in the held pose 102 through the hold
        bool clampedWhileHeld = false;
        std::int16_t thrownInto = 0;
        std::uint8_t clampAfter = 0;
    };

    // The grab from 100 before a standing opponent, played to its end with the collisions.
    Grab Play(std::int16_t action, int level, std::int32_t weather) {
        Reset();
        opponentGuardsNothing = true;
        opponent->x = 580.0f;
        SetLevel(9, level);
        GetWeatherGlobals().ActiveWeather = weather;
        fighter->SetAction(action);
        Grab grab;
        grab.parts.push_back(fighter->part);
        for (int frame = 0; frame < 400 && fighter->action == action; ++frame) {
            const std::int32_t hp = opponent->hp;
            const std::int16_t part = fighter->part;
            RunFrameAndCollide();
            if (fighter->action != action) break;
            if (fighter->part != grab.parts.back()) grab.parts.push_back(fighter->part);
            const std::int32_t lost = hp - opponent->hp;
            if (part == 2 && fighter->part == 2 && lost > 0) grab.holdHits.push_back(lost);
            if (fighter->part == 2) {
                grab.heldInPose = grab.heldInPose && opponent->action == 102;
                grab.clampedWhileHeld = grab.clampedWhileHeld || opponent->stageBound != 0;
            }
            if (fighter->part == 3 && lost > 0) {
                grab.throwDamage = lost;
                grab.thrownInto = opponent->action;
                grab.clampAfter = opponent->stageBound;
            }
        }
        return grab;
    }

  private:
    std::int32_t weatherBefore_ = GetWeatherGlobals().ActiveWeather;
    CollisionLists lists_;
    HitRegion region_;
    SilentContactEvents events_;
    ContactResolver resolver_;
};

// Caught, the opponent is held in the pose the frame names, its wall clamp off, for eleven
// hits (ticks 30-80 of the hold, every 5th), then thrown (reaction 73, clamp back on).
TEST_F(NebbitGrab, TheGrabHoldsForElevenHitsAndThrows) {
    for (const std::int16_t action : {530, 531}) {
        const Grab grab = Play(action, 0, 0);
        EXPECT_EQ(grab.parts, (std::vector<std::int16_t>{0, 1, 2, 3})) << action;
        EXPECT_EQ(grab.holdHits.size(), 11u) << action;
        EXPECT_TRUE(grab.heldInPose) << action;
        EXPECT_FALSE(grab.clampedWhileHeld) << action;
        EXPECT_EQ(grab.thrownInto, 73) << action;
        EXPECT_EQ(grab.clampAfter, 1) << action;
        EXPECT_GT(grab.throwDamage, 0) << action;
    }
}

// From level 3 the reach is part 4: 531 goes on to the catch of part 1, 530 to its own part 5
// and then the same hold and throw.
TEST_F(NebbitGrab, TheLongReachCatchesIntoItsOwnPartFor530) {
    const Grab b = Play(530, 3, 0);
    EXPECT_EQ(b.parts, (std::vector<std::int16_t>{4, 5, 2, 3}));
    EXPECT_EQ(b.holdHits.size(), 11u);
    const Grab c = Play(531, 3, 0);
    EXPECT_EQ(c.parts, (std::vector<std::int16_t>{4, 1, 2, 3}));
}

// Level 4 deals 1.2 times as much and the clear weather 4 1.25 times: the first hold hit
// of 100 (raised 1.4 times by level 4's skill damage scale, as every skill's damage) becomes
// 168 and 210, each one less for the combo rate the grab's touch left (the later hits and
// the throw come prorated further).
TEST_F(NebbitGrab, LevelFourAndTheClearWeatherScaleTheGrabsDamage) {
    struct Case {
        int level;
        std::int32_t weather;
        std::int32_t firstHit;
    };
    const Case cases[] = {{0, 0, 99}, {0, 4, 124}, {4, 0, 167}, {4, 4, 209}};
    for (const std::int16_t action : {530, 531}) {
        for (const Case& c : cases) {
            const Grab grab = Play(action, c.level, c.weather);
            ASSERT_EQ(grab.holdHits.size(), 11u);
            EXPECT_EQ(grab.holdHits[0], c.firstHit)
                << action << " level " << c.level << " weather " << c.weather;
        }
    }
}

}  // namespace nebbit_grab_test_local
}  // namespace
