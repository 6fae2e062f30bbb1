// Heltor's skills reach a standing opponent that does not guard: each one's objects (or, for
// the hand beam, its lunge) make it reel at a distance the skill is made for.
#include "fighters/heltor/heltor_fixture.h"
#include "fighters/heltor/heltor_object.h"

namespace {
namespace heltor_skill_hits_test_local {

class HeltorSkillHits : public HeltorFixture {
  protected:
    // The opponent guards nothing (the status step clears the timer first).
    void AfterActions() override { opponent->armourTimer = 2; }
};

TEST_F(HeltorSkillHits, EachSkillMakesAStandingOpponentReel) {
    const struct {
        std::int16_t action;
        int level;
        float distance;
    } cases[] = {
        {500, 0, 180}, {505, 0, 100}, {510, 0, 150}, {520, 0, 260}, {525, 0, 200}, {530, 0, 300},
        {540, 0, 200}, {545, 0, 300}, {550, 0, 140}, {560, 3, 150}, {565, 0, 200}, {570, 0, 100},
    };
    for (const auto& c : cases) {
        Reset();
        Seed(5);
        for (auto& l : fighter->skillLevels) l = static_cast<std::uint8_t>(c.level);
        fighter->RefreshEffectiveSkillLevels();
        opponent->x = fighter->x + c.distance;
        fighter->SetAction(c.action);
        bool reeled = false;
        for (int i = 0; i < 400 && !reeled; ++i) {
            RunFrameAndCollide();
            reeled = opponent->action >= 50 && opponent->action <= 99;
        }
        EXPECT_TRUE(reeled) << c.action << " at " << c.distance;
    }
}

// The beam at the hand joins the lunge: a contact of the group is the fighter's own, and the
// group strikes once.
TEST_F(HeltorSkillHits, TheHandBeamsContactIsTheFightersOwn) {
    opponent->x = fighter->x + 300.0f;
    fighter->SetAction(540);
    int reactions = 0;
    bool wasHit = false;
    bool fighterContact = false;
    for (int i = 0; i < 80 && fighter->action == 540; ++i) {
        RunFrameAndCollide();
        const bool hit = opponent->action >= 50 && opponent->action <= 99;
        if (hit && !wasHit) ++reactions;
        wasHit = hit;
        fighterContact = fighterContact || fighter->hitResult != 0;
    }
    EXPECT_EQ(reactions, 1);
    EXPECT_TRUE(fighterContact);
    for (CharacterObject* beam : Objects(*fighter, 820)) EXPECT_EQ(beam->hitsLeft, 0);
}

}  // namespace heltor_skill_hits_test_local
}  // namespace
