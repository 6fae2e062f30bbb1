#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "battle/afterimage_list.h"
#include "battle/character/input_history.h"
#include "battle/cut_in_object.h"
#include "battle/object/attack_object.h"
#include "battle/pattern/character_sequence.h"
#include "battle/player_settings.h"
#include "effects/fighter_state.h"
#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite.h"

class CharacterObject;
class IBattleDeck;
class ICharacterObjectManager;

// One card in a fighter's hand.
struct HandCard {
    std::uint16_t cardId = 0;
    std::uint16_t cost = 0;  // cards it costs
    CSprite picture;
};

// 0 standing, 1 knocked out, 2 knocked out in story, 3 the story's special end.
enum KnockOutState : std::uint8_t {
    kNotKnockedOut = 0,
    kKnockedOut = 1,
    kKnockedOutInStory = 2,
    kStorySpecialEnd = 3,
};

// Skill levels by skill slot: 255 not held, 1 to 4 the level.
constexpr int kSkillSlotCount = 32;
using SkillLevels = std::array<std::uint8_t, kSkillSlotCount>;
constexpr std::uint8_t kSkillNotHeld = 255;

// The input of the frame with the last button press, kept a few frames for the actions.
struct PressBuffer {
    std::int32_t stickX = 0;
    std::int32_t stickY = 0;
    std::int32_t pressed[kButtonCount] = {};
};

// Words the fighter modules keep as they like.
struct ModuleVars {
    std::int32_t words[2] = {};
    std::uint8_t flag = 0;
};

// Action ids the framework tests.
constexpr std::int16_t kActionStand = 0;
constexpr std::int16_t kActionCrouchDown = 1;
constexpr std::int16_t kActionCrouch = 2;
constexpr std::int16_t kActionStandUp = 3;
constexpr std::int16_t kActionWalkForward = 4;
constexpr std::int16_t kActionWalkBack = 5;
constexpr std::int16_t kActionJumpUp = 6;
constexpr std::int16_t kActionJumpForward = 7;
constexpr std::int16_t kActionJumpBack = 8;
constexpr std::int16_t kActionLanding = 10;
constexpr std::int16_t kActionAirRecoverForward = 180;
constexpr std::int16_t kActionAirRecoverBack = 181;
constexpr std::int16_t kActionStoryStart = 700;

// Results of DecideGuard.
enum GuardDecision : std::int32_t {
    kGuardNone = 0,
    kGuardStandRight = 1,  // standing guard of a high attack
    kGuardStand = 2,
    kGuardCrouchRight = 3,  // crouching guard of a low attack
    kGuardCrouch = 4,
    kGuardAir = 5,
    kGuardCatch = 6,  // the frame catches the attack
};

constexpr std::int16_t kMaxHp = 10000;
constexpr std::int16_t kSpiritPerOrb = 200;
constexpr std::int16_t kFullSpirit = 1000;
constexpr std::int16_t kOrbRecoveryFull = 4800;
constexpr std::int16_t kCardGaugeFull = 500;
constexpr int kHandLimit = 5;
constexpr int kSoundTableSize = 256;
constexpr int kMaxSpellBackgrounds = 10;

// The fighter: an attack object driven by input, with health, spirit, cards, the per-frame
// steps every fighter shares and the operations collision and the actions call on it. Every
// fighter module derives from CharacterEx; a fighter is built only by the character
// manager's factory, which runs LoadResources after the constructor.
class Character : public AttackObject, public IFighterState {
  public:
    explicit Character(const PlayerSettings& settings);
    ~Character() override = 0;

    // Sprite placement with the hit-stop shake and afterimage recording.
    void ApplyTransform() override;

    // Virtual operations in their table order (after those of AttackObject).
    // The reset at the start of a match.
    virtual void ResetForRound();
    // Stand, crouch, walk or jump from the stick.
    virtual void SelectBasicAction();
    // A story-script event; true while the fighter is not yet where the event waits for it.
    virtual bool OnScriptEvent(std::uint32_t kind) = 0;
    // The module's input-to-action mapping (commands, cancels, cards).
    virtual void HandleInput() = 0;
    // Sets `movementFlags` and `commandFlags` from the input history.
    virtual void RecognizeCommands() = 0;
    // CPU control: writes the stick, the held counts and `commandFlags`.
    virtual void UpdateAI() = 0;
    // Story-script control.
    virtual void UpdateStoryAI() = 0;

    // Construction and resources.
    void LoadResources();
    void LoadSounds();

    // Per-frame steps, in the order the character manager runs them.
    void ReadBattleInput();
    void UpdateControl();
    void ApplyVelocity();
    void UpdateCounters();
    void UpdateTimers();
    void UpdateSpirit();
    bool TryAirRecovery();

    // Input.
    void ReadInputDevice();
    void ClearBufferedInput();
    void FlushInputHistory();
    int MatchCommand(const char* command, int length, int window) const;
    void UpdatePracticeDummy();

