// Heltor::HandleInput: the framework's input step over Heltor's four tables. The third and
// fourth skills close while they cool down, by card and by command, and so do the forward
// and back C attacks.

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"

namespace {

using namespace heltor;
using namespace fighter_kit;

constexpr std::int16_t kNone = kNoAction;
// Slots count from zero, so the third skill is slot 2. The second field of each kSpecials row uses
// the same numbering.
constexpr int kThirdSlot = 2;
constexpr int kFourthSlot = 3;

// The cast is unchecked. The framework hands its conditions a CharacterEx, so these functions and
// the tables that name them may be used with a Heltor only.
const Heltor& Self(const CharacterEx& t) {
    return static_cast<const Heltor&>(t);
}
// Zero and anything below it count as ready. The command rows, the cards and the forward C attacks
// all ask this one function, so they close and open together.
bool ThirdSkillReady(const CharacterEx& t) {
    return Self(t).thirdSkillCooldown <= 0;
}
bool FourthSkillReady(const CharacterEx& t) {
    return Self(t).fourthSkillCooldown <= 0;
}
// The framework calls this through kInputTables. Slots 0 and 1 have no cooldown here and stay
// open.
bool SlotOpen(const CharacterEx& t, int slot) {
    if (slot == kThirdSlot) return ThirdSkillReady(t);
    if (slot == kFourthSlot) return FourthSkillReady(t);
    return true;
}

// Table 1: skill cards 100-111; half the variants have no air action.
constexpr SkillCardRow kSkillCards[] = {
    {100, 500, kNone, false}, {101, 520, kNone, false}, {102, 540, 542, false},
    {103, 560, 562, false},   {104, 505, kNone, false}, {105, 525, 527, false},
    {106, 545, 547, false},   {107, 565, kNone, false}, {108, 510, 512, false},
    {109, 530, kNone, false}, {110, 550, 552, false},   {111, 570, kNone, false},
};

// Table 2: spell card 200 + n starts 600 + n on the ground; only card 201 has an air action.
constexpr SpellCardRow kSpellCards[] = {
    {200, 600, kNone}, {201, 601, 651},   {202, 602, kNone}, {203, 603, kNone}, {204, 604, kNone},
    {205, 605, kNone}, {206, 606, kNone}, {207, 607, kNone}, {208, 608, kNone}, {209, 609, kNone},
    {210, 610, kNone}, {211, 611, kNone}, {212, 612, kNone}, {213, 613, kNone}, {214, 614, kNone},
    {215, 615, kNone}, {216, 616, kNone}, {217, 617, kNone}, {218, 618, kNone}, {219, 619, kNone},
};

// Table 3: special moves. On the ground the fourth skill's commands come before the
// first's, in the air after them: each order has rows of its own where they differ.
constexpr SpecialRow kEnd = kNoSpecialRow;

// Each row holds a command, its skill slot, up to three ground choices and up to three air
// choices, with kEnd filling the unused places. The B commands start the same ids as the skill
// cards in table 1, and the C commands the id one higher: card 110 starts 550, so 623B gives 550
// and 623C gives 551. Keep the two tables in step when an id changes. The 214 commands appear
// twice, first with ground choices only and later with air choices only, which is how their place
// in the order differs between ground and air.
constexpr SpecialCommand kSpecials[] = {
    {kCommand623C,
     kThirdSlot,
     {CardRow(551, 110), CardRow(546, 106), PlainRow(541)},
     {CardRow(553, 110), CardRow(548, 106), NeitherRow(543, 106, 110)}},
    {kCommand623B,
     kThirdSlot,
     {CardRow(550, 110), CardRow(545, 106), PlainRow(540)},
     {CardRow(552, 110), CardRow(547, 106), NeitherRow(542, 106, 110)}},
    {kCommand214C,
     kFourthSlot,
     {CardRow(571, 111), CardRow(566, 107), PlainRow(561)},
     {kEnd, kEnd, kEnd}},
    {kCommand214B,
     kFourthSlot,
     {CardRow(570, 111), CardRow(565, 107), PlainRow(560)},
     {kEnd, kEnd, kEnd}},
    {kCommand236C,
     0,
     {CardRow(511, 108), CardRow(506, 104), PlainRow(501)},
     {CardRow(513, 108), kEnd, kEnd}},
    {kCommand236B,
     0,
     {CardRow(510, 108), CardRow(505, 104), PlainRow(500)},
     {CardRow(512, 108), kEnd, kEnd}},
    {kCommand214C, kFourthSlot, {kEnd, kEnd, kEnd}, {NeitherRow(563, 107, 111), kEnd, kEnd}},
    {kCommand214B, kFourthSlot, {kEnd, kEnd, kEnd}, {NeitherRow(562, 107, 111), kEnd, kEnd}},
    {kCommand2N2C,
     1,
     {CardRow(531, 109), CardRow(526, 105), PlainRow(521)},
     {CardRow(528, 105), kEnd, kEnd}},
    {kCommand2N2B,
     1,
     {CardRow(530, 109), CardRow(525, 105), PlainRow(520)},
     {CardRow(527, 105), kEnd, kEnd}},
};

// Table 4: normal attacks, and the conditions of their rows.
// The shared conditions (normal_input) plus Heltor's own, which also ask whether the third or
// fourth skill slot has cooled down.
using normal_input::BackNotUp;
using normal_input::DashForward;
using normal_input::DownForward;
using normal_input::DownOnly;
using normal_input::NeutralForward;
using normal_input::NeutralY;
using normal_input::Shot;
using normal_input::ShotDown;
using normal_input::ShotForward;
using normal_input::ShotLiveDown;
using normal_input::UpStill;
// Contact is just the shared Free condition under another name. Its rows, 300 on the ground and
// 306 in the air, close their groups as the fallback for button A.
constexpr auto Contact = normal_input::Free;
// Together the three chain conditions link 300 to 320, 320 to 321 and 321 to 322.
constexpr auto ChainFrom321 = normal_input::ChainFrom<321>;
constexpr auto ChainFrom320 = normal_input::ChainFrom<320>;
constexpr auto ChainFrom300 = normal_input::ChainFrom<300>;
// This splits the plain A attack by distance: beyond 120 the row for 301 applies, otherwise the
// search goes on to 300.
constexpr auto Far = normal_input::FartherThan<120>;

// While the third skill cools down this fails, and a forward C on the ground drops through to the
// plain Shot row, 410.
bool ShotForwardThirdReady(const CharacterEx& t) {
    return ShotForward(t) && ThirdSkillReady(t);
}
// The level stick is asked for here, so a diagonal back does not count. A closed fourth slot leads
// to 410 as well.
bool ShotBackFourthReady(const CharacterEx& t) {
    return Shot(t) && NeutralY(t) && Back(t) && FourthSkillReady(t);
}
// A zero or negative stickY will do here, while the back version below needs exactly zero. When
// the slot is closed, the later air rows 416 and 414 remain.
bool AirShotForwardThirdReady(const CharacterEx& t) {
    return Shot(t) && t.stickY <= 0 && Forward(t) && ThirdSkillReady(t);
}
bool AirShotBackFourthReady(const CharacterEx& t) {
    return Shot(t) && t.stickY == 0 && Back(t) && FourthSkillReady(t);
}

// The fields are the button, whether the row is for the air, the action, its condition and the
// level test. Within each button's ground or air group the narrow conditions stand before the
// broad ones, and a broad row moved up would hide those after it. For example, C with forward
// held, no dash and a third cooldown of 120 fails 418, 412, 411 and 413 and ends at 410.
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
    {kButtonB, false, 400, Shot, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel},
    {kButtonC, false, 418, DashForward, NormalLevelTest::kNoTest},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForwardThirdReady, NormalLevelTest::kLevel},
    {kButtonC, false, 413, ShotBackFourthReady, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel},
    {kButtonC, true, 415, AirShotForwardThirdReady, NormalLevelTest::kLevel},
    {kButtonC, true, 417, AirShotBackFourthReady, NormalLevelTest::kLevel},
    {kButtonC, true, 416, ShotLiveDown, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

// SlotOpen covers the rows that carry a skill slot. Normal attacks carry none, which is why the C
// conditions above ask about the cooldowns themselves.
constexpr InputTables kInputTables = {
    kSkillCards, kSpellCards, kSpecials, kNormals, 4, &SlotOpen,
};

}  // namespace

// The descriptor reads the same table that the input step uses. The array has static storage, so
// the span stays valid.
std::span<const fighter_kit::SpellCardRow> heltor::SpellCards() {
    return kSpellCards;
}

void Heltor::HandleInput() {
    // The variable starts at zero on every call and is gone afterwards, so nothing the input step
    // might note in it carries over to the next frame.
    std::uint8_t noAirSkill = 0;  // no skill of Heltor's is spent until landing
    RunInputStep(*this, kInputTables, noAirSkill);
}

// The ids are drawn from the input tables themselves, so a new row shows up here without a second
// list to maintain.
std::vector<std::int16_t> heltor::InputActions() {
    return fighter_kit::InputTableActions(kInputTables);
}
