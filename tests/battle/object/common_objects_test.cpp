// The shared fighter objects in a headless battle of two test fighters: every object runs to
// its end, the random draws come in the stated order, and the programs' particular rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/collision/hit_result.h"
#include "battle/object/common_object_battle.h"
#include "battle/object/common_object_ids.h"

namespace {

using Draws = std::vector<EffectDraw>;

// Appends `times` copies of `draws` to `log`.
void Repeat(Draws& log, const Draws& draws, int times) {
    // `draws` must not be `log` itself, because vector::insert may not take its range from the
    // vector it is growing.
    for (int i = 0; i < times; ++i) log.insert(log.end(), draws.begin(), draws.end());
}

// One row of the lifetime test. `drive` plays the part of the battle by writing the owner's or
// HUD's fields before a frame; it stays empty for objects that end by themselves.
struct Lifetime {
    const char* name;
    std::int16_t action;
    std::vector<float> params;
    float y;
    int limit;  // frames within which every object must be gone
    std::function<void(CharacterEx& owner, SlideOnlyHud& hud, int frame)> drive;
};

class CommonObjectsTest : public CommonObjectBattle {
  protected:
    // Sets the owner's fields (and the HUD's) that end the objects.
    void Drive(const Lifetime& lifetime, int frame) {
        // Calling an empty std::function throws std::bad_function_call, so rows without a driver
        // are skipped here.
        if (lifetime.drive) lifetime.drive(*fighter_, hud_, frame);
    }
};

TEST_F(CommonObjectsTest, EveryCommonObjectRunsToItsEnd) {
    const std::vector<Lifetime> cases = {
        {"time-stop backdrop",
         kObjectTimeStopBackdrop,
         {0, 0, 1},
         480,
         200,
         [](CharacterEx& owner, SlideOnlyHud&, int frame) {
             // The timer is rewritten before each frame, so it runs 60, 59, down to 1 on frame 59
             // and stays 0 from frame 60, whatever the battle does to it meanwhile.
             owner.timeStopTimer = static_cast<std::int16_t>(frame < 60 ? 60 - frame : 0);
         }},
        {"follower", kObjectFollower, {0, 0, 1}, 0, 420, {}},
        {"homing shot", kObjectHomingShot, {0, 16, 1}, 100, 3000, {}},
        {"growing mark", kObjectGrowingMark, {0, 0, 1}, 0, 40, {}},
        {"vortex", kObjectVortex, {0, 0, 1}, 0, 800, {}},
        {"dropped slab", kObjectDroppedSlab, {0, 0, 1}, 1024, 600, {}},
        {"heal glow",
         kObjectHealGlow,
         {0, 0, 0},
         0,
         400,
         [](CharacterEx& owner, SlideOnlyHud&, int frame) {
             // The glow is kept up for 100 frames; the rest of its limit of 400 is left for it to
             // fade once the flag drops.
             owner.weatherHealActive = frame < 100 ? 1 : 0;
         }},
        {"gauge",
         kObjectGauge,
         {0, 0, 0},
         40,
         200,
         [](CharacterEx& owner, SlideOnlyHud&, int frame) {
             // Frame 60 switches what the gauge measures while it is running, and the loss of
             // health at frame 90 ends it. The loop below restores the health before the next row.
             if (frame == 60) owner.downCounters[0] = 2;
             if (frame == 90) owner.hp = 0;
         }},
        {"marker",
         kObjectMarker,
         {0, 0, 1},
         100,
         400,
         [](CharacterEx& owner, SlideOnlyHud&, int frame) {
             // Takes the marker through its states in the order 1, 3, 2, 0, forty frames for each
             // of the first three. The two counters are written again on every frame, so no change
             // made by a frame carries over.
             owner.moduleCounter = frame < 40 ? 1 : frame < 80 ? 3 : frame < 120 ? 2 : 0;
             owner.downCounters[1] = 10;
             owner.downCounters[2] = 40;
         }},
        {"counter",
         kObjectCounter,
         {0, 0, 0},
         40,
         200,
         [](CharacterEx& owner, SlideOnlyHud& hud, int frame) {
             // Integer division holds each number for five frames: 15 on frames 0 to 4, 10 on
             // frames 25 to 29, 9 from frame 30. The row therefore passes from two digits to one
             // before -1 ends the count at frame 50.
             owner.displayNumber = static_cast<std::int16_t>(frame < 50 ? 15 - frame / 5 : -1);
             // The tens digit outlives the rest of the counter until the HUD slides out, so
             // without this the row would never finish.
             if (frame == 80) hud.slideOut = 1;
         }},
        {"screen picture", kObjectScreenPicture, {25, 10, 25}, 240, 60, {}},
        {"screen picture at a part", kObjectScreenPictureAlt, {25, 10, 25, 2}, 240, 60, {}},
        {"lock sparkle", kObjectLockSparkle, {0, 0, 0}, 100, 80, {}},
        {"drift emitter", kObjectDriftParticle, {0, 90, 0}, 50, 300, {}},
    };
    for (const Lifetime& lifetime : cases) {
        SCOPED_TRACE(lifetime.name);
        fighter_->hp = kMaxHp;
        fighter_->displayNumber = 15;
        hud_.slideOut = 0;
        // The owner has to be in its frame 0 state before the object is created, since creation
        // may already read it. The hook repeats the same call before the first frame, which
        // changes nothing because the drivers only assign values.
        Drive(lifetime, 0);
        ASSERT_NE(Create(lifetime.action, fighter_->x, lifetime.y, lifetime.params), nullptr);
        EXPECT_GT(LiveObjects(), 0u);
        const int frames = RunUntilGone(lifetime.limit, [&](int frame) { Drive(lifetime, frame); });
        // Running out of frames returns -1, so this one check catches an object that never ends.
        // The count covers both fighters, so particles left by the object have to be gone as well.
        EXPECT_GE(frames, 1);
        // Leave nothing for the next case.
        fighter_->objects->ReleaseAll();
        opponent_->objects->ReleaseAll();
    }
}

TEST_F(CommonObjectsTest, TheDroppedSlabLandsShakesAndRisesAgain) {
    CharacterObjectExBase* slab = Create(kObjectDroppedSlab, 600.0f, 1024.0f, {0, 0, 1});
    int landedAt = -1;
    for (int frame = 0; frame < 300 && landedAt < 0; ++frame) {
        RunFrame();
        // Part 2 is the landed slab. The loop stops on that very frame, so the counts below see
        // the quake and the debris just after they were made.
        if (slab->part == 2) landedAt = frame;
    }
    ASSERT_GT(landedAt, 0);
    EXPECT_EQ(slab->y, 0.0f);
    // The quake across the stage and eighteen pieces of debris.
    EXPECT_EQ(fighter_->objects->LiveCount(), 20u);
    bool sawCutOut = false;
    // The handle is kept because the object may be removed during a frame. The loop asks for it
    // first and reads the slab only while it is still in play.
    const std::uint32_t handle = slab->handle;
    for (int frame = 0; frame < 300 && IsLive(handle); ++frame) {
        sawCutOut = sawCutOut || slab->mask != nullptr;
        RunFrame();
    }
    EXPECT_TRUE(sawCutOut);
    EXPECT_FALSE(IsLive(handle));
}

TEST_F(CommonObjectsTest, TheDroppedSlabFallsThroughAStageWithoutFloor) {
    fighter_->noFloor = 1;
    CharacterObjectExBase* slab = Create(kObjectDroppedSlab, 600.0f, 1024.0f, {0, 0, 1});
    int frames = 0;
    while (LiveObjects() > 0 && frames < 400) {
        // Part 1 is the fall. The slab must never reach part 2, where it would land and leave
        // other objects behind.
        EXPECT_EQ(slab->part, 1);
        RunFrame();
        ++frames;
        // Set again after each frame, so the next one starts without a floor even if the battle
        // has written the field.
        fighter_->noFloor = 1;
    }
    EXPECT_EQ(LiveObjects(), 0u);  // no quake, no debris
}

TEST_F(CommonObjectsTest, DrawsComeInTheStatedOrder) {
    Draws log;
    // Each entry holds one random draw with its bound. The order matters because the draws come
    // from one seeded generator: swapping two of them changes the values that follow. The
    // fixture's destructor detaches the log before it destroys the manager.
    SetEffectDrawLog(&log);

    // 1260: the scale, then the turn.
    Create(kObjectLockSparkle, 400, 100, {0, 0, 0});
    EXPECT_EQ(log, (Draws{{'R', 50}, {'R', 360}}));

    // 980: the emitter's start angle and turn rate; every second frame a particle with its
    // scale.
    log.clear();
    Create(kObjectDriftParticle, 400, 50, {0, 90, 0});
    EXPECT_EQ(log, (Draws{{'R', 360}, {'R', 10}}));
    log.clear();
    RunFrame();
    RunFrame();
    RunFrame();
    // Three frames give two particles, on the first and the third, and each draws its scale once.
    EXPECT_EQ(log, (Draws{{'R', 5}, {'R', 5}}));
    // The emitter and its particles have to go, or their draws would mix with those of the next
    // object.
    fighter_->objects->ReleaseAll();

    // 1007: the shot's turn and size; on updates 1, 4, 7 a trail particle (three draws, then
    // its set-up's two); after updates 4 and 8 a new size.
    log.clear();
    Create(kObjectHomingShot, 400, 100, {0, 16, 1});
    EXPECT_EQ(log, (Draws{{'R', 360}, {'R', 20}}));
    log.clear();
    for (int i = 0; i < 8; ++i) RunFrame();
    // The first three entries belong to the shot placing its trail particle, the last two to the
    // particle setting itself up.
    const Draws trail = {{'R', 30}, {'R', 40}, {'R', 40}, {'R', 360}, {'R', 50}};
    Draws expected = trail;
    // Eight updates in order: trail on 1, trail and then size on 4, trail on 7, size on 8. On
    // update 4 the trail comes before the new size.
    Repeat(expected, trail, 1);
    expected.push_back({'R', 20});
    Repeat(expected, trail, 1);
    expected.push_back({'R', 20});
    EXPECT_EQ(log, expected);
    // A contact bursts it: per particle the angle and the speed, then the particle's set-up.
    CharacterObjectExBase* shot = Create(kObjectHomingShot, 400, 100, {0, 16, 1});
    shot->partTicks = 1;  // no trail particle in the next update
    shot->hitResult = kHitStaggered;
    log.clear();
    // Updating this shot alone keeps collision and the first shot, which was not released, out of
    // the log.
    shot->UpdateAction();
    expected.clear();
    // Six burst particles with four draws each make 24 entries.
    Repeat(expected, {{'R', 360}, {'R', 7}, {'R', 360}, {'R', 50}}, 6);
    EXPECT_EQ(log, expected);
    EXPECT_EQ(shot->alive, 0);
    fighter_->objects->ReleaseAll();

    // 1016: twelve pieces of debris at creation (angle, speed, then their set-up); on its
    // first update twelve spiral particles (angle, speed, then spin, turn and size).
    log.clear();
    Create(kObjectVortex, 600, 0, {0, 0, 1});
    expected.clear();
    // Twelve pieces with four draws each: 48 entries before a single update has run.
    Repeat(expected, {{'R', 180}, {'R', 75}, {'R', 360}, {'R', 50}}, 12);
    EXPECT_EQ(log, expected);
    log.clear();
    RunFrame();
    expected.clear();
    // Twelve particles with five draws each make 60 entries. The debris made at creation is
    // updated in the same frame and adds none.
    Repeat(expected, {{'R', 20}, {'R', 30}, {'R', 9}, {'R', 360}, {'R', 50}}, 12);
    EXPECT_EQ(log, expected);
}

TEST_F(CommonObjectsTest, TheShotTurnsToItsTargetOnTheUpdateItsSpeedAllows) {
    struct Case {
        float speed;
        int turningUpdate;
    };
    // The second parameter is the speed, and a faster shot turns later. The updates are fixed
    // results, so a change to the shot's motion shows up here.
    for (const Case& c : {Case{10, 45}, Case{13, 51}, Case{16, 55}}) {
        SCOPED_TRACE(c.speed);
        CharacterObjectExBase* shot = Create(kObjectHomingShot, 100, 100, {0, c.speed, 1});
        // Runs one update fewer than the turning one, so the checks on either side of the next
        // call pin the turn to exactly that update. No collision runs, so the shot cannot burst on
        // the way.
        for (int update = 1; update < c.turningUpdate; ++update) shot->UpdateAction();
        EXPECT_EQ(shot->counters[0], 0);
        shot->UpdateAction();
        EXPECT_EQ(shot->counters[0], 1);
        fighter_->objects->ReleaseAll();
    }
}

TEST_F(CommonObjectsTest, AHomingShotBurstsOnTheOpponentItReaches) {
    const std::uint32_t shot = Create(kObjectHomingShot, 440, 100, {0, 10, 1})->handle;
    for (int frame = 0; frame < 200 && IsLive(shot); ++frame) RunFrame();
    EXPECT_FALSE(IsLive(shot));
    EXPECT_LT(opponent_->hp, kMaxHp);                               // struck or guarded
    // Burst particles are appended last, so the back of the list is one of them. The loop ends on
    // the frame the shot leaves, while they are still in play.
    EXPECT_EQ(fighter_->objects->GetObjectList().back()->part, 3);  // a burst particle
}

TEST_F(CommonObjectsTest, TheShotSurvivesFourGrazesAndBurstsOnTheFifth) {
    CharacterObjectExBase* shot = Create(kObjectHomingShot, 400, 300, {0, 10, 1});
    for (int graze = 1; graze <= 4; ++graze) {
        // Stands in for the collision pass. The update has to use up the result and reset it, or
        // one graze would be counted again on the next update.
        shot->hitResult = kHitGrazed;
        shot->UpdateAction();
        EXPECT_EQ(shot->alive, 1) << "graze " << graze;
        EXPECT_EQ(shot->hitResult, kHitNone);
    }
    const std::size_t before = fighter_->objects->LiveCount();
    shot->hitResult = kHitGrazed;
    shot->UpdateAction();
    EXPECT_EQ(shot->alive, 0);
    // The fifth graze takes the same path as a hit and leaves the six burst particles.
    EXPECT_GE(fighter_->objects->LiveCount(), before + 6);
}

TEST_F(CommonObjectsTest, TheVortexCatchesEitherFighterOnTheGroundWithinReach) {
    struct Case {
        const char* name;
        float distance;
        float height;
        std::int16_t action;
        bool caught;
    };
    // The reach is 150 to either side with the edge included, so 150 is caught and 151 is not.
    // Within reach, only the rows on the ground in a landing or a jump start are caught.
    const Case cases[] = {
        {"landing at the edge", 150, 0, kActionLanding, true},
        {"starting a jump", -100, 0, kActionJumpUp, true},
        {"one unit too far", 151, 0, kActionLanding, false},
        {"in the air", 50, 20, kActionJumpUp, false},
        {"standing", 50, 0, kActionStand, false},
        {"attacking", 50, 0, 300, false},
        {"guarding", 50, 0, 150, false},
        {"in hit-stun", 50, 0, 60, false},
    };
    for (Character* victim :
         {static_cast<Character*>(opponent_), static_cast<Character*>(fighter_)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (victim == fighter_ ? " (own fighter)" : ""));
            CharacterObjectExBase* vortex = Create(kObjectVortex, 600, 0, {0, 0, 1});
            Character* other = victim == fighter_ ? static_cast<Character*>(opponent_) : fighter_;
            // The other fighter stands 600 away, far outside the reach, so the catch count can
            // only come from the victim.
            other->x = 1200.0f;
            victim->x = 600.0f + c.distance;
            victim->y = c.height;
            victim->SetAction(c.action);
            // A catch leaves 6000 here, which has to be cleared before the next row.
            victim->hitStun = 0;
            // A single direct update: the fighters do not move first, so the distance tested is
            // exactly the one in the row.
            vortex->UpdateAction();
            // Action 77 is where a caught fighter is put, and counters[1] counts the catches of
            // this vortex.
            EXPECT_EQ(victim->action == 77, c.caught);
            EXPECT_EQ(vortex->counters[1], c.caught ? 1 : 0);
            if (c.caught) {
                EXPECT_EQ(victim->hitStun, 6000);
                EXPECT_EQ(victim->limit, 100);
                EXPECT_EQ(victim->knockbackY, 10.0f);
            }
            fighter_->objects->ReleaseAll();
        }
    }
}

