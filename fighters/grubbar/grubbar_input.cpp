// Grubbar::HandleInput: the framework's input step over Grubbar's four tables. The story
// program writes the same words a player's input does, so the tables serve both.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/grubbar/grubbar.h"
#include "fighters/grubbar/grubbar_ids.h"

namespace {
namespace grubbar_input_local {

using namespace fighter_kit;
using namespace normal_input;

// Further apart than this the A button swings the far blow 301, which does not chain.
constexpr int kFarDistance = 180;

// Table 4: normal attacks, A then B then C; B and C but the dash forms need 200 spirit.
constexpr NormalRow kGrubbarNormals[] = {
    {kButtonA, false, 305, DashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, false, 302, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, false, 330, BackNotUp, NormalLevelTest::kLevel},
    {kButtonA, false, 320, ChainFrom<300>, NormalLevelTest::kNoTest},
    {kButtonA, false, 321, ChainFrom<320>, NormalLevelTest::kNoTest},
    {kButtonA, false, 301, FartherThan<kFarDistance>, NormalLevelTest::kLevel},
    {kButtonA, false, 300, Free, NormalLevelTest::kLevel},
    {kButtonA, true, 309, UpStill, NormalLevelTest::kLevel},
    {kButtonA, true, 308, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, true, 307, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, true, 306, Free, NormalLevelTest::kLevel},
    {kButtonB, false, 408, DashForward, NormalLevelTest::kNoTest},
    {kButtonB, false, 402, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, false, 400, Shot, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel},
    {kButtonC, false, 418, DashForward, NormalLevelTest::kNoTest},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForwardNotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 416, ShotLiveDown, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

// Table 1: skill cards 100-108 (slot (card - 100) mod 4); in the air only 100, 101, 104
// and 108 start anything. Cards 109-115 start nothing.
constexpr std::int16_t kNone = kNoAction;
constexpr SkillCardRow kGrubbarSkillCards[] = {
    {100, 500, 502, false},   {101, 520, 522, false},   {102, 540, kNone, false},
    {103, 560, kNone, false}, {104, 505, 507, false},   {105, 525, kNone, false},
    {106, 545, kNone, false}, {107, 565, kNone, false}, {108, 510, 512, false},
};

// Table 2: spell cards 200-208; in the air only 201 and 207.
constexpr SpellCardRow kGrubbarSpellCards[] = {
    {200, 600, kNone}, {201, 601, 651},   {202, 602, kNone}, {203, 603, kNone}, {204, 604, kNone},
    {205, 605, kNone}, {206, 606, kNone}, {207, 607, 657},   {208, 608, kNone},
};

// Table 3: the skill commands in the order they are tried, the best variant first. Card
// 109 has no skill of Grubbar's: the 236 rows for neither 105 nor 109 hold in a normal deck.
constexpr SpecialRow kEnd = kNoSpecialRow;
constexpr SpecialCommand kGrubbarSpecials[] = {
    {kCommand623C, 3, {CardRow(566, 107), PlainRow(561), kEnd}, {kEnd, kEnd, kEnd}},
    {kCommand623B, 3, {CardRow(565, 107), PlainRow(560), kEnd}, {kEnd, kEnd, kEnd}},
    {kCommand421C, 2, {CardRow(546, 106), PlainRow(541), kEnd}, {kEnd, kEnd, kEnd}},
    {kCommand421B, 2, {CardRow(545, 106), PlainRow(540), kEnd}, {kEnd, kEnd, kEnd}},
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
     {CardRow(525, 105), NeitherRow(521, 105, 109), kEnd},
     {NeitherRow(523, 105, 109), kEnd, kEnd}},
    {kCommand236B,
     1,
     {CardRow(525, 105), NeitherRow(520, 105, 109), kEnd},
     {NeitherRow(522, 105, 109), kEnd, kEnd}},
};

// Rows whose actions have no sequence in the pattern yet start nothing.
constexpr InputTables kGrubbarInputTables = {
    kGrubbarSkillCards, kGrubbarSpellCards, kGrubbarSpecials, kGrubbarNormals, 4, nullptr};

}  // namespace grubbar_input_local
using namespace grubbar_input_local;
}  // namespace

std::span<const fighter_kit::SpellCardRow> grubbar::SpellCards() {
    return kGrubbarSpellCards;
}

void Grubbar::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Grubbar's is spent until landing
    RunInputStep(*this, kGrubbarInputTables, noAirSkill);
}

std::vector<std::int16_t> grubbar::InputActions() {
    return fighter_kit::InputTableActions(kGrubbarInputTables);
}
