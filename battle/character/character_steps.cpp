// The per-frame steps every fighter runs, and the small queries and actions on a fighter.
#include <algorithm>
#include <limits>

#include "battle/battle_deck.h"
#include "battle/battle_globals.h"
#include "battle/character/character.h"
#include "battle/character/clamp_wide.h"
#include "battle/character/icharacter_object_manager.h"
#include "battle/contact/contact_resolver.h"
#include "battle/floor_table.h"
#include "battle/frontend_services.h"
#include "battle/stage_services.h"
#include "effects/battle_camera.h"
#include "effects/common_sound.h"
#include "effects/weather_globals.h"
#include "engine/core/random.h"

namespace {

constexpr float kStageLeft = 40.0f;
constexpr float kStageRight = 1240.0f;
constexpr int kCardDrawSound = 36;

}  // namespace

bool Character::OpponentFreezes() const {
    return target && target->freezeTimer > 0;
}

// On a stage without a floor the answer is false even when the height matches.
bool Character::IsOnGround() const {
    return IsOnFloorAt(x, y) && noFloor == 0;
}

// Returns the matching bits, not just 0 or 1, and 0 when there is no frame.
std::uint32_t Character::TestFrameFlags(std::uint32_t flagMask) const {
    return characterFrame ? characterFrame->frameFlags & flagMask : 0;
}

bool Character::CanAirRecover() const {
    return y > 0.0f && hitStun == 0 && IsInHitStun();
}

std::int8_t Character::CheckWall() const {
    return CheckWallAt(x);
}

// With an owner set, the owner's timer is the one that counts.
std::int16_t Character::GetOwnerRecoveryInvulTimer() const {
    return owner ? owner->recoveryInvulTimer : recoveryInvulTimer;
}

// True when facing really changed. Unlike FaceOpponent it leaves vx alone, so a speed along facing
// changes its direction on the stage. Equal positions leave facing as it is.
bool Character::TurnToOpponent() {
    if (!target || target->x == x) return false;
    const std::int8_t toward = target->x > x ? 1 : -1;
    if (toward == facing) return false;
    facing = toward;
    return true;
}

void Character::SetOpponent(Character* opponent) {
    // The objects are moved over while target still holds the old opponent, which RetargetAll
    // needs to find them.
    if (target && objects) objects->RetargetAll(target, opponent);
    target = opponent;
}

CharacterObject* Character::CreateObject(std::int16_t newAction, float atX, float atY,
                                         std::int8_t atFacing, std::int8_t atLayer,
                                         const float* params, std::int32_t count) {
    if (!objects) return nullptr;
    return objects->CreateObject(nullptr, this, newAction, atX, atY, atFacing, atLayer, params,
                                 count);
}

void Character::RestoreFullHealth() {
    hp = maxHp;
}

void Character::DealDirectDamage(std::int32_t damage, std::int32_t rate, std::int32_t hits,
                                 bool scale) {
    ContactResolver* contact = GetBattleGlobals().installed.contact;
    if (!contact || !target) return;
    contact->DealDirectDamage(*this, *target, damage, rate, hits, scale);
}

void Character::AddHp(std::int32_t amount) {
    // Keeps the sum within 16 bits and no more. UpdateCounters later brings health into the range
    // from 0 to maxHp.
    hp = ClampWide<std::int16_t>(std::int64_t{hp} + amount);
}

void Character::AddCardGauge(std::int32_t amount) {
    // A story opponent and a fighter with a full hand gain nothing. The sum below stops at a full
    // gauge, so surplus is lost.
    if (IsStoryOpponent() || handCount >= handSize) return;
    cardGauge = ClampWide<std::int16_t>(
        std::min<std::int64_t>(std::int64_t{cardGauge} + amount, kCardGaugeFull));
}

void Character::AddSpirit(std::int32_t amount) {
    spirit = ClampWide<std::int16_t>(std::int64_t{spirit} + amount);
}

