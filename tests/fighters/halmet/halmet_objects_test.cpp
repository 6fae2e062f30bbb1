// What ends Halmet's objects and what re-arms them: the butterfly bullet's bounds, timer and
// contact, the ghost striking again and giving way to the next, the grab's wisps resting and
// attacking with the owner's timer, and the soul drain that stops at 1 hit point. (The guard
// aura's placement and fade are the conformance suite's.)
#include "battle/object/actions/object_program_kit.h"
#include "fighters/halmet/halmet_fixture.h"

namespace {
namespace halmet_objects_test_local {

using namespace halmet;

class HalmetObjects : public HalmetFixture {
  protected:
    CharacterObject* Make(std::int16_t id, float x, float y, std::initializer_list<float> params) {
        const std::vector<float> values(params);
        return fighter->CreateObject(id, x, y, 1, kLayerFront, values.data(),
                                     static_cast<int>(values.size()));
    }
    std::size_t InParts(std::int16_t id, std::int16_t first, std::int16_t last) {
        std::size_t count = 0;
        for (CharacterObject* o : Objects(*fighter, id)) {
            count += o->part >= first && o->part <= last ? 1 : 0;
        }
        return count;
    }
    void Update() { fighter->objects->UpdateAll(); }
};

// Out of bounds a bullet just goes; by its timer or a contact it bursts into particles
// (four from the accelerating bullets, three from the slowing ones); the owner hit, or a
// clash lost (HitResult 5), it goes without any.
TEST_F(HalmetObjects, AButterflyBulletEndsByBoundsTimerContactOrTheOwnersHit) {
    struct Case {
        const char* name;
        std::int16_t part;
        float x;
        std::int32_t partTicks;
        std::int32_t hitResult;
        std::int16_t ownerAction;
        std::size_t particles;
    };
    const Case cases[] = {
        {"past the right bound", 0, 1390.0f, 0, 0, 0, 0},
        {"accelerating, at part time 120", 0, 640.0f, 120, 0, 0, 4},
        {"accelerating, before 120", 0, 640.0f, 119, 0, 0, 0},
        {"accelerating, a contact", 0, 640.0f, 0, 1, 0, 4},
        {"a lost clash", 0, 640.0f, 0, 5, 0, 0},
        {"the owner hit", 0, 640.0f, 0, 0, 60, 0},
        {"slowing, at part time 60", 12, 640.0f, 60, 0, 0, 3},
        {"slowing, a contact", 13, 640.0f, 0, 1, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        fighter->action = c.ownerAction;
        CharacterObject* bullet = Make(kObjectButterfly, c.x, 300.0f, {0.0f, 2.0f, 1.0f * c.part});
        bullet->partTicks = c.partTicks;
        bullet->hitResult = c.hitResult;
        const bool lasts = c.partTicks == 119;
        Update();
        EXPECT_EQ(bullet->alive != 0, lasts);
        EXPECT_EQ(InParts(kObjectButterfly, 4, 7), c.particles);
    }
}

// A ghost that struck strikes again four frames later while it has hits left, and gives way
// (no hits, fading) once the owner shoots the next ghost.
TEST_F(HalmetObjects, TheGhostStrikesAgainUntilTheNextGhostComes) {
    CharacterObject* ghost = Make(kObjectWave, 640.0f, 300.0f, {0.0f, 1.0f, 3.0f});
    ASSERT_EQ(ghost->hitsLeft, 3);
    Update();
    ghost->hitResult = 1;
    ghost->hitsLeft = 2;
    int frames = 0;
    while (ghost->hitResult != 0 && frames < 20) {
        Update();
        ++frames;
    }
    EXPECT_EQ(frames, 4);
    for (const std::int16_t next : {411, 415}) {
        SCOPED_TRACE(next);
        Reset();
        CharacterObject* old = Make(kObjectWave, 640.0f, 300.0f, {0.0f, 1.0f, 3.0f});
        Update();
        fighter->SetAction(next);
        Update();
        EXPECT_EQ(old->hitsLeft, 0);
        const std::int32_t alpha = object_kit::Alpha(*old);
        Update();
        EXPECT_LT(object_kit::Alpha(*old), alpha) << "fading";
    }
}

// A resting wisp attacks (armed, part 4) while the owner's wisp timer runs, is spent (part
// 6) once it struck, and rests again (disarmed, part 3) when the timer runs out, a flash at
// each change.
TEST_F(HalmetObjects, AWispAttacksWhileTheTimerRunsAndRestsAfter) {
    struct Step {
        std::int32_t timer;
        std::int8_t hitsBefore;  // -1: as the wisp left it
        std::int16_t part;
        std::int8_t hitsLeft;
        std::size_t flashes;
    };
    const Step steps[] = {
        {0, -1, 3, 0, 0}, {30, -1, 4, 1, 1}, {30, -1, 4, 1, 1},
        {30, 0, 6, 0, 1}, {0, -1, 3, 0, 2},  {30, -1, 4, 1, 3},
    };
    fighter->grabSpiritCount = 1;
    CharacterObject* wisp = Make(kObjectWisp, 700.0f, 200.0f, {0.0f, 0.0f, 3.0f, 90.0f});
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        fighter->grabSpiritTimer = s.timer;
        if (s.hitsBefore >= 0) wisp->hitsLeft = s.hitsBefore;
        Update();
        EXPECT_EQ(wisp->part, s.part);
        EXPECT_EQ(wisp->hitsLeft, s.hitsLeft);
        EXPECT_EQ(InParts(kObjectWisp, 5, 5) > 0 ? 1u : 0u, s.flashes > 0 ? 1u : 0u);
    }
    // Once the round is decided the wisp dies out and the owner counts one fewer.
    opponent->hp = 0;
    for (int f = 0; f < 200 && wisp->alive != 0; ++f) Update();
    EXPECT_EQ(wisp->alive, 0);
    EXPECT_EQ(fighter->grabSpiritCount, 0);
}

// The drain takes 4 hit points a frame but never the last: it stops at 1 and then fades,
// as it does at once when the owner is hit or starts another spell.
TEST_F(HalmetObjects, TheSoulDrainStopsAtOneHitPoint) {
    struct Case {
        const char* name;
        std::int16_t targetHp;
        std::int16_t ownerAction;
        std::int16_t hpAfter;
        bool ends;
    };
    const Case cases[] = {
        {"healthy", 100, 0, 96, false},       {"six left", 6, 0, 2, false},
        {"five left", 5, 0, 1, true},         {"three left", 3, 0, 1, true},
        {"one left", 1, 0, 1, true},          {"knocked out", 0, 0, 0, true},
        {"the owner hit", 100, 60, 96, true}, {"the owner casts", 100, 600, 96, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        opponent->hp = c.targetHp;
        CharacterObject* drain = Make(kObjectSoulDrain, 800.0f, 100.0f, {0.0f, 0.0f, 4.0f});
        if (c.ownerAction != 0) fighter->SetAction(c.ownerAction);
        Update();
        EXPECT_EQ(opponent->hp, c.hpAfter);
        EXPECT_EQ(static_cast<HalmetObject*>(drain)->counters[0], c.ends ? 1 : 0);
        EXPECT_FLOAT_EQ(drain->x, opponent->x);
        EXPECT_FLOAT_EQ(drain->y, opponent->y + 100.0f);
    }
}

}  // namespace halmet_objects_test_local
}  // namespace
