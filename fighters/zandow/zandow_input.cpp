// Zandow::HandleInput: the framework's input step over Zandow's four tables.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/zandow/zandow.h"

namespace {

using namespace fighter_kit;
using namespace normal_input;

constexpr std::int16_t kNone = kNoAction;

// Table 1: skill cards 100-111, each its variant's B action; in the air only 102 and 104.
constexpr SkillCardRow kZandowSkillCards[] = {
    {100, 500, kNone, false}, {101, 520, kNone, false}, {102, 540, 542, false},
    {103, 560, kNone, false}, {104, 505, 507, false},   {105, 525, kNone, false},
    {106, 545, kNone, false}, {107, 565, kNone, false}, {108, 510, kNone, false},
    {109, 530, kNone, false}, {110, 550, kNone, false}, {111, 570, kNone, false},
};

// Table 2: spell cards 200-207 and 211, on the ground only.
constexpr SpellCardRow kZandowSpellCards[] = {
    {200, 600, kNone}, {201, 601, kNone}, {202, 602, kNone}, {203, 603, kNone}, {204, 604, kNone},
    {205, 605, kNone}, {206, 606, kNone}, {207, 607, kNone}, {211, 611, kNone},
};

// Table 3: special moves, the variant by the cards learned. In the air only the slot-0
// variant 1 and the slot-2 variant 0.
constexpr SpecialRow kEnd = kNoSpecialRow;
constexpr SpecialRow Learned(std::int16_t action, std::uint16_t card) {
    return {action, action, SpecialNeeds::kCard, card, 0};
}
constexpr SpecialRow Base(std::int16_t action) {
    return {action, action, SpecialNeeds::kNothing, 0, 0};
}
constexpr SpecialRow Neither(std::int16_t action, std::uint16_t card, std::uint16_t other) {
    return {action, action, SpecialNeeds::kNeither, card, other};
}
constexpr SpecialCommand kZandowSpecials[] = {
    {CommandFlag(Motion::k623, 3),
     1,
     {Learned(531, 109), Learned(526, 105), Base(521)},
     {kEnd, kEnd, kEnd}},
    {CommandFlag(Motion::k623, 2),
     1,
     {Learned(530, 109), Learned(525, 105), Base(520)},
     {kEnd, kEnd, kEnd}},
    {CommandFlag(Motion::k236, 3),
     0,
     {Learned(511, 108), Learned(506, 104), Base(501)},
     {Learned(508, 104), kEnd, kEnd}},
    {CommandFlag(Motion::k236, 2),
     0,
     {Learned(510, 108), Learned(505, 104), Base(500)},
     {Learned(507, 104), kEnd, kEnd}},
    {CommandFlag(Motion::k214, 3),
     3,
     {Learned(571, 111), Learned(566, 107), Base(561)},
     {kEnd, kEnd, kEnd}},
    {CommandFlag(Motion::k214, 2),
     3,
     {Learned(570, 111), Learned(565, 107), Base(560)},
     {kEnd, kEnd, kEnd}},
    {CommandFlag(Motion::k2N2, 3),
     2,
     {Learned(551, 110), Learned(546, 106), Base(541)},
     {Neither(543, 106, 110), kEnd, kEnd}},
    {CommandFlag(Motion::k2N2, 2),
     2,
     {Learned(550, 110), Learned(545, 106), Base(540)},
     {Neither(542, 106, 110), kEnd, kEnd}},
};

// Table 4: normal attacks, first match wins. The far A starts beyond 140 px.
constexpr int kFarDistance = 140;

constexpr NormalRow kZandowNormals[] = {
    {kButtonA, false, 305, DashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevelOrRunning},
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
    // Out of the dash, B and C strike with the body: no level or spirit test.
    {kButtonB, false, 408, DashForward, NormalLevelTest::kNoTest},
    // On the ground B shoots with 200 spirit.
    {kButtonB, false, 402, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, false, 401, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, false, 400, Shot, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 405, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel},
    {kButtonC, false, 418, DashForward, NormalLevelTest::kNoTest},
    // C shoots with 200 spirit; in the air only the live stick chooses the down C.
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel},
    {kButtonC, true, 416, ShotLiveDown, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForwardNotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

constexpr InputTables kZandowInputTables = {
    kZandowSkillCards, kZandowSpellCards, kZandowSpecials, kZandowNormals, 4, nullptr};

}  // namespace

std::span<const fighter_kit::SpellCardRow> zandow::SpellCards() {
    return kZandowSpellCards;
}

void Zandow::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Zandow's is spent until landing
    RunInputStep(*this, kZandowInputTables, noAirSkill);
}

std::vector<std::int16_t> zandow::InputActions() {
    return fighter_kit::InputTableActions(kZandowInputTables);
}
