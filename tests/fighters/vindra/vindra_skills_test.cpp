// Vindra's skills of slots 0 and 1 built so far, each at levels 0 and 4: the rising spin's
// fall and recovery, the volleys' counts, the circling blades' number, launches and scatter,
// the burst knife's fans; every skill pays its cost once.
#include <algorithm>
#include <cmath>

#include "effects/battle_camera.h"
#include "fighters/vindra/vindra_object.h"
#include "vindra_fixture.h"

namespace {
namespace vindra_skills_test_local {

using namespace vindra;

// Most tests here follow one pattern: Reset, set the card's level, Play the skill, then check what
// Play measured, the trace or the objects still alive.
class VindraSkills : public VindraFixture {
  protected:
    // Starts `skill` (in the air when `air`) with its button held or not, runs until the
    // fighter leaves it (at most `limit` frames) and counts the objects `id` made then.
    struct SkillRun {
        int frames = 0;
        // Objects created during the skill, including those already gone when it ends.
        int made = 0;
        // Spirit before the skill minus spirit after it, so a cost paid twice shows as 400 instead
        // of 200.
        int spiritSpent = 0;
        // Taken from part 3 of the skill, the last such frame winning. It stays 0 when the skill
        // has no frame in part 3.
        float gravityInFall = 0.0f;
        // Frames spent in part 5, used to compare the recovery between levels.
        int recoveryFrames = 0;
    };
    // Objects in `trailPart` (the trail copies) are not counted.
    SkillRun Play(std::int16_t skill, bool air, bool held, std::int16_t id,
                  std::int16_t trailPart = -1, int limit = 300) {
        // Play doesn't call Reset. The caller has to do that and set the level first, and a test
        // may play a second skill on what the first left behind, as the 511 launch does.
        if (air) fighter->y = 300.0f;
        // B and C are set together, so one call serves both the B and the C form of a skill.
        fighter->heldCounts[kButtonB] = held ? 10 : 0;
        fighter->heldCounts[kButtonC] = held ? 10 : 0;
        // Read before the action starts, so a cost taken on entry is counted as well.
        const std::int16_t spirit = fighter->spirit;
        fighter->SetAction(skill);
        StartTrace();
        SkillRun run;
        while (fighter->action == skill && run.frames < limit) {
            RunFrame();
            ++run.frames;
            // The action is checked again because the last frame of the loop may already belong to
            // the next action, whose part 3 means something else.
            if (fighter->action == skill && fighter->part == 3)
                run.gravityInFall = fighter->gravity;
            if (fighter->action == skill && fighter->part == 5) ++run.recoveryFrames;
        }
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                // The default trailPart of -1 leaves no part out, which suits skills whose knives
                // have no trail to skip.
                run.made += object.action == id && object.part != trailPart ? 1 : 0;
            }
        }
        run.spiritSpent = spirit - fighter->spirit;
        return run;
    }
    // Returns the objects that exist now, unlike the trace, which also remembers those that have
    // ended. The cast is unchecked, so `id` must belong to an object that is created as a
    // VindraObject.
    std::vector<VindraObject*> Knives(std::int16_t id, std::int16_t part) {
        std::vector<VindraObject*> found;
        for (CharacterObject* object : Objects(*fighter, id)) {
            if (object->part == part) found.push_back(static_cast<VindraObject*>(object));
        }
        return found;
    }
};

// Only the ground forms fall faster with their level: 500 goes from 0.6 to 0.9 and 501 has 0.75 at
// level 1, while the air form 503 keeps 0.6 even at level 4.
TEST_F(VindraSkills, TheRisingSpinFallsFasterAndRecoversSoonerWithItsLevel) {
    struct Case {
        std::int16_t skill;
        bool air;
        int level;
        float gravity;
    };
    const Case cases[] = {{500, false, 0, 0.6f},
                          {500, false, 4, 0.9f},
                          {501, false, 1, 0.75f},
                          {502, true, 0, 0.6f},
                          {503, true, 4, 0.6f}};
    // Filled by the first row and read by the second, so the level 0 row of 500 must stay ahead of
    // the level 4 one.
    int recoveryAtZero = 0;
    for (const Case& c : cases) {
        Reset();
        SetLevel(kCardSpin, c.level);
        const SkillRun run = Play(c.skill, c.air, false, kObjectOrbitKnife);
        EXPECT_EQ(run.made, 12) << c.skill << " level " << c.level;
        EXPECT_EQ(run.spiritSpent, 200) << c.skill << " level " << c.level;
        EXPECT_FLOAT_EQ(run.gravityInFall, c.gravity) << c.skill << " level " << c.level;
        if (c.skill == 500 && c.level == 0) recoveryAtZero = run.recoveryFrames;
        if (c.skill == 500 && c.level == 4) {
            EXPECT_GT(recoveryAtZero, run.recoveryFrames) << "a raised level recovers sooner";
        }
    }
}

