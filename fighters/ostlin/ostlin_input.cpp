// Ostlin::HandleInput: the framework's input step over Ostlin's four tables.

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"

namespace {

using namespace ostlin;
using namespace fighter_kit;

constexpr std::int16_t kNone = kNoAction;

// Table 1: skill cards 100-111; card 105 works in the air only once its skill is held.
constexpr SkillCardRow kSkillCards[] = {
    {100, 500, 502, false}, {101, 520, kNone, false}, {102, 540, kNone, false},
    {103, 560, 562, false}, {104, 505, kNone, false}, {105, 525, 527, false, true},
    {106, 545, 547, false}, {107, 565, kNone, false}, {108, 510, 512, false},
    {109, 530, 532, false}, {110, 550, kNone, false}, {111, 570, 572, false},
};

// Table 2: spell card 200 + n starts 600 + n on the ground; seven have an air version, and
// card 203 in the air starts its ground action at part 2.
constexpr SpellCardRow kSpellCards[] = {
    {200, 600, 650},   {201, 601, kNone}, {202, 602, 652},   {203, 603, 603, 2}, {204, 604, 654},
    {205, 605, 655},   {206, 606, kNone}, {207, 607, kNone}, {208, 608, kNone},  {209, 609, kNone},
    {210, 610, 660},   {211, 611, kNone}, {212, 612, kNone}, {213, 613, 663},    {214, 614, kNone},
    {215, 615, kNone}, {216, 616, kNone}, {217, 617, kNone}, {218, 618, kNone},  {219, 619, kNone},
};

// Table 3: special moves, in the order the commands are tried. Skill slots here count from
// 0 (the first slot is 0).
constexpr SpecialRow kEnd = kNoSpecialRow;

constexpr SpecialCommand kSpecials[] = {
    {kCommand623C,
     3,
     {CardRow(571, 111), CardRow(566, 107), PlainRow(561)},
     {CardRow(573, 111), NeitherRow(563, 107, 111), kEnd}},
    {kCommand623B,
     3,
     {CardRow(570, 111), CardRow(565, 107), PlainRow(560)},
     {CardRow(572, 111), NeitherRow(562, 107, 111), kEnd}},
    {kCommand236C,
     0,
     {CardRow(510, 108), CardRow(506, 104), PlainRow(501)},
     {CardRow(512, 108), NeitherRow(503, 104, 108), kEnd}},
    {kCommand236B,
     0,
     {CardRow(510, 108), CardRow(505, 104), PlainRow(500)},
     {CardRow(512, 108), NeitherRow(502, 104, 108), kEnd}},
    {kCommand214C,
     1,
     {CardRow(531, 109), CardRow(526, 105), PlainRow(521)},
     {CardRow(533, 109), CardTwiceRow(528, 105), kEnd}},
    {kCommand214B,
     1,
     {CardRow(530, 109), CardRow(525, 105), PlainRow(520)},
     {CardRow(532, 109), CardTwiceRow(527, 105), kEnd}},
    {kCommand2N2C,
     2,
     {CardRow(550, 110), CardRow(546, 106), PlainRow(541)},
     {CardRow(548, 106), kEnd, kEnd}},
    {kCommand2N2B,
     2,
     {CardRow(550, 110), CardRow(545, 106), PlainRow(540)},
     {CardRow(547, 106), kEnd, kEnd}},
};

// Table 4: normal attacks, and the conditions of their rows.
// The shared conditions (normal_input), and the air C's own down test.
using normal_input::BackNotUp;
using normal_input::DashForward;
using normal_input::DownForward;
using normal_input::DownOnly;
using normal_input::NeutralForward;
using normal_input::ShotDown;
using normal_input::ShotForward;
using normal_input::UpStill;
constexpr auto Contact = normal_input::Free;
constexpr auto Spirit = normal_input::Shot;
constexpr auto ChainFrom321 = normal_input::ChainFrom<321>;
constexpr auto ChainFrom320 = normal_input::ChainFrom<320>;
constexpr auto ChainFrom300 = normal_input::ChainFrom<300>;
constexpr auto Far = normal_input::FartherThan<60>;
// The air C reads the stick itself, not the buffer, for down.
constexpr auto AirShotForwardNotDown = normal_input::ShotForwardNotDown;
bool AirShotStickDown(const CharacterEx& t) {
    return Spirit(t) && t.stickY > 0;
}

constexpr NormalRow kNormals[] = {
    {kButtonA, false, 305, DashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 302, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, false, 330, BackNotUp, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 322, ChainFrom321, NormalLevelTest::kNoTest},
    {kButtonA, false, 321, ChainFrom320, NormalLevelTest::kNoTest},
    {kButtonA, false, 320, ChainFrom300, NormalLevelTest::kNoTest},
    {kButtonA, false, 301, Far, NormalLevelTest::kLevel},
    {kButtonA, false, 300, Contact, NormalLevelTest::kLevel},
    {kButtonA, true, 309, UpStill, NormalLevelTest::kLevel},
    {kButtonA, true, 308, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, true, 307, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, true, 306, Contact, NormalLevelTest::kLevel},
    {kButtonB, false, 408, DashForward, NormalLevelTest::kNoTest},
    {kButtonB, false, 402, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, false, 401, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, false, 400, Spirit, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 405, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Spirit, NormalLevelTest::kLevel},
    {kButtonC, false, 418, DashForward, NormalLevelTest::kNoTest},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Spirit, NormalLevelTest::kLevel},
    {kButtonC, true, 415, AirShotForwardNotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 416, AirShotStickDown, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Spirit, NormalLevelTest::kLevel},
};

constexpr InputTables kInputTables = {kSkillCards, kSpellCards, kSpecials, kNormals, 4, nullptr};

}  // namespace

std::span<const fighter_kit::SpellCardRow> ostlin::SpellCards() {
    return kSpellCards;
}

void Ostlin::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Ostlin's is spent until landing
    RunInputStep(*this, kInputTables, noAirSkill);
}

std::vector<std::int16_t> ostlin::InputActions() {
    return fighter_kit::InputTableActions(kInputTables);
}
