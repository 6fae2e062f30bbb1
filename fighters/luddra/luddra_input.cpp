// Luddra::HandleInput: the framework's input step over Luddra's four tables.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/luddra/luddra.h"

namespace {

using namespace fighter_kit;
using namespace normal_input;

constexpr std::int16_t kNone = kNoAction;

// Table 1: skill cards 100-111, each its variant's B action; in the air 101, 102, 104, 106
// and 108, the air mist 547 once until the fighter lands.
constexpr SkillCardRow kLuddraSkillCards[] = {
    {100, 500, kNone, false}, {101, 520, 522, false},   {102, 540, 542, false},
    {103, 560, kNone, false}, {104, 505, 507, false},   {105, 525, kNone, false},
    {106, 545, 547, true},    {107, 565, kNone, false}, {108, 510, 512, false},
    {109, 530, kNone, false}, {110, 550, kNone, false}, {111, 570, kNone, false},
};

// Table 2: spell cards 200-208 and 212 on the ground, 200 in the air.
constexpr SpellCardRow kLuddraSpellCards[] = {
    {200, 600, 650},   {201, 601, kNone}, {202, 602, kNone}, {203, 603, kNone}, {204, 604, kNone},
    {205, 605, kNone}, {206, 606, kNone}, {207, 607, kNone}, {208, 608, kNone}, {212, 612, kNone},
};

// Table 3: special moves, the variant by the cards learned; slot 0 on 236, slot 1 on 623,
// slot 2 on 214 and slot 3 on 2N2. In the air the body press only while slot 1's other
// variants are unlearned, and the mist once until landing.
constexpr SpecialRow kEnd = kNoSpecialRow;
constexpr SpecialRow kAirMistB = {547, 547, SpecialNeeds::kAirSkill, 106, 0};
constexpr SpecialRow kAirMistC = {548, 548, SpecialNeeds::kAirSkill, 106, 0};
constexpr SpecialCommand kLuddraSpecials[] = {
    {kCommand623C,
     1,
     {CardRow(531, 109), CardRow(526, 105), PlainRow(521)},
     {NeitherRow(523, 105, 109), kEnd, kEnd}},
    {kCommand623B,
     1,
     {CardRow(530, 109), CardRow(525, 105), PlainRow(520)},
     {NeitherRow(522, 105, 109), kEnd, kEnd}},
    {kCommand236C,
     0,
     {CardRow(511, 108), CardRow(506, 104), PlainRow(501)},
     {CardRow(513, 108), CardRow(508, 104), kEnd}},
    {kCommand236B,
     0,
     {CardRow(510, 108), CardRow(505, 104), PlainRow(500)},
     {CardRow(512, 108), CardRow(507, 104), kEnd}},
    {kCommand214C,
     2,
     {CardRow(551, 110), CardRow(546, 106), PlainRow(541)},
     {kAirMistC, CardRow(543, 102), kEnd}},
    {kCommand214B,
     2,
     {CardRow(550, 110), CardRow(545, 106), PlainRow(540)},
     {kAirMistB, CardRow(542, 102), kEnd}},
    {kCommand2N2C, 3, {CardRow(571, 111), CardRow(566, 107), PlainRow(561)}, {kEnd, kEnd, kEnd}},
    {kCommand2N2B, 3, {CardRow(570, 111), CardRow(565, 107), PlainRow(560)}, {kEnd, kEnd, kEnd}},
};

// The air forward C: forward, whatever the stick's height (the live stick down already chose
// the plain throw).
bool ShotAnyForward(const CharacterEx& t) {
    return Shot(t) && Forward(t);
}

// Table 4: normal attacks, first match wins. The far A starts beyond 160 px.
constexpr int kFarDistance = 160;

constexpr NormalRow kLuddraNormals[] = {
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
    // Out of the dash, B and C strike with no level, contact or spirit test.
    {kButtonB, false, 408, DashForward, NormalLevelTest::kNoTest},
    // B shoots with 200 spirit; forward B without it passes on to C.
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
    // In the air only the live stick down chooses the plain throw before the forward one.
    {kButtonC, true, 414, ShotLiveDown, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotAnyForward, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

constexpr InputTables kLuddraInputTables = {
    kLuddraSkillCards, kLuddraSpellCards, kLuddraSpecials, kLuddraNormals, 4, nullptr};

}  // namespace

std::span<const fighter_kit::SpellCardRow> luddra::SpellCards() {
    return kLuddraSpellCards;
}

void Luddra::HandleInput() {
    RunInputStep(*this, kLuddraInputTables, airSkillLock);
}

std::vector<std::int16_t> luddra::InputActions() {
    return fighter_kit::InputTableActions(kLuddraInputTables);
}