TEST_F(CommonObjectsTest, TheVortexGrowsForFortyFiveUpdatesAndVanishesAfterThreeCatches) {
    opponent_->x = 1200.0f;
    CharacterObjectExBase* vortex = Create(kObjectVortex, 600, 0, {0, 0, 1});
    // After 45 updates the vortex has its full size but is still unarmed; update 46 gives it its
    // one hit.
    for (int update = 1; update <= 45; ++update) vortex->UpdateAction();
    EXPECT_EQ(vortex->scaleX, 1.0f);
    EXPECT_EQ(vortex->hitsLeft, 0);
    vortex->UpdateAction();
    EXPECT_EQ(vortex->hitsLeft, 1);
    for (int catches = 1; catches <= 3; ++catches) {
        EXPECT_EQ(vortex->counters[0], 0);
        fighter_->x = 600.0f;
        // A catch puts the fighter in another action, so it has to be returned to a catchable one
        // before each round.
        fighter_->SetAction(kActionLanding);
        vortex->UpdateAction();
    }
    // The check at the top of the loop shows the vortex still in its first state after one and two
    // catches. The third moves it on and disarms it.
    EXPECT_EQ(vortex->counters[0], 1);
    EXPECT_EQ(vortex->hitsLeft, 0);
}

TEST_F(CommonObjectsTest, TheGaugeBarEasesTowardTheHealthLeft) {
    fighter_->damageTaken = 2500;
    Create(kObjectGauge, 100, 40, {0, 0, 0});
    // The gauge creates its bar along with itself, so the bar is the last in the list; the part
    // check confirms it.
    auto* bar = static_cast<CharacterObjectExBase*>(fighter_->objects->GetObjectList().back());
    ASSERT_EQ(bar->part, 1);
    bar->UpdateAction();
    // The target is three quarters of 266, which is 199.5. An update covers a quarter of what is
    // left: 199.5 / 4 = 49.875, then 49.875 + 149.625 / 4 = 87.28.
    EXPECT_FLOAT_EQ(bar->values[1], 49.875f);
    bar->UpdateAction();
    EXPECT_NEAR(bar->values[1], 87.28f, 0.01f);
    for (int i = 0; i < 30; ++i) bar->UpdateAction();
    // Quarter steps alone would still be about 0.02 short after 32 updates, so the exact
    // comparison shows that the bar settles on its target.
    EXPECT_EQ(bar->values[1], 199.5f);
}

