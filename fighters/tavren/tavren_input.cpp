// Tavren::HandleInput: the framework's input step over Tavren's four tables of what each
// input starts.
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

// Fills an action column that a row leaves without an action: card 103 names 560 and nothing in
// the second column.
constexpr std::int16_t kNone = kNoAction;

// Table 1: skill cards 100-111; card 106's skill also spends the air skill until the fighter
// lands.
constexpr SkillCardRow kSkillCards[] = {
    {100, 500, 502, false},   {101, 520, 522, false},   {102, 540, 540, false},
    {103, 560, kNone, false}, {104, 505, 507, false},   {105, 525, 527, false},
    {106, 545, 545, true},    {107, 565, kNone, false}, {108, 510, 512, false},
    {109, 530, kNone, false}, {110, 550, kNone, false}, {111, 570, 572, false},
};

// Table 2: spell cards.
constexpr SpellCardRow kSpellCards[] = {
    {200, 600, 650}, {201, 601, 651},   {204, 604, kNone}, {206, 606, kNone}, {207, 607, 657},
    {208, 608, 658}, {209, 609, kNone}, {210, 610, kNone}, {214, 614, kNone}, {219, 619, kNone},
};

// Table 3: special moves.
constexpr SpecialRow kEnd = kNoSpecialRow;
// The second number ties a command to its cards: it equals (card - 100) % 4, so the rows for 106
// and 110 sit under 2. Each command has two lists of exactly three slots, and kEnd fills the
// unused ones. The second lists agree with the second action column of kSkillCards: 103, 107, 109
// and 110 have kNone there, and their actions do not appear here. The paired ids are equal except
// in 501/500 and 503/502, so don't even those out when copying rows.
constexpr SpecialCommand kSpecials[] = {
    {0x4000,
     2,
     {{551, 551, SpecialNeeds::kCard, 110, 0},
      {546, 546, SpecialNeeds::kAirSkill, 106, 0},
      {541, 541, SpecialNeeds::kNeither, 106, 110}},
     {{546, 546, SpecialNeeds::kAirSkill, 106, 0},
      {541, 541, SpecialNeeds::kNeither, 106, 110},
      kEnd}},
    {0x2000,
     2,
     {{550, 550, SpecialNeeds::kCard, 110, 0},
      {545, 545, SpecialNeeds::kAirSkill, 106, 0},
      {540, 540, SpecialNeeds::kNeither, 106, 110}},
     {{545, 545, SpecialNeeds::kAirSkill, 106, 0},
      {540, 540, SpecialNeeds::kNeither, 106, 110},
      kEnd}},
    {0x400,
     3,
     {{571, 571, SpecialNeeds::kCard, 111, 0},
      {566, 566, SpecialNeeds::kCard, 107, 0},
      {561, 561, SpecialNeeds::kNothing, 0, 0}},
     {{573, 573, SpecialNeeds::kCard, 111, 0}, kEnd, kEnd}},
    {0x200,
     3,
     {{570, 570, SpecialNeeds::kCard, 111, 0},
      {565, 565, SpecialNeeds::kCard, 107, 0},
      {560, 560, SpecialNeeds::kNothing, 0, 0}},
     {{572, 572, SpecialNeeds::kCard, 111, 0}, kEnd, kEnd}},
    {0x40,
     1,
     {{531, 531, SpecialNeeds::kCard, 109, 0},
      {526, 526, SpecialNeeds::kCard, 105, 0},
      {521, 521, SpecialNeeds::kNothing, 0, 0}},
     {{528, 528, SpecialNeeds::kCard, 105, 0}, {523, 523, SpecialNeeds::kNeither, 105, 109}, kEnd}},
    {0x20,
     1,
     {{530, 530, SpecialNeeds::kCard, 109, 0},
      {525, 525, SpecialNeeds::kCard, 105, 0},
      {520, 520, SpecialNeeds::kNothing, 0, 0}},
     {{527, 527, SpecialNeeds::kCard, 105, 0}, {522, 522, SpecialNeeds::kNeither, 105, 109}, kEnd}},
    {0x4,
     0,
     {{511, 511, SpecialNeeds::kCard, 108, 0},
      {506, 506, SpecialNeeds::kCard, 104, 0},
      {501, 500, SpecialNeeds::kNothing, 0, 0}},
     {{513, 513, SpecialNeeds::kCard, 108, 0},
      {508, 508, SpecialNeeds::kCard, 104, 0},
      {503, 502, SpecialNeeds::kNeither, 104, 108}}},
    {0x2,
     0,
     {{510, 510, SpecialNeeds::kCard, 108, 0},
      {505, 505, SpecialNeeds::kCard, 104, 0},
      {500, 500, SpecialNeeds::kNothing, 0, 0}},
     {{512, 512, SpecialNeeds::kCard, 108, 0},
      {507, 507, SpecialNeeds::kCard, 104, 0},
      {502, 502, SpecialNeeds::kNeither, 104, 108}}},
};