void Character::SelectBasicAction() {
    const bool onGround = IsOnGround();
    if (onGround) {
        // Done before the early return, so touching the ground clears these in whatever action the
        // fighter is.
        airActionCount = 0;
        guardedFlag = 0;
    }
    // Stick movement picks an action while the current sequence has level 0 and the fighter is on
    // the ground. Jumps already started are left to play.
    if (!currentSequence || currentSequence->level != 0 || !onGround) return;
    if (action == kActionJumpUp || action == kActionJumpForward || action == kActionJumpBack) {
        return;
    }
    if (stickY < 0) {
        // Turning comes first because forward and back are judged by stickX * facing: a stick to
        // the left with facing -1 gives 1, which is forward.
        TurnToOpponent();
        const std::int16_t jump = stickX == 0           ? kActionJumpUp
                                  : stickX * facing > 0 ? kActionJumpForward
                                                        : kActionJumpBack;
        if (jump != action) SetAction(jump);
    } else if (stickY > 0) {
        if (action != kActionCrouchDown && action != kActionCrouch) SetAction(kActionCrouchDown);
        TurnToOpponent();
    } else if (stickX != 0) {
        TurnToOpponent();
        const std::int16_t walk = stickX * facing > 0 ? kActionWalkForward : kActionWalkBack;
        if (walk != action) SetAction(walk);
        TurnToOpponent();
    } else {
        // With the stick released a crouch ends through the stand-up action. Standing, standing up
        // and landing are left running so that they are not restarted each frame.
        if (action == kActionCrouchDown || action == kActionCrouch) {
            SetAction(kActionStandUp);
        } else if (action != kActionStand && action != kActionStandUp && action != kActionLanding) {
            SetAction(kActionStand);
        }
        TurnToOpponent();
    }
}

// True when a recovery action has started. Flagged frames, a limit of 100 or more, no health and
// contact with the ground rule it out before hitStun is touched.
bool Character::TryAirRecovery() {
    if (TestFrameFlags(frame_flag::kNoAirRecovery) || limit >= 100 || hp <= 0 || IsOnGround()) {
        return false;
    }
    // hitStun loses a frame per call, and the call that brings it to 0 still returns false, so
    // recovery can begin on the following call.
    if (hitStun > 0) {
        --hitStun;
        return false;
    }
    std::int16_t recovery = -1;
    if (IsPracticeDummy()) {
        switch (GetFrontEndServices().GetPracticeOptions().recovery) {
            case 0:
                recovery = kActionAirRecoverForward;
                break;
            case 1:
                recovery = kActionAirRecoverBack;
                break;
            case 2:
                recovery = RandomInt(2) == 0 ? kActionAirRecoverForward : kActionAirRecoverBack;
                break;
            // Other option values leave recovery at -1, so the dummy does not recover.
            default:
                break;
        }
    } else if (stickX != 0 && std::any_of(heldCounts, heldCounts + 4,
                                          [](std::int32_t count) { return count != 0; })) {
        recovery = stickX * facing > 0 ? kActionAirRecoverForward : kActionAirRecoverBack;
    }
    if (recovery < 0) return false;
    limit = 0;
    TurnToOpponent();
    SetAction(recovery);
    return true;
}

// Runs in hit-dependent order: basic actions in the neutral state, then air recovery, then
// HandleInput, which sees the action those steps chose. Hit stop and the opponent's freeze skip
// the lot.
void Character::UpdateControl() {
    if (hitStop > 0 || OpponentFreezes()) return;
    if (IsInNeutralState()) {
        SelectBasicAction();
        if (staggerGrace == 0) limit = 0;
    }
    if (IsInHitStun() && y > 0.0f) TryAirRecovery();
    // The stale buffer is dropped before HandleInput reads it. Actions from 300 up keep theirs.
    if (action < 300 && pressBufferTimer <= 6) ClearBufferedInput();
    HandleInput();
}

void Character::ApplyVelocity() {
    if (hitStop > 0 || OpponentFreezes()) return;
    // The push comes from the opponent's field and is applied along this fighter's facing, so a
    // negative pushVelocity drives a fighter that faces its opponent backward.
    const float opponentPush = target ? target->pushVelocity : 0.0f;
    if (stageBound) {
        const float dx = (vx + separationVelocity + opponentPush) * facing * moveFactorX;
        // A fighter touching a wall does not move into it.
        if (CheckWall() * dx >= 0.0f && !IsBlockedAheadAt(x, y, dx)) x += dx;
        // Runs even when the step was refused, so a position set outside 40 to 1240 is brought
        // back in.
        x = std::clamp(x, kStageLeft, kStageRight);
    } else {
        // Without stageBound a fighter ignores walls, blocking and separation, and may leave the
        // screen.
        x += (vx + opponentPush) * facing * moveFactorX;
    }
    y += vy * moveFactorY;
    // The ground test uses the position after the move, so the height matches the floor at the new
    // x.
    if (snapToFloor && IsOnGround()) y = FloorHeightAt(x);
}

