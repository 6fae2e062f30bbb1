// The edges of Morvath's spell objects: the falling body's aim held to 10..60 degrees, the
// impact wave that ends as it runs into the flash's part, the stream orb that bursts only on
// contact, the rising orbs that never hit, the blast core tied to its spell, and the circle's
// pillars that hit again 6 frames after a contact and pass behind the fighter.
#include <cmath>

#include "fighters/morvath/morvath_fixture.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_spell_objects_test_local {

using namespace morvath;

class MorvathSpellObjects : public MorvathFixture {
  protected:
    CharacterObject* Make(std::int16_t id, float x, float y, std::vector<float> params,
                          CharacterObject* parent = nullptr) {
        if (parent) {
            auto* p = static_cast<MorvathObject*>(parent);
            return p->CreateChildObject(id, x, y, 1, kLayerFront, params.data(),
                                        static_cast<int>(params.size()));
        }
        return fighter->CreateObject(id, x, y, 1, kLayerFront, params.data(),
                                     static_cast<int>(params.size()));
    }
    static void Update(CharacterObject* o, int frames = 1) {
        for (int i = 0; i < frames && o->alive; ++i) o->UpdateUnlessFrozen();
    }
};

// The body falls towards the floor point a 20-degree line through the opponent meets, no
// flatter than 10 and no steeper than 60 degrees below the horizontal.
TEST_F(MorvathSpellObjects, TheFallingBodyAimsBetweenTenAndSixtyDegrees) {
    struct Case {
        const char* name;
        float opponentX;
        float opponentY;
        float want;
    };
    // From (400, 400): the floor point 400 ahead lies 45 degrees down; one right below is
    // steeper than 60, one 3000 ahead flatter than 10. Up 200, the point moves 200 x tan 20
    // nearer.
    const float tan20 = 0.36397f;
    const Case cases[] = {
        {"level", 800.0f, 0.0f, 45.0f},
        {"below", 400.0f, 0.0f, 60.0f},
        {"far", 3400.0f, 0.0f, 10.0f},
        {"raised", 800.0f + 200.0f * tan20, 200.0f, 45.0f},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = c.opponentX;
        opponent->y = c.opponentY;
        fighter->SetAction(600);
        fighter->SetFrame(8);
        fighter->x = 455.0f;
        fighter->y = 170.0f;
        CharacterObject* body = Make(kObjectFallingBody, 400.0f, 400.0f, {0, 0, 0});
        Update(body);
        ASSERT_EQ(body->part, 1) << c.name;
        EXPECT_NEAR(body->params[0], c.want, 0.2f) << c.name;
    }
}

// The falling body lands into a wave, a flash, 16 sparks and 8 fragments; the wave ends as
// its sequence runs into part 3, while a flash made in part 3 lives on.
TEST_F(MorvathSpellObjects, TheImpactWaveEndsAtTheFlashPart) {
    fighter->SetAction(600);
    CharacterObject* body = Make(kObjectFallingBody, 600.0f, 0.0f, {0, 0, 0});
    body->NextPart();
    body->params[0] = 45.0f;
    Update(body);
    EXPECT_EQ(body->alive, 0);
    std::array<int, 7> byPart{};
    for (CharacterObject* o : Objects(*fighter, kObjectFallingBody)) ++byPart[o->part];
    EXPECT_EQ(byPart[2], 1);
    EXPECT_EQ(byPart[3], 1);
    EXPECT_EQ(byPart[4], 16);
    EXPECT_EQ(byPart[5], 8);

    CharacterObject* flash = Make(kObjectFallingBody, 600.0f, 0.0f, {0, 0, 3});
    Update(flash);
    EXPECT_EQ(flash->alive, 1);
    CharacterObject* wave = Make(kObjectFallingBody, 600.0f, 0.0f, {15, 0, 2});
    int frames = 0;
    while (wave->alive && frames < 100) {
        Update(wave);
        ++frames;
    }
    EXPECT_EQ(frames, 16);  // two frames of 8 ticks
}

