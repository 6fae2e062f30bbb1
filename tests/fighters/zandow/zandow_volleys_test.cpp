// The C attacks: how many shots 801 each fires held and plain and what it costs; the held
// down C's hold, its blades, its turn aside and its release with the follow-up window; the
// shot's and the afterglow's ends and copies.
#include <array>
#include <cmath>

#include "fighters/zandow/zandow_fixture.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"

namespace {
namespace zandow_volleys_test_local {

using namespace zandow;

class ZandowVolleys : public ZandowFixture {
  protected:
    struct Played {
        std::size_t shots = 0;  // 801 made by the action
        std::int16_t shotPart = -1;
        std::int32_t spiritSpent = 0;
        int frames = 0;
    };
    // Plays `action` with C held (or not) until it ends; what the action fired.
    Played Play(std::int16_t action, bool held) {
        Reset();
        if (action >= 414) fighter->y = 600.0f;
        fighter->SetAction(action);
        const std::int32_t spirit = fighter->spirit;
        StartTrace();
        Played played;
        for (; played.frames < 200 && fighter->action == action; ++played.frames) {
            fighter->heldCounts[kZandowButtonC] = held ? 3 : 0;
            RunFrame();
        }
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& object : frame.created) {
                if (object.action != kObjectShot || !object.byAction) continue;
                ++played.shots;
                played.shotPart = object.part;
            }
        }
        played.spiritSpent = spirit - fighter->spirit;
        return played;
    }
};

TEST_F(ZandowVolleys, EachCAttackFiresItsShotsOnceForTwoHundredSpirit) {
    struct Case {
        std::int16_t action;
        bool held;
        std::size_t shots;
        std::int16_t part;
    };
    const Case cases[] = {
        {410, false, 1, 0}, {411, false, 2, 2}, {411, true, 4, 2}, {412, false, 3, 4},
        {414, false, 1, 0}, {415, false, 2, 2}, {415, true, 4, 2}, {416, false, 2, 2},
        {416, true, 4, 2},  {412, true, 3, 4},
    };
    for (const Case& c : cases) {
        const Played played = Play(c.action, c.held);
        EXPECT_EQ(played.shots, c.shots) << c.action << " held " << c.held;
        EXPECT_EQ(played.shotPart, c.part) << c.action << " held " << c.held;
        EXPECT_EQ(played.spiritSpent, 200) << c.action << " held " << c.held;
        EXPECT_NE(fighter->action, c.action) << c.action << " played out";
    }
}

// The down C holds from part tick 2 (let go) up to 120 (held), leaving blades every third
// tick; its release opens the follow-up window of 10.
TEST_F(ZandowVolleys, DownCHoldsUntilLetGoOrTheLimitAndReleasesTheWindow) {
    struct Case {
        int heldFrames;  // C held for these frames from the start
        int holdTicks;   // the part ticks the hold lasted
    };
    const Case cases[] = {{0, 2}, {30, 0}, {400, 120}};
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(kDownC);
        int holdStart = -1;
        int holdEnd = -1;
        std::size_t blades = 0;
        for (int i = 0; i < 300 && fighter->action == kDownC; ++i) {
            fighter->heldCounts[kZandowButtonC] = i < c.heldFrames ? 3 : 0;
            RunFrame();
            if (fighter->part == 1 && holdStart < 0) holdStart = i;
            if (fighter->part == 2 && holdEnd < 0) {
                holdEnd = i;
                EXPECT_EQ(fighter->followUpWindow, 0) << c.heldFrames;
            }
            blades = std::max(blades, Objects(*fighter, kObjectBlade).size());
            if (fighter->part == 2 && fighter->frame == 3 && fighter->frameTimer == 0) {
                EXPECT_EQ(fighter->followUpWindow, 10) << c.heldFrames;
            }
        }
        ASSERT_GE(holdStart, 0);
        ASSERT_GE(holdEnd, 0);
        const int lasted = holdEnd - holdStart;
        if (c.holdTicks > 0) {
            EXPECT_EQ(lasted, c.holdTicks) << c.heldFrames;
        } else {
            EXPECT_NEAR(lasted, c.heldFrames - holdStart, 2) << "let go mid-hold";
        }
        EXPECT_GT(blades, 0u) << c.heldFrames;
        EXPECT_EQ(fighter->action, 0);
    }
}