void Character::UpdateCounters() {
    // The old freeze is counted down before a pending one is taken over, so a request for 30
    // frames starts at the full 30.
    if (freezeTimer > 0) --freezeTimer;
    if (freezePending != 0) {
        freezeTimer = freezePending;
        freezePending = 0;
    }
    // Cleared here for UpdateStatus and other sources to build up again.
    pushVelocity = 0.0f;
    moveFactorX = 1.0f;
    moveFactorY = 1.0f;
    if (hp < 0) hp = 0;
    if (redHp < 0) redHp = 0;
    if (hp > maxHp) hp = maxHp;
    // redHp keeps its value from before the hits while hit stun lasts and drops to hp afterwards.
    if (!IsInHitStun()) redHp = hp;
    cutIn.Update();
    if (afterimageTimer > 0) --afterimageTimer;
    weather = weatherSuppressTimer != 0 ? kNoWeather : GetWeatherGlobals().ActiveWeather;
    RefreshEffectiveSkillLevels();
}

void Character::RefreshEffectiveSkillLevels() {
    for (int i = 0; i < kSkillSlotCount; ++i) {
        const std::uint8_t level = skillLevels[i];
        // With maxSkillLevels set, a held skill counts as level 4 whatever its own level; one not
        // held stays at 0.
        effectiveSkillLevels[i] = level == kSkillNotHeld ? 0 : (maxSkillLevels ? 4 : level);
    }
}

namespace {

// A positive timer loses a frame.
template <typename T>
void CountDown(T& timer) {
    if (timer > 0) --timer;
}

}  // namespace

// During hit stop nothing but hitStop itself counts, so protections, locks and the spell timer are
// stretched by it. The opponent's freeze halts hitStop as well.
void Character::UpdateTimers() {
    if (OpponentFreezes()) return;
    if (hitStop > 0) {
        --hitStop;
        return;
    }
    CountDown(spellBackgroundTimer);
    if (stagger != 0) --stagger;
    if (limit != 0) {
        // The limit survives hit stun and the grace frames after it, so hits that connect in the
        // grace period continue the same count. Recovering clears it at once.
        if (IsRecovering() || (staggerGrace == 0 && !IsInHitStun())) {
            limit = 0;
            staggerGrace = 0;
        }
    }
    if (staggerGrace != 0) {
        if (IsInHitStun()) {
            staggerGrace = 0;
        } else {
            --staggerGrace;
        }
    }
    CountDown(strikeInvulTimer);
    CountDown(grabInvulTimer);
    // Renewed on flagged frames, so grab protection runs on for up to 10 counted frames after the
    // last of them.
    if (TestFrameFlags(frame_flag::kHoldGrabInvulnerability)) grabInvulTimer = 10;
    CountDown(projectileInvulTimer);
    CountDown(armourTimer);
    CountDown(grazeTimer);
    CountDown(spellTimer);
    CountDown(lockTimer);
    CountDown(weatherSuppressTimer);
    // The hand draws from the gauge; a full hand keeps the gauge empty.
    if (cardGauge >= kCardGaugeFull && handCount < kHandLimit && !IsStoryOpponent()) {
        DrawCard();
        PlayCommonSound(kCardDrawSound);
        cardGauge = 0;
    }
    if (handCount >= kHandLimit) cardGauge = 0;
    UpdateSpirit();
}

TextureHandle Character::SpellBackground(int index) const {
    // An index outside the list gives handle 0 instead of reading past its end.
    if (index < 0 || static_cast<std::size_t>(index) >= spellBackgrounds.size()) return 0;
    return spellBackgrounds[static_cast<std::size_t>(index)];
}

void Character::ShowSpellBackground(int index, std::int16_t frames) {
    spellBackgroundIndex = static_cast<std::uint8_t>(index);
    const TextureHandle picture = SpellBackground(index);
    if (IStageServices* stage = GetStageServices()) {
        // Read before this fighter's timer is set below, since the answer depends on its old
        // value. If neither background is showing, the picture fills both backdrop slots;
        // otherwise it takes this side's slot and leaves the other fighter's picture in place.
        const bool noneShowing =
            spellBackgroundTimer <= 0 && (!target || target->spellBackgroundTimer <= 0);
        if (noneShowing) {
            stage->SetBackdropTexture(0, picture);
            stage->SetBackdropTexture(1, picture);
        } else {
            stage->SetBackdropTexture(side, picture);
        }
    }
    spellBackgroundTimer = frames;
}

void Character::StartAfterimages(std::int32_t frames, std::uint8_t interval,
                                 std::uint32_t colorMask) {
    // UpdateCounters runs this timer down, and it does so during hit stop too.
    afterimageTimer = frames;
    afterimages.SetInterval(static_cast<std::int8_t>(interval));
    afterimages.SetColorMask(colorMask);
}
