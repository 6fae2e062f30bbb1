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
constexpr CommandFlags k236B = 0x2;
constexpr CommandFlags k236C = 0x4;
constexpr CommandFlags k214B = 0x20;
constexpr CommandFlags k214C = 0x40;
constexpr CommandFlags k623B = 0x200;
constexpr CommandFlags k623C = 0x400;
constexpr CommandFlags k2N2B = 0x20000000;
constexpr CommandFlags k2N2C = 0x40000000;

constexpr SpecialRow Card(std::int16_t action, std::uint16_t card) {
    return {action, action, SpecialNeeds::kCard, card, 0};
}
constexpr SpecialRow Twice(std::int16_t action, std::uint16_t card) {
    return {action, action, SpecialNeeds::kCardTwice, card, 0};
}
constexpr SpecialRow Plain(std::int16_t action) {
    return {action, action, SpecialNeeds::kNothing, 0, 0};
}
constexpr SpecialRow Neither(std::int16_t action, std::uint16_t card, std::uint16_t other) {
    return {action, action, SpecialNeeds::kNeither, card, other};
}

constexpr SpecialCommand kSpecials[] = {
    {k623C,
     3,
     {Card(571, 111), Card(566, 107), Plain(561)},
     {Card(573, 111), Neither(563, 107, 111), kEnd}},
    {k623B,
     3,
     {Card(570, 111), Card(565, 107), Plain(560)},
     {Card(572, 111), Neither(562, 107, 111), kEnd}},
    {k236C,
     0,
     {Card(510, 108), Card(506, 104), Plain(501)},
     {Card(512, 108), Neither(503, 104, 108), kEnd}},
    {k236B,
     0,
     {Card(510, 108), Card(505, 104), Plain(500)},
     {Card(512, 108), Neither(502, 104, 108), kEnd}},
    {k214C,
     1,
     {Card(531, 109), Card(526, 105), Plain(521)},
     {Card(533, 109), Twice(528, 105), kEnd}},
    {k214B,
     1,
     {Card(530, 109), Card(525, 105), Plain(520)},
     {Card(532, 109), Twice(527, 105), kEnd}},
    {k2N2C, 2, {Card(550, 110), Card(546, 106), Plain(541)}, {Card(548, 106), kEnd, kEnd}},
    {k2N2B, 2, {Card(550, 110), Card(545, 106), Plain(540)}, {Card(547, 106), kEnd, kEnd}},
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

void Ostlin::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Ostlin's is spent until landing
    RunInputStep(*this, kInputTables, noAirSkill);
}
