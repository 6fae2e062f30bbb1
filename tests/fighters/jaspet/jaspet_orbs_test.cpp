// Jaspet's crouching B, dash B and C attacks with their objects: one orb and one payment per
// held or short C, where each attack ends, the leap and the dash speeds, and the edge cases
// of the blast 802 and the orbs 805 and 806 (stages, re-arming, what ends them).
#include "fighters/jaspet/jaspet_fixture.h"
#include "fighters/jaspet/jaspet_object.h"

namespace {
namespace jaspet_orbs_test_local {

using namespace jaspet;

class JaspetOrbs : public JaspetFixture {
  protected:
    // The objects `id` made in their start part `part` (their sparkles and stages left out).
    ActionRun Run(std::int16_t action, std::int16_t id, int button, bool held, bool air,
                  float part) {
        ActionRun out = RunAction(action, {.button = button, .held = held, .air = air});
        std::erase_if(out.made, [id, part](const MadeObject& o) {
            return o.action != id || o.params[2] != part;
        });
        return out;
    }
    CharacterObject* Make(std::int16_t id, float heading, float speed, float part, float extra) {
        const float params[4] = {heading, speed, part, extra};
        return fighter->CreateObject(id, 600.0f, 300.0f, 1, kLayerFront, params, 4);
    }
    static CharacterObjectExBase& Ex(CharacterObject* o) {
        return *static_cast<CharacterObjectExBase*>(o);
    }
};

TEST_F(JaspetOrbs, EachShotAttackFiresOneObjectAndPaysOnce) {
    struct Case {
        std::int16_t action;
        int button;
        bool air;
        bool held;
        std::int16_t object;
        float speed;
        float part;
        std::int16_t ending;
    };
    const Case cases[] = {
        // The crouch it ends in stands up at once without the stick down (3).
        {402, kJaspetButtonB, false, true, kObjectBlast, 0.0f, 0.0f, 3},
        {410, kJaspetButtonC, false, false, kObjectOrb, 16.0f, 0.0f, kStand},
        {410, kJaspetButtonC, false, true, kObjectOrb, 20.0f, 6.0f, kStand},
        {411, kJaspetButtonC, false, false, kObjectHomingOrb, 10.0f, 0.0f, kStand},
        {411, kJaspetButtonC, false, true, kObjectHomingOrb, 17.5f, 0.0f, kStand},
        {412, kJaspetButtonC, false, false, kObjectOrb, 16.0f, 3.0f, kStand},
        {414, kJaspetButtonC, true, false, kObjectOrb, 16.0f, 3.0f, kFall},
        {414, kJaspetButtonC, true, true, kObjectOrb, 20.0f, 9.0f, kFall},
        {415, kJaspetButtonC, true, false, kObjectHomingOrb, 10.0f, 0.0f, kFall},
        {415, kJaspetButtonC, true, true, kObjectHomingOrb, 17.5f, 0.0f, kFall},
    };
    for (const Case& c : cases) {
        Reset();
        const ActionRun out = Run(c.action, c.object, c.button, c.held, c.air, c.part);
        SCOPED_TRACE(testing::Message() << c.action << " held " << c.held);
        ASSERT_EQ(out.made.size(), 1u);
        EXPECT_FLOAT_EQ(out.made[0].params[1], c.speed);
        EXPECT_FLOAT_EQ(out.made[0].params[2], c.part);
        EXPECT_GE(out.spent, 200);
        EXPECT_LT(out.spent, 400);
        EXPECT_EQ(out.ending, c.ending);
    }
    // The homing orb turns one degree a frame, held two.
    Reset();
    EXPECT_FLOAT_EQ(
        Run(411, kObjectHomingOrb, kJaspetButtonC, false, false, 0.0f).made[0].params[3], 1.0f);
    Reset();
    EXPECT_FLOAT_EQ(Run(411, kObjectHomingOrb, kJaspetButtonC, true, false, 0.0f).made[0].params[3],
                    2.0f);
}

TEST_F(JaspetOrbs, TheLeapRisesUntilItsNinthFrameAndLandsIntoItsRecovery) {
    opponent->x = 1200.0f;
    fighter->SetAction(412);
    float highest = 0.0f;
    bool landed = false;
    for (int i = 0; i < 200 && fighter->action == 412; ++i) {
        const float before = fighter->y;
        RunFrame();
        if (fighter->part == 1 && fighter->frame < 9 && fighter->y > 0.0f) {
            EXPECT_GE(fighter->y - before, 2.0f - 1e-3f) << "rising at frame " << fighter->frame;
        }
        highest = std::max(highest, fighter->y);
        landed = landed || (fighter->part == 3 && fighter->y == 0.0f);
    }
    EXPECT_GT(highest, 100.0f);
    EXPECT_TRUE(landed);
    EXPECT_EQ(fighter->action, kStand);
}

TEST_F(JaspetOrbs, DashAttacksKeepTheDashSpeedOnlyOutOfADash) {
    struct Case {
        std::int16_t action;
        bool outOfDash;
        float speed;  // right after the set-up
    };
    const Case cases[] = {
        {kDashC, true, 15.0f}, {kDashC, false, 0.0f}, {408, true, 15.0f}, {408, false, 15.0f}};
    for (const Case& c : cases) {
        Reset();
        fighter->momentumFlag = c.outOfDash ? 1 : 0;
        fighter->SetAction(c.action);
        EXPECT_FLOAT_EQ(fighter->vx, c.speed) << c.action << " out of a dash " << c.outOfDash;
        const std::int32_t spirit = fighter->spirit;
        opponent->x = 1200.0f;
        for (int i = 0; i < 120 && fighter->action == c.action; ++i) RunFrame();
        EXPECT_EQ(fighter->action, kStand) << c.action;
        EXPECT_EQ(fighter->spirit, spirit) << "no cost";
    }
}

TEST_F(JaspetOrbs, TheBlastLeavesARingAndAColumnAndDispersesWhenItsOwnerReels) {
    fighter->SetAction(402);
    CharacterObject* blast = Make(kObjectBlast, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(blast->hitsLeft, 1);
    for (int i = 0; i < 30 && blast->part == 0; ++i) blast->UpdateAction();
    ASSERT_EQ(blast->part, 1);
    blast->UpdateAction();  // the first tick of the second stage
    std::vector<int> parts;
    for (CharacterObject* o : Objects(*fighter, kObjectBlast)) parts.push_back(o->part);
    EXPECT_EQ(parts.size(), 3u);
    EXPECT_NE(std::find(parts.begin(), parts.end(), 3), parts.end()) << "the ring";
    EXPECT_NE(std::find(parts.begin(), parts.end(), 4), parts.end()) << "the column";
    for (int i = 0; i < 8 && blast->part == 1; ++i) blast->UpdateAction();
    EXPECT_EQ(blast->part, 2) << "the second stage moves on after 5 ticks";

    // Out of the crouching B the second stage moves on at once; when the owner reels it
    // disperses at full size instead of vanishing.
    CharacterObject* second = Make(kObjectBlast, 0.0f, 0.0f, 1.0f, 0.0f);
    fighter->SetAction(kStand);
    second->UpdateAction();
    EXPECT_EQ(second->part, 2);
    CharacterObject* fresh = Make(kObjectBlast, 0.0f, 0.0f, 0.0f, 0.0f);
    fresh->scaleX = 0.5f;
    fighter->SetAction(50);
    fresh->UpdateAction();
    EXPECT_TRUE(fresh->alive);
    EXPECT_EQ(fresh->part, 2);
    EXPECT_FLOAT_EQ(fresh->scaleX, 1.0f);
    fresh->UpdateAction();
    EXPECT_FLOAT_EQ(fresh->scaleX, 0.8f) << "then it narrows";
    for (int i = 0; i < 40 && fresh->alive; ++i) fresh->UpdateAction();
    EXPECT_FALSE(fresh->alive) << "the dispersal fades away";
}

TEST_F(JaspetOrbs, TheSpinningOrbHitsThreeTimesThenCoastsAndEndsInItsForm) {
    for (const int form : {0, 3, 6, 9}) {
        Reset();
        SCOPED_TRACE(form);
        CharacterObject* orb = Make(kObjectOrb, 90.0f, 2.0f, static_cast<float>(form), 0.0f);
        EXPECT_EQ(orb->hitsLeft, 3);
        // A contact re-arms it within ten steps of its counter.
        orb->hitResult = 1;
        orb->hitsLeft = 2;
        int rearmed = -1;
        for (int i = 0; i < 12 && rearmed < 0; ++i) {
            orb->UpdateAction();
            if (orb->hitResult == 0) rearmed = i;
        }
        EXPECT_GE(rearmed, 0);
        // Out of hits it coasts in the form's third part and ends entering the next form.
        orb->hitsLeft = 0;
        orb->UpdateAction();
        EXPECT_EQ(orb->part, form + 2);
        for (int i = 0; i < 200 && orb->alive; ++i) orb->UpdateAction();
        EXPECT_FALSE(orb->alive);
    }
    // Left alone it orbits 45 ticks in each of its first two parts, then coasts; only the
    // large forms leave afterimages, from their second part.
    for (const int form : {0, 6}) {
        Reset();
        CharacterObject* orb = Make(kObjectOrb, 90.0f, 2.0f, static_cast<float>(form), 0.0f);
        int ticks = 0;
        while (orb->alive && orb->part < form + 2 && ticks < 200) {
            orb->UpdateAction();
            ++ticks;
        }
        EXPECT_EQ(orb->part, form + 2) << form;
        EXPECT_GE(ticks, 88) << form;
        EXPECT_LE(ticks, 94) << form;
        int afterimages = 0;
        for (CharacterObject* o : Objects(*fighter, kObjectOrb)) afterimages += o->part == 12;
        EXPECT_EQ(afterimages, form == 6 ? 3 : 0) << form;
    }
    // A lost clash moves it on at once; the owner reeling removes it.
    CharacterObject* clashed = Make(kObjectOrb, 90.0f, 2.0f, 3.0f, 0.0f);
    clashed->hitResult = 4;
    clashed->UpdateAction();
    EXPECT_EQ(clashed->part, 4);
    CharacterObject* owned = Make(kObjectOrb, 90.0f, 2.0f, 0.0f, 0.0f);
    fighter->SetAction(50);
    owned->UpdateAction();
    EXPECT_FALSE(owned->alive);
}

TEST_F(JaspetOrbs, TheHomingOrbEndsByTimeHitsOrGrazesAndItsGlowGoesWithIt) {
    struct Case {
        const char* name;
        int grazes;
        int hitsLeft;
        int within;  // frames until it reaches its end part
    };
    const Case cases[] = {{"time", 0, 3, 62}, {"out of hits", 0, 0, 2}, {"tenth graze", 10, 3, 2}};
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        CharacterObject* orb = Make(kObjectHomingOrb, 0.0f, 3.0f, 0.0f, 1.0f);
        CharacterObject* glow = nullptr;
        for (CharacterObject* o : Objects(*fighter, kObjectHomingOrb)) {
            if (o->part == 2) glow = o;
        }
        ASSERT_NE(glow, nullptr) << c.name;
        EXPECT_NE(orb->ribbonTrail, nullptr) << c.name;
        orb->hitsLeft = c.hitsLeft;
        Ex(orb).grazedCount = static_cast<std::int16_t>(c.grazes - 1);
        if (c.grazes > 0) orb->hitResult = 6;
        int frames = 0;
        while (orb->part == 0 && frames < 100) {
            orb->UpdateAction();
            ++frames;
        }
        EXPECT_EQ(orb->part, 1) << c.name;
        EXPECT_LE(frames, c.within) << c.name;
        EXPECT_GE(frames, c.within - 2) << c.name;
        EXPECT_EQ(orb->ribbonTrail, nullptr) << c.name;
        // The glow fades with the orb.
        for (int i = 0; i < 40 && glow->alive; ++i) {
            orb->UpdateAction();
            glow->UpdateAction();
        }
        EXPECT_FALSE(glow->alive) << c.name;
    }
    // After a contact it can hit again four frames later.
    Reset();
    CharacterObject* orb = Make(kObjectHomingOrb, 0.0f, 3.0f, 0.0f, 1.0f);
    orb->hitResult = 1;
    for (int i = 0; i < 3; ++i) orb->UpdateAction();
    EXPECT_EQ(orb->hitResult, 1);
    orb->UpdateAction();
    EXPECT_EQ(orb->hitResult, 0);
}

TEST_F(JaspetOrbs, AHomingOrbWithoutTurnFliesStraightAndAShotBurstsOnItsFirstContact) {
    opponent->x = 900.0f;
    opponent->y = 0.0f;
    CharacterObject* straight = Make(kObjectHomingOrb, 30.0f, 5.0f, 0.0f, 0.0f);
    CharacterObject* turning = Make(kObjectHomingOrb, 30.0f, 5.0f, 0.0f, 2.0f);
    for (int i = 0; i < 10; ++i) {
        straight->UpdateAction();
        turning->UpdateAction();
    }
    EXPECT_FLOAT_EQ(straight->Param(0), 30.0f);
    // Headings grow downward (velocity y is -speed * sin): the opponent lies below.
    EXPECT_GT(turning->Param(0), 30.0f) << "turned toward the opponent";
    EXPECT_LE(turning->Param(0), 30.0f + 2.0f * 10.0f) << "two degrees a frame at most";

    const float params[3] = {0.0f, 10.0f, 4.0f};
    CharacterObject* shot = fighter->CreateObject(kObjectShot, 600, 200, 1, 1, params, 3);
    shot->hitResult = 1;
    shot->UpdateAction();
    EXPECT_FALSE(shot->alive);
    int sparks = 0;
    for (CharacterObject* o : Objects(*fighter, kObjectShot)) sparks += o->part == 11;
    EXPECT_EQ(sparks, 7) << "its trailing spark of tick 0 and the burst's six";
}

}  // namespace jaspet_orbs_test_local
}  // namespace
