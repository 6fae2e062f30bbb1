// Vossel::HandleInput: the framework's input step over Vossel's four tables.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/vossel/vossel.h"
#include "fighters/vossel/vossel_ids.h"

namespace {

using namespace fighter_kit;
using namespace normal_input;

constexpr std::int16_t kNone = kNoAction;

// Table 1: skill card 100 + s + 4v starts 500 + 20s + 5v; in the air only 101-104, 107,
// 110 and 111.
constexpr SkillCardRow kVosselSkillCards[] = {
    {100, 500, kNone, false}, {101, 520, 522, false}, {102, 540, 542, false},
    {103, 560, 562, false},   {104, 505, 505, false}, {105, 525, kNone, false},
    {106, 545, kNone, false}, {107, 565, 567, false}, {108, 510, kNone, false},
    {109, 530, kNone, false}, {110, 550, 552, false}, {111, 570, 572, false},
};

// Table 2: spell card 200 + n starts 600 + n; in the air 200, 203, 205, 209, 210 and 212.
// The fighter has spells 600-614 and 616 only.
constexpr SpellCardRow kVosselSpellCards[] = {
    {200, 600, 650},   {201, 601, kNone}, {202, 602, kNone}, {203, 603, 653},
    {204, 604, kNone}, {205, 605, 655},   {206, 606, kNone}, {207, 607, kNone},
    {208, 608, kNone}, {209, 609, 659},   {210, 610, 610},   {211, 611, kNone},
    {212, 612, 662},   {213, 613, kNone}, {214, 614, kNone}, {216, 616, kNone},
};

// Table 3: the commands in the order they are tried, each variant by the card learned. In
// the air 623 needs the slot 0 variant 1 card, 236 neither variant card of slot 1.
constexpr SpecialRow kEnd = kNoSpecialRow;
constexpr SpecialCommand kVosselSpecials[] = {
    {kCommand623C,
     0,
     {CardRow(510, 108), CardRow(506, 104), PlainRow(501)},
     {CardRow(506, 104), kEnd, kEnd}},
    {kCommand623B,
     0,
     {CardRow(510, 108), CardRow(505, 104), PlainRow(500)},
     {CardRow(505, 104), kEnd, kEnd}},
    {kCommand236C,
     1,
     {CardRow(531, 109), CardRow(526, 105), PlainRow(521)},
     {NeitherRow(523, 105, 109), kEnd, kEnd}},
    {kCommand236B,
     1,
     {CardRow(530, 109), CardRow(525, 105), PlainRow(520)},
     {NeitherRow(522, 105, 109), kEnd, kEnd}},
    {kCommand214C,
     3,
     {CardRow(571, 111), CardRow(566, 107), PlainRow(561)},
     {CardRow(573, 111), CardRow(568, 107), NeitherRow(563, 107, 111)}},
    {kCommand214B,
     3,
     {CardRow(570, 111), CardRow(565, 107), PlainRow(560)},
     {CardRow(572, 111), CardRow(567, 107), NeitherRow(562, 107, 111)}},
    {kCommand2N2C,
     2,
     {CardRow(551, 110), CardRow(546, 106), PlainRow(541)},
     {CardRow(553, 110), NeitherRow(543, 106, 110), kEnd}},
    {kCommand2N2B,
     2,
     {CardRow(550, 110), CardRow(545, 106), PlainRow(540)},
     {CardRow(552, 110), NeitherRow(542, 106, 110), kEnd}},
};

// Table 4: normal attacks, first match wins. The far A starts beyond 180.
constexpr int kFarDistance = 180;

constexpr NormalRow kVosselNormals[] = {
    {kButtonA, false, 305, DashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, false, 302, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, false, 330, BackNotUp, NormalLevelTest::kLevel},
    {kButtonA, false, 322, ChainFrom<321>, NormalLevelTest::kNoTest},
    {kButtonA, false, 321, ChainFrom<320>, NormalLevelTest::kNoTest},
    {kButtonA, false, 320, ChainFrom<300>, NormalLevelTest::kNoTest},
    {kButtonA, false, 301, FartherThan<kFarDistance>, NormalLevelTest::kLevel},
    {kButtonA, false, 300, Free, NormalLevelTest::kLevel},
    {kButtonA, true, 309, UpStill, NormalLevelTest::kLevel},
    {kButtonA, true, 308, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, true, 307, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, true, 306, Free, NormalLevelTest::kLevel},
    // B and C shoot with 200 spirit (not spent here); the dash attacks need none.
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
    {kButtonC, true, 416, ShotLiveDown, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForwardNotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

constexpr InputTables kVosselInputTables = {.skillCards = kVosselSkillCards,
                                            .spellCards = kVosselSpellCards,
                                            .specials = kVosselSpecials,
                                            .normals = kVosselNormals};

}  // namespace

std::span<const fighter_kit::SpellCardRow> vossel::SpellCards() {
    return kVosselSpellCards;
}

void Vossel::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Vossel's is spent until landing
    RunInputStep(*this, kVosselInputTables, noAirSkill);
}

std::vector<std::int16_t> vossel::InputActions() {
    return fighter_kit::InputTableActions(kVosselInputTables);
}
