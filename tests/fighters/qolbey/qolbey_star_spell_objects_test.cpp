// The objects of Qolbey's star and shot spells: what ends the sweep's carrier parts and
// what the rider tells its owner, what ends a fan star and what a graze gives it, the big
// star's climb, fall and burst with its blast's life, and the stream shot's contacts, its
// afterimages and the glows that end with it.
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace qolbey_star_spell_objects_test_local {

using namespace qolbey;

// Makes one spell object through the fighter and then steps that object by hand. Calling
// UpdateAction directly does not step the fighter, the opponent or the object's own offspring, so
// a test can plant a contact in hitsLeft and hitResult and read what the very next update does
// with it.
class QolbeyStarObjects : public QolbeyFixture {
  protected:
    // The object belongs to the fighter. For the flying objects the first params are angle (up is
    // negative), speed and part; the third one picks the part of the sweep's carrier as well.
    QolbeyObject* Make(std::int16_t id, float x, float y, std::vector<float> params) {
        return static_cast<QolbeyObject*>(fighter->CreateObject(
            id, x, y, 1, 1, params.data(), static_cast<std::int32_t>(params.size())));
    }
    // Updates the object alone until it dies (at most `limit` times); the updates it took.
    static int UpdatesUntilGone(QolbeyObject* o, int limit = 600) {
        // The update that ends the object is counted too. A result equal to `limit` can mean that
        // it never died, so callers expect a smaller number.
        int n = 0;
        while (o->alive && n < limit) {
            o->UpdateAction();
            ++n;
        }
        return n;
    }
    std::size_t Count(std::int16_t id, std::int16_t part) {
        std::size_t n = 0;
        for (CharacterObject* o : Objects(*fighter, id)) n += o->alive && o->part == part;
        return n;
    }
    // The fan stars' trails (frame 1 of a star's part).
    std::size_t Trails() {
        std::size_t n = 0;
        for (CharacterObject* o : Objects(*fighter, kObjectFanStar)) {
            n += o->alive && o->part <= 3 && o->frame == 1;
        }
        return n;
    }
    // The owner carried by its sweep (part 2).
    void Carried() {
        fighter->SetAction(kSpellSweep);
        fighter->GotoPart(2);
    }
};

TEST_F(QolbeyStarObjects, TheRiderTellsOnlyItsSweepThatItHasGone) {
    struct Case {
        const char* name;
        bool inSweep;
        std::int8_t facing;
        std::int16_t counterAfter;
    };
    // The rider reports by setting the owner's counter 0 to 1. In the last case the owner has left
    // the sweep for another action, so the counter has to stay as it was.
    const Case cases[] = {
        {"carried, racing right", true, 1, 1},
        {"carried, racing left", true, -1, 1},
        {"already hit out of the sweep", false, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        if (c.inSweep) {
            Carried();
        } else {
            fighter->SetAction(kStand);
        }
        // 7 is a mark that a stray write of 1 would replace; starting from 0 in the other cases
        // shows that the 1 came from the rider.
        fighter->actionCounters[0] = c.inSweep ? 0 : 7;
        const float params[] = {0.0f, 0.0f, 3.0f};
        auto* rider = static_cast<QolbeyObject*>(
            fighter->CreateObject(kObjectSweepCarrier, fighter->x - 200.0f * c.facing,
                                  fighter->y + 275.0f, c.facing, 1, params, 3));
        const int updates = UpdatesUntilGone(rider);
        EXPECT_FALSE(rider->alive);
        EXPECT_LT(updates, 40) << "80 a frame to beyond the far edge";
        EXPECT_EQ(fighter->actionCounters[0], c.counterAfter);
        EXPECT_GT(Count(kObjectSweepCarrier, 5), 0u) << "its sparks";
    }
}

TEST_F(QolbeyStarObjects, TheRiderTakesItsOwnerAlongOnlyOnceItHasPassed) {
    Carried();
    fighter->vx = 0.0f;
    QolbeyObject* rider = Make(kObjectSweepCarrier, fighter->x - 200.0f, 275.0f, {0, 0, 3});
    // The rider starts 200 behind and gains 80 an update on an owner that is not stepped here: 120
    // behind after one update, 40 behind after two, 40 ahead after three. Four updates in all
    // cover the crossing whether the place is tested before or after the move.
    rider->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->vx, 0.0f) << "still behind";
    for (int i = 0; i < 3; ++i) rider->UpdateAction();
    EXPECT_FLOAT_EQ(fighter->vx, 80.0f);
}

TEST_F(QolbeyStarObjects, CarrierPartsEndWithTheirAnimationOrTheCarry) {
    // The pull drifts back and up and ends where its animation runs into the rider's part.
    QolbeyObject* pull = Make(kObjectSweepCarrier, 480.0f, 0.0f, {0, 0, 1});
    EXPECT_EQ(pull->freezeExempt, 1);
    EXPECT_EQ(UpdatesUntilGone(pull), 28) << "4 frames of 3 ticks, then 4 of 4";
    EXPECT_NEAR(pull->x, 480.0f - 28 * 30.0f, 1e-3f);

    // The companion strikes while the owner is carried and ends once it is not.
    Reset();
    Carried();
    QolbeyObject* companion = Make(kObjectSweepCarrier, 280.0f, 275.0f, {0, 0, 4});
    EXPECT_EQ(companion->hitsLeft, 1);
    for (int i = 0; i < 5; ++i) companion->UpdateAction();
    EXPECT_TRUE(companion->alive);
    // The companion looks at the owner's part in its own update, so a single update after the
    // change to part 3 must be enough to end it.
    fighter->GotoPart(3);
    companion->UpdateAction();
    EXPECT_FALSE(companion->alive);
}

TEST_F(QolbeyStarObjects, WhatEndsAFanStar) {
    struct Case {
        const char* name;
        std::int32_t result;  // the contact before the update
        bool lives;
        std::int8_t hitsAfter;
        bool lastTrail;
    };
    // hitsAfter is compared for a star that lives, so the 0 in the other rows is a filler. An
    // overpowered star differs from a hit or guarded one in leaving no trail.
    const Case cases[] = {
        {"grazed: one more hit", kHitGrazed, true, 1, false},
        {"hit", kHitStaggered, false, 0, true},
        {"guarded", kHitGuarded, false, 0, true},
        {"overpowered in a clash", kHitOverpoweredInClash, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        opponent->x = 1200.0f;
        QolbeyObject* star = Make(kObjectFanStar, 600.0f, 300.0f, {0, 10, 2, 0});
        ASSERT_EQ(star->hitsLeft, 1);
        star->UpdateAction();  // its first trail
        const std::size_t trails = Trails();
        // The graze starts from 0 hits, which proves that the 1 afterwards was given back. The
        // other contacts keep the star's 1, so it ends because of the contact and not for want of
        // hits.
        star->hitsLeft = c.result == kHitGrazed ? 0 : star->hitsLeft;
        star->hitResult = c.result;
        star->UpdateAction();
        EXPECT_EQ(star->alive != 0, c.lives);
        if (c.lives) {
            EXPECT_EQ(star->hitsLeft, c.hitsAfter);
            EXPECT_EQ(star->hitResult, kHitNone);
        }
        EXPECT_EQ(Trails() > trails, c.lastTrail) << "a trail where it ended";
    }
}

TEST_F(QolbeyStarObjects, AFanStarHomesGentlyAndEndsAfter240FramesOrAboveTheLowerCeiling) {
    // Aimed level at an opponent far above: it turns 0.2 degrees a frame at most.
    opponent->x = 1300.0f;
    opponent->y = 900.0f;
    QolbeyObject* star = Make(kObjectFanStar, 100.0f, 100.0f, {0, -0.9f, 1, 0});
    for (int i = 0; i < 10; ++i) star->UpdateAction();
    EXPECT_NEAR(star->params[0], -2.0f, 1e-3f) << "upward is negative";

    // A slow star kept in the stage lives 240 frames.
    Reset();
    opponent->x = 640.0f;
    opponent->y = 0.0f;
    star = Make(kObjectFanStar, 640.0f, 500.0f, {90, -240, 0, 0});
    int updates = 0;
    while (star->alive && updates < 400) {
        // Speed and place are put back before each update, which leaves the star's age as the
        // thing that ends it.
        star->params[1] = -1.0f;  // held back so that it stays in the stage
        star->x = 640.0f;
        star->y = 500.0f;
        star->UpdateAction();
        ++updates;
    }
    // 240 updates that it survives and one more that ends it.
    EXPECT_EQ(updates, 241);

    // The stars' ceiling is 1000.
    Reset();
    star = Make(kObjectFanStar, 640.0f, 995.0f, {-90, 9, 0, 0});
    // The height is tested before the move: this update finds 995 and lets the star climb over
    // 1000, and the next one finds it past the limit.
    star->UpdateAction();
    EXPECT_TRUE(star->alive) << "below 1000 it moves on";
    star->UpdateAction();
    EXPECT_FALSE(star->alive) << "past 1000";
}

TEST_F(QolbeyStarObjects, TheBigStarClimbsReappearsOverTheOpponentFallsAndBursts) {
    opponent->x = 900.0f;
    QolbeyObject* star = Make(kObjectBigStar, 500.0f, 100.0f, {-90, 60, 5});
    EXPECT_EQ(star->hitsLeft, 1);
    EXPECT_EQ(Count(kObjectBigStar, 7), 1u) << "the glow where it was thrown";
    int updates = 0;
    while (star->alive && star->part == 5 && updates < 100) {
        star->UpdateAction();
        ++updates;
    }
    // The loop stops with the update that changed the part, so the checks below see the very start
    // of the fall: 960 is the height it drops from.
    ASSERT_EQ(star->part, 6);
    EXPECT_FLOAT_EQ(star->x, 900.0f);
    EXPECT_FLOAT_EQ(star->y, 960.0f);
    EXPECT_NEAR(star->vy, -60.0f, 1e-3f) << "falling at the speed it climbed with";
    EXPECT_FLOAT_EQ(star->rotationZ, 90.0f);
    EXPECT_GT(Count(kObjectBigStar, 9), 0u) << "it sparkles";
    while (star->alive && updates < 200) {
        star->UpdateAction();
        ++updates;
    }
    EXPECT_FALSE(star->alive);
    EXPECT_EQ(Count(kObjectBigStar, 1), 1u) << "the blast";
    EXPECT_EQ(Count(kObjectBigStar, 3), 1u) << "the glow";
    EXPECT_EQ(Count(kObjectBigStar, 2), 20u) << "the sparks";
}

TEST_F(QolbeyStarObjects, TheBigStarIsArmedAgainEverySecondFrameAndGrazesDoNotUseItUp) {
    // A speed of 1 keeps the star climbing slowly, so it stays in its climbing part through the
    // few updates below.
    QolbeyObject* star = Make(kObjectBigStar, 500.0f, 100.0f, {-90, 1, 5});
    star->hitsLeft = 0;
    star->hitResult = kHitStaggered;
    star->UpdateAction();
    EXPECT_EQ(star->hitsLeft, 0);
    star->UpdateAction();
    EXPECT_EQ(star->hitsLeft, 1) << "the second frame after the contact";
    EXPECT_EQ(star->hitResult, kHitNone);
    // A graze needs no wait: where the hit above took two updates, a single one gives the hit
    // back.
    star->hitsLeft = 0;
    star->hitResult = kHitGrazed;
    star->UpdateAction();
    EXPECT_EQ(star->hitsLeft, 1);
    star->hitResult = kHitOverpoweredInClash;
    star->UpdateAction();
    EXPECT_FALSE(star->alive);
}

TEST_F(QolbeyStarObjects, TheBlastLivesItsPartAndLeavesAnAfterGlowThatLivesItsOwn) {
    QolbeyObject* blast = Make(kObjectBigStar, 640.0f, 0.0f, {0, 0, 1});
    EXPECT_EQ(blast->hitsLeft, 1);
    // Stepping the blast alone does not age its after glow, so the 18 updates below are counted
    // from the glow's own beginning.
    EXPECT_EQ(UpdatesUntilGone(blast), 32) << "16 frames of 2 ticks";
    auto glows = Objects(*fighter, kObjectBigStar);
    CharacterObject* afterGlow = nullptr;
    for (CharacterObject* o : glows) {
        if (o->alive && o->part == 4) afterGlow = o;
    }
    ASSERT_NE(afterGlow, nullptr);
    EXPECT_EQ(afterGlow->layer, -1);
    EXPECT_EQ(UpdatesUntilGone(static_cast<QolbeyObject*>(afterGlow)), 18)
        << "its own part: 6 frames of 3 ticks";
}

TEST_F(QolbeyStarObjects, WhatAStreamShotsContactsDo) {
    struct Case {
        const char* name;
        std::int32_t result;
        std::int8_t hitsBefore;
        bool lives;
        std::int8_t hitsAfter;
        std::size_t sparks;
    };
    // hitsBefore is what remains once the contact has taken its hit, since the update itself
    // subtracts nothing: 3 stays 3, and 0 means that the last one is used up. A graze adds one, 2
    // to 3. A lost clash takes 4 to 0 but lets the shot fly on, while being overpowered ends it
    // without the 12 sparks.
    const Case cases[] = {
        {"a hit with hits left flies on", kHitStaggered, 3, true, 3, 0},
        {"the last hit bursts it", kHitStaggered, 0, false, 0, 12},
        {"a lost clash leaves it harmless", kHitDestroyedInClash, 4, true, 0, 0},
        {"a graze gives a hit back", kHitGrazed, 2, true, 3, 0},
        {"overpowered in a clash it ends", kHitOverpoweredInClash, 4, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        QolbeyObject* shot = Make(kObjectStreamShot, 640.0f, 300.0f, {0, 10, 0, 0});
        ASSERT_EQ(shot->hitsLeft, 6);
        shot->hitsLeft = c.hitsBefore;
        shot->hitResult = c.result;
        shot->UpdateAction();
        EXPECT_EQ(shot->alive != 0, c.lives);
        if (c.lives) {
            EXPECT_EQ(shot->hitsLeft, c.hitsAfter);
            EXPECT_EQ(shot->hitResult, kHitNone);
        }
        EXPECT_EQ(Count(kObjectStreamShot, 2), c.sparks);
    }
}

TEST_F(QolbeyStarObjects, AStreamShotSpeedsUpLeavesAfterimagesAndTakesItsGlowAlong) {
    QolbeyObject* shot = Make(kObjectStreamShot, 200.0f, 300.0f, {0, 10, 0, 0});
    EXPECT_EQ(Count(kObjectStreamShot, 3), 1u) << "the glow where it set out";
    ASSERT_EQ(shot->children.size(), 1u);
    QolbeyObject* glow = shot->children.front();
    EXPECT_EQ(glow->part, 4);
    int updates = 0;
    while (shot->alive && updates < 100) {
        shot->UpdateAction();
        // The glow goes second because it takes over the shot's place; stepped first it would lag
        // by one move and the comparison would fail.
        glow->UpdateAction();
        ++updates;
        if (shot->alive) {
            EXPECT_FLOAT_EQ(glow->x, shot->x);
        }
    }
    EXPECT_FALSE(shot->alive) << "off the stage";
    // 11, 12, ... a frame: past x 1380 after 40 moves, so its 41st update ends it.
    EXPECT_EQ(updates, 41);
    // After n moves the shot is at 200 + 10n + n(n + 1) / 2: 1370 after 39 and 1420 after 40. It
    // ends before time 40 could leave a fifth afterimage.
    EXPECT_EQ(Count(kObjectStreamShot, 1), 4u) << "afterimages at times 0, 10, 20 and 30";
    glow->UpdateAction();
    EXPECT_FALSE(glow->alive) << "its glow ends with it";

    // A glow of its own made without a shot ends at once.
    QolbeyObject* lone = Make(kObjectStreamShot, 200.0f, 300.0f, {0, 0, 4, 0});
    lone->UpdateAction();
    EXPECT_FALSE(lone->alive);
}

TEST_F(QolbeyStarObjects, TheStrikingPartsHitAnOpponentTheyReach) {
    struct Case {
        const char* name;
        std::int16_t id;
        std::vector<float> params;
        float up;  // above the opponent's feet
    };
    // The heights are measured from the opponent, and a starting speed of 0 keeps the flying
    // objects close to it until the collision is tested.
    const Case cases[] = {
        {"the companion", kObjectSweepCarrier, {0, 0, 4}, 275.0f},
        {"a fan star", kObjectFanStar, {0, 0, 1, 0}, 60.0f},
        {"the falling big star", kObjectBigStar, {90, 0, 5}, 60.0f},
        {"the blast", kObjectBigStar, {0, 0, 1}, 0.0f},
        {"a stream shot", kObjectStreamShot, {0, 0, 0, 0}, 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        opponentGuardsNothing = true;  // a standing opponent would guard them
        // Needed for the companion, which ends as soon as its owner is not in part 2 of the sweep.
        Carried();
        QolbeyObject* o = Make(c.id, opponent->x, opponent->y + c.up, c.params);
        o->facing = -1;
        const std::int32_t hp = opponent->hp;
        RunFrameAndCollide();
        EXPECT_NE(o->hitResult, kHitNone);
        EXPECT_LT(opponent->hp, hp);
    }
}

}  // namespace qolbey_star_spell_objects_test_local
}  // namespace
