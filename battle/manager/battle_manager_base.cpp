/*
 * Drives a battle tick and supplies the frame steps that the concrete managers' phase handlers are
 * built from. Update deals with menus, Esc and replay controls, then runs the current phase's
 * handler once, or 0 to 16 times in playback. The handlers call the step methods, and FinishFrame
 * closes each frame with effects, scenery, HUD and camera. ResetMatch must come before the first
 * tick: it borrows the two fighters from the character manager and enters the intro.
 */
#include "battle/manager/battle_manager_base.h"

#include "battle/battle_globals.h"
#include "battle/character/character.h"
#include "battle/collision/push_separation.h"
#include "battle/contact/collision_pass.h"
#include "battle/hud/info_manager_base.h"
#include "battle/manager/battle_host.h"
#include "battle/manager/battle_scenery.h"
#include "battle/manager/character_manager.h"
#include "battle/object/character_object.h"
#include "engine/render/renderer.h"

namespace {

constexpr int kPauseSound = 41;
constexpr std::int32_t kSpellDarkening = -10;
constexpr std::int32_t kBasePracticeMode = 8;
constexpr std::int32_t kNetworkHostMode = 4;
constexpr std::int32_t kNetworkClientMode = 5;
constexpr std::int32_t kReplayPlayback = 2;
// Buttons 1, 2, 3 and 6 (indexes 0, 1, 2 and 5) lose their presses between phases.
constexpr int kClearedButtons[] = {0, 1, 2, 5};

// An object that is not a CharacterObject fails the cast and counts as not hittable.
bool Hittable(const AttackObject& object) {
    const auto* pooled = dynamic_cast<const CharacterObject*>(&object);
    return pooled && pooled->hittable != 0;
}

}  // namespace

CBattleManagerBase* GetBattleManager() {
    return GetBattleGlobals().installed.battleManager;
}

// contact_ keeps working on this manager's own members, so hitRegion, lists and events_ must stay
// declared ahead of it; members are built in declaration order.
CBattleManagerBase::CBattleManagerBase() : events_(*this), contact_(hitRegion, lists, events_) {
    contact_.SetHittableTest(Hittable);
    GetBattleGlobals().installed.battleManager = this;
    GetBattleGlobals().installed.contact = &contact_;
}

CBattleManagerBase::~CBattleManagerBase() {
    BattleInstalled& installed = GetBattleGlobals().installed;
    // Each pointer is cleared only if it is still this manager's, so a manager built before this
    // one is destroyed stays installed.
    if (installed.battleManager == this) installed.battleManager = nullptr;
    if (installed.contact == &contact_) installed.contact = nullptr;
}

void CBattleManagerBase::ContactEvents::PlaySoundEffect(int id) {
    GetBattleHost().PlaySoundEffect(id);
}

void CBattleManagerBase::ContactEvents::SpawnEffect(std::int32_t id, float x, float y,
                                                    std::int8_t facing) {
    // Without an effect manager the effect is dropped.
    if (auto* effects = GetBattleEffects()) effects->Create(id, x, y, facing, 1, nullptr);
}

void CBattleManagerBase::ContactEvents::ResetComboCounter(std::uint8_t side) {
    if (CInfoManagerBase* hud = GetInfoManager()) hud->ResetComboCounter(side);
}

void CBattleManagerBase::SetPhase(std::int32_t newPhase) {
    phase = newPhase;
    // Update adds 1 before each handler run, so a new phase's handler first sees 1.
    phaseFrameCounter = 0;
}

void CBattleManagerBase::ResetMatch() {
    // A new battle never sees the last one's floor, walls, weather, camera or effects.
    ResetBattleGlobals();
    BattleGlobals& globals = GetBattleGlobals();

    CCharacterManager* characters = GetCharacterManager();
    fighter1 = characters ? characters->GetCharacter(0) : nullptr;
    fighter2 = characters ? characters->GetCharacter(1) : nullptr;
    globals.fighters = {fighter1, fighter2};
    // With one fighter absent, none of this set-up runs, and the versus manager's Update then
    // leaves the battle.
    if (fighter1 && fighter2) {
        fighter1->SetOpponent(fighter2);
        fighter2->SetOpponent(fighter1);
        fighter1->ResetForRound();
        fighter2->ResetForRound();
        characters->ActivateCharacter(0);
        characters->ActivateCharacter(1);
        // Follows ResetForRound so that the camera starts from the positions the fighters hold
        // after it.
        globals.camera.Reset(fighter1->x, fighter1->y, fighter2->x, fighter2->y);
    }
    if (globals.effects) globals.effects->ClearObjects();

    ResetHitRegion();
    exitRequest = kBattleContinue;
    globals.BattleFrameCounter = 0;
    phaseFrameCounter = 0;
    readyFlag = 0;
    ResetFloorTable();
    globals.walls.Reset();

    if (CInfoManagerBase* hud = GetInfoManager()) hud->BindCharacters(fighter1, fighter2);
    ResetWeatherGlobals();
    GetBattleScenery().ResetWeather();
    GetBattleHost().ResetPracticeOptions();
    exitRequest = kBattleContinue;
    // A virtual call, so a derived manager's entry work for the intro runs here too, after the
    // rest of the battle state has been reset.
    SetPhase(kPhaseIntro);
}

