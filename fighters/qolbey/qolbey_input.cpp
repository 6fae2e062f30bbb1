// Qolbey::HandleInput: the framework's input step over Qolbey's four tables. Skills and
// spells start only once their sequences are in the pattern.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_orbit.h"

namespace {

using namespace fighter_kit;

constexpr std::int16_t kNone = kNoAction;

// Card 215 launches no second orbiter while one is out.
bool NoLaunchedOrbiter(const CharacterEx& t) {
    return static_cast<const Qolbey&>(t).launchedOrbiterActive == 0;
}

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
    {200, 600, kNone}, {201, 601, kNone},
    {202, 602, kNone}, {203, 603, 603},
    {204, 604, kNone}, {205, 605, 605},
    {206, 606, kNone}, {207, 607, 607},
    {208, 608, 658},   {209, 609, kNone},
    {210, 610, kNone}, {211, 611, 611},
    {212, 612, kNone}, {213, 613, kNone},
    {214, 614, kNone}, {215, 615, kNone, 0, NoLaunchedOrbiter},
    {216, 616, kNone}, {217, 617, kNone},
    {218, 618, kNone}, {219, 619, kNone},
};

// Table 3: special moves, the variant of the higher held level first. Slot s, variant v is
// the skill of card 100 + s + 4v.
constexpr SpecialRow kEnd = kNoSpecialRow;

constexpr SpecialCommand kSpecials[] = {
    {kCommand623C, 1, {CardRow(531, 109), CardRow(526, 105), PlainRow(521)}, {kEnd, kEnd, kEnd}},
    {kCommand623B, 1, {CardRow(530, 109), CardRow(525, 105), PlainRow(520)}, {kEnd, kEnd, kEnd}},
    {kCommand236C,
     3,
     {CardRow(571, 111), CardRow(566, 107), PlainRow(561)},
     {CardRow(573, 111), CardRow(568, 107), PlainRow(563)}},
    {kCommand236B,
     3,
     {CardRow(570, 111), CardRow(565, 107), PlainRow(560)},
     {CardRow(572, 111), CardRow(567, 107), PlainRow(562)}},
    {kCommand214C,
     0,
     {CardRow(511, 108), CardRow(506, 104), PlainRow(500)},
     {CardRow(513, 108), CardRow(506, 104), PlainRow(500)}},
    {kCommand214B,
     0,
     {CardRow(510, 108), CardRow(505, 104), PlainRow(500)},
     {CardRow(512, 108), CardRow(505, 104), PlainRow(500)}},
    {kCommand2N2C,
     2,
     {CardRow(551, 110), CardRow(546, 106), PlainRow(541)},
     {CardTwiceRow(553, 110), CardTwiceRow(548, 106), NeitherRow(543, 106, 110)}},
    {kCommand2N2B,
     2,
     {CardRow(550, 110), CardRow(545, 106), PlainRow(540)},
     {CardTwiceRow(552, 110), CardTwiceRow(547, 106), NeitherRow(542, 106, 110)}},
};

// Table 4: normal attacks, on the shared conditions.
using normal_input::BackNotUp;
using normal_input::DashForward;
using normal_input::DownForward;
using normal_input::DownOnly;
using normal_input::Free;
using normal_input::NeutralForward;
using normal_input::Shot;
using normal_input::ShotDown;
using normal_input::ShotForward;
using normal_input::ShotForwardNotDown;
using normal_input::UpStill;
constexpr auto ChainFrom321 = normal_input::ChainFrom<321>;
constexpr auto ChainFrom320 = normal_input::ChainFrom<320>;
constexpr auto ChainFrom300 = normal_input::ChainFrom<300>;
constexpr auto Far = normal_input::FartherThan<90>;

// The air downward shot reads the live stick only.
bool ShotStickDown(const CharacterEx& t) {
    return Shot(t) && t.stickY > 0;
}

constexpr auto After = VariantStart::kAfter;
constexpr auto Instead = VariantStart::kInstead;

bool OrbitersTakeCommands(const CharacterEx& t) {
    return qolbey::OrbitersCommandable(static_cast<const Qolbey&>(t));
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
    // With the orbiters out, B commands them after its normal starts, C in its place.
    {kButtonB, false, 408, DashForward, NormalLevelTest::kNoTest},
    {kButtonB, false, 402, ShotDown, NormalLevelTest::kLevel, 421, After},
    {kButtonB, false, 401, ShotForward, NormalLevelTest::kLevel, 420, After},
    {kButtonB, false, 400, Shot, NormalLevelTest::kLevel, 420, After},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel, 422, After},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel, 422, After},
    {kButtonC, false, 418, DashForward, NormalLevelTest::kNoTest},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel, 431, Instead},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel, 430, Instead},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel, 430, Instead},
    {kButtonC, true, 415, ShotForwardNotDown, NormalLevelTest::kLevel, 432, Instead},
    {kButtonC, true, 416, ShotStickDown, NormalLevelTest::kLevel, 432, Instead},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel, 432, Instead},
};

constexpr InputTables kInputTables = {
    .skillCards = kSkillCards,
    .spellCards = kSpellCards,
    .specials = kSpecials,
    .normals = kNormals,
    .variantsOn = OrbitersTakeCommands,
};

}  // namespace

std::span<const fighter_kit::SpellCardRow> qolbey::SpellCards() {
    return kSpellCards;
}

void Qolbey::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Qolbey's is spent until landing
    RunInputStep(*this, kInputTables, noAirSkill);
}

std::vector<std::int16_t> qolbey::InputActions() {
    return fighter_kit::InputTableActions(kInputTables);
}
