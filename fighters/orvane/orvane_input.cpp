// Orvane::HandleInput: the framework's input step over Orvane's four tables, with the back
// dash taken into the wall behind, and the gap and warp-mark skills gated by how many line
// ends and marks are placed.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/orvane/orvane.h"

namespace {

using namespace fighter_kit;
using namespace normal_input;

constexpr std::int16_t kNone = kNoAction;

const Orvane& Self(const CharacterEx& t) {
    return static_cast<const Orvane&>(t);
}
int Level(const CharacterEx& t, std::uint16_t card) {
    return t.effectiveSkillLevels[card - 100];
}

// A third line end waits until the first two have closed.
bool GapOpen(const CharacterEx& t) {
    return Self(t).gapPointCount <= 1;
}
bool MarksNotFull(const CharacterEx& t) {
    return Self(t).warpMarkCount < 3;
}
// How many marks the warp mark's level can hold: 1, then 2 from level 2, 3 at level 4.
int WarpMarkCapacity(const CharacterEx& t) {
    const int level = Level(t, 111);
    return level >= 4 ? 3 : (level >= 2 ? 2 : 1);
}
bool MarkRoom(const CharacterEx& t) {
    return Self(t).warpMarkCount < WarpMarkCapacity(t);
}
bool MarkStored(const CharacterEx& t) {
    return Self(t).warpMarkCount > 0;
}
// The air barrier needs its own card learned as well as the variants' not.
bool BarrierLearned(const CharacterEx& t) {
    return Level(t, 102) >= 1;
}

// Table 1: skill cards 100-111; in the air 101, 104, 107 and 109 start nothing.
constexpr SkillCardRow kOrvaneSkillCards[] = {
    {100, 500, 502, false},
    {101, 520, kNone, false},
    {102, 540, 542, false},
    {103, 560, 562, false},
    {104, 505, kNone, false},
    {105, 525, 527, false},
    {106, 545, 547, false, false, GapOpen},
    {107, 565, kNone, false},
    {108, 510, 512, false},
    {109, 530, kNone, false},
    {110, 550, 552, false},
    {111, 570, 572, false, false, MarksNotFull},
};

// Table 2: spell cards 200-208 and 215; in the air 206-208.
constexpr SpellCardRow kOrvaneSpellCards[] = {
    {200, 600, kNone}, {201, 601, kNone}, {202, 602, kNone}, {203, 603, kNone}, {204, 604, kNone},
    {205, 605, kNone}, {206, 606, 656},   {207, 607, 657},   {208, 608, 658},   {215, 615, kNone},
};

// Table 3: special moves, the variant by the cards learned. The ground tries 421 before
// 623, the air 623 before 421, so 421 has a ground entry and an air entry.
constexpr SpecialRow kEnd = kNoSpecialRow;
constexpr SpecialRow When(std::int16_t action, std::uint16_t card, InputCondition when) {
    return {action, action, SpecialNeeds::kCard, card, 0, when};
}
constexpr SpecialCommand kOrvaneSpecials[] = {
    {kCommand421C,
     3,
     {When(571, 111, MarkStored), CardRow(566, 107), NeitherRow(561, 111, 107)},
     {kEnd, kEnd, kEnd}},
    {kCommand421B,
     3,
     {When(570, 111, MarkRoom), CardRow(565, 107), NeitherRow(560, 111, 107)},
     {kEnd, kEnd, kEnd}},
    {kCommand623C,
     1,
     {CardRow(531, 109), CardRow(526, 105), PlainRow(521)},
     {CardRow(528, 105), kEnd, kEnd}},
    {kCommand623B,
     1,
     {CardRow(530, 109), CardRow(525, 105), PlainRow(520)},
     {CardRow(527, 105), kEnd, kEnd}},
    {kCommand421C,
     3,
     {kEnd, kEnd, kEnd},
     {When(573, 111, MarkStored), NeitherRow(563, 107, 111), kEnd}},
    {kCommand421B,
     3,
     {kEnd, kEnd, kEnd},
     {When(572, 111, MarkRoom), NeitherRow(562, 107, 111), kEnd}},
    {kCommand214C,
     2,
     {CardRow(551, 110), When(546, 106, GapOpen), NeitherRow(541, 106, 110)},
     {CardRow(553, 110), When(548, 106, GapOpen), kEnd}},
    {kCommand214B,
     2,
     {CardRow(550, 110), When(545, 106, GapOpen), NeitherRow(540, 106, 110)},
     {CardRow(552, 110),
      When(547, 106, GapOpen),
      {542, 542, SpecialNeeds::kNeither, 106, 110, BarrierLearned}}},
    // 501 and 503 test the level of 500.
    {kCommand236C,
     0,
     {CardRow(511, 108), CardRow(506, 104), {501, 500, SpecialNeeds::kNothing, 0, 0}},
     {CardRow(513, 108), {503, 500, SpecialNeeds::kNeither, 104, 108}, kEnd}},
    {kCommand236B,
     0,
     {CardRow(510, 108), CardRow(505, 104), PlainRow(500)},
     {CardRow(512, 108), NeitherRow(502, 104, 108), kEnd}},
};

// Table 4: normal attacks, first match wins. The far A starts beyond 120.
constexpr int kFarDistance = 120;

constexpr NormalRow kOrvaneNormals[] = {
    {kButtonA, false, 305, DashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 302, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, false, 330, BackNotUp, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 322, ChainFrom<321>, NormalLevelTest::kNoTest},
    {kButtonA, false, 321, ChainFrom<320>, NormalLevelTest::kNoTest},
    {kButtonA, false, 320, ChainFrom<300>, NormalLevelTest::kNoTest},
    {kButtonA, false, 301, FartherThan<kFarDistance>, NormalLevelTest::kLevel},
    {kButtonA, false, 300, Free, NormalLevelTest::kLevel},
    {kButtonA, true, 309, UpStill, NormalLevelTest::kLevel},
    {kButtonA, true, 308, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, true, 307, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, true, 306, Free, NormalLevelTest::kLevel},
    // Out of the dash, B and C strike with the body: no spirit test.
    {kButtonB, false, 408, DashForward, NormalLevelTest::kLevel},
    {kButtonB, false, 402, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, false, 400, Shot, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel},
    {kButtonC, false, 418, DashForward, NormalLevelTest::kLevel},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel},
    {kButtonC, true, 416, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

constexpr InputTables kOrvaneInputTables = {.skillCards = kOrvaneSkillCards,
                                            .spellCards = kOrvaneSpellCards,
                                            .specials = kOrvaneSpecials,
                                            .normals = kOrvaneNormals,
                                            .dashChecksWall = true};

}  // namespace

std::span<const fighter_kit::SpellCardRow> orvane::SpellCards() {
    return kOrvaneSpellCards;
}

void Orvane::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Orvane's is spent until landing
    RunInputStep(*this, kOrvaneInputTables, noAirSkill);
}

std::vector<std::int16_t> orvane::InputActions() {
    return fighter_kit::InputTableActions(kOrvaneInputTables);
}
