// Heltor's skill rows as tables: a motion command starts the best variant whose card has a
// level (on the ground falling back to the first variant; in the air the first variant of
// the third and fourth skills only while neither other has a level), the third and fourth
// slots only while their cooldowns are 0; a skill card starts its skill on the ground or in
// the air where the card has an air action.
#include "fighters/heltor/heltor_fixture.h"

namespace {
namespace heltor_skill_input_test_local {

using namespace heltor;

constexpr std::uint32_t k236B = 0x2;
constexpr std::uint32_t k236C = 0x4;
constexpr std::uint32_t k214B = 0x20;
constexpr std::uint32_t k214C = 0x40;
constexpr std::uint32_t k623B = 0x200;
constexpr std::uint32_t k623C = 0x400;
constexpr std::uint32_t k2N2B = 0x20000000;
constexpr std::uint32_t k2N2C = 0x40000000;
constexpr int kCardButton = 5;

struct LevelOf {
    int card;
    int level;
};

struct SkillInputCase {
    const char* name;
    bool air;
    std::uint32_t command;  // 0: the front card instead
    std::uint16_t card;     // the front card (with `command` 0)
    std::vector<LevelOf> levels;
    std::int32_t third;  // the cooldowns
    std::int32_t fourth;
    std::int16_t want;  // -1: nothing starts
};

class HeltorSkillInput : public HeltorFixture {
  protected:
    std::int16_t Apply(const SkillInputCase& c) {
        Reset();
        Heltor& t = *fighter;
        opponent->x = 1200.0f;
        t.skillLevels.fill(0);
        for (const LevelOf& l : c.levels)
            t.skillLevels[l.card - 100] = static_cast<std::uint8_t>(l.level);
        t.RefreshEffectiveSkillLevels();
        t.y = c.air ? 200.0f : 0.0f;
        t.vy = c.air ? -1.0f : 0.0f;
        t.SetAction(c.air ? kFall : kStand);
        t.thirdSkillCooldown = c.third;
        t.fourthSkillCooldown = c.fourth;
        for (int& held : t.heldCounts) held = 0;
        t.hand.clear();
        if (c.command == 0) {
            t.hand.push_back({c.card, 1, {}});
            t.handCount = 1;
            t.heldCounts[kCardButton] = 1;
        }
        t.commandFlags = c.command;
        t.HandleInput();
        return t.action;
    }
};

TEST_F(HeltorSkillInput, CommandsStartTheBestVariantWithALevel) {
    const SkillInputCase cases[] = {
        {"236B", false, k236B, 0, {}, 0, 0, 500},
        {"236C", false, k236C, 0, {}, 0, 0, 501},
        {"236B, card 104", false, k236B, 0, {{104, 1}}, 0, 0, 505},
        {"236C, cards 104 and 108", false, k236C, 0, {{104, 1}, {108, 2}}, 0, 0, 511},
        {"2N2B", false, k2N2B, 0, {}, 0, 0, 520},
        {"2N2C, card 105", false, k2N2C, 0, {{105, 1}}, 0, 0, 526},
        {"2N2B, card 109", false, k2N2B, 0, {{109, 1}}, 0, 0, 530},
        {"623B", false, k623B, 0, {}, 0, 0, 540},
        {"623C, card 106", false, k623C, 0, {{106, 1}}, 0, 0, 546},
        {"623B, card 110", false, k623B, 0, {{110, 3}}, 0, 0, 550},
        {"623B while the third slot cools", false, k623B, 0, {}, 1, 0, -1},
        {"214B", false, k214B, 0, {}, 0, 0, 560},
        {"214C, card 107", false, k214C, 0, {{107, 1}}, 0, 0, 566},
        {"214B, card 111", false, k214B, 0, {{111, 1}}, 0, 0, 570},
        {"214C while the fourth slot cools", false, k214C, 0, {}, 0, 5, -1},
        {"air 236B without card 108", true, k236B, 0, {}, 0, 0, -1},
        {"air 236C, card 108", true, k236C, 0, {{108, 1}}, 0, 0, 513},
        {"air 2N2B, card 105", true, k2N2B, 0, {{105, 1}}, 0, 0, 527},
        {"air 623B", true, k623B, 0, {}, 0, 0, 542},
        {"air 623C, card 106", true, k623C, 0, {{106, 1}}, 0, 0, 548},
        {"air 623B, card 110", true, k623B, 0, {{110, 1}}, 0, 0, 552},
        {"air 214B", true, k214B, 0, {}, 0, 0, 562},
        {"air 214C with card 107: none", true, k214C, 0, {{107, 1}}, 0, 0, -1},
        {"air 623C while the third slot cools", true, k623C, 0, {}, 3, 0, -1},
    };
    for (const SkillInputCase& c : cases) {
        const std::int16_t want = c.want < 0 ? (c.air ? kFall : kStand) : c.want;
        EXPECT_EQ(Apply(c), want) << c.name;
    }
}

TEST_F(HeltorSkillInput, SkillCardsStartTheirSkill) {
    const SkillInputCase cases[] = {
        {"card 100", false, 0, 100, {}, 0, 0, 500},
        {"card 105", false, 0, 105, {}, 0, 0, 525},
        {"card 102", false, 0, 102, {}, 0, 0, 540},
        {"card 102 while the third slot cools", false, 0, 102, {}, 2, 0, -1},
        {"card 111", false, 0, 111, {}, 0, 0, 570},
        {"card 107 while the fourth slot cools", false, 0, 107, {}, 0, 2, -1},
        {"air card 103 whatever the levels", true, 0, 103, {{107, 2}}, 0, 0, 562},
        {"air card 108", true, 0, 108, {}, 0, 0, 512},
        {"air card 100 has no air action", true, 0, 100, {}, 0, 0, -1},
    };
    for (const SkillInputCase& c : cases) {
        const std::int16_t want = c.want < 0 ? (c.air ? kFall : kStand) : c.want;
        EXPECT_EQ(Apply(c), want) << c.name;
    }
}

}  // namespace heltor_skill_input_test_local
}  // namespace
