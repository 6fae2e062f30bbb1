// Qolbey::HandleInput: the framework's input step over Qolbey's four tables. Skills and
// spells start only once their sequences are in the pattern.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/qolbey/qolbey.h"

namespace {

using namespace fighter_kit;

constexpr std::int16_t kNone = kNoAction;

// Table 1: skill cards 100-111; the second slot's skills have no air action, and the third
// slot's stronger variants start in the air only once their skill is held.
constexpr SkillCardRow kSkillCards[] = {
    {100, 500, 500, false},       {101, 520, kNone, false},     {102, 540, 542, false},
    {103, 560, 562, false},       {104, 505, 505, false},       {105, 525, kNone, false},
    {106, 545, 547, false, true}, {107, 565, 567, false},       {108, 510, 512, false},
    {109, 530, kNone, false},     {110, 550, 552, false, true}, {111, 570, 572, false},
};

// Table 2: spell card 200 + n starts 600 + n on the ground; five of them have an air action.
constexpr SpellCardRow kSpellCards[] = {
    {200, 600, kNone}, {201, 601, kNone}, {202, 602, kNone}, {203, 603, 603},   {204, 604, kNone},
    {205, 605, 605},   {206, 606, kNone}, {207, 607, 607},   {208, 608, 658},   {209, 609, kNone},
    {210, 610, kNone}, {211, 611, 611},   {212, 612, kNone}, {213, 613, kNone}, {214, 614, kNone},
    {215, 615, kNone}, {216, 616, kNone}, {217, 617, kNone}, {218, 618, kNone}, {219, 619, kNone},
};

// Table 3: special moves, the variant of the higher held level first. Slot s, variant v is
// the skill of card 100 + s + 4v.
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
    {k623C, 1, {Card(531, 109), Card(526, 105), Plain(521)}, {kEnd, kEnd, kEnd}},
    {k623B, 1, {Card(530, 109), Card(525, 105), Plain(520)}, {kEnd, kEnd, kEnd}},
    {k236C,
     3,
     {Card(571, 111), Card(566, 107), Plain(561)},
     {Card(573, 111), Card(568, 107), Plain(563)}},
    {k236B,
     3,
     {Card(570, 111), Card(565, 107), Plain(560)},
     {Card(572, 111), Card(567, 107), Plain(562)}},
    {k214C,
     0,
     {Card(511, 108), Card(506, 104), Plain(500)},
     {Card(513, 108), Card(506, 104), Plain(500)}},
    {k214B,
     0,
     {Card(510, 108), Card(505, 104), Plain(500)},
     {Card(512, 108), Card(505, 104), Plain(500)}},
    {k2N2C,
     2,
     {Card(551, 110), Card(546, 106), Plain(541)},
     {Twice(553, 110), Twice(548, 106), Neither(543, 106, 110)}},
    {k2N2B,
     2,
     {Card(550, 110), Card(545, 106), Plain(540)},
     {Twice(552, 110), Twice(547, 106), Neither(542, 106, 110)}},
};

// Table 4: normal attacks, on the shared conditions.
using normal_input::BackNotUp;
using normal_input::DashForward;
using normal_input::DownForward;
using normal_input::DownOnly;
using normal_input::NeutralForward;
using normal_input::Shot;
using normal_input::ShotDown;
using normal_input::ShotForward;
using normal_input::ShotForwardNotDown;
using normal_input::UpStill;
constexpr auto Free = normal_input::Free;
constexpr auto ChainFrom321 = normal_input::ChainFrom<321>;
constexpr auto ChainFrom320 = normal_input::ChainFrom<320>;
constexpr auto ChainFrom300 = normal_input::ChainFrom<300>;
constexpr auto Far = normal_input::FartherThan<90>;

// The air downward shot reads the live stick only.
bool ShotStickDown(const CharacterEx& t) {
    return Shot(t) && t.stickY > 0;
}

constexpr NormalRow kNormals[] = {
    {kButtonA, false, 305, DashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, false, 302, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, false, 330, BackNotUp, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 322, ChainFrom321, NormalLevelTest::kNoTest},
    {kButtonA, false, 321, ChainFrom320, NormalLevelTest::kNoTest},
    {kButtonA, false, 320, ChainFrom300, NormalLevelTest::kNoTest},
    {kButtonA, false, 301, Far, NormalLevelTest::kLevel},
    {kButtonA, false, 300, Free, NormalLevelTest::kLevel},
    {kButtonA, true, 309, UpStill, NormalLevelTest::kLevel},
    {kButtonA, true, 308, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, true, 307, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, true, 306, Free, NormalLevelTest::kLevel},
    {kButtonB, false, 408, DashForward, NormalLevelTest::kNoTest},
    {kButtonB, false, 402, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, false, 401, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, false, 400, Shot, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel},
    {kButtonC, false, 418, DashForward, NormalLevelTest::kNoTest},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForwardNotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 416, ShotStickDown, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

constexpr InputTables kInputTables = {kSkillCards, kSpellCards, kSpecials, kNormals};

}  // namespace

void Qolbey::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Qolbey's is spent until landing
    RunInputStep(*this, kInputTables, noAirSkill);
}
