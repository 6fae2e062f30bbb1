// The spell objects of the beam spells: how long each beam layer holds at its spell and what
// ends it (the spell's time, the owner leaving the hold), the break-off's 40 frames, the
// beams' re-arming every third frame, the turning beam opening in place, the charge glow.
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace qolbey_spell_objects_test_local {

using namespace qolbey;

// The beam tests put the owner into a spell's hold, make one layer and update that layer alone.
// The owner's own clock doesn't run, so it holds until the test moves it, and whatever changes in
// the layer comes from its own time or from that move.
class QolbeySpellObjects : public QolbeyFixture {
  protected:
    // The object starts 25 ahead of and 87 above the fighter. The turning beam is later expected
    // back at that same x offset, while the glow has to move away from it.
    QolbeyObject* Make(std::int16_t id, std::vector<float> params) {
        return static_cast<QolbeyObject*>(
            fighter->CreateObject(id, fighter->x + 25.0f, fighter->y + 87.0f, 1, 1, params.data(),
                                  static_cast<std::int32_t>(params.size())));
    }
    // The owner holding `spell` in its part 1.
    void Hold(std::int16_t spell) {
        fighter->SetAction(spell);
        // Has to follow SetAction, since the part is chosen within the current action.
        fighter->GotoPart(1);
    }
    // Updates the object alone until it leaves `part` or dies; the updates it took.
    int UpdatesIn(QolbeyObject* o, std::int16_t part, int limit = 400) {
        // The count includes the update that leaves the part, so a part ended at sequence time 40
        // takes 41 updates. A return equal to the limit means the object never left.
        int n = 0;
        while (o->alive && o->part == part && n < limit) {
            o->UpdateAction();
            ++n;
        }
        return n;
    }
};

TEST_F(QolbeySpellObjects, BeamLayersHoldForTheirTimeThenBreakOffForForty) {
    struct Case {
        std::int16_t id;
        std::int16_t spell;
        std::int16_t part;
        int holds;  // updates in the held part, the owner holding throughout
        std::int16_t breaks;
    };
    // The third parameter given to Make is the starting part, so one id covers several layers.
    // Layers starting in part 0 break off into part 1, those starting in part 2 go on to part 3.
    const Case cases[] = {
        {kObjectSpellBeam, kSpellBeam, 0, 61, 1},
        {kObjectSpellBeam, kSpellBeam, 2, 41, 3},
        {kObjectTurningBeam, kSpellTurningBeams, 0, 90, 1},
        {kObjectRisingBeam, kSpellRisingBeam, 0, 91, 1},
        {kObjectRisingBeam, kSpellRisingBeam, 2, 71, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " part " << c.part);
        Reset();
        Hold(c.spell);
        QolbeyObject* o = Make(c.id, {0.0f, 0.0f, static_cast<float>(c.part)});
        EXPECT_EQ(UpdatesIn(o, c.part), c.holds);
        ASSERT_TRUE(o->alive);
        EXPECT_EQ(o->part, c.breaks);
        // Only the break-off in part 1 is followed to its end; for part 3 the test stops at the
        // change of part.
        if (c.breaks == 1) {
            EXPECT_EQ(UpdatesIn(o, 1), 41) << "the break-off ends at sequence time 40";
            EXPECT_FALSE(o->alive);
        }
    }
}

TEST_F(QolbeySpellObjects, AnOwnerLeavingTheHoldBreaksTheBeamOffAtOnce) {
    for (std::int16_t id : {kObjectSpellBeam, kObjectTurningBeam, kObjectRisingBeam}) {
        SCOPED_TRACE(id);
        Reset();
        // Takes the spell from the object's offset to the first beam, so the three spell ids must
        // run in the same order and spacing as the three object ids.
        Hold(static_cast<std::int16_t>(kSpellBeam + (id - kObjectSpellBeam)));
        QolbeyObject* o = Make(id, {0.0f, 0.0f, 0.0f});
        // Twelve updates are far short of the shortest part 0 hold, 61, so the break that follows
        // can't be the layer running out of time.
        for (int i = 0; i < 12; ++i) o->UpdateAction();
        ASSERT_EQ(o->part, 0);
        fighter->SetAction(kStand);
        o->UpdateAction();
        EXPECT_EQ(o->part, 1);
    }
}

TEST_F(QolbeySpellObjects, TheHeldBeamIsArmedAgainEveryThirdFrame) {
    Hold(kSpellBeam);
    QolbeyObject* o = Make(kObjectSpellBeam, {0.0f, 0.0f, 0.0f});
    std::vector<std::int32_t> armedAt;
    for (int i = 0; i < 12; ++i) {
        // The beam is spent again before each update, so finding it armed afterwards means that
        // very update re-armed it.
        o->hitsLeft = 0;
        o->hitResult = 1;  // spent by a contact
        // Read before the update, which advances the clock. Twelve updates see times 0 to 11, and
        // re-arming falls on 0, 3, 6 and 9.
        const std::int32_t time = o->partTicks;
        o->UpdateAction();
        if (o->hitsLeft == 1 && o->hitResult == 0) armedAt.push_back(time);
    }
    EXPECT_EQ(armedAt, (std::vector<std::int32_t>{0, 3, 6, 9}));
}

TEST_F(QolbeySpellObjects, TheTurningBeamOpensWhereItWasMadeThenFollows) {
    Hold(kSpellTurningBeams);
    QolbeyObject* o = Make(kObjectTurningBeam, {0.0f, 2.0f, 0.0f});
    const float madeAt = o->x;
    // The owner moves before the first update, so a beam that followed too early would already be
    // 50 off madeAt.
    fighter->x += 50.0f;
    // Nine updates at 9 degrees reach 81, still short of the 90 at which the beam is open. The two
    // after them take it past the opening, and it then catches up with the moved owner.
    for (int i = 0; i < 9; ++i) o->UpdateAction();
    EXPECT_FLOAT_EQ(o->x, madeAt) << "opening: 9 degrees a frame up to 90";
    EXPECT_EQ(o->hitsLeft, 0) << "not armed while it opens";
    for (int i = 0; i < 2; ++i) o->UpdateAction();
    EXPECT_FLOAT_EQ(o->x, fighter->x + 25.0f);
    EXPECT_GT(o->rotationZ, 0.0f) << "turning by its second parameter";
}

TEST_F(QolbeySpellObjects, TheChargeGlowStaysBehindOnlyWhileAHolderHolds) {
    struct Case {
        std::int16_t action;
        std::int16_t part;
        bool stays;
    };
    // The same spell appears in parts 0, 1 and 2, which shows that the glow depends on the holding
    // part and not just on the action.
    const Case cases[] = {
        {kSpellBeam, 1, true},  {kSpellRisingBeam, 1, true}, {kSpellBeam, 2, false},
        {kSpellBeam, 0, false}, {kStand, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " part " << c.part);
        Reset();
        fighter->SetAction(c.action);
        // SetAction already leaves the fighter in part 0, so the jump is needed just for the later
        // parts.
        if (c.part != 0) fighter->GotoPart(c.part);
        QolbeyObject* o = Make(kObjectSpellGlow, {});
        o->UpdateAction();
        EXPECT_EQ(o->alive != 0, c.stays);
        if (c.stays) {
            // Make put the glow ahead of the fighter, so its own update has to carry it behind.
            EXPECT_FLOAT_EQ(o->x, fighter->x - 82.0f);
            EXPECT_FLOAT_EQ(o->y, fighter->y + 132.0f);
        }
    }
}

TEST_F(QolbeySpellObjects, TheHopMarkPlaysOnceWhereItWasSetThenEnds) {
    // No hold is set up: the mark runs out by its own animation, whatever the owner does. Its
    // third parameter starts it in part 1.
    QolbeyObject* mark = Make(kObjectHopMark, {0.0f, 0.0f, 1.0f, 0.0f});
    ASSERT_EQ(mark->part, 1);
    const float x = mark->x;
    const float y = mark->y;
    EXPECT_EQ(UpdatesIn(mark, 1), 24) << "six frames of four ticks";
    EXPECT_FALSE(mark->alive) << "it does not hold its slot for the rest of the match";
    EXPECT_FLOAT_EQ(mark->x, x);
    EXPECT_FLOAT_EQ(mark->y, y);
    EXPECT_EQ(mark->hitsLeft, 0) << "harmless";
}

}  // namespace qolbey_spell_objects_test_local
}  // namespace