TEST_F(CommonObjectsTest, AGaugeAndMarkerOfAFighterWithoutLengthsShowEmptyAndUnscaled) {
    fighter_->maxHp = 0;
    fighter_->damageTaken = 0;
    Create(kObjectGauge, 100, 40, {0, 0, 0});
    auto* bar = static_cast<CharacterObjectExBase*>(fighter_->objects->GetObjectList().back());
    for (int i = 0; i < 5; ++i) bar->UpdateAction();
    // With no maximum health the share left would be 0 / 0; the bar has to stay at zero and not
    // become NaN.
    EXPECT_EQ(bar->values[1], 0.0f);
    // Full health is back, so a bar still reading health would grow now. Staying at zero shows
    // that it follows the counters, whose length of 0 must not be divided by.
    fighter_->maxHp = kMaxHp;
    fighter_->downCounters[0] = 2;
    fighter_->downCounters[1] = 5;
    fighter_->downCounters[2] = 0;
    for (int i = 0; i < 5; ++i) bar->UpdateAction();
    EXPECT_EQ(bar->values[1], 0.0f);
    EXPECT_EQ(bar->alive, 1);

    fighter_->moduleCounter = 2;
    CharacterObjectExBase* marker = Create(kObjectMarker, 400, 100, {0, 0, 1});
    // The first update only changes the part; the scale is worked out from the second on, here
    // with a length of 0.
    marker->UpdateAction();  // switches to the broken part
    ASSERT_EQ(marker->part, 3);
    marker->UpdateAction();
    EXPECT_EQ(marker->scaleX, 1.0f);
    EXPECT_FALSE(std::isnan(marker->scaleX));
}

