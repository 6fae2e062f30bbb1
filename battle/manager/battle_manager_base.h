#pragma once

#include <cstdint>

#include "battle/collision/collision_lists.h"
#include "battle/collision/hit_region.h"
#include "battle/contact/contact_events.h"
#include "battle/contact/contact_resolver.h"
#include "battle/session/battle_session.h"

class Character;
struct MatchSettings;

// The phases of a battle.
enum BattlePhase : std::int32_t {
    kPhaseIntro = 0,
    kPhaseRoundCall = 1,
    kPhaseFight = 2,
    kPhaseRoundOver = 3,
    kPhaseIntermission = 4,  // story only
    kPhaseMatchOver = 5,
    kPhaseWinQuote = 6,
    kPhaseEnd = 7,
};

// The battle driver: one exists while a battle scene runs. The scene calls Update once per
// tick and Draw once per drawn frame. The base composes each frame from the character
// manager's steps, the collision pass, push-box separation, the effects, backgrounds, weather,
// HUD and camera; the concrete managers (versus, story, arcade) give the phase handlers.
//
// The building blocks always run in this relative order: input, input clears, characters,
// collision, push boxes, counters, finish. A fight frame is FightFrame().
class CBattleManagerBase {
  public:
    CBattleManagerBase();
    virtual ~CBattleManagerBase();
    CBattleManagerBase(const CBattleManagerBase&) = delete;
    CBattleManagerBase& operator=(const CBattleManagerBase&) = delete;

    // Loads the match of the settings and ends with ResetMatch (loader job 3).
    virtual void Start(MatchSettings* settings) = 0;
    // Releases the battle data (loader job 5).
    virtual void Unload() {}
    // The tick: menu, Esc, replay speed, then step-count runs of the current phase's handler.
    // Returns a BattleExitCode.
    virtual std::int32_t Update();
    virtual std::int32_t UpdateIntro() = 0;
    virtual std::int32_t UpdateRoundCall() = 0;
    virtual std::int32_t UpdateFight() = 0;
    virtual std::int32_t UpdateRoundOver() = 0;
    virtual std::int32_t UpdateMatchOver() = 0;
    virtual std::int32_t UpdateWinQuote() = 0;
    virtual std::int32_t UpdateEnd() { return kBattleToSelection; }
    // A fighter's health fell to 0 (from the hit computation or direct damage).
    virtual void OnKnockOut(Character* fighter) = 0;
    virtual void CheckRoundEnd() = 0;
    // The only way the phase changes; the phase frame counter starts again at 0.
    virtual void SetPhase(std::int32_t newPhase);
    virtual void Draw();
    // Darkening under a spell backdrop, practice options, battle effects, backgrounds, and
    // the battle frame counter.
    virtual void PostUpdate();
    // Replay playback or recording and both fighters' battle input.
    virtual void UpdateInput() = 0;

    // Binds the fighters of character-manager slots 0 and 1 and puts every battle service
    // into its first-round state; the battle state starts from a fresh BattleGlobals.
    void ResetMatch();
    void StepCharacters();
    void StepCounters();
    // PostUpdate, ready flag 0, the HUD's frame, the camera's target and step.
    void FinishFrame();
    // Buttons 1, 2, 3 and 6 and the command flags of both fighters become 0.
    void ClearPresses();
    // Every input field of both fighters becomes 0.
    void ClearInputs();
    void DrawLayers();
    // The fight frame: input, characters, collision, push boxes, counters, finish, round end.
    void FightFrame();

    void CollisionPass();
    void SeparatePushBoxes();
    void ResetHitRegion() { hitRegion.Reset(); }
    void SpawnHitEffect(std::int32_t id, std::int8_t facing) {
        contact_.SpawnHitEffect(id, facing);
    }
    void DealDirectDamage(AttackObject& attacker, Character& defender, std::int32_t damage,
                          std::int32_t rate, std::int32_t hits, bool scale) {
        contact_.DealDirectDamage(attacker, defender, damage, rate, hits, scale);
    }
    ContactResolver& Contact() { return contact_; }

    // The manager's fields, in their documented order.
    std::uint32_t phaseFrameCounter = 0;
    std::int32_t readyFlag = 0;
    Character* fighter1 = nullptr;
    Character* fighter2 = nullptr;
    HitRegion hitRegion;
    // Attack, hurt and actor lists and the pending heals and card-gauge losses per side.
    CollisionLists lists;
    std::int32_t exitRequest = kBattleContinue;
    std::int32_t phase = kPhaseIntro;

  protected:
    // Runs the handler of the current phase once.
    std::int32_t RunPhaseHandler();
    // How many logical frames a tick of replay playback runs, or the exit code that ends it.
    struct TickSteps {
        int steps = 1;
        std::int32_t exit = kBattleContinue;
    };
    TickSteps ReplaySteps();
    // The steps of a playback tick by the held menu buttons: 0 paused, 2 to 16 fast.
    static int ReplaySpeed();
    // Esc and the pause menu; true when the tick ends here with `exit`.
    bool HandleEsc(std::int32_t& exit);

  private:
    // What contact resolution reports, turned into this manager's calls.
    class ContactEvents : public IContactEvents {
      public:
        explicit ContactEvents(CBattleManagerBase& manager) : manager_(manager) {}
        void PlaySoundEffect(int id) override;
        void SpawnEffect(std::int32_t id, float x, float y, std::int8_t facing) override;
        void OnKnockOut(Character& fighter) override { manager_.OnKnockOut(&fighter); }
        void ResetComboCounter(std::uint8_t side) override;

      private:
        CBattleManagerBase& manager_;
    };

    ContactEvents events_;
    ContactResolver contact_;
};

// The battle manager of the running battle (set by the per-mode set-up), or null.
CBattleManagerBase* GetBattleManager();
