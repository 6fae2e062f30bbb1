// The spell objects' edges: which keep running while the fighter freezes its opponent for a
// declaration, the rain of 603 (its eighteen rising pieces, each cut by its mask, and the
// pillars that stop when the spell ends), the re-arming of the pillar and the piercing shot,
// the fan of 609 that fires once, and the drain aura that outlives the drain by its fade.
#include <algorithm>
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "fighters/dovrak/dovrak_fixture.h"
#include "fighters/dovrak/dovrak_object.h"

namespace {
namespace dovrak_spell_objects_test_local {

constexpr std::int16_t kPillar = 850;
constexpr std::int16_t kRain = 853;
constexpr std::int16_t kRisingPiece = 6;
constexpr std::int16_t kPiercingShot = 854;
constexpr std::int16_t kDrainAura = 858;
constexpr std::int16_t kFan = 859;

class DovrakSpellObjects : public DovrakFixture {
  protected:
    DovrakObject* Make(std::int16_t id, std::int16_t part, float x = 600.0f, float y = 0.0f) {
        const float params[] = {0.0f, 0.0f, static_cast<float>(part)};
        return static_cast<DovrakObject*>(fighter->CreateObject(id, x, y, 1, 1, params, 3));
    }
    void Update() { fighter->objects->UpdateAll(); }
    // Plays spell 600 + n from its card to its end; the objects `id` made in its frames (by
    // the spell or by its objects), in order.
    std::vector<TracedObject> PlaySpell(int n, std::int16_t id) {
        fighter->hand.assign(5, HandCard{static_cast<std::uint16_t>(200 + n), 1, {}});
        fighter->handCount = 5;
        StartTrace();
        const auto spell = static_cast<std::int16_t>(600 + n);
        fighter->SetAction(spell);
        std::vector<TracedObject> made;
        for (int frame = 0; frame < 400 && fighter->action == spell; ++frame) {
            RunFrame();
            for (const TracedObject& o : Trace(0).back().created) {
                if (o.action == id) made.push_back(o);
            }
        }
        return made;
    }
};

// While the fighter freezes its opponent only the exempt objects run: every part of 850,
// 852 and 853, the held parts 0 and 1 of 851 and 854, none of 855-859.
TEST_F(DovrakSpellObjects, OnlyTheExemptObjectsRunThroughTheDeclarationFreeze) {
    struct Case {
        std::int16_t id;
        std::int16_t part;
        bool runs;
    };
    const Case cases[] = {
        {850, 0, true},  {850, 2, true},  {851, 0, true},  {851, 1, true},  {851, 2, false},
        {851, 3, false}, {852, 0, true},  {852, 1, true},  {853, 0, true},  {853, 5, true},
        {853, 6, true},  {854, 1, true},  {854, 2, false}, {854, 4, false}, {855, 0, false},
        {856, 2, false}, {857, 1, false}, {858, 0, false}, {859, 2, false},
    };
    for (const Case& c : cases) {
        Reset();
        fighter->freezeTimer = 40;
        CharacterObject* o = Make(c.id, c.part, 600.0f, 300.0f);
        const float y = o->y;
        Update();
        const bool ran = !o->alive || o->partTicks != 0 || o->part != c.part || o->y != y;
        EXPECT_EQ(ran, c.runs) << c.id << " part " << c.part;
    }
}

// The rain's 18 pieces rise from random points within 400 of the fighter and 50 of the
// floor, one every 7 frames of part 2, each with its mask cut where it starts.
TEST_F(DovrakSpellObjects, TheRainRaisesEighteenMaskedPiecesNearTheFighter) {
    std::vector<TracedObject> pieces;
    for (const TracedObject& o : PlaySpell(3, kRain)) {
        if (o.part == kRisingPiece) pieces.push_back(o);
    }
    ASSERT_EQ(pieces.size(), 18u);
    for (const TracedObject& piece : pieces) {
        EXPECT_LE(std::fabs(piece.x - 480.0f), 400.0f);
        EXPECT_LE(std::fabs(piece.y), 50.0f);
    }
}

TEST_F(DovrakSpellObjects, ARisingPieceIsCutByItsMaskAndGoesAboveTheStage) {
    DovrakObject* piece = Make(kRain, kRisingPiece, 700.0f, 20.0f);
    ASSERT_NE(piece->mask, nullptr) << "the mask from object 990's first frame";
    EXPECT_FLOAT_EQ(piece->mask->x, 700.0f);
    EXPECT_FLOAT_EQ(piece->mask->y, 20.0f);
    EXPECT_FLOAT_EQ(piece->mask->scaleX, 10.0f);
    EXPECT_FLOAT_EQ(piece->mask->scaleY, 10.0f);
    EXPECT_GE(piece->scaleX, 0.25f);
    EXPECT_LE(piece->scaleX, 1.24f);
    Update();
    EXPECT_FLOAT_EQ(piece->vy, 30.25f);
    EXPECT_FLOAT_EQ(piece->y, 50.25f);
    EXPECT_FLOAT_EQ(piece->mask->y, 20.0f) << "the cut stays where the piece started";
    int frames = 1;
    while (piece->alive && frames < 200) {
        Update();
        ++frames;
    }
    EXPECT_FALSE(piece->alive);
    EXPECT_GE(piece->y, 1400.0f);
}

// The held pillars of 600 and 603 drop to their end part and stop hitting as soon as the
// fighter is out of its spell.
TEST_F(DovrakSpellObjects, AHeldPillarStopsWhenTheSpellEnds) {
    for (const std::int16_t id : {kPillar, kRain}) {
        for (const std::int16_t part : {0, 1}) {
            Reset();
            CharacterObject* pillar = Make(id, part);
            Update();
            EXPECT_EQ(pillar->part, 2) << id << " part " << part;
            EXPECT_EQ(pillar->hitsLeft, 0) << id << " part " << part;
        }
    }
}

// After a contact the pillars hit again 6 frames later; the piercing shot the next frame,
// until its five hits are spent.
TEST_F(DovrakSpellObjects, ThePillarsAndTheShotReArmAfterAContact) {
    struct Case {
        std::int16_t id;
        std::int16_t part;
        int frames;
    };
    for (const Case& c : {Case{kPillar, 2, 6}, Case{kRain, 2, 6}, Case{kPiercingShot, 2, 1}}) {
        Reset();
        CharacterObject* o = Make(c.id, c.part, 600.0f, 300.0f);
        o->hitResult = 1;
        o->hitsLeft = 3;
        for (int frame = 1; frame < c.frames; ++frame) {
            Update();
            ASSERT_NE(o->hitResult, 0) << c.id << " frame " << frame;
        }
        Update();
        EXPECT_EQ(o->hitResult, 0) << c.id;
        EXPECT_TRUE(o->alive) << c.id;
    }
    // A shot whose hits are spent is not armed again.
    CharacterObject* shot = Make(kPiercingShot, 2, 600.0f, 300.0f);
    shot->hitResult = 1;
    shot->hitsLeft = 0;
    Update();
    EXPECT_NE(shot->hitResult, 0);
}

// The fan of 609 fires twenty sparks once, on its frame 2, all headed into the upper half.
TEST_F(DovrakSpellObjects, TheFanFiresTwentySparksOnce) {
    std::vector<TracedObject> sparks;
    for (const TracedObject& o : PlaySpell(9, kFan)) {
        if (o.part == 3) sparks.push_back(o);
    }
    ASSERT_EQ(sparks.size(), 20u);
    for (const TracedObject& spark : sparks) {
        EXPECT_LE(spark.params[0], 0.0f);
        EXPECT_GE(spark.params[0], -180.0f);
        // 18 to 22, slowed once by 0.98 in the frame they were made.
        EXPECT_GE(spark.params[1], 18.0f * 0.98f);
        EXPECT_LT(spark.params[1], 22.0f);
    }
}

// The aura shows while the drain runs and fades out once it has run out.
TEST_F(DovrakSpellObjects, TheDrainAuraFadesOnceTheDrainHasRunOut) {
    fighter->drainTimer = 100;
    CharacterObject* aura = Make(kDrainAura, 0);
    for (int frame = 0; frame < 30; ++frame) Update();
    ASSERT_TRUE(aura->alive);
    EXPECT_EQ(object_kit::Alpha(*aura), 255);
    EXPECT_FLOAT_EQ(aura->x, fighter->x);
    fighter->drainTimer = 0;
    int frames = 0;
    while (aura->alive && frames < 100) {
        Update();
        ++frames;
    }
    EXPECT_FALSE(aura->alive);
    EXPECT_GE(frames, 255 / 5 - 1) << "a fade of 5 a frame";
}

}  // namespace dovrak_spell_objects_test_local
}  // namespace
