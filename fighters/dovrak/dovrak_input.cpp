// Dovrak::HandleInput: the framework's input step over Dovrak's four tables.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/dovrak/dovrak.h"

namespace {

using namespace fighter_kit;
using namespace normal_input;

constexpr std::int16_t kNone = kNoAction;

// Table 1: skill cards 100-111, each its B action; in the air only 103, 105 and 107.
constexpr SkillCardRow kDovrakSkillCards[] = {
    {100, 500, kNone, false}, {101, 520, kNone, false}, {102, 540, kNone, false},
    {103, 560, 560, false},   {104, 505, kNone, false}, {105, 525, 527, false},
    {106, 545, kNone, false}, {107, 565, 565, false},   {108, 510, kNone, false},
    {109, 530, kNone, false}, {110, 550, kNone, false}, {111, 570, kNone, false},
};

// Table 2: spell cards 200-209; only 206 also in the air.
constexpr SpellCardRow kDovrakSpellCards[] = {
    {200, 600, kNone}, {201, 601, kNone}, {202, 602, kNone}, {203, 603, kNone}, {204, 604, kNone},
    {205, 605, kNone}, {206, 606, 606},   {207, 607, kNone}, {208, 608, kNone}, {209, 609, kNone},
};

// Table 3: the commands in the order they are tried, each variant by the card learned.
// The 214C variants test the level of the B version's action, and so does the air 2N2B's
// 565 with the C version's.
constexpr SpecialRow kEnd = kNoSpecialRow;
constexpr SpecialCommand kDovrakSpecials[] = {
    {kCommand623C, 2, {CardRow(551, 110), CardRow(546, 106), PlainRow(541)}, {kEnd, kEnd, kEnd}},
    {kCommand623B, 2, {CardRow(550, 110), CardRow(545, 106), PlainRow(540)}, {kEnd, kEnd, kEnd}},
    {kCommand236C, 0, {CardRow(511, 108), CardRow(506, 104), PlainRow(501)}, {kEnd, kEnd, kEnd}},
    {kCommand236B, 0, {CardRow(510, 108), CardRow(505, 104), PlainRow(500)}, {kEnd, kEnd, kEnd}},
    {kCommand214C,
     1,
     {CardRow(531, 109),
      {526, 525, SpecialNeeds::kCard, 105, 0},
      {521, 520, SpecialNeeds::kNothing, 0, 0}},
     {CardRow(528, 105), kEnd, kEnd}},
    {kCommand214B,
     1,
     {CardRow(530, 109), CardRow(525, 105), PlainRow(520)},
     {CardRow(527, 105), kEnd, kEnd}},
    {kCommand2N2C,
     3,
     {CardRow(571, 111), CardRow(566, 107), PlainRow(561)},
     {CardRow(566, 107), NeitherRow(561, 107, 111), kEnd}},
    {kCommand2N2B,
     3,
     {CardRow(570, 111), CardRow(565, 107), PlainRow(560)},
     {{565, 566, SpecialNeeds::kCard, 107, 0}, NeitherRow(560, 107, 111), kEnd}},
};

// Table 4: normal attacks, first match wins. The far A starts beyond 90.
constexpr int kFarDistance = 90;
constexpr std::int16_t kChainLastFrom = 8;  // 322 follows 321 from its frame 8

bool ChainFrom321Late(const CharacterEx& t) {
    return Chained(t, 321) && t.frame >= kChainLastFrom;
}
bool AgainFrom306(const CharacterEx& t) {
    return Free(t) && t.action == 306;
}

constexpr NormalRow kDovrakNormals[] = {
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, false, 302, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, false, 330, BackNotUp, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 322, ChainFrom321Late, NormalLevelTest::kNoTest},
    {kButtonA, false, 321, ChainFrom<320>, NormalLevelTest::kNoTest},
    {kButtonA, false, 320, ChainFrom<300>, NormalLevelTest::kNoTest},
    {kButtonA, false, 301, FartherThan<kFarDistance>, NormalLevelTest::kLevel},
    {kButtonA, false, 300, Free, NormalLevelTest::kLevel},
    {kButtonA, true, 309, UpStill, NormalLevelTest::kLevel},
    {kButtonA, true, 308, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, true, 307, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, true, 325, AgainFrom306, NormalLevelTest::kNoTest},
    {kButtonA, true, 306, Free, NormalLevelTest::kLevel},
    // B and C shoot with 200 spirit.
    {kButtonB, false, 402, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, false, 401, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, false, 400, Shot, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel},
    {kButtonC, true, 416, ShotLiveDown, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

constexpr InputTables kDovrakInputTables = {
    kDovrakSkillCards, kDovrakSpellCards, kDovrakSpecials, kDovrakNormals, 4, nullptr};

}  // namespace

std::span<const fighter_kit::SpellCardRow> dovrak::SpellCards() {
    return kDovrakSpellCards;
}

void Dovrak::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Dovrak's is spent until landing
    RunInputStep(*this, kDovrakInputTables, noAirSkill);
}

std::vector<std::int16_t> dovrak::InputActions() {
    return fighter_kit::InputTableActions(kDovrakInputTables);
}