TEST_F(CommonObjectsTest, TheCounterShowsTwoDigitsAndCentresTheLastOne) {
    fighter_->displayNumber = 12;
    Create(kObjectCounter, 300, 40, {0, 0, 0});
    auto list = fighter_->objects->GetObjectList();
    ASSERT_EQ(list.size(), 3u);
    // The counter's own frame is first in the list, then the tens, then the units. A digit is
    // chosen by frame number, so 12 shows frames 1 and 2.
    auto* tens = static_cast<CharacterObjectExBase*>(list[1]);
    auto* units = static_cast<CharacterObjectExBase*>(list[2]);
    EXPECT_EQ(tens->frame, 1);
    EXPECT_EQ(units->frame, 2);
    EXPECT_EQ(units->x, 300.0f);

    fighter_->displayNumber = 9;
    RunFrame();
    EXPECT_EQ(tens->part, 2);
    EXPECT_EQ(tens->color >> 24, 0u);
    EXPECT_EQ(units->part, 4);
    // The digits stand 17 either side of the middle, so moving the units left by 17, from 300 to
    // 283, centres it.
    EXPECT_EQ(units->x, 283.0f);
    EXPECT_EQ(units->frame, 9);

    fighter_->displayNumber = -1;
    RunFrame();
    EXPECT_EQ(LiveObjects(), 1u);  // only the transparent tens digit waits for the HUD
    hud_.slideOut = 5;
    RunFrame();
    EXPECT_EQ(LiveObjects(), 0u);
}

