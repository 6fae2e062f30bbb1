// Pennoc's slot 3 skills and their units: the orbiters made one per cast and launched one
// or all by the signal, the beam units' firing time by level, the laser's aim and its hops
// through the relays, the homing relay's hits and time by level.
#include "fighters/pennoc/pennoc_fixture.h"

namespace {
namespace pennoc_slot3_test_local {

using namespace pennoc;

class PennocSlot3 : public PennocFixture {
  protected:
    void StepObjects() { fighter->objects->UpdateAll(); }
    // Orbiters in slots 1 to `count`, as 568 makes them.
    void Orbiters(int count) {
        for (int slot = 1; slot <= count; ++slot) {
            const float params[3] = {0.0f, 0.0f, static_cast<float>(slot)};
            fighter->CreateObject(kObjectOrbiter, fighter->x, fighter->y + 120.0f, 1, kLayerBack,
                                  params, 3);
        }
        fighter->orbiterCount = static_cast<std::int16_t>(count);
    }
    // A relay registered in the next slot of the table at (x, y).
    void Relay(float x, float y) {
        const int slot = fighter->relayCount++;
        fighter->relayX[slot] = x;
        fighter->relayY[slot] = y;
    }
};

// 568 makes one orbiter on frame 8 of its first part, its slot the raised count; the
// orbiter opens out to 143.5 from the fighter in 14 frames.
TEST_F(PennocSlot3, EachCastOfTheOrbiterSkillAddsTheNextSlot) {
    for (int made = 1; made <= 3; ++made) {
        fighter->SetAction(0);
        fighter->spirit = 1000;
        fighter->SetAction(568);
        ASSERT_GT(RunUntil([&] { return fighter->orbiterCount == made; }, 60), 0) << made;
        EXPECT_LT(fighter->spirit, 1000) << made;
        const auto orbiters = Units(kObjectOrbiter);
        ASSERT_EQ(orbiters.size(), static_cast<std::size_t>(made));
        EXPECT_FLOAT_EQ(orbiters.back()->params[2], static_cast<float>(made));
    }
    PennocObject* first = Units(kObjectOrbiter).front();
    for (int i = 0; i < 20; ++i) StepObjects();
    EXPECT_FLOAT_EQ(first->values[0], 143.5f);
}

// One launch signal converts only the orbiter whose slot is the count and is used up; a
// release signal converts them all; a knocked-out owner drops them.
TEST_F(PennocSlot3, TheSignalLaunchesOneOrReleasesAll) {
    struct Case {
        std::int16_t skill;
        std::size_t shortBeams, formationBeams, left;
        std::int16_t count;
    };
    for (const Case& c : {Case{565, 1, 0, 2, 2}, Case{566, 0, 3, 0, 0}}) {
        Reset();
        Orbiters(3);
        fighter->SetAction(c.skill);
        fighter->orbiterSignal = 1;
        StepObjects();
        EXPECT_EQ(Units(kObjectOrbiterBeam, 0).size(), c.shortBeams) << c.skill;
        EXPECT_EQ(Units(kObjectBeamUnit, 0).size(), c.formationBeams) << c.skill;
        EXPECT_EQ(Units(kObjectOrbiter).size(), c.left) << c.skill;
        EXPECT_EQ(fighter->orbiterCount, c.count) << c.skill;
        if (c.skill == 565) {
            EXPECT_EQ(fighter->orbiterSignal, 0);
            EXPECT_FLOAT_EQ(Units(kObjectOrbiterBeam, 0).front()->params[2], 3.0f);
        }
    }
    Reset();
    Orbiters(1);
    fighter->hp = 0;
    StepObjects();
    EXPECT_EQ(Units(kObjectOrbiter, 1).size(), 1u) << "the orbiter falls";
}

// The short beam fires 15 frames at level 0 and 30 at level 4 while the fighter holds 565.
TEST_F(PennocSlot3, TheShortBeamFiresLongerWithItsLevel) {
    for (const auto& [level, want] : {std::pair{0, 15}, std::pair{4, 30}}) {
        Reset();
        SetLevel(7, level);
        fighter->SetAction(565);
        fighter->GotoPart(1);
        PennocObject* unit = Make(kObjectOrbiterBeam, 530.0f, 115.0f, 0.0f, 0.0f, 1.0f);
        int frames = 0;
        while (unit->part == 1 && frames < 60) {
            StepObjects();
            ++frames;
        }
        EXPECT_EQ(frames, want + 1) << level;
    }
}

// 570 aims from (x + 13, y + 115) at the newest relay, straight ahead with none; its head
// is part 3 at level 4.
TEST_F(PennocSlot3, TheLaserAimsAtTheNewestRelay) {
    struct Case {
        int level;
        bool relays;
        float angle;
        std::int16_t head;
    };
    for (const Case& c : {Case{0, false, 0.0f, 0}, Case{4, true, -45.0f, 3}}) {
        Reset();
        SetLevel(11, c.level);
        if (c.relays) {
            Relay(900.0f, 300.0f);
            Relay(fighter->x + 13.0f + 100.0f, fighter->y + 115.0f + 100.0f);
        }
        fighter->SetAction(570);
        ASSERT_GT(RunUntil([&] { return !Units(kObjectRelayLaser).empty(); }, 60), 0);
        const auto heads = Units(kObjectRelayLaser, c.head);
        ASSERT_EQ(heads.size(), 1u) << c.level;
        EXPECT_NEAR(heads.front()->params[0], c.angle, 0.5f) << c.level;
        EXPECT_EQ(Units(kObjectRelayLaser, 2).size(), 1u) << "the burst";
    }
}

// The laser reaching the newest relay strikes it off, hits afresh and turns to the next.
TEST_F(PennocSlot3, TheLaserHopsThroughTheRelaysNewestFirst) {
    Relay(700.0f, 200.0f);
    Relay(600.0f, 200.0f);
    PennocObject* laser = Make(kObjectRelayLaser, 590.0f, 200.0f, 0.0f, 30.0f, 0.0f);
    laser->hitResult = 1;
    laser->hitsLeft = 0;
    StepObjects();
    EXPECT_EQ(fighter->relayCount, 1);
    EXPECT_EQ(fighter->relayStruck[1], 1);
    EXPECT_EQ(laser->hitsLeft, 1);
    EXPECT_NEAR(laser->params[0], 0.0f, 0.5f) << "on toward the older relay";
    EXPECT_EQ(Units(kObjectRelayLaser, 2).size(), 1u);
}

// The homing relay: 4 hits and 90 frames at level 0, 6 hits and 110 frames at level 4.
TEST_F(PennocSlot3, TheHomingRelayHitsAndHomesByLevel) {
    for (const auto& [level, hits, frames] : {std::tuple{0, 4, 90}, std::tuple{4, 6, 110}}) {
        Reset();
        SetLevel(3, level);
        PennocObject* unit = Make(kObjectHomingRelay, 600.0f, 200.0f, 0.0f, 0.0f, 0.0f);
        EXPECT_EQ(unit->hitsLeft, hits) << level;
        unit->GotoPart(1);
        int homed = 0;
        while (unit->part == 1 && homed < 200) {
            StepObjects();
            ++homed;
        }
        EXPECT_EQ(homed, frames + 1) << level;
    }
}

}  // namespace pennoc_slot3_test_local
}  // namespace