// The cases are tested in order: a netplay session leaves for the selection, playback leaves for
// the title, and otherwise the pause menu is pushed. That last case also returns true, with the
// continue code, so no frame is stepped on the tick of the press.
bool CBattleManagerBase::HandleEsc(std::int32_t& exit) {
    IBattleHost& host = GetBattleHost();
    const bool esc = host.IsEscJustPressed();
    if (!esc) return false;
    host.PlaySoundEffect(kPauseSound);
    if (host.HasNetworkSession()) {
        exit = kBattleToSelection;
        return true;
    }
    if (host.GetReplayMode() == kReplayPlayback) {
        exit = kBattleToTitle;
        return true;
    }
    host.PushPauseMenu(*this, host.GetGameMode() == kBasePracticeMode);
    exit = kBattleContinue;
    return true;
}

int CBattleManagerBase::ReplaySpeed() {
    IBattleHost& host = GetBattleHost();
    int steps = 1;
    // Each later test overwrites the earlier ones: buttons 1 and 4 held together give 4 steps, not
    // a pause.
    if (host.GetMenuButtonCounter(1) > 0) steps = 0;  // paused
    // Tested in this order: the last held button wins, even over the pause.
    if (host.GetMenuButtonCounter(3) > 0) steps = 2;
    if (host.GetMenuButtonCounter(4) > 0) steps = 4;
    if (host.GetMenuButtonCounter(5) > 0) steps = 8;
    if (host.GetMenuButtonCounter(6) > 0) steps = 16;
    return steps;
}

CBattleManagerBase::TickSteps CBattleManagerBase::ReplaySteps() {
    IBattleHost& host = GetBattleHost();
    TickSteps result;
    // Tested once per tick, before its steps, so inputs that run out in the middle of a 16-step
    // tick end playback on the next tick. Button 2 counts only on the frame it goes down, not
    // while held.
    if (host.IsPlaybackFinished() || host.IsEscJustPressed() || host.GetMenuButtonCounter(2) == 1) {
        result.exit = kBattleToTitle;
        return result;
    }
    result.steps = ReplaySpeed();
    return result;
}

std::int32_t CBattleManagerBase::RunPhaseHandler() {
    switch (phase) {
        case kPhaseIntro:
            return UpdateIntro();
        case kPhaseRoundCall:
            return UpdateRoundCall();
        case kPhaseFight:
            return UpdateFight();
        case kPhaseRoundOver:
            return UpdateRoundOver();
        case kPhaseMatchOver:
            return UpdateMatchOver();
        case kPhaseWinQuote:
            return UpdateWinQuote();
        case kPhaseEnd:
            return UpdateEnd();
        default:
            return kBattleContinue;  // the intermission belongs to the story manager
    }
}

std::int32_t CBattleManagerBase::Update() {
    IBattleHost& host = GetBattleHost();
    // An open menu freezes the battle, but a code stored in exitRequest is still returned and can
    // end it.
    if (host.IsMenuOpen()) return exitRequest;
    std::int32_t exit = kBattleContinue;
    if (HandleEsc(exit)) return exit;

    int steps = 1;
    if (host.GetReplayMode() == kReplayPlayback) {
        const TickSteps replay = ReplaySteps();
        if (replay.exit != kBattleContinue) return replay.exit;
        steps = replay.steps;
    }
    // With 0 steps neither the phase counter nor the world moves, which is how playback pauses.
    for (int i = 0; i < steps; ++i) {
        ++phaseFrameCounter;
        // The phase is read afresh each step: a change takes effect on the next one.
        const std::int32_t result = RunPhaseHandler();
        // An exit code drops the remaining steps of a fast playback tick.
        if (result != kBattleContinue) return result;
    }
    return kBattleContinue;
}

void CBattleManagerBase::StepCharacters() {
    if (CCharacterManager* characters = GetCharacterManager()) characters->UpdateCharacters();
}

void CBattleManagerBase::StepCounters() {
    if (CCharacterManager* characters = GetCharacterManager()) characters->UpdateCounters();
}

void CBattleManagerBase::FinishFrame() {
    PostUpdate();
    // Reset between PostUpdate and the HUD's update, so a signal raised by the HUD survives until
    // the phase handler reads it after this call.
    readyFlag = 0;
    if (CInfoManagerBase* hud = GetInfoManager()) hud->Update();
    BattleCamera& camera = GetBattleCamera();
    // Targets are taken after the fighters have moved and been pushed apart. If either is absent,
    // the camera keeps its earlier targets.
    if (fighter1 && fighter2) camera.SetTargets(fighter1->x, fighter1->y, fighter2->x, fighter2->y);
    camera.ComputeTarget();
    camera.Step();
}

