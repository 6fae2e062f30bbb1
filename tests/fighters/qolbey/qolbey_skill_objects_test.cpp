// The objects of the skills of slots 0 and 1: the puff's lifetime and slowing, the shot's
// sparkle bursts and its spent form, the swirl that hands its contact to the fighter and lets
// go, and the aura that rides the rushes, hits every sixth frame and gains a hit per graze.
#include "fighters/qolbey/qolbey_fixture.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"

namespace {
namespace qolbey_skill_objects_test_local {

using namespace qolbey;

// Each test drives one object by calling its UpdateAction directly, so the fighter stays in the
// action and part the test puts it in. Contacts are played by writing hitResult or hitsLeft by
// hand. Ended objects are still read afterwards, which relies on an update clearing alive without
// freeing the object.
class QolbeySkillObjects : public QolbeyFixture {
  protected:
    // The cast is unchecked, so the id must be one the fighter builds as a QolbeyObject. For some
    // ids the third parameter picks the starting part, as 1 does for the rising blast and 5 for
    // the bomb's sparkle; for the swirl it is the hit count.
    QolbeyObject* Make(std::int16_t id, float x, float y, std::vector<float> params) {
        return static_cast<QolbeyObject*>(fighter->CreateObject(
            id, x, y, 1, 1, params.data(), static_cast<std::int32_t>(params.size())));
    }
    static bool Alive(const CharacterObject* object) { return object->alive > 0; }
    // Skips ended objects, since the fighter's list can still hold them.
    std::size_t Count(std::int16_t id, std::int16_t part) {
        std::size_t n = 0;
        for (CharacterObject* object : Objects(*fighter, id)) {
            if (object->part == part && object->alive) ++n;
        }
        return n;
    }
};

TEST_F(QolbeySkillObjects, APuffSlowsAndFadesOutOnItsTwentySixthFrameOrLeavesTheStage) {
    struct Case {
        float x;
        int frames;
    };
    for (const Case& c : {Case{600.0f, 26}, Case{-101.0f, 1}}) {
        Reset();
        QolbeyObject* puff = Make(kObjectPuff, c.x, 300.0f, {180.0f, 15.0f, 0.0f});
        int frames = 0;
        // The cap of 60 stops a puff that never ends from hanging the test; it lies above both
        // expected counts, so reaching it fails the comparison below.
        while (Alive(puff) && frames < 60) {
            puff->UpdateAction();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.x;
    }
    QolbeyObject* puff = Make(kObjectPuff, 600.0f, 300.0f, {0.0f, 15.0f, 0.0f});
    puff->UpdateAction();
    EXPECT_FLOAT_EQ(puff->params[1], 14.5f);
}

TEST_F(QolbeySkillObjects, TheSkillShotBurstsSparklesAheadAndIsSpentAfterItsHit) {
    QolbeyObject* shot = Make(kObjectSkillShot, 600.0f, 300.0f, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Count(kObjectSkillShot, 3), 16u) << "its sparks";
    EXPECT_EQ(Count(kObjectSkillShot, 4), 1u) << "its flash";
    std::vector<float> burstX;
    for (int frame = 0; frame <= 10; ++frame) {
        const auto before = Objects(*fighter, kObjectSkillShot).size();
        shot->UpdateAction();
        // A burst shows as six new objects from a single update. Reading the burst's x from back()
        // relies on new objects being appended to the list.
        if (Objects(*fighter, kObjectSkillShot).size() == before + 6) {
            burstX.push_back(Objects(*fighter, kObjectSkillShot).back()->x);
        }
    }
    EXPECT_EQ(burstX, (std::vector<float>{700.0f, 800.0f})) << "100 and 200 ahead";
    shot->hitsLeft = 0;  // its hit is used
    shot->UpdateAction();
    EXPECT_EQ(shot->part, 1);
    // Part 1 is the spent form; it has to end within 60 more updates.
    for (int i = 0; i < 60 && Alive(shot); ++i) shot->UpdateAction();
    EXPECT_FALSE(Alive(shot)) << "the spent shot runs out";
}

TEST_F(QolbeySkillObjects, TheOwnersHitEndsTheSkillShot) {
    QolbeyObject* shot = Make(kObjectSkillShot, 600.0f, 300.0f, {0.0f, 10.0f, 0.0f});
    // Nothing on the shot itself is touched, so the owner's action 80 is what ends it.
    fighter->SetAction(80);
    shot->UpdateAction();
    EXPECT_FALSE(Alive(shot));
}

TEST_F(QolbeySkillObjects, TheSwirlHandsItsContactToTheFighterAndLetsGoAfterTheSpin) {
    fighter->SetAction(510);
    fighter->GotoPart(1);
    QolbeyObject* swirl = Make(kObjectSwirl, 0.0f, 0.0f, {75.0f, 0.0f, 4.0f});
    EXPECT_EQ(swirl->hitsLeft, 4);
    swirl->hitResult = kHitStaggered;
    // The fighter's result is cleared first, so the value found after the update can only be the
    // one copied from the swirl.
    fighter->hitResult = kHitNone;
    swirl->UpdateAction();
    EXPECT_EQ(fighter->hitResult, kHitStaggered);
    EXPECT_FLOAT_EQ(swirl->y, fighter->y + 135.0f);
    // One update has already run, so these eight make nine with the contact still held; the next
    // one is the tenth and clears it.
    for (int i = 0; i < 8; ++i) swirl->UpdateAction();
    EXPECT_EQ(swirl->hitResult, kHitStaggered);
    swirl->UpdateAction();
    EXPECT_EQ(swirl->hitResult, kHitNone) << "re-armed on its tenth frame";
    // Leaving part 1 takes the remaining hits at once, but the swirl lives on for its fade, unlike
    // the aura, which ends in the same update.
    fighter->GotoPart(2);
    swirl->UpdateAction();
    EXPECT_EQ(swirl->hitsLeft, 0) << "it lets go";
    for (int i = 0; i < 20 && Alive(swirl); ++i) swirl->UpdateAction();
    EXPECT_FALSE(Alive(swirl)) << "and fades";
}

TEST_F(QolbeySkillObjects, TheRushAuraHitsEverySixthFrameAndAGrazeGivesItOneMore) {
    fighter->SetAction(525);
    fighter->GotoPart(1);
    // Unlike the swirl's, the aura's third parameter is not its hit count: 3 gives five hits.
    QolbeyObject* aura = Make(kObjectAura, 0.0f, 0.0f, {-85.0f, 0.0f, 3.0f});
    EXPECT_EQ(aura->hitsLeft, 5);
    aura->hitResult = kHitGrazed;
    aura->UpdateAction();
    EXPECT_EQ(aura->hitsLeft, 6);
    EXPECT_FLOAT_EQ(aura->x, fighter->x + 38.0f);
    EXPECT_FLOAT_EQ(aura->y, fighter->y + 54.0f);
    // The graze was consumed by the first update. This second contact has to stay set for five
    // updates and clear on the sixth.
    aura->hitResult = kHitStaggered;
    int frames = 0;
    while (aura->hitResult != kHitNone && frames < 20) {
        aura->UpdateAction();
        ++frames;
    }
    EXPECT_EQ(frames, 6);
    fighter->GotoPart(2);
    aura->UpdateAction();
    EXPECT_FALSE(Alive(aura)) << "it ends with the rush";
}

// The refresh has to follow the writes, because it derives the effective levels from them.
void SetLevels(Qolbey& fighter, int level) {
    for (auto& l : fighter.skillLevels) l = static_cast<std::uint8_t>(level);
    fighter.RefreshEffectiveSkillLevels();
}

TEST_F(QolbeySkillObjects, TheRisingShotBurstsAtFifteenIntoABlastOfItsLevel) {
    struct Case {
        int level;
        std::int16_t blastPart;
    };
    for (const Case& c : {Case{0, 1}, Case{3, 6}}) {
        Reset();
        SetLevels(*fighter, c.level);
        QolbeyObject* shot = Make(kObjectRisingShot, 600.0f, 200.0f, {-70.0f, 30.0f, 0.0f});
        int frames = 0;
        while (Alive(shot) && frames < 40) {
            shot->UpdateAction();
            ++frames;
        }
        // Sequence time starts at 0, so the update that sees 15 is the sixteenth.
        EXPECT_EQ(frames, 16) << "it bursts at sequence time 15";
        EXPECT_EQ(Count(kObjectRisingShot, c.blastPart), 1u) << c.level;
        EXPECT_EQ(Count(kObjectRisingShot, 2), 1u) << "the flash";
        // These sparkles belong to the bomb's id, not the rising shot's, so they are counted
        // there.
        EXPECT_EQ(Count(kObjectSkillBomb, 5), 6u) << "six sparkles of the bomb";
    }
}

// The loop plays the opponent: it lands a contact whenever the blast is armed and takes one hit
// for it. Five contacts, at frames 0 to 20, leave 6 - 5 = 1 hit. The launch at frame 22 comes
// before the next re-arming at 25, so the final 0 is the blast dropping its last hit, not a sixth
// contact.
TEST_F(QolbeySkillObjects, TheRisingBlastHitsEveryFifthFrameUntilTheFighterLaunchesAgain) {
    QolbeyObject* blast = Make(kObjectRisingShot, 600.0f, 200.0f, {0.0f, 0.0f, 1.0f});
    ASSERT_EQ(blast->hitsLeft, 6);
    std::vector<int> contacts;
    for (int frame = 0; frame < 40; ++frame) {
        if (blast->hitResult == kHitNone && blast->hitsLeft > 0 && blast->counters[1] == 0) {
            blast->hitResult = kHitStaggered;
            --blast->hitsLeft;
            contacts.push_back(frame);
        }
        // Set before the update, so the blast sees the new action in the same frame.
        if (frame == 22) fighter->SetAction(530);  // a new launch
        blast->UpdateAction();
    }
    EXPECT_EQ(contacts, (std::vector<int>{0, 5, 10, 15, 20}));
    EXPECT_EQ(blast->hitsLeft, 0) << "it stopped hitting and fades";
}

TEST_F(QolbeySkillObjects, TheBombBurstsWhereItLandsIntoTheBlastOfItsLevel) {
    struct Case {
        int level;
        std::int16_t blastPart;
    };
    for (const Case& c : {Case{0, 8}, Case{2, 9}, Case{4, 10}}) {
        Reset();
        SetLevels(*fighter, c.level);
        // The second parameter is the throw's charge. It is 0 here, so 3 and 6 are the speeds of
        // an uncharged throw.
        QolbeyObject* bomb = Make(kObjectSkillBomb, 600.0f, 150.0f, {4.0f, 0.0f, 0.0f});
        EXPECT_FLOAT_EQ(bomb->vx, 3.0f);
        EXPECT_FLOAT_EQ(bomb->vy, 6.0f);
        EXPECT_EQ(Count(kObjectSkillBomb, 7), 1u) << "its glow";
        for (int i = 0; i < 100 && Alive(bomb); ++i) bomb->UpdateAction();
        EXPECT_FALSE(Alive(bomb));
        EXPECT_EQ(Count(kObjectSkillBomb, c.blastPart), 1u) << c.level;
        EXPECT_EQ(Count(kObjectSkillBomb, 6), 1u) << "the flash";
        EXPECT_EQ(Count(kObjectSkillBomb, 5), 12u) << "twelve sparkles";
    }
}

TEST_F(QolbeySkillObjects, ASparkleOfTheBombLivesOneAnimationFrame) {
    QolbeyObject* sparkle = Make(kObjectSkillBomb, 600.0f, 300.0f, {30.0f, 15.0f, 5.0f});
    int frames = 0;
    // The cap of 100 leaves room above the 40 updates expected, so a longer life shows as a wrong
    // count.
    while (Alive(sparkle) && frames < 100) {
        sparkle->UpdateAction();
        ++frames;
    }
    EXPECT_EQ(frames, 40);
}

}  // namespace qolbey_skill_objects_test_local
}  // namespace
