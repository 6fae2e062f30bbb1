// Vindra::HandleInput: the framework's input step over Vindra's four tables. While blades
// of 510 still circle the fighter, 623C launches them (511) instead of calling more.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"

namespace {

using namespace vindra;
using namespace fighter_kit;

constexpr std::int16_t kNone = kNoAction;

// Table 1: skill cards 100-111; six have an air action.
constexpr SkillCardRow kSkillCards[] = {
    {100, 500, 502, false},   {101, 520, kNone, false}, {102, 540, 542, false},
    {103, 560, 562, false},   {104, 505, kNone, false}, {105, 525, kNone, false},
    {106, 545, 547, false},   {107, 565, 567, false},   {108, 510, kNone, false},
    {109, 530, kNone, false}, {110, 550, 552, false},   {111, 570, kNone, false},
};

// Table 2: spell card 200 + n starts 600 + n on the ground; cards 203 and 206 have an air
// version.
constexpr SpellCardRow kSpellCards[] = {
    {200, 600, kNone}, {201, 601, kNone}, {202, 602, kNone}, {203, 603, 653},   {204, 604, kNone},
    {205, 605, kNone}, {206, 606, 656},   {207, 607, kNone}, {208, 608, kNone}, {209, 609, kNone},
    {210, 610, kNone}, {211, 611, kNone}, {212, 612, kNone},
};

// Table 3: special moves, in the order the commands are tried; skill slots count from 0.
constexpr SpecialRow kEnd = kNoSpecialRow;

// The commands, given the first ground row of 623C (its held third variant).
constexpr std::array<SpecialCommand, 8> Specials(SpecialRow orbitRow) {
    return {{
        {kCommand623C,
         0,
         {orbitRow, CardRow(506, 104), PlainRow(501)},
         {NeitherRow(503, 104, 108), kEnd, kEnd}},
        {kCommand623B,
         0,
         {CardRow(510, 108), CardRow(505, 104), PlainRow(500)},
         {NeitherRow(502, 104, 108), kEnd, kEnd}},
        {kCommand236C,
         2,
         {CardRow(551, 110), CardRow(546, 106), PlainRow(541)},
         {CardRow(553, 110), CardRow(548, 106), PlainRow(543)}},
        {kCommand236B,
         2,
         {CardRow(550, 110), CardRow(545, 106), PlainRow(540)},
         {CardRow(552, 110), CardRow(547, 106), PlainRow(542)}},
        {kCommand214C,
         1,
         {CardRow(531, 109), CardRow(526, 105), PlainRow(521)},
         {kEnd, kEnd, kEnd}},
        {kCommand214B,
         1,
         {CardRow(530, 109), CardRow(525, 105), PlainRow(520)},
         {kEnd, kEnd, kEnd}},
        // In the air the fourth slot's commands need a variant held or raised.
        {kCommand2N2C,
         3,
         {CardRow(571, 111), CardRow(566, 107), PlainRow(561)},
         {CardRow(568, 107), CardRow(563, 103), kEnd}},
        {kCommand2N2B,
         3,
         {CardRow(570, 111), CardRow(565, 107), PlainRow(560)},
         {CardRow(567, 107), CardRow(562, 103), kEnd}},
    }};
}
constexpr auto kSpecials = Specials(CardRow(kSkillOrbit, 108));
constexpr auto kSpecialsWhileOrbiting = Specials(CardRow(kSkillOrbitLaunch, 108));

// Table 4: normal attacks, and the conditions of their rows.
using normal_input::BackNotUp;
using normal_input::DashForward;
using normal_input::DownForward;
using normal_input::DownOnly;
using normal_input::NeutralForward;
using normal_input::ShotDown;
using normal_input::ShotForward;
using normal_input::ShotForwardNotDown;
using normal_input::UpStill;
constexpr auto Contact = normal_input::Free;
constexpr auto Spirit = normal_input::Shot;
constexpr auto ChainFrom321 = normal_input::ChainFrom<321>;
constexpr auto ChainFrom320 = normal_input::ChainFrom<320>;
constexpr auto ChainFrom300 = normal_input::ChainFrom<300>;
constexpr auto Far = normal_input::FartherThan<90>;
// The air C reads the live stick, not the buffer, for down.
bool AirShotStickDown(const CharacterEx& t) {
    return Spirit(t) && t.stickY > 0;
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
    {kButtonA, false, 300, Contact, NormalLevelTest::kLevel},
    {kButtonA, true, 309, UpStill, NormalLevelTest::kLevel},
    {kButtonA, true, 308, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, true, 307, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, true, 306, Contact, NormalLevelTest::kLevel},
    {kButtonB, false, 408, DashForward, NormalLevelTest::kNoTest},
    {kButtonB, false, 402, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, false, 401, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, false, 400, Spirit, NormalLevelTest::kLevel},
    // The forward air B, tried before the down rule, is the level volley 405.
    {kButtonB, true, 405, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Spirit, NormalLevelTest::kLevel},
    {kButtonC, false, 418, DashForward, NormalLevelTest::kNoTest},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Spirit, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForwardNotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 416, AirShotStickDown, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Spirit, NormalLevelTest::kLevel},
};

constexpr InputTables kInputTables = {kSkillCards, kSpellCards, kSpecials, kNormals, 4, nullptr};
constexpr InputTables kInputTablesWhileOrbiting = {kSkillCards, kSpellCards, kSpecialsWhileOrbiting,
                                                   kNormals,    4,           nullptr};

}  // namespace

std::span<const fighter_kit::SpellCardRow> vindra::SpellCards() {
    return kSpellCards;
}

void Vindra::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Vindra's is spent until landing
    RunInputStep(*this, orbitCount > 0 ? kInputTablesWhileOrbiting : kInputTables, noAirSkill);
}

std::vector<std::int16_t> vindra::InputActions() {
    std::vector<std::int16_t> actions = fighter_kit::InputTableActions(kInputTables);
    const std::vector<std::int16_t> orbiting =
        fighter_kit::InputTableActions(kInputTablesWhileOrbiting);
    actions.insert(actions.end(), orbiting.begin(), orbiting.end());
    std::ranges::sort(actions);
    actions.erase(std::unique(actions.begin(), actions.end()), actions.end());
    return actions;
}
