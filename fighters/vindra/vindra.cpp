#include "fighters/vindra/vindra.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_story.h"

namespace {

using namespace vindra;

constexpr std::int16_t kBodyPivotY = 94;
constexpr float kShadowOffset = -6.0f;
constexpr std::uint32_t kColourPlain = 0;
constexpr std::uint32_t kColourGrey = 1;
// The time stop keeps Vindra out of reach of strikes and shots, and the opponent frozen,
// a frame ahead of its own count.
constexpr std::int16_t kTimeStopGuard = 2;
constexpr std::int16_t kTimeStopFreeze = 2;
constexpr std::int16_t kSlowFreeze = 1;
constexpr std::int16_t kHeldHitStop = 2;
constexpr float kComboBoostProrationRelief = 0.25f;

bool IsSpellAction(std::int16_t action) {
    return action >= kFirstSpellAction && action <= kLastSpellAction;
}

}  // namespace

void Vindra::ResetForRound() {
    CharacterEx::ResetForRound();
    shadowOffset = kShadowOffset;
    vindraTimeStopTimer = 0;
    slowTimer = 0;
    holdTimer = 0;
    comboBoostTimer = 0;
    orbitCount = 0;
    orbitLaunchRequest = 0;
}

bool Vindra::SomeoneDown() const {
    return hp <= 0 || (target && target->hp <= 0);
}

// The opponent stands still on every other frame. A hit on Vindra, a downed fighter, the
// other two timers or any spell but the late parts of the slow's own ends it; the frame it
// ends on still freezes (its count reads 0, an even number).
void Vindra::RunSlow() {
    if (slowTimer <= 0) return;
    cardGainFactor = 0.0f;
    if (target && target->colorMode == kColourGrey && timeStopTimer == 0) {
        target->colorMode = kColourPlain;
    }
    if (vindraTimeStopTimer != 0 || holdTimer != 0) slowTimer = 0;
    if (SomeoneDown() || IsInHitStun()) slowTimer = 0;
    if (IsSpellAction(action) && !(action == kSpellSlow && part > kSpellSlowLastPart)) {
        slowTimer = 0;
    }
    if (slowTimer % 2 == 0) freezePending = kSlowFreeze;
    if (slowTimer > 0) --slowTimer;
}

// The opponent frozen and grey while Vindra keeps full spirit and cannot be struck. It ends
// on the first frame of any spell, with a downed fighter or when another timer runs, and
// gives the opponent its colour back on the frame it ends.
void Vindra::RunTimeStop() {
    if (vindraTimeStopTimer <= 0) return;
    spirit = spiritMax;
    cardGainFactor = 0.0f;
    strikeInvulTimer = kTimeStopGuard;
    projectileInvulTimer = kTimeStopGuard;
    freezePending = kTimeStopFreeze;
    if (target) target->colorMode = kColourGrey;
    --vindraTimeStopTimer;
    if (slowTimer != 0 || holdTimer != 0) vindraTimeStopTimer = 0;
    if (IsSpellAction(action) && part == 0 && frame == 0) vindraTimeStopTimer = 0;
    if (SomeoneDown()) vindraTimeStopTimer = 0;
    if (vindraTimeStopTimer <= 0 && target) target->colorMode = kColourPlain;
}

// The opponent's hit-stop held at 2 and the opponent grey.
void Vindra::RunHold() {
    if (holdTimer <= 0) return;
    if (target) {
        target->hitStop = kHeldHitStop;
        target->colorMode = kColourGrey;
    }
    --holdTimer;
    if (slowTimer != 0 || vindraTimeStopTimer != 0) holdTimer = 0;
    if (SomeoneDown()) holdTimer = 0;
    if (holdTimer <= 0 && target) target->colorMode = kColourPlain;
}

// Vindra's hits add no limit and prorate less.
void Vindra::RunComboBoost() {
    if (comboBoostTimer <= 0) return;
    limitFactor = 0.0f;
    prorationFactor = kComboBoostProrationRelief;
    --comboBoostTimer;
    if (SomeoneDown()) comboBoostTimer = 0;
}

// Runs before the hold test: the timers count down during hit-stop and a freeze too.
void Vindra::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    StartGuardSpark(*this, kGuardSparkPlacement);
    RunSlow();
    RunTimeStop();
    RunHold();
    RunComboBoost();
}

void Vindra::UpdateAI() {
    UpdateSharedAI1(*this);
}

const Vindra::ActionTable& Vindra::Actions() {
    using namespace vindra;
    static const ActionTable table{
        MovementActions(),   NormalAActions(),    NormalBActions(),     NormalCActions(),
        SkillSlot0Actions(), SkillSlot1Actions(), SkillSlot23Actions(), SpellActions(),
        UnstartedActions(),  SpellBladeActions(), StoryActions(),       StoryTimeStopActions(),
        StorySceneActions()};
    return table;
}
