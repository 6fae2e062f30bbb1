// Kestal::HandleInput: the framework's input step over Kestal's four tables, after the two
// follow-ups the tables cannot say: the dash slash 540 carried on by a second 214, and the
// dash A 305 lunging a second time.
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/pattern/character_frame_data.h"
#include "fighters/common/normal_input_conditions.h"
#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_ids.h"

namespace {

using namespace fighter_kit;
using namespace normal_input;
using namespace kestal;

constexpr std::int16_t kNone = kNoAction;

// Table 1: skill cards 100-111, each its variant's B action; in the air only 111.
constexpr SkillCardRow kKestalSkillCards[] = {
    {100, 500, kNone, false}, {101, 520, kNone, false}, {102, 540, kNone, false},
    {103, 560, kNone, false}, {104, 505, kNone, false}, {105, 525, kNone, false},
    {106, 545, kNone, false}, {107, 565, kNone, false}, {108, 510, kNone, false},
    {109, 530, kNone, false}, {110, 550, kNone, false}, {111, 570, 572, false},
};

// Table 2: spell cards 200-208 and 212, on the ground only.
constexpr SpellCardRow kKestalSpellCards[] = {
    {200, 600, kNone}, {201, 601, kNone}, {202, 602, kNone}, {203, 603, kNone}, {204, 604, kNone},
    {205, 605, kNone}, {206, 606, kNone}, {207, 607, kNone}, {208, 608, kNone}, {212, 612, kNone},
};

// Table 3: special moves, the variant by the cards learned (third variant first). In the
// air only the slot-3 gestures of card 111.
constexpr SpecialRow kEnd = kNoSpecialRow;
constexpr SpecialCommand kKestalSpecials[] = {
    {kCommand623C, 1, {CardRow(531, 109), CardRow(526, 105), PlainRow(521)}, {kEnd, kEnd, kEnd}},
    {kCommand623B, 1, {CardRow(530, 109), CardRow(525, 105), PlainRow(520)}, {kEnd, kEnd, kEnd}},
    {kCommand214C, 2, {CardRow(551, 110), CardRow(546, 106), PlainRow(541)}, {kEnd, kEnd, kEnd}},
    {kCommand214B, 2, {CardRow(550, 110), CardRow(545, 106), PlainRow(540)}, {kEnd, kEnd, kEnd}},
    {kCommand236C, 0, {CardRow(511, 108), CardRow(506, 104), PlainRow(501)}, {kEnd, kEnd, kEnd}},
    {kCommand236B, 0, {CardRow(510, 108), CardRow(505, 104), PlainRow(500)}, {kEnd, kEnd, kEnd}},
    {kCommand2N2C,
     3,
     {CardRow(571, 111), CardRow(566, 107), PlainRow(561)},
     {CardRow(573, 111), kEnd, kEnd}},
    {kCommand2N2B,
     3,
     {CardRow(570, 111), CardRow(565, 107), PlainRow(560)},
     {CardRow(572, 111), kEnd, kEnd}},
};

// Table 4: normal attacks, first match wins.
constexpr int kFarDistance = 90;
constexpr int kFarCrouchDistance = 80;

bool DownBack(const CharacterEx& t) {
    return DownOnly(t) && Back(t);
}
bool DownFar(const CharacterEx& t) {
    return DownOnly(t) && FartherThan<kFarCrouchDistance>(t);
}

constexpr NormalRow kKestalNormals[] = {
    {kButtonA, false, 305, DashForward, NormalLevelTest::kLevel},
    {kButtonA, false, 304, DownForward, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownBack, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 311, DownFar, NormalLevelTest::kLevel},
    {kButtonA, false, 303, DownOnly, NormalLevelTest::kLevelOrRunning},
    {kButtonA, false, 302, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, false, 330, BackNotUp, NormalLevelTest::kLevelOrRunning},
    // The A string advances after contact, whatever the cancel level.
    {kButtonA, false, 320, ChainFrom<300>, NormalLevelTest::kNoTest},
    {kButtonA, false, 321, ChainFrom<320>, NormalLevelTest::kNoTest},
    {kButtonA, false, 322, ChainFrom<321>, NormalLevelTest::kNoTest},
    {kButtonA, false, 323, ChainFrom<322>, NormalLevelTest::kNoTest},
    {kButtonA, false, 301, FartherThan<kFarDistance>, NormalLevelTest::kLevel},
    {kButtonA, false, 300, Free, NormalLevelTest::kLevel},
    {kButtonA, true, 309, UpStill, NormalLevelTest::kLevel},
    {kButtonA, true, 308, DownOnly, NormalLevelTest::kLevel},
    {kButtonA, true, 307, NeutralForward, NormalLevelTest::kLevel},
    {kButtonA, true, 306, Free, NormalLevelTest::kLevel},
    // Out of the dash, B and C need neither spirit nor contact.
    {kButtonB, false, 408, DashForward, NormalLevelTest::kLevel},
    {kButtonB, false, 402, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, false, 401, ShotForward, NormalLevelTest::kLevel},
    {kButtonB, false, 400, Shot, NormalLevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, NormalLevelTest::kLevel},
    {kButtonB, true, 404, Shot, NormalLevelTest::kLevel},
    {kButtonC, false, 418, DashForward, NormalLevelTest::kLevel},
    {kButtonC, false, 412, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, false, 411, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, false, 410, Shot, NormalLevelTest::kLevel},
    {kButtonC, true, 416, ShotDown, NormalLevelTest::kLevel},
    {kButtonC, true, 415, ShotForward, NormalLevelTest::kLevel},
    {kButtonC, true, 414, Shot, NormalLevelTest::kLevel},
};

constexpr InputTables kKestalInputTables = {
    kKestalSkillCards, kKestalSpellCards, kKestalSpecials, kKestalNormals, 4, nullptr};

constexpr std::int16_t kDashSlash = 540;
constexpr std::int16_t kDashSlashC = 541;
constexpr std::int16_t kDashA = 305;
constexpr std::uint16_t kDashSlashCard = 102;
constexpr int kHighSlashLevel = 2;
constexpr std::int16_t kHighSlashPart = 6;
constexpr std::int16_t kDashALastFollowUpFrame = 5;

bool InCancelWindow(const Kestal& t) {
    return t.TestFrameFlags(frame_flag::kCancelWindow) != 0 && t.timeStopTimer == 0;
}

// 540 and 541 carry on into the second slash (from part 0, frame 7 on) or the rising one
// (from part 1, frame 6 on) with a second 214; 214C with card 102 at level 2 or more takes
// the high rising slash instead. The input step goes on afterwards.
void FollowDashSlash(Kestal& t) {
    if ((t.action != kDashSlash && t.action != kDashSlashC) || !t.IsOnGround()) return;
    if (t.lockTimer != 0) return;
    const bool withC = (t.commandFlags & kCommand214C) != 0;
    if (!withC && (t.commandFlags & kCommand214B) == 0) return;
    const bool fromFirst = t.part == 0 && t.frame >= 7;
    const bool fromSecond = t.part == 1 && t.frame >= 6;
    if (!fromFirst && !fromSecond) return;
    t.FlushInputHistory();
    t.SetAction(kDashSlash);
    if (withC && t.effectiveSkillLevels[kDashSlashCard - 100] >= kHighSlashLevel) {
        t.GotoPart(kHighSlashPart);
    } else {
        t.GotoPart(fromSecond ? 2 : 1);
    }
}

// Forward A in the first six frames of a dash A that made contact lunges again from its
// second part. True when it did (the input step ends).
bool FollowDashA(Kestal& t) {
    if (t.action != kDashA || t.part != 0 || t.frame > kDashALastFollowUpFrame) return false;
    if (!t.IsOnGround() || !Tapped(t, kButtonA) || !NeutralForward(t)) return false;
    t.rotationZ = 0.0f;
    t.SetAction(kDashA);
    t.GotoPart(1);
    t.ClearBufferedInput();
    return true;
}

}  // namespace

std::span<const fighter_kit::SpellCardRow> kestal::SpellCards() {
    return kKestalSpellCards;
}

void Kestal::HandleInput() {
    if (InCancelWindow(*this)) {
        FollowDashSlash(*this);
        if (FollowDashA(*this)) return;
    }
    std::uint8_t noAirSkill = 0;  // no skill of Kestal's is spent until landing
    RunInputStep(*this, kKestalInputTables, noAirSkill);
}

std::vector<std::int16_t> kestal::InputActions() {
    return fighter_kit::InputTableActions(kKestalInputTables);
}
