// Pennoc::HandleInput: the framework's input step over Pennoc's four tables.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"

namespace {

using namespace fighter_kit;
using namespace normal_input;

// Farther than this from the opponent the standing A sends its dash unit.
constexpr int kFarDistance = 140;

// The air B's forward row takes the stick forward whatever its height.
bool ShotAnyForward(const CharacterEx& t) {
    return Shot(t) && Forward(t);
}
bool ShotBack(const CharacterEx& t) {
    return Shot(t) && NeutralY(t) && Back(t);
}

// Table 4: normal attacks, tried from the top for A, then B, then C.
constexpr NormalRow kPennocNormals[] = {
    {kButtonA, false, 305, DashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, false, 302, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, false, 330, BackNotUp, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 322, ChainFrom<321>, NormalLevelTest::kNoTest},
    {kButtonA, false, 321, ChainFrom<320>, NormalLevelTest::kNoTest},
    {kButtonA, false, 320, ChainFrom<300>, NormalLevelTest::kNoTest},
    {kButtonA, false, 301, FartherThan<kFarDistance>, NormalLevelTest::kLevel},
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
    {kButtonB, true, 405, ShotAnyForward, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel},
    {kButtonC, false, 418, DashForward, NormalLevelTest::kNoTest},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, false, 419, ShotBack, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel},
    {kButtonC, true, 416, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

constexpr std::int16_t kNone = kNoAction;

// Slot 3 chooses by the fighter's own tables: the relay skills need a registered relay, the
// orbiter skills choose between making, launching and releasing by the orbiters out.
bool HasRelay(const CharacterEx& t) {
    return static_cast<const Pennoc&>(t).relayCount >= 1;
}
bool AllOrbiters(const CharacterEx& t) {
    return static_cast<const Pennoc&>(t).orbiterCount >= pennoc::kMostOrbiters;
}
bool RoomForOrbiter(const CharacterEx& t) {
    return static_cast<const Pennoc&>(t).orbiterCount < pennoc::kMostOrbiters;
}
bool AnyOrbiter(const CharacterEx& t) {
    return static_cast<const Pennoc&>(t).orbiterCount >= 1;
}
bool NoOrbiter(const CharacterEx& t) {
    return static_cast<const Pennoc&>(t).orbiterCount == 0;
}

// Table 2: spell cards; card 200 + i starts 600 + i, four of them also in the air.
constexpr SpellCardRow kPennocSpellCards[] = {
    {200, 600, kNone}, {201, 601, kNone}, {202, 602, 652},   {203, 603, kNone},
    {204, 604, kNone}, {205, 605, kNone}, {206, 606, kNone}, {207, 607, 657},
    {208, 608, kNone}, {209, 609, 659},   {210, 610, 660},   {211, 611, kNone},
};

// Table 1: skill cards (card 100 + slot + 4 * variant). Card 107 releases every orbiter
// once three circle the fighter (569 in the air), else makes one (the ground only).
constexpr SkillCardRow kPennocSkillCards[] = {
    {100, 500, kNone, false},
    {101, 520, 522, false},
    {102, 540, 542, false},
    {103, 560, kNone, false, false, HasRelay},
    {104, 505, 507, false},
    {105, 525, kNone, false},
    {106, 545, 547, false},
    {107, 566, 569, false, false, AllOrbiters},
    {107, 568, kNone, false},
    {108, 510, 512, false},
    {109, 530, kNone, false},
    {110, 550, kNone, false},
    {111, 570, kNone, false, false, HasRelay},
};

// Table 3: the skill commands in the order they are tried, the best variant held first. The
// ground tries 236 before 214, the air 214 before 236: the 236 commands come twice, once
// for each. The 2N2 commands come twice too, their ground rows being four.
constexpr SpecialRow kEnd = kNoSpecialRow;
constexpr SpecialRow HeldRow(std::int16_t action, std::uint16_t card, InputCondition when) {
    return {action, action, SpecialNeeds::kCard, card, 0, when};
}
constexpr SpecialRow RelayRow(std::int16_t action) {
    return {action, action, SpecialNeeds::kNothing, 0, 0, HasRelay};
}
// The air launches test the level of their ground twins.
constexpr SpecialRow AirLaunchRow(std::int16_t action, std::int16_t levelOf, InputCondition when) {
    return {action, levelOf, SpecialNeeds::kCard, 107, 0, when};
}
constexpr SpecialCommand kPennocSpecials[] = {
    {kCommand623C,
     1,
     {CardRow(531, 109), CardRow(526, 105), PlainRow(521)},
     {NeitherRow(523, 105, 109), kEnd, kEnd}},
    {kCommand623B,
     1,
     {CardRow(530, 109), CardRow(525, 105), PlainRow(520)},
     {NeitherRow(522, 105, 109), kEnd, kEnd}},
    {kCommand236C, 0, {CardRow(511, 108), CardRow(506, 104), PlainRow(501)}, {kEnd, kEnd, kEnd}},
    {kCommand236B, 0, {CardRow(510, 108), CardRow(505, 104), PlainRow(500)}, {kEnd, kEnd, kEnd}},
    {kCommand214C,
     2,
     {CardRow(551, 110), CardRow(546, 106), PlainRow(541)},
     {CardRow(548, 106), {543, 546, SpecialNeeds::kNeither, 106, 110}, kEnd}},
    {kCommand214B,
     2,
     {CardRow(550, 110), CardRow(545, 106), PlainRow(540)},
     {CardRow(547, 106), {542, 545, SpecialNeeds::kNeither, 106, 110}, kEnd}},
    {kCommand236C, 0, {kEnd, kEnd, kEnd}, {CardRow(513, 108), CardRow(508, 104), kEnd}},
    {kCommand236B, 0, {kEnd, kEnd, kEnd}, {CardRow(512, 108), CardRow(507, 104), kEnd}},
    {kCommand2N2B,
     3,
     {HeldRow(570, 111, HasRelay), HeldRow(566, 107, AllOrbiters),
      HeldRow(568, 107, RoomForOrbiter)},
     {AirLaunchRow(569, 566, AllOrbiters), kEnd, kEnd}},
    {kCommand2N2B, 3, {RelayRow(560), kEnd, kEnd}, {kEnd, kEnd, kEnd}},
    {kCommand2N2C,
     3,
     {HeldRow(570, 111, HasRelay), HeldRow(565, 107, AnyOrbiter), HeldRow(568, 107, NoOrbiter)},
     {AirLaunchRow(567, 565, AnyOrbiter), kEnd, kEnd}},
    {kCommand2N2C, 3, {RelayRow(560), kEnd, kEnd}, {kEnd, kEnd, kEnd}},
};

// Rows whose actions have no sequence in the pattern yet start nothing.
constexpr InputTables kPennocInputTables = {
    kPennocSkillCards, kPennocSpellCards, kPennocSpecials, kPennocNormals, 4, nullptr};

}  // namespace

std::span<const fighter_kit::SpellCardRow> pennoc::SpellCards() {
    return kPennocSpellCards;
}

void Pennoc::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Pennoc's is spent until landing
    RunInputStep(*this, kPennocInputTables, noAirSkill);
}

std::vector<std::int16_t> pennoc::InputActions() {
    return fighter_kit::InputTableActions(kPennocInputTables);
}