    // Queries.
    bool IsOnGround() const;
    std::uint32_t TestFrameFlags(std::uint32_t flagMask) const;
    bool IsInNeutralState() const { return action < 50; }
    bool IsInHitStun() const { return action >= 50 && action <= 149; }
    bool IsGuarding() const { return action >= 150 && action <= 167; }
    bool IsKnockedDown() const { return action >= 95 && action <= 99; }
    bool IsRecovering() const { return action >= 197 && action <= 199; }
    bool CanAirRecover() const;
    // 1 at the left wall, -1 at the right one, else 0.
    std::int8_t CheckWall() const;
    bool IsStoryOpponent() const { return controllerKind == kControllerStory; }
    bool IsPracticeDummy() const { return !binding && controllerKind == kControllerDummy; }

    // Actions on the fighter.
    bool TurnToOpponent();
    // One of the fighter's objects, with no parent, its hits credited to the fighter.
    CharacterObject* CreateObject(std::int16_t newAction, float atX, float atY,
                                  std::int8_t atFacing, std::int8_t atLayer, const float* params,
                                  std::int32_t count);
    void SetOpponent(Character* opponent);
    void RestoreFullHealth();
    // Damages the opponent outside the collision pass, as the battle's contact rules settle a
    // hit's damage (combo, card gauge, drain, knock-out): `rate` per mille of the combo rate
    // is kept, `hits` join the combo, and with `scale` the damage takes this fighter's damage
    // factor. Nothing without an opponent or outside a battle.
    void DealDirectDamage(std::int32_t damage, std::int32_t rate, std::int32_t hits, bool scale);
    void RestoreSpirit();
    void BreakSpiritOrbs(int count);
    // Spends spirit (less for a repeated skill) and holds regeneration for at least `delay`.
    void ConsumeSpirit(std::int32_t amount, std::int16_t delay);
    GuardDecision DecideGuard(std::uint32_t attackFlags);
    void ShowSpellBackground(int index, std::int16_t frames);
    void StartAfterimages(std::int32_t frames, std::uint8_t interval, std::uint32_t colorMask);
    // Cards: the hand and using cards (the gauge grows by AddCardGauge below).
    // Draws the pile's front card into the hand.
    void DrawCard();
    void DiscardFrontCard();
    // The hand goes back into the pile, which is shuffled, and as many cards are drawn.
    void ReshuffleHand();
    // The front card moves to the back.
    void RotateHand();
    bool CanUseCard(int index) const;
    // Spends `count` cards from `index` (0: the card's cost), showing its name for
    // `nameFrames`.
    void UseCard(int index, int count, std::int32_t nameFrames);
    // Shows the front card's name; with frames, declares it (spell timer, records, cut-in).
    void DeclareCard(std::int32_t nameFrames);
    // Pays gauge for a move, burning the front card when the gauge runs short.
    void SpendCardGauge(std::int32_t amount);
    // A story opponent moves on to its next pattern card; false when none is left.
    bool AdvanceStoryCard();
    // The level of an action's first sequence; -1 for an action the fighter lacks.
    std::int16_t GetActionLevel(std::int16_t id) const;
    // `effectiveSkillLevels` from `skillLevels`.
    void RefreshEffectiveSkillLevels();

    // Health and gauges changed by an amount computed wide and clamped to the field, so a
    // big change never wraps around.
    void AddHp(std::int32_t amount);
    void AddSpirit(std::int32_t amount);
    // Card gauge from hits and guards, up to a full gauge; nothing for a story opponent or
    // with a full hand.
    void AddCardGauge(std::int32_t amount);

    // The backdrop picture of an index; 0 for an index the fighter has no picture for.
    TextureHandle SpellBackground(int index) const;
    // The picture the fighter's own draw shows through the sprite effect's keyed passes (on
    // stage 1, where its sheet's texels are keyed), for the loading screens to prepare those
    // passes; 0 for a fighter drawn without them.
    virtual TextureHandle KeyedPicture() const { return 0; }
    // IFighterState.
    std::int16_t GetLimit() const override { return limit; }
    std::int16_t GetOwnerRecoveryInvulTimer() const override;

