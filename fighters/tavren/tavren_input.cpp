// Tavren::HandleInput: from the frame's cancel windows, movement cancels, cards, special
// moves and normal attacks, in that order; the first that starts an action ends the frame.
// What each input starts is in the four tables below.
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr std::int32_t kRushWeather = 10;  // one more air move
constexpr std::int16_t kNone = -1;

// Table 1: skill cards 100-111 to their ground and air actions (kNone: none there). Card
// 106's skill also spends the air skill until the fighter lands.
struct SkillCard {
    std::uint16_t card;
    std::int16_t ground;
    std::int16_t air;
    bool spendsAirSkill;
};
constexpr SkillCard kSkillCards[] = {
    {100, 500, 502, false},   {101, 520, 522, false},   {102, 540, 540, false},
    {103, 560, kNone, false}, {104, 505, 507, false},   {105, 525, 527, false},
    {106, 545, 545, true},    {107, 565, kNone, false}, {108, 510, 512, false},
    {109, 530, kNone, false}, {110, 550, kNone, false}, {111, 570, 572, false},
};

// Table 2: spell cards to their ground and air actions.
struct SpellCard {
    std::uint16_t card;
    std::int16_t ground;
    std::int16_t air;
};
constexpr SpellCard kSpellCards[] = {
    {200, 600, 650}, {201, 601, 651},   {204, 604, kNone}, {206, 606, kNone}, {207, 607, 657},
    {208, 608, 658}, {209, 609, kNone}, {210, 610, kNone}, {214, 614, kNone}, {219, 619, kNone},
};

// Table 3: special moves. A row starts its action when its condition holds and either the
// level of `levelOf` reaches the cancel level or the chain rule of the command's slot holds.
enum class Needs : std::uint8_t {
    kNothing,
    kCard,      // lvl(card) > 0
    kNeither,   // lvl(card) = 0 and lvl(other) = 0
    kAirSkill,  // the air skill not yet spent and lvl(card) > 0; spends it
};
struct SpecialRow {
    std::int16_t action;
    std::int16_t levelOf;
    Needs needs;
    std::uint16_t card;
    std::uint16_t other;
};
struct Special {
    CommandFlags command;
    int slot;
    SpecialRow ground[3];
    SpecialRow air[3];
};
constexpr SpecialRow kEnd = {kNone, kNone, Needs::kNothing, 0, 0};
constexpr Special kSpecials[] = {
    {0x4000,
     2,
     {{551, 551, Needs::kCard, 110, 0},
      {546, 546, Needs::kAirSkill, 106, 0},
      {541, 541, Needs::kNeither, 106, 110}},
     {{546, 546, Needs::kAirSkill, 106, 0}, {541, 541, Needs::kNeither, 106, 110}, kEnd}},
    {0x2000,
     2,
     {{550, 550, Needs::kCard, 110, 0},
      {545, 545, Needs::kAirSkill, 106, 0},
      {540, 540, Needs::kNeither, 106, 110}},
     {{545, 545, Needs::kAirSkill, 106, 0}, {540, 540, Needs::kNeither, 106, 110}, kEnd}},
    {0x400,
     3,
     {{571, 571, Needs::kCard, 111, 0},
      {566, 566, Needs::kCard, 107, 0},
      {561, 561, Needs::kNothing, 0, 0}},
     {{573, 573, Needs::kCard, 111, 0}, kEnd, kEnd}},
    {0x200,
     3,
     {{570, 570, Needs::kCard, 111, 0},
      {565, 565, Needs::kCard, 107, 0},
      {560, 560, Needs::kNothing, 0, 0}},
     {{572, 572, Needs::kCard, 111, 0}, kEnd, kEnd}},
    {0x40,
     1,
     {{531, 531, Needs::kCard, 109, 0},
      {526, 526, Needs::kCard, 105, 0},
      {521, 521, Needs::kNothing, 0, 0}},
     {{528, 528, Needs::kCard, 105, 0}, {523, 523, Needs::kNeither, 105, 109}, kEnd}},
    {0x20,
     1,
     {{530, 530, Needs::kCard, 109, 0},
      {525, 525, Needs::kCard, 105, 0},
      {520, 520, Needs::kNothing, 0, 0}},
     {{527, 527, Needs::kCard, 105, 0}, {522, 522, Needs::kNeither, 105, 109}, kEnd}},
    {0x4,
     0,
     {{511, 511, Needs::kCard, 108, 0},
      {506, 506, Needs::kCard, 104, 0},
      {501, 500, Needs::kNothing, 0, 0}},
     {{513, 513, Needs::kCard, 108, 0},
      {508, 508, Needs::kCard, 104, 0},
      {503, 502, Needs::kNeither, 104, 108}}},
    {0x2,
     0,
     {{510, 510, Needs::kCard, 108, 0},
      {505, 505, Needs::kCard, 104, 0},
      {500, 500, Needs::kNothing, 0, 0}},
     {{512, 512, Needs::kCard, 108, 0},
      {507, 507, Needs::kCard, 104, 0},
      {502, 502, Needs::kNeither, 104, 108}}},
};