// The level adds volleys and holding adds a knife to each. Tapped, 3, 4 and 5 volleys of three
// give 9, 12 and 15; held, 3 and 5 volleys of four give 12 and 20.
TEST_F(VindraSkills, TheVolleysThrowThreeToFiveVolleysByLevel) {
    struct Case {
        std::int16_t skill;
        bool held;
        int level;
        int knives;
    };
    const Case cases[] = {{520, false, 0, 9}, {520, false, 1, 12}, {520, false, 4, 15},
                          {520, true, 0, 12}, {520, true, 4, 20},  {521, false, 0, 9},
                          {521, true, 4, 20}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(kCardVolley, c.level);
        const SkillRun run = Play(c.skill, false, c.held, kObjectVolleyKnife, 3);
        EXPECT_EQ(run.made, c.knives) << c.skill << (c.held ? " held" : "") << " level " << c.level;
        EXPECT_EQ(run.spiritSpent, 200) << c.skill;
    }
}

TEST_F(VindraSkills, The510CallsFourToEightCirclingBladesAnd511LaunchesThemAll) {
    struct Case {
        int level;
        int blades;
    };
    // The number of blades doesn't grow evenly: levels 0, 2, 3 and 4 give 4, 5, 6 and 8.
    for (const Case& c : {Case{0, 4}, Case{2, 5}, Case{3, 6}, Case{4, 8}}) {
        Reset();
        SetLevel(kCardOrbit, c.level);
        Play(kSkillOrbit, false, false, kObjectCirclingKnife);
        // The fighter's own count and the knives in part 0 are checked separately, since the
        // launch code works from the count. The two must agree once the skill ends.
        EXPECT_EQ(fighter->orbitCount, c.blades) << c.level;
        EXPECT_EQ(static_cast<int>(Knives(kObjectCirclingKnife, 0).size()), c.blades) << c.level;
        // The command while they circle launches every one at once.
        Play(kSkillOrbitLaunch, false, false, kObjectCirclingKnife);
        EXPECT_EQ(fighter->orbitCount, 0) << c.level;
        EXPECT_TRUE(Knives(kObjectCirclingKnife, 0).empty()) << c.level;
    }
}

// The count doubles as the index of the next knife to go. With the count at 3, the knife whose
// params[3] is 3 leaves, the count drops to 2 and the request is cleared.
TEST_F(VindraSkills, EachLaunchRequestLaunchesTheHighestIndexLeft) {
    SetLevel(kCardOrbit, 2);
    Play(kSkillOrbit, false, false, kObjectCirclingKnife);
    ASSERT_EQ(fighter->orbitCount, 5);
    fighter->orbitCount = 3;  // two have left already
    // The near A asks on entry and carries launch value 1 on its striking frames.
    opponent->x = 1200.0f;
    fighter->SetAction(300);
    // Runs until a knife has taken the request, and 12 frames at most. Stopping there checks the
    // count before anything else can change it.
    for (int i = 0; i < 12 && fighter->orbitLaunchRequest; ++i) RunFrame();
    EXPECT_EQ(fighter->orbitLaunchRequest, 0);
    EXPECT_EQ(fighter->orbitCount, 2);
    const auto launched = Knives(kObjectCirclingKnife, 1);
    // Exactly one knife may answer a request. Stopping here on a failure also protects the read of
    // launched[0].
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_FLOAT_EQ(launched[0]->params[3], 3.0f);
}

