// Jaspet's skills of slot 1: which command or card starts which variant, and at levels 0 and
// 4 (and the level branches) the lunge's second strike, the volley's pairs, the rising
// strike's re-arm, one payment each and the objects they leave; the glow and the hand orb.
#include <algorithm>

#include "fighters/jaspet/jaspet_fixture.h"
#include "fighters/jaspet/jaspet_object.h"

namespace {
namespace jaspet_skills_slot1_test_local {

using namespace jaspet;

// Checks the slot's skills in two stages: first which action a command or card selects at given
// levels, then what that action does when run to its end. RunSkill does the second part, stepping
// frames while it counts payments and re-armed strikes, then gathering the created objects from
// the trace. Levels have to be set after Reset and before SetAction, because the set-up already
// chooses its part by level. The last test leaves RunSkill aside and steps the objects by hand
// against a chosen owner state.
constexpr int kCardButton = 5;
constexpr std::int32_t kSkillSpirit = 200;  // a skill's one orb of spirit
constexpr float kHopSwell = 9.0f;           // the glow kind the hop's swell is made as
constexpr int kNone = -1;

class JaspetSlot1 : public JaspetFixture {
  protected:
    // Runs the fighter's program (not the opponent's) until `action` ends: the frames it
    // ran and the objects `id` it made, the spirit it spent (every drop counted, so the
    // regeneration after the payment cannot hide a second one), and its speed x at the end
    // of the frame that made an object `id` of kind `watchedKind` (its third parameter).
    struct Run {
        int frames = 0;
        std::vector<TracedObject> made;
        std::int32_t spent = 0;
        int reArms = 0;  // hits left raised from 0 to 1
        float vxAtWatched = 0.0f;
    };
    // Tracing starts after SetAction, and spirit is first read inside the loop, so what the set-up
    // itself makes or spends is not counted. The loop gives up after 300 frames if the action does
    // not end.
    Run RunSkill(std::int16_t action, std::int16_t id, bool air = false,
                 float watchedKind = -1.0f) {
        opponent->x = 1200.0f;
        if (air) fighter->y = 300.0f;
        fighter->SetAction(action);
        fighter->hitsLeft = 0;  // as if the set-up's strike had been spent
        Run run;
        StartTrace();
        for (; run.frames < 300 && fighter->action == action; ++run.frames) {
            const std::int32_t before = fighter->hitsLeft;
            const std::int32_t spirit = fighter->spirit;
            RunFrame();
            // A re-arm is seen as a step from 0 to 1 within one frame. The count is put back to 0
            // at once; otherwise it could stay at 1 and a second re-arm would go unnoticed. At
            // level 3, action 510 must show two such steps.
            if (before == 0 && fighter->hitsLeft == 1) {
                ++run.reArms;
                fighter->hitsLeft = 0;
            }
            // Rises count as zero: a drop from 1000 to 800 adds 200, and a later rise to 802 takes
            // nothing back.
            run.spent += std::max(0, spirit - fighter->spirit);
            // The newest traced frame is the one just run, so vx is read before the next frame can
            // change it. The size check comes first because the third parameter is read after it.
            for (const TracedObject& o : Trace(0).back().created) {
                if (o.action == id && o.byAction && o.params.size() > 2 &&
                    o.params[2] == watchedKind) {
                    run.vxAtWatched = fighter->vx;
                }
            }
        }
        // The objects are gathered from the whole trace in frame order, which lets the tests
        // compare the order of creation. Objects not made by the action itself are left out.
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                if (o.action == id && o.byAction) run.made.push_back(o);
            }
        }
        return run;
    }
};
TEST_F(JaspetSlot1, CommandsAndCardsPickTheVariantByTheCardsLevels) {
    struct Case {
        const char* name;
        std::uint32_t command;  // 0: the front card instead
        std::uint16_t card;
        bool air;
        int level104;
        int level108;
        int want;
    };
    // With both cards at level 1, card 108 decides and 214B gives 510 rather than 505. In the air
    // the command needs level 2 of card 108, while playing the card needs level 1.
    const Case cases[] = {
        {"214B", 0x20, 0, false, 0, 0, 500},
        {"214C", 0x40, 0, false, 0, 0, 501},
        {"214B with card 104", 0x20, 0, false, 1, 0, 505},
        {"214C with card 104", 0x40, 0, false, 2, 0, 506},
        {"214B with card 108 before 104", 0x20, 0, false, 1, 1, 510},
        {"214C with card 108", 0x40, 0, false, 0, 3, 511},
        {"air 214B needs card 108 twice", 0x20, 0, true, 0, 1, kNone},
        {"air 214B", 0x20, 0, true, 0, 2, 512},
        {"air 214C", 0x40, 0, true, 0, 4, 513},
        {"card 100", 0, 100, false, 0, 0, 500},
        {"card 104", 0, 104, false, 0, 0, 505},
        {"card 108", 0, 108, false, 0, 0, 510},
        {"card 108 in the air needs its level", 0, 108, true, 0, 0, kNone},
        {"card 108 in the air", 0, 108, true, 0, 1, 512},
        {"card 104 in the air starts nothing", 0, 104, true, 2, 0, kNone},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->x = 1200.0f;
        const std::int16_t from = c.air ? kFall : kStand;
        if (c.air) fighter->y = 200.0f;
        fighter->SetAction(from);
        // Levels are addressed by the card number less 100, so index 4 belongs to card 104 and
        // index 8 to card 108.
        SetLevel(4, c.level104);
        SetLevel(8, c.level108);
        fighter->commandFlags = c.command;
        if (c.command == 0) {
            // The hand is replaced by a single card, so the front card is certain to be the one
            // under test.
            fighter->hand.clear();
            fighter->hand.push_back({c.card, 1, {}});
            fighter->handCount = 1;
            fighter->heldCounts[kCardButton] = 2;
        }
        // Input handling runs alone, so a changed action can come from the command or card and not
        // from an action that ended.
        fighter->HandleInput();
        EXPECT_EQ(fighter->action, c.want == kNone ? from : c.want) << c.name;
    }
}

