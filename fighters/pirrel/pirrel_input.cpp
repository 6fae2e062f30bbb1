// Pirrel::HandleInput: the framework's input step over Pirrel's four tables. The air
// orbiters wait for the air-skill lock to clear, and the A chain's second and third hits
// leave an image of the fighter where it stood and bring it back from invisible.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

using namespace fighter_kit;
using namespace normal_input;
using namespace pirrel;

constexpr std::int16_t kNone = kNoAction;

int Level(const CharacterEx& t, std::uint16_t card) {
    return t.effectiveSkillLevels[card - 100];
}
bool AirSkillLocked(const CharacterEx& t) {
    return static_cast<const Pirrel&>(t).airSkillLock != 0;
}
// The air orbiters by command need the third variant at level 3; by card at level 2 before
// the card raises it.
bool AirOrbiterCommandOpen(const CharacterEx& t) {
    return !AirSkillLocked(t) && Level(t, 111) >= 3;
}
bool AirOrbiterCardOpen(const CharacterEx& t) {
    return !AirSkillLocked(t) && Level(t, 111) >= 2;
}

// Table 1: skill cards 100-111; in the air 104, 105, 107, 109 and (when open) 111.
constexpr SkillCardRow kPirrelSkillCards[] = {
    {100, 500, kNone, false}, {101, 520, kNone, false},
    {102, 540, kNone, false}, {103, 560, kNone, false},
    {104, 505, 507, false},   {105, 525, 527, false},
    {106, 545, kNone, false}, {107, 565, 567, false},
    {108, 510, kNone, false}, {109, 530, 532, false},
    {110, 550, kNone, false}, {111, 570, 572, false, false, AirOrbiterCardOpen},
    {111, 570, kNone, false},
};

// Table 2: spell cards 200 and 202-211 (201 has no action); in the air 200, 202 and 205.
constexpr SpellCardRow kPirrelSpellCards[] = {
    {200, 600, 650},   {202, 602, 652},   {203, 603, kNone}, {204, 604, kNone},
    {205, 605, 655},   {206, 606, kNone}, {207, 607, kNone}, {208, 608, kNone},
    {209, 609, kNone}, {210, 610, kNone}, {211, 611, kNone},
};

// Table 3: special moves, the variant by the cards learned; slot 2 has no air form.
constexpr SpecialRow kEnd = kNoSpecialRow;
constexpr SpecialRow When(std::int16_t action, InputCondition when) {
    return {action, action, SpecialNeeds::kNothing, 0, 0, when};
}
constexpr SpecialCommand kPirrelSpecials[] = {
    {kCommand623C, 2, {CardRow(551, 110), CardRow(546, 106), PlainRow(541)}, {kEnd, kEnd, kEnd}},
    {kCommand623B, 2, {CardRow(550, 110), CardRow(545, 106), PlainRow(540)}, {kEnd, kEnd, kEnd}},
    {kCommand236C,
     0,
     {CardRow(511, 108), CardRow(506, 104), PlainRow(501)},
     {CardRow(508, 104), kEnd, kEnd}},
    {kCommand236B,
     0,
     {CardRow(510, 108), CardRow(505, 104), PlainRow(500)},
     {CardRow(507, 104), kEnd, kEnd}},
    {kCommand214C,
     1,
     {CardRow(531, 109), CardRow(526, 105), PlainRow(521)},
     {CardRow(533, 109), CardRow(528, 105), kEnd}},
    {kCommand214B,
     1,
     {CardRow(530, 109), CardRow(525, 105), PlainRow(520)},
     {CardRow(532, 109), CardRow(527, 105), kEnd}},
    {kCommand2N2C,
     3,
     {CardRow(571, 111), CardRow(566, 107), PlainRow(561)},
     {When(573, AirOrbiterCommandOpen), CardRow(568, 107), kEnd}},
    {kCommand2N2B,
     3,
     {CardRow(570, 111), CardRow(565, 107), PlainRow(560)},
     {When(572, AirOrbiterCommandOpen), CardRow(567, 107), kEnd}},
};

// Table 4: normal attacks, first match wins. The far A starts beyond 90.
constexpr int kFarDistance = 90;

constexpr NormalRow kPirrelNormals[] = {
    {kButtonA, false, 305, DashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevelOrRunning},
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
    // Out of the dash, B and C start whatever their level and the spirit.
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
    {kButtonC, true, 416, ShotLiveDown, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForwardNotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

constexpr InputTables kPirrelInputTables = {.skillCards = kPirrelSkillCards,
                                            .spellCards = kPirrelSpellCards,
                                            .specials = kPirrelSpecials,
                                            .normals = kPirrelNormals};

// The chain steps 320 -> 321 and 321 -> 322 leave the fighter's last frame behind as an
// image (part 1 or 2 of 848) and make it appear from invisible.
void LeaveChainImage(Pirrel& t, std::int16_t before, std::int16_t frameBefore) {
    const bool second = before == 320 && t.action == 321;
    const bool third = before == 321 && t.action == 322;
    if (!second && !third) return;
    Spawn(t, kObjectStillImage, t.x, t.y, kLayerFront,
          {0.0f, static_cast<float>(frameBefore), second ? 1.0f : 2.0f});
    t.alphaLevel = 0;
}

}  // namespace

std::span<const fighter_kit::SpellCardRow> pirrel::SpellCards() {
    return kPirrelSpellCards;
}

void Pirrel::HandleInput() {
    const std::int16_t before = action;
    const std::int16_t frameBefore = frame;
    std::uint8_t noSharedAirSkill = 0;  // the air-skill lock is the orbiters' own
    RunInputStep(*this, kPirrelInputTables, noSharedAirSkill);
    LeaveChainImage(*this, before, frameBefore);
}

std::vector<std::int16_t> pirrel::InputActions() {
    return fighter_kit::InputTableActions(kPirrelInputTables);
}