namespace {
namespace qolbey_spell_bomb_objects_test_local {

using namespace qolbey;

class QolbeySpellBombs : public QolbeyFixture {
  protected:
    QolbeyObject* Make(float x, float y, std::vector<float> params) {
        return static_cast<QolbeyObject*>(fighter->CreateObject(
            kObjectBombRow, x, y, 1, 1, params.data(), static_cast<std::int32_t>(params.size())));
    }
    // Counts ended objects too, so an explosion or spark that has already run out would still be
    // found.
    std::size_t Count(std::int16_t part) {
        std::size_t n = 0;
        for (CharacterObject* o : Objects(*fighter, kObjectBombRow)) n += o->part == part;
        return n;
    }
};

TEST_F(QolbeySpellBombs, WhatEndsABomb) {
    struct Case {
        const char* name;
        float x, y;
        std::vector<float> params;
        std::int32_t result;  // the bomb's hit result before its first frame
        bool bursts;
    };
    // The second bomb starts high and fast near the edge, so it leaves the stage before it can
    // land. The third repeats the first bomb's flight, so the different outcome comes from the hit
    // result alone.
    const Case cases[] = {
        {"falls to the floor and bursts", 640.0f, 200.0f, {4.0f, 3.0f, 0.0f, 0.0f}, 0, true},
        {"flies off the stage first", 1370.0f, 600.0f, {30.0f, 3.0f, 0.0f, 0.0f}, 0, false},
        {"overpowered in a clash", 640.0f, 200.0f, {4.0f, 3.0f, 0.0f, 0.0f}, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        QolbeyObject* bomb = Make(c.x, c.y, c.params);
        // Written before the first update, so the clash is already there when the bomb first runs.
        bomb->hitResult = c.result;
        int frames = 0;
        while (bomb->alive && frames < 200) {
            bomb->UpdateAction();
            ++frames;
        }
        EXPECT_FALSE(bomb->alive);
        // Expecting 0 in the other two cases ties the explosion, sparks and glow to landing, not
        // to any end of the bomb.
        EXPECT_EQ(Count(1), c.bursts ? 1u : 0u) << "the explosion";
        EXPECT_EQ(Count(4), c.bursts ? 8u : 0u) << "its sparks";
        EXPECT_EQ(Count(3), c.bursts ? 1u : 0u) << "its glow";
    }
}

TEST_F(QolbeySpellBombs, TheExplosionHitsThenStopsOneFrameIntoItsFade) {
    QolbeyObject* blast = Make(640.0f, 0.0f, {12.0f, 0.0f, 1.0f});
    EXPECT_EQ(blast->hitsLeft, 1);
    int frames = 0;
    while (blast->alive && blast->part == 1 && frames < 100) {
        blast->UpdateAction();
        ++frames;
    }
    ASSERT_EQ(blast->part, 2) << "the explosion runs on into its fade";
    EXPECT_EQ(blast->hitsLeft, 1) << "still armed as the fade begins";
    // The hit outlasts the change of part: it is still there on entering the fade, and the second
    // update inside it is the latest at which it may go.
    blast->UpdateAction();
    blast->UpdateAction();
    EXPECT_EQ(blast->hitsLeft, 0);
    // The frame count carries on from the first loop, so 200 bounds both together, apart from the
    // two updates in between.
    while (blast->alive && frames < 200) {
        blast->UpdateAction();
        ++frames;
    }
    EXPECT_FALSE(blast->alive) << "the fade ends it";
}

}  // namespace qolbey_spell_bomb_objects_test_local
}  // namespace