// The two endings differ. Another skill leaves the knives in part 0 but moves them to frame 1,
// while a hit removes them at once. In both cases the count must be 0 after one frame, so no later
// request can launch from a circle that is gone.
TEST_F(VindraSkills, AnotherSkillScattersTheCircleAndAHitOnTheFighterEndsIt) {
    Play(kSkillOrbit, false, false, kObjectCirclingKnife);
    ASSERT_EQ(fighter->orbitCount, 4);
    fighter->SetAction(520);
    RunFrame();
    EXPECT_EQ(fighter->orbitCount, 0);
    for (VindraObject* knife : Knives(kObjectCirclingKnife, 0)) EXPECT_EQ(knife->frame, 1);

    Reset();
    Play(kSkillOrbit, false, false, kObjectCirclingKnife);
    // Action 50 is among the reeling actions, so setting it directly has the effect of being hit
    // without needing a strike.
    fighter->SetAction(50);
    RunFrame();
    EXPECT_EQ(fighter->orbitCount, 0);
    EXPECT_TRUE(Knives(kObjectCirclingKnife, 0).empty());
}

// A burst has 10 knives at level 0 and 18 at level 4, and holding the button makes it burst twice:
// 20 and 36. The mother knife is part 0 and the knives it releases are part 1.
TEST_F(VindraSkills, TheBurstKnifeBurstsOnceTappedAndTwiceHeld) {
    struct Case {
        std::int16_t skill;
        bool held;
        int level;
        int knives;  // the burst knives of all its bursts
    };
    const Case cases[] = {
        {530, false, 0, 10}, {530, true, 0, 20}, {531, false, 4, 18}, {531, true, 4, 36}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(kCardBurst, c.level);
        Play(c.skill, false, c.held, kObjectMotherKnife);
        // The bursts may come after the fighter has left the skill, so the run goes on for 100
        // frames. The trace begun by Play is still recording, and its frames are counted together
        // with these.
        Run(100);
        int burst = 0;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                burst += object.action == kObjectMotherKnife && object.part == 1 ? 1 : 0;
            }
        }
        EXPECT_EQ(burst, c.knives) << c.skill << (c.held ? " held" : "") << " level " << c.level;
        EXPECT_TRUE(Knives(kObjectMotherKnife, 0).empty()) << "the mother is gone";
    }
}

// The knife starts 50 short of the right edge of a view 600 wide, so it has time to cross back and
// forth. It must bounce exactly twice although the run would allow more.
TEST_F(VindraSkills, AVolleyKnifeBouncesOffTheViewAtMostTwice) {
    BattleCamera& camera = GetBattleCamera();
    camera.viewLeft = 100.0f;
    camera.viewRight = 700.0f;
    camera.viewTop = 2000.0f;
    const float params[3] = {0.0f, 30.0f, 0.0f};
    auto& knife = static_cast<VindraObject&>(
        *fighter->CreateObject(kObjectVolleyKnife, 650.0f, 200.0f, 1, 1, params, 3));
    int bounces = 0;
    std::int16_t part = knife.part;
    for (int i = 0; i < 120 && knife.alive; ++i) {
        RunFrame();
        // A bounce is recognised by the knife changing its part. Any other change of part added to
        // this knife would be counted here too.
        if (knife.part != part) {
            ++bounces;
            part = knife.part;
            // The hit result has to be cleared at the bounce, so that the knife can strike again
            // after it has already hit.
            EXPECT_EQ(knife.hitResult, 0) << "re-armed by the bounce";
        }
    }
    EXPECT_EQ(bounces, 2);
}

// Both numbers rise with the level. The knives follow 16 + 2 * level, giving 16, 20 and 24 at
// levels 0, 2 and 4, and the hits of each go 4, 5 and 6.
TEST_F(VindraSkills, TheKnifeRingsGrowWithTheLevelAndTurnOppositeWays) {
    struct Case {
        std::int16_t skill;
        int level;
        int knives;  // both rings
        int hits;    // of each knife
    };
    for (const Case& c : {Case{505, 0, 16, 4}, Case{505, 4, 24, 6}, Case{506, 2, 20, 5}}) {
        Reset();
        SetLevel(kCardRing, c.level);
        const SkillRun run = Play(c.skill, false, false, kObjectRingKnife);
        EXPECT_EQ(run.spiritSpent, 200) << c.skill;
        const auto knives = Knives(kObjectRingKnife, 0);
        ASSERT_EQ(static_cast<int>(knives.size()), c.knives) << c.skill << " level " << c.level;
        int turningRight = 0;
        for (VindraObject* knife : knives) {
            EXPECT_EQ(knife->hitsLeft, c.hits) << c.skill;
            turningRight += knife->facing == 1 ? 1 : 0;
        }
        // The facing tells the two rings apart. At level 0, 8 of the 16 knives must face right; a
        // ring turning the wrong way would make it 0 or 16.
        EXPECT_EQ(turningRight * 2, c.knives) << "two rings of the same size";
        // A new ring skill bursts the old rings out.
        fighter->SetAction(c.skill);
        // One frame is enough for the old rings to notice the new skill: the knives still in part
        // 0 must have reached frame 2 or later.
        RunFrame();
        for (VindraObject* knife : Knives(kObjectRingKnife, 0)) EXPECT_GE(knife->frame, 2);
    }
}