TEST_F(CommonObjectsTest, AScreenPictureReadsAFourthParameterOnlyWhenGiven) {
    CharacterObjectExBase* three = Create(kObjectScreenPicture, 320, 240, {25, 0, 25});
    CharacterObjectExBase* four = Create(kObjectScreenPicture, 320, 240, {25, 0, 25, 3});
    // An empty list is passed with a count of 0, so the picture has to fall back to its defaults
    // and not read the array.
    CharacterObjectExBase* none = Create(kObjectScreenPictureAlt, 320, 240, {});
    EXPECT_EQ(three->part, 0);
    EXPECT_EQ(four->part, 3);
    EXPECT_EQ(none->part, 0);
    // A hold of 0 keeps full alpha for ever; a picture without a fade-in step never shows.
    for (int i = 0; i < 500; ++i) RunFrame();
    EXPECT_EQ(three->color >> 24, 255u);
    EXPECT_EQ(three->counters[0], 1);
    EXPECT_EQ(none->color >> 24, 0u);
}

TEST_F(CommonObjectsTest, TheHealGlowPulsesOnceFadedIn) {
    fighter_->weatherHealActive = 1;
    CharacterObjectExBase* glow = Create(kObjectHealGlow, 400, 0, {0, 0, 0});
    // Twelve updates of +20, then full, then the pulse.
    for (int i = 0; i < 13; ++i) glow->UpdateAction();
    // The limits start at the opposite ends of the alpha range, so the first sample replaces both.
    std::uint32_t low = 255;
    std::uint32_t high = 0;
    for (int i = 0; i < 400; ++i) {
        glow->UpdateAction();
        low = std::min(low, glow->color >> 24);
        high = std::max(high, glow->color >> 24);
    }
    // The pulse runs between about 130 and full alpha. The bounds leave a little room because it
    // is sampled once per update and may miss the exact turning points.
    EXPECT_GE(low, 129u);
    EXPECT_LE(low, 131u);
    EXPECT_GE(high, 253u);
}