// Held past tick 10 of the hold, A or B turns it aside: 200 spirit, no release, no window.
TEST_F(ZandowVolleys, DownCTurnedAsideByAOrBDoesNotRelease) {
    for (const int button : {kZandowButtonA, kZandowButtonB}) {
        Reset();
        fighter->SetAction(kDownC);
        const std::int32_t spirit = fighter->spirit;
        int frames = 0;
        for (; frames < 300 && fighter->action == kDownC; ++frames) {
            fighter->heldCounts[kZandowButtonC] = 3;
            const bool armed = fighter->part == 1 && fighter->partTicks >= 12;
            fighter->heldCounts[button] = armed ? 3 : 0;
            RunFrame();
            EXPECT_NE(fighter->part, 2) << button;
            EXPECT_EQ(fighter->followUpWindow, 0) << button;
        }
        EXPECT_EQ(fighter->action, 0) << button;
        EXPECT_EQ(spirit - fighter->spirit, 200) << button;
        EXPECT_TRUE(Objects(*fighter, kObjectShot).empty()) << button;
    }
}

class ZandowShotObjects : public ZandowFixture {
  protected:
    CharacterObject* Make(std::int16_t id, float part, float p0 = 0.0f, float p1 = 3.0f) {
        const float params[] = {p0, p1, part};
        return fighter->CreateObject(id, 600.0f, 300.0f, 1, 1, params, 3);
    }
    bool Alive(CharacterObject* object) {
        const auto live = Objects(*fighter, object->action);
        return std::find(live.begin(), live.end(), object) != live.end();
    }
    // The live objects `id` in `part`.
    std::size_t Count(std::int16_t id, std::int16_t part) {
        std::size_t n = 0;
        for (CharacterObject* object : Objects(*fighter, id)) n += object->part == part;
        return n;
    }
};

// The snaking shot: contact or the next neutral C bursts it into eight sparks and an
// afterglow; the owner's hit or a result of 5 ends it without a burst; the follow-up window
// turns it into two afterglows.
TEST_F(ZandowShotObjects, SnakingShotEndsAsItsCauseSays) {
    struct Case {
        const char* name;
        std::int32_t result;
        std::int16_t ownerAction;
        std::int32_t window;
        bool alive;
        std::size_t sparks;     // 801 in part 1
        std::size_t afterglow;  // 826 in all
    };
    const Case cases[] = {
        {"flying", 0, 0, 0, true, 0, 0},
        {"contact", 1, 0, 0, false, 8, 1},
        {"the next neutral C", 0, 410, 0, false, 8, 1},
        {"the next air neutral C", 0, 414, 0, false, 8, 1},
        {"owner hit", 0, 50, 0, false, 0, 0},
        {"result 5", 5, 0, 0, false, 0, 0},
        {"follow-up window", 0, 0, 3, false, 0, 2},
    };
    for (const Case& c : cases) {
        Reset();
        CharacterObject* shot = Make(kObjectShot, 0.0f);
        ASSERT_NE(shot, nullptr);
        shot->hitResult = c.result;
        if (c.ownerAction != 0) fighter->SetAction(c.ownerAction);
        fighter->followUpWindow = c.window;
        shot->UpdateAction();
        EXPECT_EQ(Alive(shot), c.alive) << c.name;
        EXPECT_EQ(Count(kObjectShot, 1), c.sparks) << c.name;
        EXPECT_EQ(Objects(*fighter, kObjectAfterglow).size(), c.afterglow) << c.name;
    }
}

