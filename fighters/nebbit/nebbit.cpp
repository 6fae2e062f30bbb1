#include "fighters/nebbit/nebbit.h"

#include "fighters/common/power_glow.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {

constexpr std::int16_t kBodyPivotY = 117;
constexpr float kShadowBelowFeet = -6.0f;

}  // namespace

// The shadow is placed once, here: the round reset leaves it.
Nebbit::Nebbit(const PlayerSettings& settings) : FighterModule(settings) {
    shadowOffset = kShadowBelowFeet;
}

void Nebbit::ResetForRound() {
    patternClock = 0;
    scatterCount = 0;
    scatterClock = 0;
    movementCoverTimer = 0;
    counterStanceTimer = 0;
    storyFadeLevel = 0;
    storyBackgroundOffset = 0.0f;
    CharacterEx::ResetForRound();
}

// Runs before the hold test, so both timers count and the guard flash shows also in hit-stop
// and while frozen. The cover ends on the fighter's own knock-out, the stance on the
// opponent's.
void Nebbit::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    if (hp <= 0 || (target && target->hp < 0)) movementCoverTimer = 0;
    if (movementCoverTimer > 0) --movementCoverTimer;
    if (counterStanceTimer > 0) {
        --counterStanceTimer;
        if ((target && target->hp <= 0) || hp < 0) counterStanceTimer = 0;
        power_glow::Step(*this);
    } else {
        power_glow::End(*this);
    }
    StartGuardSpark(*this, nebbit::kGuardSparkPlacement);
}

void Nebbit::UpdateAI() {
    UpdateSharedAI1(*this);
}

const Nebbit::ActionTable& Nebbit::Actions() {
    using namespace nebbit;
    static const ActionTable table{
        MovementActions(),    OwnMovementActions(), NormalAttackActions(), AirAttackActions(),
        NormalShotBActions(), NormalShotCActions(), SkillSlot0Actions(),   SkillSlot1Actions(),
        SkillSlot2Actions(),  SkillSlot3Actions(),  RowActions(),          SpellActions(),
        StanceSpellActions(), StoryActions(),       SceneMoves(),          SceneActions()};
    return table;
}
