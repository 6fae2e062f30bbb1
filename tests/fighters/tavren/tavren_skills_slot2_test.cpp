// The skills of slot 2: the vanishing dive and slide, the vanishing jump's volleys by
// level, and the counter stance that answers only a clash.
#include <cmath>

#include "battle/collision/collision_lists.h"
#include "battle/collision/hit_region.h"
#include "battle/contact/collision_pass.h"
#include "battle/contact/contact_events.h"
#include "battle/contact/contact_resolver.h"
#include "fighters/tavren/tavren_slot23_fixture.h"

namespace {
namespace tavren_skills_slot2_test_local {

constexpr std::int16_t kArcingShot = 821;
constexpr std::int16_t kHoveringOrb = 822;

class TavrenSlot2 : public TavrenSlot23 {
  protected:
    // Back on the floor at `x`, visible and still, for the next case of a table.
    void Place(float x, float y = 0.0f) {
        // The skills here change colour, scale and motion, so all of them are put back by hand.
        // The objects and the record of those seen are cleared as well, or the counts of one case
        // would include the case before.
        fighter->SetAction(0);
        fighter->x = x;
        fighter->y = y;
        fighter->StopMotion();
        fighter->color = 0xFFFFFFFFu;
        fighter->scaleX = fighter->scaleY = 1.0f;
        fighter->objects->ReleaseAll();
        ForgetSeen();
    }
    // Steps until the program has entered `part` of the current action (at most `limit`).
    bool StepUntilPart(std::int16_t part, int limit = 200) {
        // Remembered so that the loop stops early once the fighter has left the skill. The part is
        // looked at after a step, so at least one update runs even if the fighter is already in
        // it.
        const std::int16_t action = fighter->action;
        for (int i = 0; i < limit && fighter->action == action; ++i) {
            Step();
            if (fighter->part == part) return true;
        }
        return false;
    }
    // The stance of 550 after its first update, struck with contact result `result`.
    void StrikeStance(std::int32_t result) {
        Place(480.0f);
        fighter->SetAction(550);
        Step();
        // Written after the first update, in the place where a collision would leave it, so that
        // the next update of the stance is the one that reads it.
        fighter->hitResult = result;
    }
};

// Takes the resolver's sounds, effects, knock-outs and combo resets and does nothing with them, so
// that a collision pass can run with just the two characters.
class NoEvents : public IContactEvents {
  public:
    void PlaySoundEffect(int) override {}
    void SpawnEffect(std::int32_t, float, float, std::int8_t) override {}
    void OnKnockOut(Character&) override {}
    void ResetComboCounter(std::uint8_t) override {}
};

TEST_F(TavrenSlot2, DivePauseAtTheTopOfTheArcShortensWithTheLevel) {
    struct Case {
        int level;
        int updatesInPause;  // updates that end in frame 5 of part 2
    };
    for (const Case c : {Case{0, 8}, Case{1, 4}, Case{2, 4}, Case{3, 2}, Case{4, 2}}) {
        SCOPED_TRACE(c.level);
        Place(480.0f);
        SetLevel(2, c.level);
        fighter->SetAction(540);
        int inPause = 0;
        for (int i = 0; i < 200 && fighter->action == 540; ++i) {
            Step();
            // Counted after the step, so the update that enters frame 5 is included and the one
            // that leaves it is not.
            if (fighter->part == 2 && fighter->frame == 5) ++inPause;
        }
        EXPECT_EQ(inPause, c.updatesInPause);
        EXPECT_EQ(fighter->action, 0);
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    }
}

TEST_F(TavrenSlot2, DiveStartedInTheAirHangsThenReappearsBehindTheOpponent) {
    Place(480.0f, 150.0f);
    fighter->vx = 5.0f;
    fighter->vy = 3.0f;
    fighter->gravity = 0.5f;
    // The motion is written before the action is set, so this checks that the dive drops it: with
    // any of it left, the position asserted in the loop would drift.
    fighter->SetAction(540);
    const std::int16_t spirit = fighter->spirit;
    for (int i = 0; i < 60 && fighter->part < 2; ++i) {
        ASSERT_FLOAT_EQ(fighter->y, 150.0f);
        ASSERT_FLOAT_EQ(fighter->x, 480.0f);
        ASSERT_EQ(fighter->spirit, spirit);
        // Program and movement are run separately here. The loop ends on the entry into part 2
        // with the move not yet made, so the place and speed the skill has just set can be read
        // exactly. The move left out is made up further down.
        fighter->UpdateAction();
        if (fighter->part < 2) fighter->ApplyVelocity();
    }
    ASSERT_EQ(fighter->part, 2);
    EXPECT_FLOAT_EQ(fighter->x, opponent->x - 180.0f);
    EXPECT_FLOAT_EQ(fighter->y, 200.0f);
    EXPECT_FLOAT_EQ(fighter->vx, 6.0f);
    EXPECT_FLOAT_EQ(fighter->vy, 8.0f);
    // The spirit is paid on the reappearance, while the gauge still stands at 0 and has its 50 by
    // the time part 3 begins.
    EXPECT_EQ(fighter->spirit, spirit - 200);
    EXPECT_EQ(fighter->cardGauge, 0);  // the gauge comes with the dive
    fighter->ApplyVelocity();

    ASSERT_TRUE(StepUntilPart(3));
    EXPECT_FLOAT_EQ(fighter->vx, 7.5f);
    EXPECT_FLOAT_EQ(fighter->vy, -24.0f);
    EXPECT_EQ(fighter->cardGauge, 50);
    const auto glows = Seen(820);
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_EQ(glows[0]->part, 3);  // it rides along the fall
    ASSERT_TRUE(StepUntilPart(4));
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    // One more step is needed: the glow finds the owner out of part 3 on its own next update.
    Step();
    EXPECT_TRUE(Objects(*fighter, 820).empty());  // the fall is over
}

TEST_F(TavrenSlot2, VanishNarrowsAndFadesTheSpriteAndTheSlideBringsItBack) {
    Place(480.0f);
    fighter->SetAction(541);
    ASSERT_TRUE(StepUntilPart(1));
    // Compared with a small bound and not with 0, as a width narrowed in float steps need not end
    // exactly on zero.
    EXPECT_LE(fighter->scaleX, 1e-4f);
    EXPECT_LT(object_kit::Alpha(*fighter), 26);
    EXPECT_FLOAT_EQ(fighter->pivotY, 100.0f);
    // The helper's last step includes the first move of the new part: 480 + 100 + 12.5 makes 592.5
    // along, and 50 + 6 makes 56 up.
    EXPECT_FLOAT_EQ(fighter->x, 480.0f + 100.0f + 12.5f);  // ahead by 100, then the run
    EXPECT_FLOAT_EQ(fighter->y, 50.0f + 6.0f);
    ASSERT_TRUE(StepUntilPart(3));
    EXPECT_FLOAT_EQ(fighter->scaleX, 1.0f);
    EXPECT_EQ(object_kit::Alpha(*fighter), 255);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    ASSERT_EQ(Seen(820).size(), 1u);
    EXPECT_EQ(Seen(820)[0]->part, 0);
}

TEST_F(TavrenSlot2, SlideHitsAgainSixUpdatesAfterEachContact) {
    Place(480.0f);
    fighter->SetAction(541);
    // With so many hits to spend, what spaces the slide's contacts is the time until the result is
    // cleared and not the number left.
    EXPECT_EQ(fighter->hitsLeft, 99);
    ASSERT_TRUE(StepUntilPart(3));
    fighter->hitResult = 1;  // the slide touched the opponent
    int updates = 0;
    while (fighter->hitResult != 0 && updates < 20) {
        Step();
        ++updates;
    }
    // The result is gone with the sixth step, after which the slide can touch the opponent again;
    // it is still in part 3 at that point.
    EXPECT_EQ(updates, 6);
    EXPECT_EQ(fighter->part, 3);
    ASSERT_TRUE(StepUntilPart(4));
    // Leaving the slide cuts the remaining hits to one.
    EXPECT_EQ(fighter->hitsLeft, 1);
    const float vx = fighter->vx;
    Step();
    EXPECT_FLOAT_EQ(fighter->vx, vx - 0.8f);  // braking after part 3
    CharacterObject* glow = Seen(820).at(0);
    // The glow took its place before the fighter made this update's move, so it trails by exactly
    // one vx.
    EXPECT_NEAR(glow->x, fighter->x - fighter->vx, 1e-3f);  // rides on the slide
}

TEST_F(TavrenSlot2, VanishingJumpFiresMoreVolleysAtHigherLevels) {
    struct Case {
        std::int16_t action;
        int level;
        int volleys;
    };
    // The two actions differ at level 2, where 545 already fires twice and 546 still once; at
    // levels 1, 3 and 4 they agree.
    const Case cases[] = {{545, 1, 1}, {545, 2, 2}, {545, 3, 2}, {545, 4, 3},
                          {546, 1, 1}, {546, 2, 1}, {546, 3, 2}, {546, 4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " at level " << c.level);
        Place(480.0f);
        SetLevel(6, c.level);
        fighter->SetAction(c.action);
        EXPECT_EQ(fighter->hitResult, 1);
        for (int i = 0; i < 200 && fighter->action == c.action; ++i) Step();
        std::vector<float> headings;
        for (const auto& params : SeenParams(kArcingShot)) {
            // The same id is used for the charge glow and the flashes. A speed of 25 among three
            // parameters picks out the shots of the volleys.
            if (params.size() == 3 && params[1] == 25.0f) headings.push_back(params[0]);
        }
        ASSERT_EQ(headings.size(), 6u * static_cast<std::size_t>(c.volleys));
        for (std::size_t k = 0; k < headings.size(); ++k) {
            // The headings start over with each volley of six: 545 goes 30, 39, 48, 57, 66, 75 and
            // 546 goes 40, 31, 22, 13, 4, -5.
            const float i = static_cast<float>(k % 6);
            EXPECT_FLOAT_EQ(headings[k], c.action == 545 ? 30.0f + 9.0f * i : 40.0f - 9.0f * i);
        }
        EXPECT_EQ(fighter->action, 9);  // still airborne when the animation ran out
    }
}

TEST_F(TavrenSlot2, VanishingJumpReappearsHigherButNotAbove350) {
    struct Case {
        float startY;
        float reappearY;
    };
    // The new height is the old one plus 150, held to 350: from 200 it just reaches the limit, and
    // from 300 it gets 350 instead of 450.
    for (const Case c :
         {Case{0.0f, 150.0f}, Case{100.0f, 250.0f}, Case{200.0f, 350.0f}, Case{300.0f, 350.0f}}) {
        SCOPED_TRACE(c.startY);
        Place(700.0f, c.startY);
        fighter->SetAction(546);
        for (int i = 0; i < 60 && fighter->part < 2; ++i) {
            fighter->UpdateAction();
            // The move is left out on the entry into part 2, so the exact place of the
            // reappearance can be read before the new speed acts on it.
            if (fighter->part < 2) fighter->ApplyVelocity();
        }
        ASSERT_EQ(fighter->part, 2);
        EXPECT_FLOAT_EQ(fighter->y, c.reappearY);
        EXPECT_FLOAT_EQ(fighter->x, 700.0f - 320.0f);  // 546 jumps backwards
        EXPECT_FLOAT_EQ(fighter->vx, -5.0f);
        EXPECT_FLOAT_EQ(fighter->vy, 10.0f);
    }
}

TEST_F(TavrenSlot2, ChargeGlowLastsUntilTheVolleyLeavesOrTheFighterIsHit) {
    Place(480.0f);
    fighter->SetAction(545);
    ASSERT_TRUE(StepUntilPart(2));
    auto glows = Objects(*fighter, kArcingShot);
    ASSERT_EQ(glows.size(), 1u);
    CharacterObject* glow = glows[0];
    EXPECT_EQ(glow->part, 3);
    EXPECT_EQ(glow->layer, -1);
    for (int i = 0; i < 60 && !(fighter->part == 3 && fighter->frame >= 4); ++i) {
        ASSERT_TRUE(glow->alive);
        // The glow sits 100 above the fighter, as placed before the latest move; taking vy off
        // gives the height the fighter had then.
        EXPECT_NEAR(glow->y, fighter->y + 100.0f - fighter->vy, 1e-3f);
        Step();
    }
    Step();
    // All three conditions are asked together, so an object of another id or part found at this
    // address does not count as the glow.
    EXPECT_FALSE(glow->alive && glow->action == kArcingShot && glow->part == 3);

    Place(480.0f);
    fighter->SetAction(545);
    ASSERT_TRUE(StepUntilPart(2));
    fighter->SetAction(50);  // hit out of the skill
    // Only the objects are updated, so the glow has to end because its owner is no longer in 545
    // and not through anything the skill does.
    fighter->objects->UpdateAll();
    EXPECT_TRUE(Objects(*fighter, kArcingShot).empty());
}

TEST_F(TavrenSlot2, UntouchedStanceCostsItsSpiritAndEndsStanding) {
    Place(480.0f);
    const std::int16_t spirit = fighter->spirit;
    fighter->SetAction(550);
    // The stance has no hit of its own to give; it can only be struck.
    EXPECT_EQ(fighter->hitsLeft, 0);
    int updates = 0;
    while (!(fighter->part == 0 && fighter->frame == 3) && updates < 50) {
        // Nothing is paid before frame 3 begins, so a stance broken earlier in its wind-up has
        // cost no spirit.
        EXPECT_EQ(fighter->spirit, spirit);
        Step();
        ++updates;
    }
    EXPECT_EQ(fighter->spirit, spirit - 200);
    EXPECT_EQ(fighter->cardGauge, 50);
    for (int i = 0; i < 200 && fighter->action == 550; ++i) Step();
    EXPECT_EQ(fighter->action, 0);
    EXPECT_TRUE(Seen(kHoveringOrb).empty());
}

TEST_F(TavrenSlot2, StanceAnswersOnlyAClash) {
    // None of these four results, the hit 1 and the graze 6 among them, moves the stance out of
    // part 0. Each round starts a new stance, so no result carries over into the next.
    for (std::int32_t result : {1, 2, 6, 7}) {
        SCOPED_TRACE(result);
        StrikeStance(result);
        Step();
        EXPECT_EQ(fighter->part, 0);
        EXPECT_TRUE(Seen(kHoveringOrb).empty());
    }
    StrikeStance(3);
    StepProgram();
    EXPECT_EQ(fighter->part, 1);
    // The stance clears the clash as it takes it up, so the same contact is not answered a second
    // time.
    EXPECT_EQ(fighter->hitResult, 0);
    EXPECT_TRUE(Seen(kHoveringOrb).empty());  // the answer starts on the next update
}

TEST_F(TavrenSlot2, AnOpponentsStrikeMeetingTheStanceClashes) {
    Place(480.0f);
    fighter->SetAction(550);
    Step();
    opponent->x = fighter->x + 60.0f;
    opponent->SetAction(300);
    // The strike is set on its hit frame directly instead of being played up to it. The check
    // below makes sure that it can hit, as otherwise the pass would have nothing to find.
    opponent->SetFrame(3);  // the strike's hit frame
    ASSERT_GT(opponent->hitsLeft, 0);
    CollisionLists lists;
    HitRegion region;
    NoEvents events;
    ContactResolver resolver(region, lists, events);
    RunCollisionPass(*fighter, *opponent, lists, region, resolver);
    // Both sides get 3 from the real collision pass, the same value that the other stance tests
    // write by hand. The fighter loses no hit points, so the blow is fully taken by the stance.
    EXPECT_EQ(fighter->hitResult, 3);
    EXPECT_EQ(opponent->hitResult, 3);
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    StepProgram();
    EXPECT_EQ(fighter->part, 1);
}

TEST_F(TavrenSlot2, TheAnswerThrowsFourRingsAndAStarThenBlinksBack) {
    StrikeStance(3);
    StepProgram();
    // The place is kept from before the answer, because by the time part 2 is reached the blink
    // has already changed the height.
    const float x = fighter->x;
    const float y = fighter->y;
    for (int i = 0; i < 60 && fighter->part == 1; ++i) StepProgram();
    ASSERT_EQ(fighter->part, 2);
    int sparkles = 0;
    std::vector<CharacterObject*> orbs;
    for (CharacterObject* o : Objects(*fighter, kHoveringOrb)) {
        if (o->part == 4) ++sparkles;
        if (o->part == 0) orbs.push_back(o);
    }
    EXPECT_EQ(sparkles, 32);
    // Five points with five orbs each, stored point by point: the orbs at 0 to 4 belong to the
    // first and the one at 5 opens the second, whose angle parameter is 144 after 72.
    ASSERT_EQ(orbs.size(), 25u);
    // The first point of the star is 250 above the fighter's centre; its five orbs leave it
    // at speeds 8 to 80 and launch on ticks 30 to 34.
    for (int b = 0; b < 5; ++b) {
        EXPECT_NEAR(orbs[b]->x, x, 0.01f);
        EXPECT_NEAR(orbs[b]->y, y + 350.0f, 0.01f);
        EXPECT_FLOAT_EQ(orbs[b]->Param(0), 72.0f);
        // This gives 8, 26, 44, 62 and 80, so the orbs that start from one place spread out along
        // a line.
        EXPECT_FLOAT_EQ(orbs[b]->Param(1), 18.0f * b + 8.0f);
        EXPECT_FLOAT_EQ(orbs[b]->Param(3), 30.0f + b);
    }
    EXPECT_FLOAT_EQ(orbs[5]->Param(0), 144.0f);
    // The blink: 200 back for one update, then -2; up by 100, invisible, falling.
    EXPECT_FLOAT_EQ(fighter->vx, -200.0f);
    EXPECT_FLOAT_EQ(fighter->y, y + 100.0f);
    EXPECT_EQ(object_kit::Alpha(*fighter), 0);
    // The step back is a speed and not a jump in position, so x changes only when the move is
    // made. The next update replaces the -200 with -2, or the fighter would go on flying
    // backwards.
    fighter->ApplyVelocity();
    EXPECT_FLOAT_EQ(fighter->x, x - 200.0f);
    Step();
    EXPECT_FLOAT_EQ(fighter->vx, -2.0f);
    EXPECT_EQ(object_kit::Alpha(*fighter), 10);
    for (int i = 0; i < 100 && fighter->action == 550; ++i) Step();
    // The blink ends on the ground in action 10, unlike the untouched stance, which ends in 0, and
    // with the sprite fully visible again.
    EXPECT_EQ(fighter->action, 10);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    EXPECT_EQ(object_kit::Alpha(*fighter), 255);
}

TEST_F(TavrenSlot2, TheBlinkBackStopsAtTheStageLimit) {
    StrikeStance(3);
    // Set after the helper, which places the fighter at 480. From 60 the full 200 back would end
    // at -140, and the fighter is held at 40.
    fighter->x = 60.0f;
    for (int i = 0; i < 60 && fighter->part < 2; ++i) Step();
    ASSERT_EQ(fighter->part, 2);
    EXPECT_FLOAT_EQ(fighter->x, 40.0f);
}

}  // namespace tavren_skills_slot2_test_local
}  // namespace