TEST_F(VindraSkills, TheBouncingKnifeHasTwoMoreHitsHeldAndHomesAfterItsSecondBounce) {
    struct Case {
        std::int16_t skill;
        bool held;
        int level;
        int hits;
    };
    for (const Case& c : {Case{525, false, 0, 3}, Case{525, true, 4, 7}, Case{526, false, 3, 4}}) {
        Reset();
        BattleCamera& wide = GetBattleCamera();
        // A bounce would move the knife out of part 4, where the check below looks for it, so the
        // edges are pushed far away. The camera is set after Reset so that these values are the
        // ones in force.
        wide.viewLeft = wide.viewBottom = -5000.0f;  // no edge in reach
        wide.viewRight = wide.viewTop = 5000.0f;
        SetLevel(kCardBouncing, c.level);
        Play(c.skill, false, c.held, kObjectBouncingKnife, 3);
        const auto knives = Knives(kObjectBouncingKnife, 4);
        ASSERT_EQ(knives.size(), 1u) << c.skill;
        // Tapped, a knife has 3 hits at level 0 and 4 at level 3. The held level 4 case expects 7,
        // which is the 5 of its level plus the 2 for holding.
        EXPECT_EQ(knives[0]->hitsLeft, c.hits) << c.skill << (c.held ? " held" : "");
    }
    // In a small view it bounces twice and then homes at speed 30.
    Reset();
    BattleCamera& camera = GetBattleCamera();
    camera.viewLeft = 300.0f;
    camera.viewRight = 900.0f;
    camera.viewTop = 600.0f;
    camera.viewBottom = -50.0f;
    const float params[4] = {-45.0f, 15.0f, 4.0f, 0.0f};
    auto& knife = static_cast<VindraObject&>(
        *fighter->CreateObject(kObjectBouncingKnife, 800.0f, 300.0f, 1, 1, params, 4));
    // Part 6 is the homing flight. The loop also ends if the knife dies or never gets there, which
    // the next check reports.
    for (int i = 0; i < 120 && knife.alive && knife.part != 6; ++i) RunFrame();
    ASSERT_EQ(knife.part, 6);
    // The direction depends on where the opponent stands, so only the length of the velocity is
    // compared.
    EXPECT_NEAR(std::hypot(knife.vx, knife.vy), 30.0f, 0.01f);
}

// The first knife's speed is 30 + 2.25 * level: 30 at level 0, 34.5 at level 2 and 39 at level 4.
// The C forms 541 and 543 double the widest angle from 5.5 to 11; the number of knives stays 8.
TEST_F(VindraSkills, TheKnifeFanIsFasterWithItsLevelAndWiderInItsCForm) {
    struct Case {
        std::int16_t skill;
        bool air;
        int level;
        float firstSpeed;
        float widest;
    };
    const Case cases[] = {{540, false, 0, 30.0f, 5.5f},
                          {540, false, 4, 39.0f, 5.5f},
                          {541, false, 2, 34.5f, 11.0f},
                          {542, true, 0, 30.0f, 5.5f},
                          {543, true, 4, 39.0f, 11.0f}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(kCardFan, c.level);
        const SkillRun run = Play(c.skill, c.air, false, kObjectFanKnife, 1);
        EXPECT_EQ(run.made, 8) << c.skill;
        EXPECT_EQ(run.spiritSpent, 200) << c.skill;
        float widest = 0.0f;
        // Negative means that no knife has been seen yet, so only the first knife's speed is kept.
        float firstSpeed = -1.0f;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (object.action != kObjectFanKnife || object.part != 0) continue;
                if (firstSpeed < 0.0f) firstSpeed = object.params[1];
                // The fan opens to both sides, so the size of the angle is compared and not its
                // sign.
                widest = std::max(widest, std::abs(object.params[0]));
            }
        }
        EXPECT_FLOAT_EQ(firstSpeed, c.firstSpeed) << c.skill << " level " << c.level;
        EXPECT_FLOAT_EQ(widest, c.widest) << c.skill;
    }
}