// Table 4: normal attacks, and the conditions of their rows.
bool Contact(const CharacterEx& t) {
    // The row conditions ask for cancel permission through this wrapper. FromDashForward and
    // ChainedFrom leave it out, so their attacks don't depend on CanCancel().
    return t.CanCancel();
}
// An exact zero test on the live stick: a diagonal counts as not level.
bool VerticalNeutral(const CharacterEx& t) {
    return t.stickY == 0;
}
bool SidewaysNeutral(const CharacterEx& t) {
    return t.stickX == 0;
}
// The limit is inclusive: 200 passes and 199 fails. It reads the spirit without spending any.
bool SpiritForShot(const CharacterEx& t) {
    return t.spirit >= 200;
}
// Asks for neither cancel permission nor spirit, so 305, 408 and 418 can come straight out of the
// dash.
bool FromDashForward(const CharacterEx& t) {
    return t.action == kDash && VerticalNeutral(t) && Forward(t);
}
bool ContactDownForward(const CharacterEx& t) {
    return Contact(t) && Down(t) && Forward(t);
}
bool ContactDown(const CharacterEx& t) {
    return Contact(t) && Down(t);
}
bool ContactNeutralForward(const CharacterEx& t) {
    return Contact(t) && VerticalNeutral(t) && Forward(t);
}
bool ContactOnly(const CharacterEx& t) {
    return Contact(t);
}
// Needs a result recorded by the attack in progress, and refuses 0 and 3. The attacks clear
// hitResult on entry, so 300, 320, 321 and 322 follow one another only after fresh contact at each
// step.
bool ChainedFrom(const CharacterEx& t, std::int16_t from) {
    return t.hitResult != 0 && t.hitResult != 3 && t.action >= 300 && t.action == from;
}
bool ChainFrom320(const CharacterEx& t) {
    return ChainedFrom(t, 320);
}
bool ChainFrom321(const CharacterEx& t) {
    return ChainedFrom(t, 321);
}
bool ChainFrom300(const CharacterEx& t) {
    return ChainedFrom(t, 300);
}
// Without a target this is false, which also protects the read of its x. The distance is
// horizontal and strict: exactly 120 fails and leaves the press to 300.
bool Far(const CharacterEx& t) {
    return t.target && std::abs(t.target->x - t.x) > 120.0f && Contact(t);
}
// A positive stickY is down, so this takes level and down but refuses up. Down and back together
// also satisfy ContactDown, whose row for 303 comes earlier.
bool ContactBack(const CharacterEx& t) {
    return Contact(t) && t.stickY >= 0 && Back(t);
}
bool ContactUpNeutral(const CharacterEx& t) {
    return Contact(t) && Up(t) && SidewaysNeutral(t);
}
bool ShotDownForward(const CharacterEx& t) {
    return SpiritForShot(t) && ContactDownForward(t);
}
bool ShotStickDown(const CharacterEx& t) {
    return SpiritForShot(t) && ContactDown(t);
}
bool ShotNeutralForward(const CharacterEx& t) {
    return SpiritForShot(t) && ContactNeutralForward(t);
}
bool ShotInput(const CharacterEx& t) {
    return SpiritForShot(t) && Contact(t);
}

// Conditions overlap, so the row order matters: within a button and its ground or air group,
// narrow rows stand before wide ones. With down and forward held and a cancel allowed,
// ContactDownForward, ContactDown and ContactOnly are all true, for 304, 303 and 300. The chain
// rows come before 301 and 300 because Far and ContactOnly can hold during a chain too. They come
// after 302 and 330, so a held direction is listed ahead of the chain.
constexpr NormalRow kNormals[] = {
    {kButtonA, false, 305, FromDashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, ContactDownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, ContactDown, NormalLevelTest::kLevel},
    {kButtonA, false, 302, ContactNeutralForward, NormalLevelTest::kLevel},
    {kButtonA, false, 330, ContactBack, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 322, ChainFrom321, NormalLevelTest::kNoTest},
    {kButtonA, false, 321, ChainFrom320, NormalLevelTest::kNoTest},
    {kButtonA, false, 320, ChainFrom300, NormalLevelTest::kNoTest},
    {kButtonA, false, 301, Far, NormalLevelTest::kLevel},
    {kButtonA, false, 300, ContactOnly, NormalLevelTest::kLevel},
    {kButtonA, true, 309, ContactUpNeutral, NormalLevelTest::kLevel},
    {kButtonA, true, 308, ContactDown, NormalLevelTest::kLevel},
    {kButtonA, true, 307, ContactNeutralForward, NormalLevelTest::kLevel},
    {kButtonA, true, 306, ContactOnly, NormalLevelTest::kLevel},
    {kButtonB, false, 408, FromDashForward, NormalLevelTest::kLevel},
    {kButtonB, false, 402, ShotDownForward, NormalLevelTest::kLevel},
    {kButtonB, false, 402, ShotStickDown, NormalLevelTest::kLevel},
    {kButtonB, false, 401, ShotNeutralForward, NormalLevelTest::kLevel},
    {kButtonB, false, 400, ShotInput, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotStickDown, NormalLevelTest::kLevel},
    {kButtonB, true, 404, ShotInput, NormalLevelTest::kLevel},
    {kButtonC, false, 418, FromDashForward, NormalLevelTest::kLevel},
    {kButtonC, false, 412, ShotStickDown, NormalLevelTest::kLevel},
    {kButtonC, false, 410, ShotInput, NormalLevelTest::kLevel},
    {kButtonC, true, 416, ShotStickDown, NormalLevelTest::kLevel},
    {kButtonC, true, 414, ShotInput, NormalLevelTest::kLevel},
};

// HandleInput and InputActions share this one set, so a new row reaches both without a second list
// to maintain.
constexpr InputTables kInputTables = {kSkillCards, kSpellCards, kSpecials, kNormals};

}  // namespace

// The span views a constant table with static lifetime, so callers may keep it.
std::span<const fighter_kit::SpellCardRow> tavren::SpellCards() {
    return kSpellCards;
}

// The tables are constant and shared by all Tavrens, so the spent air skill is passed separately,
// as state of this fighter.
void Tavren::HandleInput() {
    RunInputStep(*this, kInputTables, airSkillSpent);
}

std::vector<std::int16_t> tavren::InputActions() {
    return fighter_kit::InputTableActions(kInputTables);
}