// Table 4: normal attacks, tried row by row for A, then B, then C.
using InputCondition = bool (*)(const Tavren& t);
enum class LevelTest : std::uint8_t {
    kNoTest,
    kLevel,           // L(action)
    kLevelOrRunning,  // L(action), or the action already runs
};
struct NormalRow {
    int button;
    bool air;
    std::int16_t action;
    InputCondition when;
    LevelTest level;
};

bool Contact(const Tavren& t) {
    return t.CanCancel();
}
bool VerticalNeutral(const Tavren& t) {
    return t.stickY == 0;
}
bool SidewaysNeutral(const Tavren& t) {
    return t.stickX == 0;
}
bool SpiritForShot(const Tavren& t) {
    return t.spirit >= 200;
}
bool DashForward(const Tavren& t) {
    return t.action == kDash && VerticalNeutral(t) && Forward(t);
}
bool ContactDownForward(const Tavren& t) {
    return Contact(t) && Down(t) && Forward(t);
}
bool ContactDown(const Tavren& t) {
    return Contact(t) && Down(t);
}
bool ContactNeutralForward(const Tavren& t) {
    return Contact(t) && VerticalNeutral(t) && Forward(t);
}
bool ContactOnly(const Tavren& t) {
    return Contact(t);
}
bool ChainedFrom(const Tavren& t, std::int16_t from) {
    return t.hitResult != 0 && t.hitResult != 3 && t.action >= 300 && t.action == from;
}
bool ChainFrom320(const Tavren& t) {
    return ChainedFrom(t, 320);
}
bool ChainFrom321(const Tavren& t) {
    return ChainedFrom(t, 321);
}
bool ChainFrom300(const Tavren& t) {
    return ChainedFrom(t, 300);
}
bool Far(const Tavren& t) {
    return t.target && std::abs(t.target->x - t.x) > 120.0f && Contact(t);
}
bool ContactBack(const Tavren& t) {
    return Contact(t) && t.stickY >= 0 && Back(t);
}
bool ContactUpNeutral(const Tavren& t) {
    return Contact(t) && Up(t) && SidewaysNeutral(t);
}
bool ShotDownForward(const Tavren& t) {
    return SpiritForShot(t) && ContactDownForward(t);
}
bool ShotDown(const Tavren& t) {
    return SpiritForShot(t) && ContactDown(t);
}
bool ShotNeutralForward(const Tavren& t) {
    return SpiritForShot(t) && ContactNeutralForward(t);
}
bool ShotInput(const Tavren& t) {
    return SpiritForShot(t) && Contact(t);
}

constexpr NormalRow kNormals[] = {
    {kButtonA, false, 305, DashForward, LevelTest::kLevel},
    {kButtonA, false, 304, ContactDownForward, LevelTest::kLevel},
    {kButtonA, false, 303, ContactDown, LevelTest::kLevel},
    {kButtonA, false, 302, ContactNeutralForward, LevelTest::kLevel},
    {kButtonA, false, 330, ContactBack, LevelTest::kLevelOrRunning},
    {kButtonA, false, 322, ChainFrom321, LevelTest::kNoTest},
    {kButtonA, false, 321, ChainFrom320, LevelTest::kNoTest},
    {kButtonA, false, 320, ChainFrom300, LevelTest::kNoTest},
    {kButtonA, false, 301, Far, LevelTest::kLevel},
    {kButtonA, false, 300, ContactOnly, LevelTest::kLevel},
    {kButtonA, true, 309, ContactUpNeutral, LevelTest::kLevel},
    {kButtonA, true, 308, ContactDown, LevelTest::kLevel},
    {kButtonA, true, 307, ContactNeutralForward, LevelTest::kLevel},
    {kButtonA, true, 306, ContactOnly, LevelTest::kLevel},
    {kButtonB, false, 408, DashForward, LevelTest::kLevel},
    {kButtonB, false, 402, ShotDownForward, LevelTest::kLevel},
    {kButtonB, false, 402, ShotDown, LevelTest::kLevel},
    {kButtonB, false, 401, ShotNeutralForward, LevelTest::kLevel},
    {kButtonB, false, 400, ShotInput, LevelTest::kLevel},
    {kButtonB, true, 406, ShotDown, LevelTest::kLevel},
    {kButtonB, true, 404, ShotInput, LevelTest::kLevel},
    {kButtonC, false, 418, DashForward, LevelTest::kLevel},
    {kButtonC, false, 412, ShotDown, LevelTest::kLevel},
    {kButtonC, false, 410, ShotInput, LevelTest::kLevel},
    {kButtonC, true, 416, ShotDown, LevelTest::kLevel},
    {kButtonC, true, 414, ShotInput, LevelTest::kLevel},
};