TEST_F(CommonObjectsTest, TheDriftEmitterAgesAndEndsAfterItsLifetime) {
    CharacterObjectExBase* emitter = Create(kObjectDriftParticle, 400, 50, {0, 10, 0});
    // Angle and turn rate are read before the first frame, since the emitter will have left play
    // by the time they are needed.
    const float start = emitter->values[0];
    const float turn = emitter->values[1];
    for (int frame = 0; frame < 12; ++frame) {
        RunFrame();
        // The lifetime is 10, so the emitter is looked at only during the first nine frames, while
        // it is sure to be in play.
        if (frame < 9) {
            EXPECT_EQ(emitter->alive, 1);
        }
    }
    // Five particles, from ages 0, 2, 4, 6 and 8, each started at the angle the emitter had
    // turned to (and turned by 3 in each of its own updates since).
    auto list = fighter_->objects->GetObjectList();
    // Only the particles are left in the list; the emitter itself is gone.
    ASSERT_EQ(list.size(), 5u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const float age = 2.0f * static_cast<float>(i);
        const float updates = 12.0f - age;
        EXPECT_EQ(list[i]->part, 1);
        // The second particle, for example, starts at age 2 and has had 12 - 2 = 10 updates, which
        // gives start + 2 x turn + 30.
        EXPECT_NEAR(list[i]->params[0], start + age * turn + 3.0f * updates, 0.01f);
    }
}

}  // namespace
