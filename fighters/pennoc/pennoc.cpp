/*
 * Clears the unit tables at round start, keeps the shared counters in order during the frame
 * duties, and joins the action groups into one table. The round reset zeroes the counts and relay
 * points together, so none carries over, and calls the common reset last. The frame duties then
 * advance the orbit phase, drop the release signal during hit actions and empty both unit counts
 * once health is gone.
 */
#include "fighters/pennoc/pennoc.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_story.h"

namespace {

constexpr std::int16_t kBodyPivotY = 100;
constexpr std::int16_t kFullCircle = 360;
constexpr float kShadowOffset = -6.0f;

}  // namespace

void Pennoc::ResetForRound() {
    for (int i = 0; i < pennoc::kRelaySlots; ++i) {
        relayX[i] = 0.0f;
        relayY[i] = 0.0f;
        relayStruck[i] = 0;
    }
    orbiterCount = 0;
    relayCount = 0;
    storyObjectCount = 0;
    orbitPhase = 0;
    orbiterSignal = 0;
    shadowOffset = kShadowOffset;
    CharacterEx::ResetForRound();
}

void Pennoc::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    UpdateStoryArmour(*this, pennoc::kStoryArmour);
    if (action >= pennoc::kFirstHitAction && action <= pennoc::kLastHitAction) orbiterSignal = 0;
    // The phase goes up before the test, so 359 becomes 360 and is stored as 0.
    if (++orbitPhase >= kFullCircle) orbitPhase = 0;
    // A knocked-out fighter holds no units, whatever objects still live.
    if (hp <= 0) orbiterCount = relayCount = 0;
    StartGuardSpark(*this, pennoc::kGuardSparkPlacement);
}

const Pennoc::ActionTable& Pennoc::Actions() {
    using namespace pennoc;
    // Built on the first call; later calls return the same table.
    static const ActionTable table{
        MovementActions(),     NormalStrikeActions(), NormalWalkerActions(),
        NormalRelayActions(),  SkillSlot0Actions(),   SkillSlot0UnitActions(),
        SkillSlot1Actions(),   SkillSlot2Actions(),   SkillSlot3Actions(),
        UnitSpellActions(),    RushSpellActions(),    SpraySpellActions(),
        SteeredSpellActions(), SystemCardActions(),   StoryEntranceActions(),
        StoryShotActions(),    StoryBarrageActions(), StoryClockActions()};
    return table;
}
