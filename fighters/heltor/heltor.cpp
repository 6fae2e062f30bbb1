/*
 * Resets Heltor for a round, runs its upkeep on each frame and supplies its action table. The
 * upkeep refreshes the body pivot and story armour, moves the body by the drift, lowers the drift
 * and the two skill cooldowns, and starts the guard sparks. Drift and cooldowns live in the
 * character's own fields: ApplyDrift reads the drift and CountDown wears it down, in that order,
 * so a frame moves at the speed it began with. The cooldown gauges are separate objects created at
 * the reset.
 */
#include "fighters/heltor/heltor.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/common/shared_ai2.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_story.h"

namespace {

using namespace heltor;

// The story opponent's break weights: pattern cards 0-3 and 4-7, by the frame's phase word.
constexpr float kShadowOffset = -6.0f;
constexpr std::int16_t kBodyPivotY = 86;
// While the grid spell runs, it takes no stagger until this much phase damage.
constexpr std::int32_t kGridSpellStaggerGuard = 2501;
constexpr float kDriftDecay = 0.2f;
constexpr float kDriftCeiling = 680.0f;
constexpr float kLeftWallX = 41.0f;
constexpr float kRightWallX = 1239.0f;
constexpr std::int8_t kHudLayer = 3;

// The six cooldown gauge pieces: x on side 0 (side 1 mirrors it about 320), y, sequence.
struct GaugePiece {
    float x;
    float y;
    float sequence;
};
// The third and fifth pieces share one spot, and so do the fourth and sixth; move each pair
// together.
constexpr GaugePiece kGaugePieces[] = {
    {152.0f, 375.0f, 2.0f}, {56.0f, 376.0f, 1.0f},  {161.0f, 422.0f, 3.0f},
    {256.0f, 422.0f, 5.0f}, {161.0f, 422.0f, 7.0f}, {256.0f, 422.0f, 8.0f},
};
constexpr float kScreenWidth = 640.0f;

}  // namespace

void Heltor::ResetForRound() {
    driftSpeed = 0.0f;
    driftAngle = 0.0f;
    driftDirection = 0;
    attackFlag1 = attackFlag2 = eventFlag = 0;
    thirdSkillCooldown = fourthSkillCooldown = 0;
    thirdSkillCooldownLength = fourthSkillCooldownLength = 0;
    shadowOffset = kShadowOffset;
    CharacterEx::ResetForRound();
    // The story opponent gets no gauges, though its cooldowns are cleared and counted down like
    // those of other fighters.
    if (!IsStoryOpponent()) CreateCooldownGauges();
}

void Heltor::CreateCooldownGauges() {
    const bool right = side != 0;
    for (const GaugePiece& piece : kGaugePieces) {
        const float params[3] = {0.0f, 0.0f, piece.sequence};
        CreateObject(kObjectCooldownGauge, right ? kScreenWidth - piece.x : piece.x, piece.y,
                     static_cast<std::int8_t>(right ? -1 : 1), kHudLayer, params, 3);
    }
}

void Heltor::ApplyDrift() {
    const bool frozenByOpponent = target && target->freezeTimer != 0;
    if (hitStop != 0 || frozenByOpponent || driftSpeed == 0.0f) return;
    // A frozen fighter still drifts while its timeStopTimer runs; CountDown stops on any freeze,
    // so that drift loses no speed.
    if (freezeTimer != 0 && timeStopTimer == 0) return;
    const float floor = FloorHeightAt(x);
    if (y > floor || noFloor) {
        const float d = SinDeg(driftAngle) * driftSpeed;
        if (d < 0.0f) {
            // Height changes only off the floor or where there is none. Upward drift stops at the
            // ceiling, so 675 plus 10 gives 680, but a body already above 680 is left where it is.
            y += d;
        } else if (d > 0.0f && y <= kDriftCeiling) {
            y = std::min(kDriftCeiling, y + d);
        }
        if (y < floor && !noFloor) y = floor;
    }
    const float h = driftDirection * CosDeg(driftAngle) * driftSpeed;
    // The wall is tested before and after the move, and x is pinned only if both tests report the
    // same one. A drift that leaves the wall is therefore not pulled back to it.
    const std::int8_t wall = CheckWall();
    x += h;
    if (wall == 1 && CheckWall() == 1) x = kLeftWallX;
    if (wall == -1 && CheckWall() == -1) x = kRightWallX;
}

void Heltor::CountDown() {
    if (freezeTimer != 0) return;
    // Stops at exactly 0, which ApplyDrift tests for to skip its work. A drift of 10 lasts about
    // 50 calls.
    driftSpeed = std::max(0.0f, driftSpeed - kDriftDecay);
    if (thirdSkillCooldown > 0) --thirdSkillCooldown;
    if (fourthSkillCooldown > 0) --fourthSkillCooldown;
}

// Two sparks spinning against each other (sequences 0 and 1), once per guard.
void Heltor::StartGuardSparks() {
    if (!IsGuardAction(action) || guardSparkFlag()) return;
    guardSparkFlag() = 1;
    const GuardSparkPlacement::Offset offset = GuardSparkOffset(kGuardSparkPlacement, action);
    for (int sequence = 0; sequence < kGuardSparkPlacement.count; ++sequence) {
        const float params[3] = {0.0f, 0.0f, static_cast<float>(sequence)};
        CreateObject(kObjectGuardSpark, x + offset.ahead * facing, y + offset.up, facing, 1, params,
                     3);
    }
}

void Heltor::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    UpdateStoryArmour(*this, kStoryArmour);
    // Comes after the armour step so that its 0 stands: at 2500 damage there is still no stagger,
    // and from 2501 the factor is left alone.
    if (action == kSpellGrid && damageTaken < kGridSpellStaggerGuard) staggerFactor = 0.0f;
    ApplyDrift();
    CountDown();
    StartGuardSparks();
}

void Heltor::UpdateAI() {
    UpdateSharedAI2(*this);
}

const Heltor::ActionTable& Heltor::Actions() {
    using namespace heltor;
    // Built on the first call and kept, so later calls return the same table.
    static const ActionTable table{
        MovementActions(),     NormalAttackActions(), ShotAttackActions(),  ColumnAttackActions(),
        ChargeAttackActions(), SpellActions(),        SkillSlot12Actions(), SkillSlot34Actions(),
        StoryAttackActions(),  StorySceneActions()};
    return table;
}
