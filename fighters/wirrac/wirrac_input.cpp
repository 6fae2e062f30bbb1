// Wirrac::HandleInput: the framework's input step over Wirrac's four tables. The tether of
// skill 525 chooses between its start and its follow-ups, and the 570 family's air skill is
// spent until the fighter lands.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/wirrac/wirrac.h"
#include "fighters/wirrac/wirrac_ids.h"

namespace {

using namespace fighter_kit;
using namespace normal_input;

constexpr std::int16_t kNone = kNoAction;

bool TetherRunning(const CharacterEx& t) {
    return static_cast<const Wirrac&>(t).tetherTimer > 0;
}
// Slot 2's air variant 0 only while neither of its other variants is held.
bool NoOtherSlot2Variant(const CharacterEx& t) {
    return t.effectiveSkillLevels[106 - 100] == 0 && t.effectiveSkillLevels[110 - 100] == 0;
}

// Table 1: skill cards 100-111. Card 105 starts the follow-up 527 (528 in the air) while the
// tether runs and 525 otherwise (nothing in the air); 111 in the air only once a jump.
constexpr SkillCardRow kWirracSkillCards[] = {
    {100, 500, 502, false},   {101, 520, 522, false},
    {102, 540, 542, false},   {103, 560, kNone, false},
    {104, 505, kNone, false}, {105, 527, 528, false, false, TetherRunning},
    {105, 525, kNone, false}, {106, 545, 547, false},
    {107, 565, kNone, false}, {108, 510, kNone, false},
    {109, 530, kNone, false}, {110, 550, kNone, false},
    {111, 570, 572, true},
};

// Table 2: spell cards 200-209 on the ground; in the air only 207 and 209.
constexpr SpellCardRow kWirracSpellCards[] = {
    {200, 600, kNone}, {201, 601, kNone}, {202, 602, kNone}, {203, 603, kNone}, {204, 604, kNone},
    {205, 605, kNone}, {206, 606, kNone}, {207, 607, 657},   {208, 608, kNone}, {209, 609, 659},
};

// Table 3: the commands in the order they are tried. On the ground variant 2 and variant 1
// need their cards and variant 0 starts whatever the levels; in the air every entry needs
// its own card. 2N2 is listed twice, as its variant 1 may fall back to 525 before variant 0.
constexpr SpecialRow kEnd = kNoSpecialRow;

constexpr SpecialRow WhenRow(std::int16_t action, std::uint16_t card, InputCondition when) {
    return {action, action, SpecialNeeds::kCard, card, 0, when};
}
constexpr SpecialRow AirSkillRow(std::int16_t action, std::uint16_t card) {
    return {action, action, SpecialNeeds::kAirSkill, card, 0};
}

constexpr SpecialCommand kWirracSpecials[] = {
    {kCommand623C,
     3,
     {CardRow(571, 111), CardRow(566, 107), PlainRow(561)},
     {AirSkillRow(573, 111), kEnd, kEnd}},
    {kCommand623B,
     3,
     {CardRow(570, 111), CardRow(565, 107), PlainRow(560)},
     {AirSkillRow(572, 111), kEnd, kEnd}},
    {kCommand214C,
     0,
     {CardRow(511, 108), CardRow(506, 104), PlainRow(501)},
     {CardRow(503, 100), kEnd, kEnd}},
    {kCommand214B,
     0,
     {CardRow(510, 108), CardRow(505, 104), PlainRow(500)},
     {CardRow(502, 100), kEnd, kEnd}},
    {kCommand236C,
     2,
     {CardRow(551, 110), CardRow(546, 106), PlainRow(541)},
     {CardRow(548, 106), WhenRow(543, 102, NoOtherSlot2Variant), kEnd}},
    {kCommand236B,
     2,
     {CardRow(550, 110), CardRow(545, 106), PlainRow(540)},
     {CardRow(547, 106), WhenRow(542, 102, NoOtherSlot2Variant), kEnd}},
    {kCommand2N2C,
     1,
     {CardRow(531, 109), WhenRow(527, 105, TetherRunning), CardRow(525, 105)},
     {WhenRow(529, 105, TetherRunning), CardRow(523, 101), kEnd}},
    {kCommand2N2C, 1, {PlainRow(521), kEnd, kEnd}, {kEnd, kEnd, kEnd}},
    {kCommand2N2B,
     1,
     {CardRow(530, 109), WhenRow(526, 105, TetherRunning), CardRow(525, 105)},
     {WhenRow(528, 105, TetherRunning), CardRow(522, 101), kEnd}},
    {kCommand2N2B, 1, {PlainRow(520), kEnd, kEnd}, {kEnd, kEnd, kEnd}},
};

// Table 4: normal attacks, first match wins. The far A starts beyond 140.
constexpr int kFarDistance = 140;

constexpr NormalRow kWirracNormals[] = {
    {kButtonA, false, 305, DashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, false, 302, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, false, 330, BackNotUp, NormalLevelTest::kLevel},
    {kButtonA, false, 321, ChainFrom<320>, NormalLevelTest::kNoTest},
    {kButtonA, false, 320, ChainFrom<300>, NormalLevelTest::kNoTest},
    {kButtonA, false, 301, FartherThan<kFarDistance>, NormalLevelTest::kLevel},
    {kButtonA, false, 300, Free, NormalLevelTest::kLevel},
    {kButtonA, true, 309, UpStill, NormalLevelTest::kLevel},
    {kButtonA, true, 308, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, true, 307, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, true, 306, Free, NormalLevelTest::kLevel},
    // B and C shoot with 200 spirit; the dash attacks need none.
    {kButtonB, false, 408, DashForward, NormalLevelTest::kNoTest},
    {kButtonB, false, 402, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, false, 401, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, false, 400, Shot, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 405, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel},
    {kButtonC, false, 418, DashForward, NormalLevelTest::kNoTest},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForwardNotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 416, ShotLiveDown, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

constexpr InputTables kWirracInputTables = {.skillCards = kWirracSkillCards,
                                            .spellCards = kWirracSpellCards,
                                            .specials = kWirracSpecials,
                                            .normals = kWirracNormals};

}  // namespace

std::span<const fighter_kit::SpellCardRow> wirrac::SpellCards() {
    return kWirracSpellCards;
}

void Wirrac::HandleInput() {
    RunInputStep(*this, kWirracInputTables, airSkillSpent);
}

std::vector<std::int16_t> wirrac::InputActions() {
    return fighter_kit::InputTableActions(kWirracInputTables);
}