// The input as this frame's rules read it.
class InputStep {
  public:
    explicit InputStep(Tavren& t)
        : t_(t),
          cancelLevel_(t.currentSequence ? static_cast<std::int16_t>(t.currentSequence->cancelLevel)
                                         : std::int16_t{0}) {}

    void Run();

  private:
    bool Triggers(int button) const {
        return t_.releasedCounts[button] == 1 || t_.releasedCounts[button] == 2 ||
               t_.heldCounts[button] == 2 || t_.pressBuffer.pressed[button] != 0;
    }
    bool CardTriggers() const {
        return t_.heldCounts[kButtonCard] == 1 || t_.heldCounts[kButtonCard] == 2 ||
               t_.pressBuffer.pressed[kButtonCard] != 0;
    }
    // L(n): the action exists and its level reaches the cancel level.
    bool Level(std::int16_t id) const {
        return HasAction(id) && t_.GetActionLevel(id) >= cancelLevel_;
    }
    // Actions of later parts of the module start only once their sequences exist.
    bool HasAction(std::int16_t id) const {
        return t_.sequenceMap && t_.sequenceMap->count(id) != 0;
    }
    bool Chain(int slot) const {
        return t_.action >= 500 && t_.action <= 599 && t_.skillSlotFlags[slot] == 0;
    }
    int SkillLevel(std::uint16_t card) const { return t_.effectiveSkillLevels[card - 100]; }
    std::uint16_t FrontCard() const { return t_.hand.empty() ? 0 : t_.hand.front().cardId; }
    std::int32_t MaxAirMoves() const { return t_.weather == kRushWeather ? 3 : 2; }

    bool MovementCancels(bool jumpWindow);
    bool CardsAndSpecials(bool ground);
    bool UseSkillCard(bool ground);
    bool UseSpellCard(bool ground);
    bool Specials(bool ground);
    bool RowAllows(const SpecialRow& row, int slot) const;
    void StartSkill(std::int16_t id, int slot, bool fromCard, bool spendAirSkill);
    bool Normals();
    bool StartNormal(std::int16_t id);
    bool LevelAllows(const NormalRow& row) const {
        switch (row.level) {
            case LevelTest::kNoTest:
                return HasAction(row.action);
            case LevelTest::kLevel:
                return Level(row.action);
            case LevelTest::kLevelOrRunning:
                return Level(row.action) || t_.action == row.action;
        }
        return false;
    }

    Tavren& t_;
    std::int16_t cancelLevel_;
};

void InputStep::Run() {
    if (t_.TryRotateHand()) return;
    const bool cancelWindow = t_.TestFrameFlags(frame_flag::kCancelWindow) != 0;
    const bool jumpWindow = t_.TestFrameFlags(frame_flag::kSecondCancelWindow) != 0;
    if ((cancelWindow || jumpWindow) && MovementCancels(jumpWindow)) return;
    if (t_.timeStopTimer != 0 || !cancelWindow) return;
    if (t_.lockTimer == 0 && CardsAndSpecials(t_.IsOnGround())) return;
    Normals();
}