void CBattleManagerBase::PostUpdate() {
    // One fighter's running timer is enough to request the darkening, which is asked for again
    // each frame it lasts.
    if ((fighter1 && fighter1->spellBackgroundTimer != 0) ||
        (fighter2 && fighter2->spellBackgroundTimer != 0)) {
        GetBattleScenery().RequestDarkening(kSpellDarkening);
    }
    IBattleHost& host = GetBattleHost();
    const std::int32_t mode = host.GetGameMode();
    // Practice options are left out only in the two network modes, host and client.
    if (mode != kNetworkHostMode && mode != kNetworkClientMode) host.ApplyPracticeOptions();
    if (auto* effects = GetBattleEffects()) effects->UpdateAll();
    GetBattleScenery().Update();
    // Counts finished frames, including those of slow motion on which the fighters are not
    // stepped.
    ++GetBattleGlobals().BattleFrameCounter;
}

void CBattleManagerBase::ClearPresses() {
    for (Character* fighter : {fighter1, fighter2}) {
        if (!fighter) continue;
        for (int button : kClearedButtons) {
            // Held, buffered and released state go together, so no trace of a press is left to act
            // on. Indexes 3 and 4, the stick and the movement flags keep their values.
            fighter->heldCounts[button] = 0;
            fighter->pressBuffer.pressed[button] = 0;
            fighter->releasedCounts[button] = 0;
        }
        fighter->commandFlags = 0;
    }
}

void CBattleManagerBase::ClearInputs() {
    for (Character* fighter : {fighter1, fighter2}) {
        if (!fighter) continue;
        fighter->stickX = 0;
        fighter->stickY = 0;
        // Replaces the whole buffer, where ClearPresses zeroes only four of its entries.
        fighter->pressBuffer = PressBuffer{};
        for (int button = 0; button < kButtonCount; ++button) {
            fighter->heldCounts[button] = 0;
            fighter->releasedCounts[button] = 0;
        }
        fighter->commandFlags = 0;
        fighter->movementFlags = 0;
    }
}

void CBattleManagerBase::CollisionPass() {
    if (!fighter1 || !fighter2) return;
    RunCollisionPass(*fighter1, *fighter2, lists, hitRegion, contact_);
}

// The inner call needs its leading :: because this member hides the free function of the same
// name.
void CBattleManagerBase::SeparatePushBoxes() {
    if (!fighter1 || !fighter2) return;
    ::SeparatePushBoxes(*fighter1, *fighter2, GetBattleGlobals().walls, hitRegion);
}

// Collision comes before push separation, so hits are tested at the positions the fighters moved
// to, not the ones they are pushed to. The round check comes last, when this frame's knock-outs
// are all marked; a phase change it makes takes effect on the next step.
void CBattleManagerBase::FightFrame() {
    UpdateInput();
    StepCharacters();
    CollisionPass();
    SeparatePushBoxes();
    StepCounters();
    FinishFrame();
    CheckRoundEnd();
}

void CBattleManagerBase::Draw() {
    // The renderer, HUD, characters and effects may each be absent; drawing skips what is missing.
    if (CRenderer* renderer = GetRenderer()) renderer->Clear();
    DrawLayers();
    if (CInfoManagerBase* hud = GetInfoManager()) hud->Draw();
    GetBattleHost().DrawFpsAndDelay();
}

// Draws from back to front, so each call covers the ones before it and the order of calls is the
// depth order.
void CBattleManagerBase::DrawLayers() {
    IBattleScenery& scenery = GetBattleScenery();
    CCharacterManager* characters = GetCharacterManager();
    CRenderer* renderer = GetRenderer();
    auto* effects = GetBattleEffects();

    scenery.DrawBack();
    if (renderer) {
        renderer->SetBlendMode(1);
        // Filter 2 is used for the shadows alone; it goes back to 1 before the middle scenery.
        renderer->SetFilter(2);
    }
    if (characters) characters->DrawShadows();
    if (renderer) renderer->SetFilter(1);
    scenery.DrawMiddle();
    if (characters) {
        characters->DrawObjectLayer(-2);
        characters->DrawCutIns();
        characters->DrawAfterimages();
    }
    if (effects) effects->DrawLayer(-1);
    if (characters) {
        characters->DrawObjectLayer(-1);
        characters->DrawCharacters();
    }
    // Front scenery covers the fighters and object layers -2 and -1, but lies under object layers
    // 1 to 3.
    scenery.DrawFront();
    if (characters) {
        characters->DrawObjectLayer(1);
        characters->DrawObjectLayer(2);
    }
    if (effects) effects->DrawLayer(1);
    // Layer 3 comes after the front effects, so its objects are the topmost part of the scene,
    // under only the HUD and the text that Draw adds.
    if (characters) characters->DrawObjectLayer(3);
}
