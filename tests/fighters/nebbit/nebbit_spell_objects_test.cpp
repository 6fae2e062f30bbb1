// Nebbit's spell objects at their edges: how long they live, what ends them, their re-arm
// and recharge counters, and the paths the text gives.
#include <cmath>

#include "fighters/nebbit/nebbit_fixture.h"

namespace {
namespace nebbit_spell_objects_test_local {

class NebbitSpellObjects : public NebbitFixture {
  protected:
    CharacterObject* Make(std::int16_t id, float x, float y, std::initializer_list<float> params) {
        return fighter->CreateObject(id, x, y, 1, 1, params.begin(),
                                     static_cast<std::int32_t>(params.size()));
    }
    // Whether the object made as `o` still lives: the pool gives a freed slot to the next
    // object made, but each object its own handle.
    bool Lives(const CharacterObject* o, decltype(CharacterObject::handle) handle) {
        for (const CharacterObject* live : fighter->objects->GetObjectList()) {
            if (live == o && live->handle == handle && live->alive) return true;
        }
        return false;
    }
};

// A spiral shot turns about where it started at about 7.16 a frame (1.5 outward, 7 around),
// moving away from that point.
TEST_F(NebbitSpellObjects, TheSpiralShotCirclesOutwardAtItsSpeed) {
    CharacterObject* shot = Make(860, 480.0f, 300.0f, {0.0f, 12.0f, 0.0f});
    Run(5);
    float lastX = shot->x;
    float lastY = shot->y;
    float lastR = std::hypot(shot->x - 480.0f, shot->y - 300.0f);
    for (int i = 0; i < 40; ++i) {
        RunFrame();
        EXPECT_NEAR(std::hypot(shot->x - lastX, shot->y - lastY), 7.159f, 0.01f) << i;
        const float r = std::hypot(shot->x - 480.0f, shot->y - 300.0f);
        EXPECT_GT(r, lastR) << i;
        lastX = shot->x;
        lastY = shot->y;
        lastR = r;
    }
}

// The orb lives 300 frames (then fades), or ends with its fighter's knock-out.
TEST_F(NebbitSpellObjects, TheOrbEndsAfterItsTimeOrWithItsFightersKnockOut) {
    struct Case {
        int knockOutAt;  // -1: never
        int least;
        int most;
    };
    const Case cases[] = {{-1, 300, 340}, {50, 50, 80}};
    for (const Case& c : cases) {
        Reset();
        CharacterObject* orb = Make(853, 480.0f, 360.0f, {0.0f, 0.0f, 0.0f});
        const auto handle = orb->handle;
        int frames = 0;
        while (Lives(orb, handle) && frames < 500) {
            if (frames == c.knockOutAt) fighter->hp = 0;
            RunFrame();
            ++frames;
        }
        EXPECT_GE(frames, c.least) << c.knockOutAt;
        EXPECT_LE(frames, c.most) << c.knockOutAt;
    }
}

// The aimed shot flies 30 frames, then pauses and aims three times 30 frames apart, and
// after the third flies on until that part's 180th frame.
TEST_F(NebbitSpellObjects, TheAimedShotAimsThreeTimesAndFliesOn) {
    CharacterObject* shot = Make(856, 480.0f, 300.0f, {0.0f, 20.0f, 0.0f});
    const auto handle = shot->handle;
    std::vector<int> pauses;
    int frames = 0;
    while (Lives(shot, handle) && frames < 400) {
        RunFrame();
        ++frames;
        if (Lives(shot, handle) && shot->part == 3 && shot->partTicks == 0)
            pauses.push_back(frames);
    }
    EXPECT_EQ(pauses, (std::vector<int>{31, 62, 93}));
    EXPECT_EQ(frames, 93 + 181);
}

// The field recharges for 40 frames after 15 grazes or one other contact, and ends when the
// fighter starts another spell.
TEST_F(NebbitSpellObjects, TheFieldRechargesAfterGrazesOrAContactAndEndsWithAnotherSpell) {
    struct Case {
        int grazes;
        int contacts;
        bool recharges;
    };
    const Case cases[] = {{14, 0, false}, {15, 0, true}, {0, 1, true}};
    for (const Case& c : cases) {
        Reset();
        CharacterObject* core = Make(859, 480.0f, 100.0f, {0.0f, 0.0f, 2.0f});
        auto& field = static_cast<NebbitObject&>(*core);
        for (int i = 0; i < c.grazes; ++i) {
            field.hitResult = 6;
            RunFrame();
        }
        for (int i = 0; i < c.contacts; ++i) {
            field.hitResult = 1;
            RunFrame();
        }
        EXPECT_EQ(field.counters[0], c.recharges ? 1 : 0) << c.grazes << " " << c.contacts;
        if (!c.recharges) continue;
        EXPECT_EQ(field.hitsLeft, 0);
        Run(40);
        EXPECT_EQ(field.counters[0], 0) << "recharged";
        EXPECT_EQ(field.hitsLeft, 1);
    }
    Reset();
    CharacterObject* core = Make(859, 480.0f, 100.0f, {0.0f, 0.0f, 2.0f});
    Run(10);
    fighter->SetAction(601);
    RunFrame();
    EXPECT_EQ(static_cast<NebbitObject&>(*core).counters[0], 2) << "ending";
    const auto cores = [&] {
        return std::ranges::count_if(Objects(*fighter, 859),
                                     [](const CharacterObject* o) { return o->part == 2; });
    };
    // It fades out, held still through the declaration's freeze.
    EXPECT_NE(RunUntil([&] { return cores() == 0; }, 100), -1);
}

}  // namespace nebbit_spell_objects_test_local
}  // namespace
