#include "fighters/dovrak/dovrak.h"

#include "battle/character/module_round_reset.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/dovrak/dovrak_ids.h"

namespace {

constexpr std::int16_t kBodyPivotY = 76;
constexpr float kDrainLifeFactor = 0.75f;
constexpr float kDrainDamageTaken = 1.2f;
constexpr std::int16_t kFirstSpell = 600;
constexpr std::int16_t kLastSpell = 689;

}  // namespace

void Dovrak::ResetForRound() {
    ResetRoundWithOwnWord(*this, drainTimer);
}

// Runs before the hold test, so the guard effect and the drain also run in hit-stop and
// while frozen.
void Dovrak::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    StartGuardSpark(*this, dovrak::kGuardSparkPlacement);
    if (drainTimer > 0) {
        --drainTimer;
        // Only for this frame: the status step recomputes both factors every frame.
        drainFactor = kDrainLifeFactor;
        defenseFactor *= kDrainDamageTaken;
        if (hp <= 0) drainTimer = 0;
        // Any spell's first frame ends the drain (608 itself starts it again later).
        if (action >= kFirstSpell && action <= kLastSpell && part == 0 && frame == 0) {
            drainTimer = 0;
        }
    }
}

void Dovrak::UpdateAI() {
    UpdateSharedAI1(*this);
}

const Dovrak::ActionTable& Dovrak::Actions() {
    using namespace dovrak;
    static const ActionTable table{
        MovementActions(),   NormalAttackActions(), AirAttackActions(),  NormalVolleyActions(),
        NormalShotActions(), SkillSlot0Actions(),   SkillSlot1Actions(), SkillSlot2Actions(),
        SkillSlot3Actions(), HoverSpellActions(),   RushSpellActions(),  CardActions(),
        StoryActions(),      StoryChaseActions(),   StoryStormActions(), StoryEntranceActions()};
    return table;
}