    // Fields, in declaration order.
    std::uint32_t characterId = 0;
    std::uint8_t side = 0;
    std::uint8_t palette = 0;
    TextureHandle faceTexture = 0;
    CSprite faceSprite;
    CutInObject cutIn;
    std::int16_t redHp = 0;
    std::uint8_t momentumFlag = 0;
    std::uint8_t airActionCount = 0;
    std::uint8_t guardedFlag = 0;
    std::int16_t spirit = 0;
    std::int16_t spiritMax = 0;
    std::int16_t spiritDelay = 0;
    std::int16_t orbRecovery = 0;
    std::int16_t freezePending = 0;
    std::int16_t freezeTimer = 0;
    std::int16_t armourTimer = 0;
    std::uint8_t wallPushback = 0;
    std::uint8_t comboFlags = 0;
    float comboRate = 1.0f;
    std::int16_t comboHits = 0;
    std::int16_t comboDamage = 0;
    std::int16_t comboLimit = 0;
    std::uint16_t hitStun = 0;
    std::int16_t stagger = 0;
    std::int16_t limit = 0;
    std::int16_t staggerGrace = 0;
    std::int16_t recoveryInvulTimer = 0;
    std::uint8_t noFloor = 0;
    std::int16_t grazeCount = 0;
    std::int32_t skillRepeatCount = 0;
    float walkFactor = 1.0f;
    std::uint8_t weatherReshuffleDone = 0;
    std::uint8_t weatherHealActive = 0;
    std::int16_t weatherHealBonus = 0;
    std::int16_t targetDistance = 0;
    // The floor columns of weather 18.
    std::uint8_t weatherFloorActive = 0;
    std::int32_t weatherFloorHeights[8] = {};
    std::int32_t weatherFloorTimers[8] = {};
    std::int16_t strikeInvulTimer = 0;
    std::int16_t grabInvulTimer = 0;
    std::int16_t projectileInvulTimer = 0;
    std::int16_t grazeTimer = 0;
    std::int16_t lockTimer = 0;
    std::int16_t weatherSuppressTimer = 0;
    std::int16_t regenTimer = 0;
    std::uint8_t weatherRushFlag = 0;
    std::int32_t weather = 0;
    float attackFactor = 1.0f;
    float defenseFactor = 1.0f;
    float staggerFactor = 1.0f;
    float limitFactor = 1.0f;
    float prorationFactor = 0.0f;
    float specialDamageFactor = 1.0f;
    float grabDamageFactor = 1.0f;
    float cardGainFactor = 1.0f;
    float drainFactor = 0.0f;
    float cardDrainFactor = 0.0f;
    float recoilFactor = 0.0f;
    float damageTakenFactor = 1.0f;
    std::int16_t spiritRegenLevel = 0;
    float moveFactorX = 1.0f;
    float moveFactorY = 1.0f;
    std::uint8_t grazesStrikes = 0;
    std::uint8_t crushesGuard = 0;
    std::uint8_t maxSkillLevels = 0;
    std::uint8_t alwaysCounterHit = 0;
    std::uint8_t hideHand = 0;
    std::uint8_t stageBound = 1;
    std::uint8_t snapToFloor = 1;
    std::uint8_t roundWins = 0;
    KnockOutState knockOutState = kNotKnockedOut;
    std::uint8_t prevKnockOutState = 0;
    std::uint8_t matchLost = 0;
    std::uint8_t roundReady = 0;
    // A story opponent that sets this keeps its card when it is knocked out: the story stage
    // runs on while its defeat plays, until it gets up (knock-out state 0) or lets go of the
    // hold while still down, which ends the card as a knock-out does. Cleared at round start.
    std::uint8_t holdsStageEnd = 0;
    std::uint8_t autoGuard = 0;
    std::unique_ptr<IBattleDeck> deck;
    std::int16_t cardGauge = 0;
    std::uint8_t handCount = 0;
    std::uint8_t handSize = kHandLimit;
    std::deque<HandCard> hand;
    std::deque<std::uint16_t> usedCards;
    std::array<std::uint8_t, kSkillSlotCount> effectiveSkillLevels{};
    SkillLevels skillLevels{};
    ModuleVars moduleVars;
    std::int32_t spellTimer = -1;
    std::int32_t spellTimerPreset = -1;
    std::uint8_t cardDeclared = 0;
    // Set when a story opponent moves on to its next card, until its story program's next
    // frame takes it: the program may not have run while the beaten card lay knocked out.
    std::uint8_t storyCardAdvanced = 0;
    ICharacterObjectManager* objects = nullptr;  // owned; made by the module's constructor
    CharacterSequenceStore sequenceStore;
    std::int32_t afterimageTimer = 0;
    AfterimageList afterimages;
    std::deque<TextureHandle> spellBackgrounds;
    std::int16_t spellBackgroundTimer = 0;
    std::uint8_t spellBackgroundIndex = 0;
    float separationVelocity = 0.0f;
    float pushVelocity = 0.0f;
    InputBinding* binding = nullptr;
    std::int32_t stickX = 0;
    std::int32_t stickY = 0;
    std::int32_t heldCounts[kButtonCount] = {};
    PressBuffer pressBuffer;
    std::int32_t releasedCounts[kButtonCount] = {};
    std::int8_t pressBufferTimer = 0;
    InputHistory inputHistory;
    MovementFlags movementFlags = 0;
    CommandFlags commandFlags = 0;
    ControllerKind controllerKind = kControllerHuman;

  private:
    // A weaker CPU loses this frame's button input now and then.
    void DropCpuPresses();
    // The opponent holds this fighter frozen.
    bool OpponentFreezes() const;
    // A CPU or dummy about to guard takes the stance the attack needs.
    void SetGuardStance(std::uint32_t attackFlags);
    // In the air, or on a frame that guards as in the air.
    bool IsAirborneForGuard() const;

    // The pattern data the fighter owns: a copy of the common map and textures, then its
    // own file's. `sequenceMap` and `textureList` point here.
    CharacterSequenceMap ownSequenceMap_;
    CharacterTextureList ownTextures_;
    std::size_t commonTextureCount_ = 0;
    std::array<SoundHandle, kSoundTableSize> sounds_{};
};
