// Nebbit::HandleInput: the framework's input step over Nebbit's four tables, with the
// counter stance before the cards.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/nebbit/nebbit.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {

using namespace fighter_kit;
using namespace normal_input;

constexpr std::int16_t kNone = kNoAction;

// Table 1: skill cards 100-111; in the air only 103, 105, 107 and 111.
constexpr SkillCardRow kNebbitSkillCards[] = {
    {100, 500, kNone, false}, {101, 520, kNone, false}, {102, 540, kNone, false},
    {103, 560, 562, false},   {104, 505, kNone, false}, {105, 525, 527, false},
    {106, 545, kNone, false}, {107, 565, 567, false},   {108, 510, kNone, false},
    {109, 530, kNone, false}, {110, 550, kNone, false}, {111, 570, 572, false},
};

// Table 2: spell cards 200-211 (204 starts nothing); 200, 210 and 211 also in the air.
constexpr SpellCardRow kNebbitSpellCards[] = {
    {200, 600, 650},   {201, 601, kNone}, {202, 602, kNone}, {203, 603, kNone},
    {205, 605, kNone}, {206, 606, kNone}, {207, 607, kNone}, {208, 608, kNone},
    {209, 609, kNone}, {210, 610, 660},   {211, 611, 661},
};

// Table 3: the commands in the order they are tried, each variant by the card learned. In
// the air 623 needs the slot 1 variant 1 card, and 214 falls back to variant 0 only with
// neither variant of slot 3 held.
constexpr SpecialRow kEnd = kNoSpecialRow;
constexpr SpecialCommand kNebbitSpecials[] = {
    {kCommand623C,
     1,
     {CardRow(531, 109), CardRow(526, 105), PlainRow(521)},
     {CardRow(528, 105), kEnd, kEnd}},
    {kCommand623B,
     1,
     {CardRow(530, 109), CardRow(525, 105), PlainRow(520)},
     {CardRow(527, 105), kEnd, kEnd}},
    {kCommand236C, 0, {CardRow(511, 108), CardRow(506, 104), PlainRow(501)}, {kEnd, kEnd, kEnd}},
    {kCommand236B, 0, {CardRow(510, 108), CardRow(505, 104), PlainRow(500)}, {kEnd, kEnd, kEnd}},
    {kCommand214C,
     3,
     {CardRow(571, 111), CardRow(566, 107), PlainRow(561)},
     {CardRow(573, 111), CardRow(568, 107), NeitherRow(563, 107, 111)}},
    {kCommand214B,
     3,
     {CardRow(570, 111), CardRow(565, 107), PlainRow(560)},
     {CardRow(572, 111), CardRow(567, 107), NeitherRow(562, 107, 111)}},
    {kCommand2N2C, 2, {CardRow(551, 110), CardRow(546, 106), PlainRow(541)}, {kEnd, kEnd, kEnd}},
    {kCommand2N2B, 2, {CardRow(550, 110), CardRow(545, 106), PlainRow(540)}, {kEnd, kEnd, kEnd}},
};

// Table 4: normal attacks, first match wins. The far A starts beyond 120.
constexpr int kFarDistance = 120;

bool ChainFrom300Or320(const CharacterEx& t) {
    return Chained(t, 300) || Chained(t, 320);
}
// The air C rows read the live stick: down and back, or down and not back.
bool ShotDownBack(const CharacterEx& t) {
    return Shot(t) && t.stickY > 0 && t.facing * t.stickX < 0;
}
bool ShotDownNotBack(const CharacterEx& t) {
    return Shot(t) && t.stickY > 0 && t.facing * t.stickX >= 0;
}

constexpr NormalRow kNebbitNormals[] = {
    {kButtonA, false, 305, DashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, false, 302, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, false, 330, BackNotUp, NormalLevelTest::kLevel},
    {kButtonA, false, 321, ChainFrom300Or320, NormalLevelTest::kNoTest},
    {kButtonA, false, 322, ChainFrom<321>, NormalLevelTest::kNoTest},
    {kButtonA, false, 323, ChainFrom<322>, NormalLevelTest::kNoTest},
    {kButtonA, false, 301, FartherThan<kFarDistance>, NormalLevelTest::kLevel},
    {kButtonA, false, 300, Free, NormalLevelTest::kLevel},
    {kButtonA, true, 309, UpStill, NormalLevelTest::kLevel},
    {kButtonA, true, 308, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, true, 307, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, true, 306, Free, NormalLevelTest::kLevel},
    // B and C shoot with 200 spirit; the dash attacks need none.
    {kButtonB, false, 408, DashForward, NormalLevelTest::kNoTest},
    {kButtonB, false, 402, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, false, 401, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, false, 400, Shot, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel},
    {kButtonC, false, 418, DashForward, NormalLevelTest::kNoTest},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForwardNotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 417, ShotDownBack, NormalLevelTest::kLevel},
    {kButtonC, true, 416, ShotDownNotBack, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

constexpr std::int16_t kCounterGuardLevelOf = 696;
constexpr std::int16_t kFirstGuard = 150;
constexpr std::int16_t kLastGroundGuard = 157;
constexpr std::int16_t kAirGuard = 158;
constexpr std::int16_t kGroundCounterPart = 3;
constexpr std::int16_t kAirCounterPart = 4;

constexpr InputTables kNebbitInputTables = {.skillCards = kNebbitSkillCards,
                                            .spellCards = kNebbitSpellCards,
                                            .specials = kNebbitSpecials,
                                            .normals = kNebbitNormals,
                                            .beforeCards = nebbit::TryCounterStance,
                                            .airSpellCardEndsStep = true};

}  // namespace

std::span<const fighter_kit::SpellCardRow> nebbit::SpellCards() {
    return kNebbitSpellCards;
}

// While the stance of spell 608 is armed, the card button pressed in a guard spends one card
// and strikes back: on the ground with the slash of part 3, in the air with the rising strike
// of part 4.
bool nebbit::TryCounterStance(CharacterEx& t) {
    const auto& self = static_cast<const Nebbit&>(t);
    if (self.counterStanceTimer <= 0 || t.hand.empty()) return false;
    if (!t.sequenceMap || t.sequenceMap->count(kCounterStance) == 0) return false;
    const bool cardPressed = t.heldCounts[kButtonCard] == 1 || t.heldCounts[kButtonCard] == 2 ||
                             t.pressBuffer.pressed[kButtonCard] != 0;
    if (!cardPressed) return false;
    const std::int32_t cancelLevel = t.currentSequence ? t.currentSequence->cancelLevel : 0;
    if (t.GetActionLevel(kCounterGuardLevelOf) < cancelLevel) return false;
    const bool ground = t.IsOnGround();
    const std::int16_t lastGuard = ground ? kLastGroundGuard : kAirGuard;
    if (t.action < kFirstGuard || t.action > lastGuard) return false;
    t.rotationZ = 0.0f;
    t.UseCard(0, 1, 0);
    t.FlushInputHistory();
    t.SetActionAtPart(kCounterStance, ground ? kGroundCounterPart : kAirCounterPart);
    return true;
}

void Nebbit::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Nebbit's is spent until landing
    RunInputStep(*this, kNebbitInputTables, noAirSkill);
}

std::vector<std::int16_t> nebbit::InputActions() {
    return fighter_kit::InputTableActions(kNebbitInputTables);
}
