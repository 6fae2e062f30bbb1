// Jaspet::HandleInput: the framework's input step over Jaspet's four tables.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"

namespace {

using namespace fighter_kit;
using namespace normal_input;

// Table 4: normal attacks. From the chain's third hit the fourth follows the stick.
constexpr int kFarDistance = 110;

bool ChainFrom321Down(const CharacterEx& t) {
    return Chained(t, 321) && Down(t);
}
bool ChainFrom321Forward(const CharacterEx& t) {
    return Chained(t, 321) && NeutralY(t) && Forward(t);
}

constexpr NormalRow kJaspetNormals[] = {
    {kButtonA, false, 305, DashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 302, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, false, 330, BackNotUp, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 324, ChainFrom321Down, NormalLevelTest::kNoTest},
    {kButtonA, false, 323, ChainFrom321Forward, NormalLevelTest::kNoTest},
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
    {kButtonB, true, 405, ShotForwardNotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel},
    {kButtonC, false, kDashC, DashForward, NormalLevelTest::kNoTest},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForwardNotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

// Table 1: skill cards by slot ((card - 100) mod 4). In the air only the rising strike (once
// its card is held) and the arc barrage start.
constexpr std::int16_t kNone = kNoAction;
constexpr SkillCardRow kJaspetSkillCards[] = {
    {100, 500, kNone, false}, {101, 520, kNone, false}, {102, 540, kNone, false},
    {103, 560, kNone, false}, {104, 505, kNone, false}, {105, 525, kNone, false},
    {106, 545, kNone, false}, {107, 565, kNone, false}, {108, 510, 512, false, true},
    {109, 530, kNone, false}, {110, 550, kNone, false}, {111, 570, 572, false},
};

// Table 2: spell cards; 210 starts nothing and none starts in the air.
constexpr SpellCardRow kJaspetSpellCards[] = {
    {200, 600, kNone}, {201, 601, kNone}, {202, 602, kNone}, {203, 603, kNone},
    {204, 604, kNone}, {205, 605, kNone}, {206, 606, kNone}, {207, 607, kNone},
    {208, 608, kNone}, {209, 609, kNone}, {211, 611, kNone},
};

// Table 3: the skill commands in the order they are tried, each in its slot with the best
// variant first (the third card's level above 0, else the second's, else the first).
constexpr SpecialRow kEnd = kNoSpecialRow;
constexpr SpecialCommand kJaspetSpecials[] = {
    {0x400,
     1,
     {{531, 531, SpecialNeeds::kCard, 109, 0},
      {526, 526, SpecialNeeds::kCard, 105, 0},
      {521, 521, SpecialNeeds::kNothing, 0, 0}},
     {kEnd, kEnd, kEnd}},
    {0x200,
     1,
     {{530, 530, SpecialNeeds::kCard, 109, 0},
      {525, 525, SpecialNeeds::kCard, 105, 0},
      {520, 520, SpecialNeeds::kNothing, 0, 0}},
     {kEnd, kEnd, kEnd}},
    {0x4,
     3,
     {{571, 571, SpecialNeeds::kCard, 111, 0},
      {566, 566, SpecialNeeds::kCard, 107, 0},
      {561, 561, SpecialNeeds::kNothing, 0, 0}},
     {{573, 573, SpecialNeeds::kCard, 111, 0}, kEnd, kEnd}},
    {0x2,
     3,
     {{570, 570, SpecialNeeds::kCard, 111, 0},
      {565, 565, SpecialNeeds::kCard, 107, 0},
      {560, 560, SpecialNeeds::kNothing, 0, 0}},
     {{572, 572, SpecialNeeds::kCard, 111, 0}, kEnd, kEnd}},
    {0x40,
     0,
     {{511, 511, SpecialNeeds::kCard, 108, 0},
      {506, 506, SpecialNeeds::kCard, 104, 0},
      {501, 501, SpecialNeeds::kNothing, 0, 0}},
     {{513, 513, SpecialNeeds::kCardTwice, 108, 0}, kEnd, kEnd}},
    {0x20,
     0,
     {{510, 510, SpecialNeeds::kCard, 108, 0},
      {505, 505, SpecialNeeds::kCard, 104, 0},
      {500, 500, SpecialNeeds::kNothing, 0, 0}},
     {{512, 512, SpecialNeeds::kCardTwice, 108, 0}, kEnd, kEnd}},
    {0x40000000,
     2,
     {{551, 551, SpecialNeeds::kCard, 110, 0},
      {546, 546, SpecialNeeds::kCard, 106, 0},
      {541, 541, SpecialNeeds::kNothing, 0, 0}},
     {kEnd, kEnd, kEnd}},
    {0x20000000,
     2,
     {{550, 550, SpecialNeeds::kCard, 110, 0},
      {545, 545, SpecialNeeds::kCard, 106, 0},
      {540, 540, SpecialNeeds::kNothing, 0, 0}},
     {kEnd, kEnd, kEnd}},
};

// Rows whose actions have no sequence in the pattern yet start nothing.
constexpr InputTables kJaspetInputTables = {
    kJaspetSkillCards, kJaspetSpellCards, kJaspetSpecials, kJaspetNormals, 4, nullptr};

}  // namespace

std::span<const fighter_kit::SpellCardRow> jaspet::SpellCards() {
    return kJaspetSpellCards;
}

void Jaspet::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Jaspet's is spent until landing
    RunInputStep(*this, kJaspetInputTables, noAirSkill);
}

std::vector<std::int16_t> jaspet::InputActions() {
    return fighter_kit::InputTableActions(kJaspetInputTables);
}