bool InputStep::MovementCancels(bool jumpWindow) {
    const CommandFlags ordered = t_.commandFlags;
    if (ordered >= 700 && ordered <= 799) {
        t_.SetAction(static_cast<std::int16_t>(ordered));
        t_.FlushInputHistory();
        return true;
    }
    if (IsOnFloorAt(t_.x, t_.y) && !t_.noFloor) {
        if (jumpWindow && cancelLevel_ >= 10 && t_.TryJumpCancel()) return true;
        return t_.TryGuardCancel() || t_.TryHighJump(cancelLevel_, jumpWindow) ||
               t_.TryDash(cancelLevel_, jumpWindow);
    }
    const std::int32_t moves = MaxAirMoves();
    return t_.TryAirGuardCancel() || t_.TryAirDashForward(cancelLevel_, jumpWindow, moves, 2) ||
           t_.TryAirDashBack(cancelLevel_, jumpWindow, moves, 2) ||
           t_.TryFlight(cancelLevel_, jumpWindow, moves);
}

bool InputStep::CardsAndSpecials(bool ground) {
    if (CardTriggers() && t_.CanUseCard(0) && !t_.cardDashFlag) {
        if (ground && t_.TryUseCommonCard(cancelLevel_)) return true;
        if (UseSkillCard(ground) || UseSpellCard(ground)) return true;
    }
    return t_.CanStartSkill() && Specials(ground);
}

bool InputStep::UseSkillCard(bool ground) {
    const std::uint16_t card = FrontCard();
    if (card < 100 || card > 199 || cancelLevel_ > 50 || !t_.CanCancel()) return false;
    for (const SkillCard& entry : kSkillCards) {
        if (entry.card != card) continue;
        const std::int16_t id = ground ? entry.ground : entry.air;
        if (id == kNone || !HasAction(id)) return false;
        if (entry.spendsAirSkill && t_.airSkillSpent) return false;
        StartSkill(id, (card - 100) % 4, true, entry.spendsAirSkill);
        return true;
    }
    return false;
}

bool InputStep::UseSpellCard(bool ground) {
    const std::uint16_t card = FrontCard();
    if (cancelLevel_ > 100 || card < 200 || card > 299 || t_.stickX != 0 || !t_.CanCancel()) {
        return false;
    }
    if (ground) t_.FlushInputHistory();
    for (const SpellCard& entry : kSpellCards) {
        if (entry.card != card) continue;
        const std::int16_t id = ground ? entry.ground : entry.air;
        if (id == kNone || !HasAction(id)) return false;
        t_.StartSpellCardAction(id, cancelLevel_);
        return true;
    }
    return false;
}

bool InputStep::RowAllows(const SpecialRow& row, int slot) const {
    switch (row.needs) {
        case Needs::kNothing:
            break;
        case Needs::kCard:
            if (SkillLevel(row.card) == 0) return false;
            break;
        case Needs::kNeither:
            if (SkillLevel(row.card) != 0 || SkillLevel(row.other) != 0) return false;
            break;
        case Needs::kAirSkill:
            if (t_.airSkillSpent || SkillLevel(row.card) == 0) return false;
            break;
    }
    return HasAction(row.action) && (Level(row.levelOf) || Chain(slot));
}

bool InputStep::Specials(bool ground) {
    for (const Special& special : kSpecials) {
        if (!(t_.commandFlags & special.command)) continue;
        for (const SpecialRow& row : ground ? special.ground : special.air) {
            if (row.action == kNone || !RowAllows(row, special.slot)) continue;
            StartSkill(row.action, special.slot, false, false);
            if (row.needs == Needs::kAirSkill) t_.airSkillSpent = 1;
            return true;
        }
    }
    return false;
}

void InputStep::StartSkill(std::int16_t id, int slot, bool fromCard, bool spendAirSkill) {
    if (t_.skillSlotFlags[slot] == 0) {
        ++t_.skillRepeatCount;
        t_.skillSlotFlags[slot] = 1;
    }
    t_.ApplySkillCardWeather();
    if (fromCard) {
        if (spendAirSkill) t_.airSkillSpent = 1;
        t_.UseSkillCard();
    }
    t_.StartSkillAction(id, cancelLevel_);
}

bool InputStep::StartNormal(std::int16_t id) {
    t_.rotationZ = 0.0f;
    t_.SetAction(id);
    t_.ClearBufferedInput();
    return true;
}

bool InputStep::Normals() {
    const bool air = !t_.IsOnGround();
    for (int button : {kButtonA, kButtonB, kButtonC}) {
        if (!Triggers(button)) continue;
        for (const NormalRow& row : kNormals) {
            if (row.button != button || row.air != air) continue;
            if (row.when(t_) && LevelAllows(row)) return StartNormal(row.action);
        }
    }
    return false;
}

}  // namespace

void Tavren::HandleInput() {
    InputStep(*this).Run();
}
