// Halmet::HandleInput: the framework's input step over Halmet's four tables.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/halmet/halmet.h"

namespace {

using namespace fighter_kit;
using namespace normal_input;

constexpr std::int16_t kNone = kNoAction;

// Table 1: skill cards 100-111, each its variant's ground B action; in the air only the
// cards of slot 0 and the default variants of slots 1 and 2.
constexpr SkillCardRow kHalmetSkillCards[] = {
    {100, 500, 502, false},   {101, 520, 522, false},   {102, 540, 542, false},
    {103, 560, kNone, false}, {104, 505, 507, false},   {105, 525, kNone, false},
    {106, 545, kNone, false}, {107, 565, kNone, false}, {108, 510, 512, false},
    {109, 530, kNone, false}, {110, 550, kNone, false}, {111, 570, kNone, false},
};

// Table 2: spell cards 200-209 and 219; in the air 201, 206 and 207.
constexpr SpellCardRow kHalmetSpellCards[] = {
    {200, 600, kNone}, {201, 601, 651},   {202, 602, kNone}, {203, 603, kNone},
    {204, 604, kNone}, {205, 605, kNone}, {206, 606, 656},   {207, 607, 657},
    {208, 608, kNone}, {209, 609, kNone}, {219, 619, kNone},
};

// Table 3: special moves, the variant by the cards learned. The default 236 starts only
// while neither of its other variants is learned; in the air the 421 needs its default
// card learned and tests the level of its ground form.
constexpr SpecialRow kEnd = kNoSpecialRow;
constexpr SpecialRow AirNeedingCard(std::int16_t action, std::int16_t levelOf, std::uint16_t card) {
    return {action, levelOf, SpecialNeeds::kCard, card, 0};
}
constexpr SpecialCommand kHalmetSpecials[] = {
    {kCommand623C, 3, {CardRow(571, 111), CardRow(566, 107), PlainRow(561)}, {kEnd, kEnd, kEnd}},
    {kCommand623B, 3, {CardRow(570, 111), CardRow(565, 107), PlainRow(560)}, {kEnd, kEnd, kEnd}},
    {CommandFlag(Motion::k421, 3),
     2,
     {CardRow(551, 110), CardRow(546, 106), PlainRow(541)},
     {AirNeedingCard(543, 541, 102), kEnd, kEnd}},
    {CommandFlag(Motion::k421, 2),
     2,
     {CardRow(550, 110), CardRow(545, 106), PlainRow(540)},
     {AirNeedingCard(542, 540, 102), kEnd, kEnd}},
    {kCommand214C,
     0,
     {CardRow(511, 108), CardRow(506, 104), PlainRow(501)},
     {CardRow(513, 108), CardRow(508, 104), PlainRow(503)}},
    {kCommand214B,
     0,
     {CardRow(510, 108), CardRow(505, 104), PlainRow(500)},
     {CardRow(512, 108), CardRow(507, 104), PlainRow(502)}},
    {kCommand236C,
     1,
     {CardRow(531, 109), CardRow(526, 105), NeitherRow(521, 105, 109)},
     {NeitherRow(523, 105, 109), kEnd, kEnd}},
    {kCommand236B,
     1,
     {CardRow(530, 109), CardRow(525, 105), NeitherRow(520, 105, 109)},
     {NeitherRow(522, 105, 109), kEnd, kEnd}},
};

// Table 4: normal attacks, first match wins. The far A starts beyond 180.
constexpr int kFarDistance = 180;

constexpr NormalRow kHalmetNormals[] = {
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
    // B and C fire with 200 spirit (spent as the shots start).
    {kButtonB, false, 402, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, false, 401, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, false, 400, Shot, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel},
    {kButtonC, false, 418, DashForward, NormalLevelTest::kNoTest},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel},
    // In the air only the live stick chooses the down C.
    {kButtonC, true, 416, ShotLiveDown, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForwardNotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

constexpr InputTables kHalmetInputTables = {
    kHalmetSkillCards, kHalmetSpellCards, kHalmetSpecials, kHalmetNormals, 4, nullptr};

}  // namespace

std::span<const fighter_kit::SpellCardRow> halmet::SpellCards() {
    return kHalmetSpellCards;
}

void Halmet::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Halmet's is spent until landing
    RunInputStep(*this, kHalmetInputTables, noAirSkill);
}

std::vector<std::int16_t> halmet::InputActions() {
    return fighter_kit::InputTableActions(kHalmetInputTables);
}