// The volley shot slows to 10 at most, and once it struck it swells and fades away.
TEST_F(ZandowShotObjects, VolleyShotSlowsThenFadesAfterContact) {
    CharacterObject* shot = Make(kObjectShot, 2.0f, 0.0f, 20.0f);
    shot->x = -350.0f;
    for (int i = 0; i < 105; ++i) shot->UpdateAction();
    ASSERT_TRUE(Alive(shot)) << "left the field too early";
    EXPECT_FLOAT_EQ(shot->Param(1), 10.0f);
    shot->x = 600.0f;
    shot->hitResult = 1;
    shot->UpdateAction();
    EXPECT_EQ(shot->frame, 1);
    int frames = 0;
    while (Alive(shot) && frames < 60) {
        shot->UpdateAction();
        ++frames;
    }
    EXPECT_LT(frames, 60) << "a struck volley shot never faded";
}

// The afterglow: while the owner holds the down C it becomes a follower; the follower
// bursts into sparks when the hold is left, and splits when the window opens.
TEST_F(ZandowShotObjects, AfterglowFollowsTheHoldAndEndsWithIt) {
    struct Case {
        const char* name;
        float part;
        std::int16_t ownerAction;
        std::int16_t ownerPart;
        std::int32_t window;
        std::size_t followers;  // 826 part 3
        std::size_t sparks;     // 801 part 1
        std::size_t split;      // 826 parts 1 and 2
    };
    const Case cases[] = {
        {"glow during the hold", 0.0f, kDownC, 1, 0, 1, 0, 0},
        {"glow after the hold", 0.0f, kDownC, 2, 0, 0, 0, 0},
        {"follower, hold left", 3.0f, 0, 0, 0, 0, 8, 0},
        {"follower, owner hit", 3.0f, 50, 0, 0, 0, 8, 0},
        {"follower, window opens", 3.0f, kDownC, 2, 5, 0, 0, 2},
        {"follower, holding on", 3.0f, kDownC, 1, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->SetAction(c.ownerAction);
        if (c.ownerPart > 0) fighter->GotoPart(c.ownerPart);
        fighter->followUpWindow = c.window;
        CharacterObject* glow = Make(kObjectAfterglow, c.part);
        glow->UpdateAction();
        EXPECT_EQ(Count(kObjectAfterglow, 3), c.followers) << c.name;
        EXPECT_EQ(Count(kObjectShot, 1), c.sparks) << c.name;
        EXPECT_EQ(Count(kObjectAfterglow, 1) + Count(kObjectAfterglow, 2), c.split) << c.name;
    }
}

// A follower closes in on the owner from afar and never ends on its own while held.
TEST_F(ZandowShotObjects, FollowerClosesInOnTheHoldingOwner) {
    fighter->SetAction(kDownC);
    fighter->GotoPart(1);
    CharacterObject* glow = fighter->CreateObject(kObjectAfterglow, 1000.0f, 300.0f, 1, 1,
                                                  std::array<float, 3>{0.0f, 1.0f, 3.0f}.data(), 3);
    const float before = std::abs(glow->x - fighter->x);
    for (int i = 0; i < 100; ++i) glow->UpdateAction();
    EXPECT_TRUE(Alive(glow));
    EXPECT_LT(std::abs(glow->x - fighter->x), before - 50.0f);
}

// The blades fade in, then out, and are gone on their own.
TEST_F(ZandowShotObjects, BladesFadeInThenAway) {
    CharacterObject* blade = Make(kObjectBlade, 0.0f, 90.0f, 300.0f);
    EXPECT_EQ(blade->color >> 24, 0u);
    int frames = 0;
    std::uint32_t brightest = 0;
    while (Alive(blade) && frames < 200) {
        blade->UpdateAction();
        brightest = std::max(brightest, blade->color >> 24);
        ++frames;
    }
    EXPECT_EQ(brightest, 255u);
    EXPECT_LT(frames, 200);
}

}  // namespace zandow_volleys_test_local
}  // namespace
