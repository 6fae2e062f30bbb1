// Gorra::HandleInput: the framework's input step over Gorra's four tables. Its map is
// uneven: slot 2's variants 0 and 1 (540, 545/546) and the spell 603 exist only in the air,
// slot 0's variant 2 (510/511) only on the ground.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/gorra/gorra.h"

namespace {

using namespace fighter_kit;
using namespace normal_input;

constexpr std::int16_t kNone = kNoAction;
// The air skill of slot 2's default variant starts only this high up at most.
constexpr float kHighestAirBody = 480.0f;

bool LowEnough(const CharacterEx& t) {
    return t.y <= kHighestAirBody;
}

// Table 1: skill cards 100-111 (no air row for 108, no ground row for 102 and 106).
constexpr SkillCardRow kGorraSkillCards[] = {
    {100, 500, 502, false},   {101, 520, 522, false}, {102, kNone, 540, false, false, LowEnough},
    {103, 560, 562, false},   {104, 505, 507, false}, {105, 525, 527, false},
    {106, kNone, 545, false}, {107, 565, 567, false}, {108, 510, kNone, false},
    {109, 530, 532, false},   {110, 550, 552, false}, {111, 570, 573, false},
};

// Table 2: spell cards; 203 only in the air, 207, 208, 211 and 212 in both.
constexpr SpellCardRow kGorraSpellCards[] = {
    {200, 600, kNone}, {201, 601, kNone}, {202, 602, kNone}, {203, kNone, 603}, {205, 605, kNone},
    {206, 606, kNone}, {207, 607, 657},   {208, 608, 658},   {211, 611, 661},   {212, 612, 662},
};

// Table 3: the motion commands, variant 2 then 1 by the cards learned, then the default.
// In the air the default 421 needs its card, the default 236 and 214 only start while
// neither other variant is learned, and the default 2N2 only low enough.
constexpr SpecialRow kEnd = kNoSpecialRow;
constexpr SpecialRow LowRow(std::int16_t action) {
    return {action, action, SpecialNeeds::kNothing, 0, 0, LowEnough};
}
constexpr SpecialCommand kGorraSpecials[] = {
    {kCommand421C,
     3,
     {CardRow(571, 111), CardRow(565, 107), PlainRow(561)},
     {CardRow(573, 111), CardRow(567, 107), CardRow(563, 103)}},
    {kCommand421B,
     3,
     {CardRow(570, 111), CardRow(565, 107), PlainRow(560)},
     {CardRow(573, 111), CardRow(567, 107), CardRow(562, 103)}},
    {kCommand236C,
     0,
     {CardRow(511, 108), CardRow(506, 104), PlainRow(500)},
     {CardRow(508, 104), NeitherRow(502, 104, 108), kEnd}},
    {kCommand236B,
     0,
     {CardRow(510, 108), CardRow(505, 104), PlainRow(500)},
     {CardRow(507, 104), NeitherRow(502, 104, 108), kEnd}},
    {kCommand214C,
     1,
     {CardRow(531, 109), CardRow(526, 105), PlainRow(521)},
     {CardRow(533, 109), CardRow(528, 105), NeitherRow(523, 105, 109)}},
    {kCommand214B,
     1,
     {CardRow(530, 109), CardRow(525, 105), PlainRow(520)},
     {CardRow(532, 109), CardRow(527, 105), NeitherRow(522, 105, 109)}},
    {kCommand2N2C,
     2,
     {CardRow(551, 110), kEnd, kEnd},
     {CardRow(553, 110), CardRow(546, 106), LowRow(540)}},
    {kCommand2N2B,
     2,
     {CardRow(550, 110), kEnd, kEnd},
     {CardRow(552, 110), CardRow(545, 106), LowRow(540)}},
};

// Table 4: normal attacks, first match wins. The far A starts beyond 90.
constexpr int kFarDistance = 90;

constexpr NormalRow kGorraNormals[] = {
    {kButtonA, false, 305, DashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 302, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, false, 330, BackNotUp, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 320, ChainFrom<300>, NormalLevelTest::kNoTest},
    {kButtonA, false, 321, ChainFrom<320>, NormalLevelTest::kNoTest},
    {kButtonA, false, 322, ChainFrom<321>, NormalLevelTest::kNoTest},
    {kButtonA, false, 301, FartherThan<kFarDistance>, NormalLevelTest::kLevel},
    {kButtonA, false, 300, Free, NormalLevelTest::kLevel},
    {kButtonA, true, 309, UpStill, NormalLevelTest::kLevel},
    {kButtonA, true, 308, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, true, 307, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, true, 306, Free, NormalLevelTest::kLevel},
    // Out of the dash B strikes with the body: no level or spirit test.
    {kButtonB, false, 408, DashForward, NormalLevelTest::kNoTest},
    {kButtonB, false, 402, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, false, 401, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, false, 400, Shot, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel},
    // Out of the dash C dives without spirit, but with its level test.
    {kButtonC, false, 418, DashForward, NormalLevelTest::kLevel},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel},
    {kButtonC, true, 416, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

constexpr InputTables kGorraInputTables = {
    kGorraSkillCards, kGorraSpellCards, kGorraSpecials, kGorraNormals, 4, nullptr};

}  // namespace

std::span<const fighter_kit::SpellCardRow> gorra::SpellCards() {
    return kGorraSpellCards;
}

void Gorra::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Gorra's is spent until landing
    RunInputStep(*this, kGorraInputTables, noAirSkill);
}

std::vector<std::int16_t> gorra::InputActions() {
    return fighter_kit::InputTableActions(kGorraInputTables);
}