// The pass is one large step toward the opponent at 1200 or, for 561, away from it. Comparing x
// from frame to frame finds it, and the rise is checked on that same frame.
TEST_F(VindraSkills, ThePassingJumpMovesFarInOneFrameWithinTheStage) {
    struct Case {
        std::int16_t skill;
        float startX;
        int level;
        float pass;  // the x it moves on its one frame (before the stage holds it)
        float rise;  // the y it rises on that frame
    };
    const Case cases[] = {{560, 300.0f, 0, 450.0f, 30.0f}, {561, 900.0f, 4, -450.0f, 15.0f}};
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        fighter->x = c.startX;
        SetLevel(kCardPass, c.level);
        fighter->SetAction(c.skill);
        float lastX = fighter->x;
        float lastY = fighter->y;
        bool passed = false;
        bool invulnerableLanding = false;
        for (int i = 0; i < 200 && fighter->action == c.skill; ++i) {
            RunFrame();
            // An exact comparison, so the fighter may not move by any other amount on that frame.
            // Only the first match counts.
            if (!passed && fighter->x - lastX == c.pass) {
                passed = true;
                EXPECT_FLOAT_EQ(fighter->y - lastY, c.rise) << c.skill;
            }
            // Overwritten on each frame of part 4, so the last of them decides: at level 4 the
            // invulnerability has to last to the end of the landing.
            if (fighter->part == 4) invulnerableLanding = fighter->strikeInvulTimer > 0;
            lastX = fighter->x;
            lastY = fighter->y;
        }
        EXPECT_TRUE(passed) << c.skill;
        EXPECT_EQ(invulnerableLanding, c.level >= 4) << c.skill;
    }
    // Near the right wall the stage holds it in.
    Reset();
    fighter->x = 1100.0f;
    opponent->x = 700.0f;
    // The opponent is behind the fighter, so the facing is set by hand to send the pass at the
    // wall. Unheld, it would end at 1100 + 450 = 1550, far beyond 1280.
    fighter->facing = 1;
    fighter->SetAction(560);
    for (int i = 0; i < 200 && fighter->action == 560; ++i) {
        RunFrame();
        EXPECT_LT(fighter->x, 1280.0f);
    }
}

// The first half lets the stance run out with nothing to meet it: it pays its 200, makes no knife
// and returns to standing. The second half puts a clash into the stance and follows the counter to
// its end.
TEST_F(VindraSkills, TheCounterStanceEndsUnmetOrRingsTheFrozenOpponent) {
    // Unmet, the stance ends as part 1 begins, having paid at frame 4.
    for (int level : {0, 4}) {
        Reset();
        SetLevel(kCardCounter, level);
        const SkillRun run = Play(565, false, false, kObjectCounterKnife);
        EXPECT_EQ(run.spiritSpent, 200) << level;
        EXPECT_EQ(run.made, 0) << level;
        EXPECT_EQ(fighter->action, kStand) << level;
    }
    // Met: the opponent frozen 60 frames, ringed by forty knives, the fighter before it.
    Reset();
    fighter->SetAction(565);
    Run(14);  // into the stance's striking frames
    ASSERT_EQ(fighter->part, 0);
    // Written by hand in place of a real strike, and only while the fighter is still in part 0, as
    // the check above makes sure.
    fighter->hitResult = kHitClashed;
    RunFrame();
    EXPECT_EQ(fighter->part, 1) << "the counter's lead-in";
    // The freeze may still be waiting in freezePending or already be running in freezeTimer, so
    // the larger one is taken. 59 allows for one of the 60 frames having passed.
    EXPECT_GE(std::max(fighter->freezePending, fighter->freezeTimer), 59);
    for (int i = 0; i < 20 && fighter->part == 1; ++i) RunFrame();
    ASSERT_EQ(fighter->part, 2);
    EXPECT_EQ(Knives(kObjectCounterKnife, 0).size(), 40u);
    EXPECT_EQ(Knives(kObjectCounterKnife, 2).size(), 1u) << "the flash";
    // The counter moves the fighter, 150 from the opponent on the side it faces: with a facing of
    // 1 that is the opponent's x + 150, with -1 it is x - 150.
    EXPECT_FLOAT_EQ(fighter->x, opponent->x + 150.0f * fighter->facing);
    // The knives wait out the freeze, then fly.
    Run(20);
    for (VindraObject* knife : Knives(kObjectCounterKnife, 0)) EXPECT_LE(knife->frame, 1);
    // Together with the 20 frames before, this goes past the 60 of the freeze, so some knives must
    // by now have reached frame 2, their flight.
    Run(60);
    int flying = 0;
    for (VindraObject* knife : Knives(kObjectCounterKnife, 0)) flying += knife->frame == 2 ? 1 : 0;
    EXPECT_GT(flying, 0);
}