// The orb flies on until a contact; then it bursts into two sparks and stops.
TEST_F(MorvathSpellObjects, TheStreamOrbBurstsOnlyOnContact) {
    CharacterObject* orb = Make(kObjectStreamOrb, 600.0f, 100.0f, {0, 25, 1});
    Update(orb, 3);
    EXPECT_FLOAT_EQ(orb->x, 675.0f);
    EXPECT_EQ(orb->frame, 0);
    orb->hitResult = 1;
    orb->hitsLeft = 0;
    Update(orb);
    EXPECT_EQ(orb->frame, 1);
    EXPECT_FLOAT_EQ(orb->x, 675.0f);
    EXPECT_FLOAT_EQ(orb->scaleX, 2.0f);
    int sparks = 0;
    for (CharacterObject* o : Objects(*fighter, kObjectStreamOrb)) sparks += o->part == 3;
    EXPECT_EQ(sparks, 2);
}

// The rising orbs circle the fighter while it rises and never hit; out of the rise they
// shrink away.
TEST_F(MorvathSpellObjects, TheRisingOrbsNeverHitAndShrinkOutOfTheRise) {
    fighter->SetActionAtPart(602, 1);
    std::vector<CharacterObject*> orbs;
    for (float part : {0.0f, 1.0f, 2.0f}) {
        orbs.push_back(Make(kObjectRiseOrb, 480.0f, 100.0f, {45, 100, part}));
    }
    for (int i = 0; i < 20; ++i) {
        for (CharacterObject* o : orbs) Update(o);
    }
    for (CharacterObject* o : orbs) {
        EXPECT_EQ(o->hitsLeft, 0);
        EXPECT_FLOAT_EQ(o->scaleX, 1.0f);
    }
    EXPECT_FLOAT_EQ(orbs[0]->x, fighter->x);
    EXPECT_NEAR(std::hypot(orbs[1]->x - fighter->x, orbs[1]->y - fighter->y - 100.0f), 150.0f,
                0.5f);
    fighter->SetAction(0);
    for (int i = 0; i < 12; ++i) {
        for (CharacterObject* o : orbs) Update(o);
    }
    for (CharacterObject* o : orbs) EXPECT_EQ(o->alive, 0);
}

// The core goes with its spell before the release; once the blast runs, only the spell's
// part 1 keeps it hitting.
TEST_F(MorvathSpellObjects, TheBlastCoreIsTiedToItsSpell) {
    fighter->SetAction(603);
    CharacterObject* core = Make(kObjectBlastCore, 500.0f, 240.0f, {0, 0, 0});
    Update(core, 3);
    EXPECT_EQ(core->alive, 1);
    fighter->SetAction(50);
    Update(core);
    EXPECT_EQ(core->alive, 0);

    fighter->SetActionAtPart(603, 1);
    CharacterObject* blast = Make(kObjectBlastCore, 500.0f, 240.0f, {0, 0, 0});
    Update(blast);
    ASSERT_EQ(blast->part, 1);
    EXPECT_EQ(blast->hitsLeft, 99);
    Update(blast, 5);
    EXPECT_GT(blast->scaleX, 5.0f);
    fighter->SetActionAtPart(603, 2);
    Update(blast);
    EXPECT_EQ(blast->hitsLeft, 0);
}

// A pillar hits again 6 frames after each contact for its first 60 frames, and is drawn
// behind the fighter while its angle is past 180.
TEST_F(MorvathSpellObjects, TheCirclePillarReArmsAndTurnsBehind) {
    fighter->SetActionAtPart(604, 1);
    CharacterObject* circle = Make(kObjectCircle, 480.0f, 0.0f, {0, 0, 0});
    CharacterObject* pillar = Make(kObjectCircle, 480.0f, 0.0f, {170, 150, 4}, circle);
    Update(pillar);
    EXPECT_EQ(pillar->layer, kLayerFront);  // 173
    Update(pillar, 3);
    EXPECT_EQ(pillar->layer, kLayerBack);  // 182
    pillar->hitResult = 1;
    pillar->hitsLeft = 0;
    Update(pillar, 5);
    EXPECT_EQ(pillar->hitsLeft, 0);
    Update(pillar);
    EXPECT_EQ(pillar->hitsLeft, 1);
    EXPECT_EQ(pillar->hitResult, 0);
    Update(pillar, 60);
    EXPECT_EQ(pillar->hitsLeft, 0);
}

}  // namespace morvath_spell_objects_test_local
}  // namespace
