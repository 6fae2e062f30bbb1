// Morvath::HandleInput: the framework's input step over Morvath's four tables, with the
// five skill slots (a card's slot is (card - 100) mod 5, its variant (card - 100) / 5).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"

namespace {
namespace morvath_input_local {

using namespace fighter_kit;
using namespace normal_input;

constexpr std::int16_t kNone = kNoAction;

// Table 1: skill cards 100-114, each its variant's B action; in the air only the variants
// that have an air form.
constexpr SkillCardRow kMorvathSkillCards[] = {
    {100, 500, 502, false},   {101, 520, kNone, false}, {102, 540, kNone, false},
    {103, 560, kNone, false}, {104, 580, kNone, false}, {105, 505, 507, false},
    {106, 525, 527, false},   {107, 545, 547, false},   {108, 565, 567, false},
    {109, 585, kNone, false}, {110, 510, kNone, false}, {111, 530, 532, false},
    {112, 550, kNone, false}, {113, 570, kNone, false}, {114, 590, kNone, false},
};

// Table 2: spell cards 200-207 and 210-213; in the air only 201 and 211.
constexpr SpellCardRow kMorvathSpellCards[] = {
    {200, 600, kNone}, {201, 601, 651},   {202, 602, kNone}, {203, 603, kNone},
    {204, 604, kNone}, {205, 605, kNone}, {206, 606, kNone}, {207, 607, kNone},
    {210, 610, kNone}, {211, 611, 661},   {212, 612, kNone}, {213, 613, kNone},
};

// Table 3: special moves, the highest variant held first. Slot 4's 421 has no air form, and
// both of its buttons start 585 when variant 1 is held.
constexpr SpecialRow kEnd = kNoSpecialRow;
constexpr SpecialCommand kMorvathSpecials[] = {
    {kCommand623C,
     2,
     {CardRow(551, 112), CardRow(546, 107), PlainRow(541)},
     {CardRow(548, 107), kEnd, kEnd}},
    {kCommand623B,
     2,
     {CardRow(550, 112), CardRow(545, 107), PlainRow(540)},
     {CardRow(547, 107), kEnd, kEnd}},
    {CommandFlag(Motion::k421, 3),
     4,
     {CardRow(591, 114), CardRow(585, 109), PlainRow(581)},
     {kEnd, kEnd, kEnd}},
    {CommandFlag(Motion::k421, 2),
     4,
     {CardRow(590, 114), CardRow(585, 109), PlainRow(580)},
     {kEnd, kEnd, kEnd}},
    {kCommand236C,
     0,
     {CardRow(511, 110), CardRow(506, 105), PlainRow(501)},
     {CardRow(508, 105), NeitherRow(503, 105, 110), kEnd}},
    {kCommand236B,
     0,
     {CardRow(510, 110), CardRow(505, 105), PlainRow(500)},
     {CardRow(507, 105), NeitherRow(502, 105, 110), kEnd}},
    {kCommand214C,
     3,
     {CardRow(571, 113), CardRow(566, 108), PlainRow(561)},
     {CardRow(568, 108), kEnd, kEnd}},
    {kCommand214B,
     3,
     {CardRow(570, 113), CardRow(565, 108), PlainRow(560)},
     {CardRow(567, 108), kEnd, kEnd}},
    {kCommand2N2C,
     1,
     {CardRow(531, 111), CardRow(526, 106), PlainRow(521)},
     {CardRow(533, 111), CardRow(528, 106), kEnd}},
    {kCommand2N2B,
     1,
     {CardRow(530, 111), CardRow(525, 106), PlainRow(520)},
     {CardRow(532, 111), CardRow(527, 106), kEnd}},
};

// Stick level and back, with a shot's spirit.
bool ShotBack(const CharacterEx& t) {
    return Shot(t) && NeutralY(t) && Back(t);
}

// Table 4: normal attacks, first match wins. The far A starts beyond 120.
constexpr int kFarDistance = 120;

constexpr NormalRow kMorvathNormals[] = {
    {kButtonA, false, 305, DashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, false, 302, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, false, 330, BackNotUp, NormalLevelTest::kLevel},
    {kButtonA, false, 321, ChainFrom<320>, NormalLevelTest::kNoTest},
    {kButtonA, false, 320, ChainFrom<300>, NormalLevelTest::kNoTest},
    {kButtonA, false, 301, FartherThan<kFarDistance>, NormalLevelTest::kLevel},
    {kButtonA, false, 300, Free, NormalLevelTest::kLevel},
    {kButtonA, true, 309, UpStill, NormalLevelTest::kLevel},
    {kButtonA, true, 308, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, true, 307, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, true, 306, Free, NormalLevelTest::kLevel},
    // Out of the dash, B and C strike with the body: no level or spirit test.
    {kButtonB, false, 408, DashForward, NormalLevelTest::kNoTest},
    {kButtonB, false, 402, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, false, 407, ShotBack, NormalLevelTest::kLevel},
    {kButtonB, false, 401, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, false, 400, Shot, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 409, ShotBack, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel},
    {kButtonC, false, 418, DashForward, NormalLevelTest::kNoTest},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel},
    {kButtonC, true, 416, ShotLiveDown, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForwardNotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

constexpr InputTables kMorvathInputTables = {kMorvathSkillCards,   kMorvathSpellCards,
                                             kMorvathSpecials,     kMorvathNormals,
                                             morvath::kSkillSlots, nullptr};

}  // namespace morvath_input_local
using namespace morvath_input_local;
}  // namespace

std::span<const fighter_kit::SpellCardRow> morvath::SpellCards() {
    return kMorvathSpellCards;
}

void Morvath::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Morvath's is spent until landing
    RunInputStep(*this, kMorvathInputTables, noAirSkill);
}

std::vector<std::int16_t> morvath::InputActions() {
    return fighter_kit::InputTableActions(kMorvathInputTables);
}