TEST_F(VindraSkills, TheDashStopsShortOfTheOpponentAndRecoversSoonerWithItsLevel) {
    struct Case {
        int level;
        float opponentAt;
    };
    int framesAtZero = 0;
    // The order matters: the first case stores the frame count that the second is compared with.
    // The third also has level 0 but is cut short by the opponent, so it must not replace that
    // count.
    for (const Case& c : {Case{0, 1200.0f}, Case{4, 1200.0f}, Case{0, 800.0f}}) {
        Reset();
        opponent->x = c.opponentAt;
        SetLevel(kCardDash, c.level);
        float dashEndX = 0.0f;
        fighter->SetAction(kSkillDash);
        int frames = 0;
        while (fighter->action == kSkillDash && frames < 300) {
            RunFrame();
            ++frames;
            // Keeps x from the first frame of part 2, where the dash itself is over. 0 stands for
            // "not seen yet".
            if (fighter->part == 2 && dashEndX == 0.0f) dashEndX = fighter->x;
            if (frames == 8) {
                EXPECT_EQ(Objects(*fighter, kObjectShadow).size(), 1u) << "the shadow";
            }
        }
        // Tested before the level, since this case is also level 0 and would otherwise land in the
        // branch that stores framesAtZero.
        if (c.opponentAt == 800.0f) {
            EXPECT_LE(opponent->x - dashEndX, 200.0f + 17.5f) << "stopped near the opponent";
        } else if (c.level == 0) {
            framesAtZero = frames;
        } else {
            EXPECT_LT(frames, framesAtZero) << "a raised level recovers sooner";
        }
        EXPECT_TRUE(Objects(*fighter, kObjectShadow).empty()) << "the shadow ends with it";
    }
}

// The shadow goes first, and its hit result decides whether the fighter follows. With the opponent
// at 1200 and no hit, the skill must end by itself in under 50 frames.
TEST_F(VindraSkills, TheShadowDashSendsTheFighterOnlyWhenTheShadowConnects) {
    opponent->x = 1200.0f;
    fighter->SetAction(kSkillShadowDash);
    int frames = 0;
    while (fighter->action == kSkillShadowDash && frames < 200) {
        RunFrame();
        ++frames;
    }
    EXPECT_EQ(fighter->action, kStand) << "no contact: it ends";
    EXPECT_LT(frames, 50);

    Reset();
    opponent->x = 1200.0f;
    fighter->SetAction(kSkillShadowDash);
    for (int i = 0; i < 60 && fighter->part < 2; ++i) {
        RunFrame();
        // Marks the shadow, an object in part 8, as having hit. This comes after the frame has
        // run, so the skill reacts on the next one, and it is repeated until the fighter reaches
        // part 2.
        for (VindraObject* shadow : Knives(kObjectShadow, 8)) shadow->hitResult = kHitStaggered;
    }
    // Checked along with the part, because a part of 2 or more could also belong to another action
    // the fighter had gone into.
    EXPECT_EQ(fighter->action, kSkillShadowDash);
    EXPECT_GE(fighter->part, 2) << "the fighter follows the shadow";
}