TEST_F(JaspetSlot1, TheLungeStrikesTwiceFromLevelThreeAndPaysOnce) {
    struct Case {
        std::int16_t action;
        int level;
        int reArms;
        float hopSpeed;
    };
    // The second strike starts at level 3, with level 2 as the case just below it. The hop speed
    // depends on the action and not the level: 10 for 500 and 20 for 501.
    const Case cases[] = {{500, 0, 0, 10.0f},
                          {500, 2, 0, 10.0f},
                          {500, 3, 1, 10.0f},
                          {501, 4, 1, 20.0f},
                          {501, 0, 0, 20.0f}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(0, c.level);
        SCOPED_TRACE(testing::Message() << c.action << " level " << c.level);
        fighter->SetAction(c.action);
        // Read straight after SetAction, before a frame has run: the set-up itself enters part 3
        // from level 3 and part 0 below it.
        EXPECT_EQ(fighter->part, c.level >= 3 ? 3 : 0);
        // A second Reset clears what that set-up did, and the level is then given again before
        // RunSkill starts the action afresh.
        Reset();
        SetLevel(0, c.level);
        const Run run = RunSkill(c.action, kObjectChargeGlow, false, kHopSwell);
        EXPECT_EQ(run.reArms, c.reArms);
        EXPECT_EQ(run.spent, kSkillSpirit) << "one payment";
        EXPECT_FLOAT_EQ(run.vxAtWatched, c.hopSpeed) << "the hop leaves at its own speed";
        ASSERT_EQ(run.made.size(), 2u) << "the glow at the hand and the hop's swell";
        EXPECT_EQ(run.made[0].params[2], 0.0f);
        EXPECT_EQ(run.made[1].params[2], 9.0f);
        EXPECT_EQ(fighter->action, kStand);
    }
}

