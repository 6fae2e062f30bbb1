// The edge cases of Wirrac's spell objects: the chain of explosions 851 shrinking to its last
// burst, the great beam's shot 854 slowing to a tenth in contact and speeding up again, the
// turret beam 857 struck again every fourth tick of contact and let go with its spell's part
// 1, the objects bound to their spell's action (855, 858) ending with it, and the orb 859
// bursting on its first contact.
#include <cmath>

#include "fighters/wirrac/wirrac_fixture.h"

namespace {
namespace wirrac_spell_objects_test_local {

class WirracSpellObjects : public WirracFixture {};

// Strength 4 falls by 15% a tick; each explosion sets off the next at its tick 5 until the
// strength is below 0.1 there: four explosions, then four flashes and twelve sparks.
TEST_F(WirracSpellObjects, TheChainOfExplosionsShrinksToItsLastBurst) {
    MakeObject(851, 800.0f, 100.0f, {0.0f, 4.0f, 0.0f});
    int explosions = 1;
    std::vector<CharacterObject*> seen = Objects(*fighter, 851);
    for (int tick = 0; tick < 40; ++tick) {
        TickObjects();
        for (CharacterObject* o : Objects(*fighter, 851)) {
            if (std::find(seen.begin(), seen.end(), o) != seen.end()) continue;
            seen.push_back(o);
            explosions += o->part == 0;
            if (o->part == 0) {
                EXPECT_LT(o->scaleX, 2.6f) << "each one smaller";
            }
        }
    }
    EXPECT_EQ(explosions, 4);
    for (std::int16_t part = 1; part <= 4; ++part) EXPECT_LE(LiveInPart(851, part), 1u) << part;
    std::size_t sparks = 0;
    for (CharacterObject* o : seen) sparks += o->part == 5;
    EXPECT_EQ(sparks, 12u);
}

// The shot runs at full speed once its factor has grown; in contact it moves a tenth as fast
// and, re-armed 5 ticks later, grows back by a tenth a tick.
TEST_F(WirracSpellObjects, TheGreatShotSlowsToATenthInContactAndSpeedsUpAgain) {
    CharacterObject* shot = MakeObject(854, 400.0f, 100.0f, {0.0f, 40.0f, 0.0f});
    for (int tick = 0; tick < 10; ++tick) TickObjects();
    std::vector<float> steps;
    for (int tick = 0; tick < 10; ++tick) {
        if (tick == 0) shot->hitResult = 1;
        const float x = shot->x;
        TickObjects();
        steps.push_back(shot->x - x);
    }
    const std::vector<float> want = {4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 4.0f, 8.0f, 12.0f, 16.0f, 20.0f};
    ASSERT_EQ(steps.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(steps[i], want[i], 0.01f) << i;
    EXPECT_EQ(shot->hitResult, 0);
}

// Held in 607's part 1, the beam is struck again after 3 ticks of contact; once the spell
// leaves part 1 it cannot hit and fades away with its muzzle.
TEST_F(WirracSpellObjects, TheTurretBeamStrikesAgainAndEndsWithItsPartOne) {
    fighter->SetActionAtPart(607, 1);
    CharacterObject* beam = MakeObject(857, 570.0f, 130.0f, {15.0f, 0.0f, 3.0f});
    ASSERT_EQ(LiveInPart(857, 5), 1u) << "the muzzle";
    beam->hitResult = 1;
    beam->hitsLeft = 0;
    for (int tick = 0; tick < 3; ++tick) TickObjects();
    EXPECT_EQ(beam->hitResult, 1);
    TickObjects();
    EXPECT_EQ(beam->hitResult, 0);
    EXPECT_EQ(beam->hitsLeft, 1);
    fighter->x = 500.0f;
    TickObjects();
    EXPECT_FLOAT_EQ(beam->x, 590.0f) << "kept on the hands";
    fighter->SetActionAtPart(607, 2);
    for (int tick = 0; tick < 40 && LiveInPart(857, 3) + LiveInPart(857, 4) > 0; ++tick) {
        TickObjects();
        for (CharacterObject* o : Objects(*fighter, 857)) {
            if (o->part == 3 || o->part == 4) {
                EXPECT_EQ(o->hitsLeft, 0);
            }
        }
    }
    EXPECT_EQ(LiveInPart(857, 3) + LiveInPart(857, 4) + LiveInPart(857, 5), 0u);
}

// The aura of the fall and the strikes' overlays live only while their spell is in the part
// that feeds them.
TEST_F(WirracSpellObjects, TheOverlaysEndWithTheirSpellsPart) {
    struct Case {
        std::int16_t id, spell, spellPart;
        float objectPart;
    };
    for (const Case c : {Case{855, 605, 3, 0.0f}, Case{858, 608, 1, 0.0f}, Case{858, 608, 1, 1.0f},
                         Case{858, 608, 2, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << c.id << " part " << c.objectPart);
        Reset();
        fighter->SetActionAtPart(c.spell, c.spellPart);
        const auto part = static_cast<std::int16_t>(c.objectPart);
        MakeObject(c.id, 480.0f, 0.0f, {0.0f, 0.0f, c.objectPart});
        TickObjects();
        EXPECT_EQ(LiveInPart(c.id, part), 1u);
        fighter->SetAction(50);
        TickObjects();
        EXPECT_EQ(LiveInPart(c.id, part), 0u);
    }
}

// The orb rises ever faster until its first contact; there it throws two sparks, rises no
// more and fades within 13 ticks.
TEST_F(WirracSpellObjects, TheOrbBurstsOnItsFirstContact) {
    CharacterObject* orb = MakeObject(859, 600.0f, 100.0f, {0.0f, 17.5f, 0.0f});
    TickObjects();
    const float rising = orb->vy;
    TickObjects();
    EXPECT_NEAR(orb->vy - rising, 0.1f, 1e-4f);
    const std::size_t sparks = LiveInPart(859, 1);
    orb->hitResult = 1;
    TickObjects();
    EXPECT_EQ(LiveInPart(859, 1), sparks + 2);
    const float vy = orb->vy;
    int lived = 0;
    while (LiveInPart(859, 0) > 0 && lived < 30) {
        for (CharacterObject* o : Objects(*fighter, 859)) {
            if (o->part == 0) {
                EXPECT_FLOAT_EQ(o->vy, vy);
            }
        }
        TickObjects();
        ++lived;
    }
    EXPECT_LE(lived, 13);
}

}  // namespace wirrac_spell_objects_test_local
}  // namespace