// At level 4, 545 hangs 11 knives and the C form 546 hangs 13. The steps are written out here
// instead of calling Play, because the hop has to be watched on each frame.
TEST_F(VindraSkills, TheKnifeCurtainHangsMoreKnivesByLevel) {
    struct Case {
        std::int16_t skill;
        bool air;
        int level;
        int knives;
    };
    const Case cases[] = {{545, false, 0, 5},  {545, false, 4, 11}, {546, false, 1, 7},
                          {546, false, 4, 13}, {547, true, 2, 7},   {548, true, 4, 13}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(kCardCurtain, c.level);
        bool hoppedBack = false;
        if (c.air) fighter->y = 300.0f;
        fighter->SetAction(c.skill);
        StartTrace();
        for (int i = 0; i < 200 && fighter->action == c.skill; ++i) {
            RunFrame();
            // Only the air forms hop back, at exactly -10, and the speed may last just a few
            // frames, so it is remembered once seen.
            hoppedBack = hoppedBack || fighter->vx == -10.0f;
        }
        int made = 0;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                made += object.action == kObjectCurtainKnife && object.part == 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(made, c.knives) << c.skill << " level " << c.level;
        EXPECT_EQ(hoppedBack, c.air) << c.skill;
    }
    // The knives hang grey for their hover, then fly.
    Reset();
    fighter->SetAction(545);
    Run(40);
    const auto hanging = Knives(kObjectCurtainKnife, 0);
    // Without a knife the loop below would check nothing and still pass.
    ASSERT_FALSE(hanging.empty());
    for (VindraObject* knife : hanging) {
        EXPECT_EQ(knife->frame, 1);
        EXPECT_EQ(knife->colorMode, 1u);
        EXPECT_FLOAT_EQ(knife->vx, 0.0f);
    }
    Run(120);
    for (VindraObject* knife : Knives(kObjectCurtainKnife, 0)) EXPECT_GE(knife->frame, 2);
}

// All three skills throw four curving knives, and the level only changes how often these drop
// others. The level 0 row comes first because the level 4 row is compared with its count.
TEST_F(VindraSkills, TheCurvingKnivesDropArmingKnivesMoreOftenByLevel) {
    struct Case {
        std::int16_t skill;
        bool air;
        int level;
    };
    int droppedAtZero = 0;
    for (const Case& c : {Case{550, false, 0}, Case{550, false, 4}, Case{553, true, 4}}) {
        Reset();
        opponent->x = 1200.0f;
        SetLevel(kCardCurving, c.level);
        const SkillRun run = Play(c.skill, c.air, false, kObjectCurvingKnife, 4);
        EXPECT_EQ(run.spiritSpent, 200) << c.skill;
        int curving = 0;
        int dropped = 0;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (object.action != kObjectCurvingKnife) continue;
                // Counted from the trace because the curving knives are gone by the time Play
                // returns. Part 0 is a curving knife and part 2 one that it dropped.
                curving += object.part == 0 ? 1 : 0;
                dropped += object.part == 2 ? 1 : 0;
            }
        }
        EXPECT_EQ(curving, 4) << c.skill;
        if (c.skill == 550 && c.level == 0) droppedAtZero = dropped;
        if (c.skill == 550 && c.level == 4) {
            EXPECT_GT(dropped, droppedAtZero);
        }
        // The curving knives end with their skill; the dropped ones stay.
        EXPECT_TRUE(Knives(kObjectCurvingKnife, 0).empty()) << c.skill;
    }
    // A dropped knife hangs grey at half alpha and arms itself once it has faded in.
    Reset();
    const float params[4] = {0.0f, 0.0f, 2.0f, 0.0f};
    auto& knife = static_cast<VindraObject&>(
        *fighter->CreateObject(kObjectCurvingKnife, 600.0f, 300.0f, 1, 1, params, 4));
    EXPECT_EQ(object_kit::Alpha(knife), 128);
    EXPECT_EQ(knife.colorMode, 1u);
    // No hits left means that the knife can't strike yet. The loop below waits for this to change
    // and takes that as the moment of arming.
    EXPECT_EQ(knife.hitsLeft, 0);
    int frames = 0;
    while (knife.hitsLeft == 0 && frames < 100) {
        RunFrame();
        ++frames;
    }
    // An exact count, so a change to the fade's speed or to the starting alpha of 128 will show up
    // here.
    EXPECT_EQ(frames, 42);
    EXPECT_EQ(knife.colorMode, 0u);
    RunFrame();
    RunFrame();
    // The knife was created with params[1] at 0, so a positive value after two more frames shows
    // that it has begun to move by itself.
    EXPECT_GT(knife.params[1], 0.0f) << "armed, it speeds up";
}

}  // namespace vindra_skills_test_local
}  // namespace
