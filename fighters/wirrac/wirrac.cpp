#include "fighters/wirrac/wirrac.h"

#include "battle/floor_table.h"
#include "battle/pattern/character_frame_data.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_story.h"

namespace {

constexpr std::int16_t kBodyPivotY = 95;
constexpr float kShadowBelowFeet = -6.0f;
constexpr std::uint32_t kAirborneFrame = 0x4;
constexpr float kArmourDefence = 0.75f;

bool InTetherFamily(std::int16_t action) {
    return action >= 525 && action <= 529;
}
bool InHitStun(std::int16_t action) {
    return action >= 50 && action <= 149;
}
// Any spell cancels the armour, except 606 itself once its part 0 is over.
bool SpellEndsArmour(const Wirrac& t) {
    constexpr std::int16_t kArmourSpell = 606;
    if (t.action < 600 || t.action > 689) return false;
    return t.action != kArmourSpell || t.part < 1;
}

}  // namespace

// The shadow is placed once, here: the round reset leaves it.
Wirrac::Wirrac(const PlayerSettings& settings) : FighterModule(settings) {
    shadowOffset = kShadowBelowFeet;
}

void Wirrac::ResetForRound() {
    CharacterEx::ResetForRound();
    shadowOffset = kShadowBelowFeet;
    tetherTimer = 0;
    tetherSignal = 0;
    tetherCounter = 0;
    armourStateTimer = 0;
    airSkillSpent = 0;
    segmentHeights.fill(0.0f);
    floorSegmentsUp = 0;
    anchorSlotX.fill(0.0f);
    anchorSlotY.fill(0.0f);
    nextAnchorSlot = 0.0f;
    backgroundLift = 0.0f;
    storyAiCounter = 0;
    storyDefeatStage = 0;
}

// Runs before the hold test, so the timers count, the story defeat takes its course and the
// guard flash shows also in hit-stop and while frozen. The armour overrides the factors the status
// step has just set, for this frame only.
void Wirrac::RunFrameDuties() {
    if (FloorHeightAt(x) >= y && TestFrameFlags(kAirborneFrame) == 0) airSkillSpent = 0;
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    tetherSignal = 0;
    if (tetherTimer > 0 && !InTetherFamily(action)) --tetherTimer;
    if (armourStateTimer > 0) {
        --armourStateTimer;
        cardGainFactor = 0.0f;
        staggerFactor = 0.0f;
        defenseFactor *= kArmourDefence;
        armourTimer = 1;
    }
    const bool opponentDown = target && target->hp <= 0;
    if (InHitStun(action) || tetherCounter <= 0 || opponentDown) tetherTimer = 0;
    if (hp <= 0 || opponentDown || SpellEndsArmour(*this)) armourStateTimer = 0;
    wirrac::RunStoryDefeat(*this);
    StartGuardSpark(*this, wirrac::kGuardSparkPlacement);
}

void Wirrac::UpdateAI() {
    UpdateSharedAI1(*this);
}

const Wirrac::ActionTable& Wirrac::Actions() {
    using namespace wirrac;
    static const ActionTable table{
        MovementActions(),   NormalAttackActions(), AirAttackActions(),   BulletAttackActions(),
        RingAttackActions(), SkillSlot0Actions(),   BladeSkillActions(),  SkillSlot1Actions(),
        SkillSlot2Actions(), SkillSlot3Actions(),   SpellActions(),       GrabSpellActions(),
        LeapSpellActions(),  BeamSpellActions(),    StreamSpellActions(), UnstartedSkillActions(),
        StoryActions(),      StoryFloorActions(),   StoryFinalActions()};
    return table;
}