TEST_F(JaspetSlot1, TheVolleyFiresSixPairsOrEightFromLevelThree) {
    struct Case {
        std::int16_t action;
        int level;
        std::size_t pairs;
        float speed;
    };
    const Case cases[] = {{505, 0, 6, 20.0f},
                          {505, 2, 6, 20.0f},
                          {505, 3, 8, 20.0f},
                          {506, 4, 8, 30.0f},
                          {506, 0, 6, 30.0f}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(4, c.level);
        SCOPED_TRACE(testing::Message() << c.action << " level " << c.level);
        const Run run = RunSkill(c.action, kObjectSkillShot);
        std::vector<TracedObject> shots, swells;
        // The swell shares the shots' object id, so kind 14 is split off before the pairs are
        // counted.
        for (const TracedObject& o : run.made) (o.params[2] == 14.0f ? swells : shots).push_back(o);
        ASSERT_EQ(shots.size(), 2 * c.pairs);
        EXPECT_EQ(swells.size(), 1u);
        for (std::size_t i = 0; i < shots.size(); i += 2) {
            EXPECT_FLOAT_EQ(shots[i].params[0], -shots[i + 1].params[0]) << "mirrored";
            EXPECT_FLOAT_EQ(shots[i].params[1], c.speed);
            // The kind counts pairs and wraps after seven: in a volley of eight, the shots at 14
            // and 15 form pair 7 and are back at kind 0.
            EXPECT_FLOAT_EQ(shots[i].params[2], static_cast<float>(i / 2 % 7));
        }
        EXPECT_EQ(run.reArms, 1) << "the closing strike";
        EXPECT_EQ(run.spent, kSkillSpirit) << "one payment";
    }
}

TEST_F(JaspetSlot1, TheRisingStrikeReArmsOnceOrTwiceByLevelAndLands) {
    struct Case {
        std::int16_t action;
        bool air;
        int level;
        int reArms;
    };
    // Actions 510 and 511 start on the ground, 512 and 513 in the air; each re-arms twice from
    // level 3 and once below it.
    const Case cases[] = {{510, false, 0, 1}, {510, false, 3, 2}, {511, false, 4, 2},
                          {511, false, 0, 1}, {512, true, 0, 1},  {512, true, 4, 2},
                          {513, true, 3, 2}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(8, c.level);
        SCOPED_TRACE(testing::Message() << c.action << " level " << c.level);
        const Run run = RunSkill(c.action, kObjectHandOrb, c.air);
        EXPECT_EQ(run.reArms, c.reArms);
        EXPECT_EQ(run.spent, kSkillSpirit) << "one payment";
        std::vector<float> parts;
        for (const TracedObject& o : run.made) parts.push_back(o.params[2]);
        // Comparing the whole list checks number and order together, so an extra or a missing
        // object fails as well.
        EXPECT_EQ(parts, (std::vector<float>{1.0f, 0.0f})) << "the orb, then the marker";
        EXPECT_EQ(fighter->action, kStand) << "landed and recovered";
    }
}

TEST_F(JaspetSlot1, TheHandOrbBurstsWhenTheStrikeLandsAndTheGlowLeavesWithTheLunge) {
    fighter->SetAction(510);
    fighter->SetFrame(5);  // where the strike makes it
    const float params[4] = {0.0f, 0.0f, 1.0f, 0.0f};
    CharacterObject* orb = fighter->CreateObject(kObjectHandOrb, 500, 100, 1, 1, params, 4);
    for (int i = 0; i < 3; ++i) orb->UpdateAction();
    EXPECT_TRUE(orb->alive) << "held while the strike rises";
    // Moving the owner to part 2 is the only change between the two checks, and the orb has to
    // notice it in its next update.
    fighter->GotoPart(2);
    orb->UpdateAction();
    EXPECT_FALSE(orb->alive);
    int shards = 0, sparks = 0;
    // The burst leaves two object ids: shards are hand orbs in part 2, while sparks are shots in
    // part 7 or above.
    for (CharacterObject* o : Objects(*fighter, kObjectHandOrb)) shards += o->part == 2;
    for (CharacterObject* o : Objects(*fighter, kObjectShot)) sparks += o->part >= 7;
    EXPECT_GE(shards, 10);
    EXPECT_GE(sparks, 7);

    fighter->SetAction(500);
    const float glowParams[3] = {0.0f, 0.0f, 0.0f};
    CharacterObject* glow = fighter->CreateObject(kObjectChargeGlow, 500, 100, 1, 1, glowParams, 3);
    glow->UpdateAction();
    EXPECT_TRUE(glow->alive);
    fighter->SetAction(kStand);
    glow->UpdateAction();
    EXPECT_FALSE(glow->alive);
}

}  // namespace jaspet_skills_slot1_test_local
}  // namespace
