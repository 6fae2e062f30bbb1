/*
 * Keeps fighters in numbered slots, building them on a loader thread or the calling one and
 * destroying them on a deleter thread. A request gives its slot a new generation number, and
 * BuildIntoSlot delivers the finished fighter to whichever slot still carries that number. Once a
 * slot is ready, ActivateCharacter puts its fighter in active_, the list the update and draw
 * methods walk. The mutex guards slots, states, generations and queued unlocks, which the loader
 * shares; active_ is used without it, so it must stay off the worker threads.
 */
#include "battle/manager/character_manager.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "battle/battle_globals.h"
#include "battle/character/character.h"
#include "battle/character/fighter_frame.h"
#include "battle/character/icharacter_object_manager.h"
#include "battle/frontend_services.h"
#include "battle/manager/character_factory.h"
#include "battle/object/character_object.h"
#include "effects/effect_parent_links.h"
#include "engine/render/renderer.h"
#include "platform/graphics_device.h"

namespace {

constexpr std::int16_t kFirstAttackAction = 300;

// Actions from 300 up count as attacks; DrawCharacters uses this to decide who is drawn in front.
bool IsAttacking(const Character* fighter) {
    return fighter->action >= kFirstAttackAction;
}

}  // namespace

CCharacterManager* GetCharacterManager() {
    return GetBattleGlobals().installed.characterManager;
}

CCharacterManager::CCharacterManager()
    : loader_([this](LoadRequest& request) { BuildIntoSlot(request.generation, request.settings); },
              ThreadPriority::kNormal, WorkerShutdown::kDropQueued),
      // A fighter's destruction releases its textures and sounds under locks the game thread
      // takes every frame: at idle priority a busy machine left them held for seconds.
      deleter_([](Character*& fighter) { delete fighter; }, ThreadPriority::kNormal,
               WorkerShutdown::kFinishQueued) {
    GetBattleGlobals().installed.characterManager = this;
}

CCharacterManager::~CCharacterManager() {
    // The loader may still hand a fighter to the deleter, so it stops first.
    loader_.Stop();
    deleter_.Stop();
    // Fighters handed to the deleter have already left their slots, so none is deleted twice.
    for (Character* fighter : slots_) delete fighter;
    CCharacterManager*& current = GetBattleGlobals().installed.characterManager;
    if (current == this) current = nullptr;
}

// The caller holds mutex_, as for every method ending in Locked. Returns -1 when no slot carries
// the number any more.
int CCharacterManager::SlotOfGenerationLocked(std::uint32_t generation) const {
    for (int slot = 0; slot < kCharacterSlotCount; ++slot) {
        if (generations_[slot] == generation) return slot;
    }
    return -1;
}

// Numbers come from one counter shared by all slots. If slot 0 loads under 5 and is asked for
// again, it gets 6, and the load that finishes with 5 finds no slot.
std::uint32_t CCharacterManager::RenewGenerationLocked(int slot) {
    generations_[slot] = ++lastGeneration_;
    return generations_[slot];
}

// Runs on the loader thread or, through CreateCharacter, on the caller's. The slow build happens
// without the lock, which is taken only to hand over the result.
bool CCharacterManager::BuildIntoSlot(std::uint32_t generation, const PlayerSettings& settings) {
    Character* fighter = nullptr;
    try {
        fighter = BuildCharacter(settings);
        if (fighter) fighter->LoadResources();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fighter %u could not be built: %s\n", settings.character,
                     error.what());
        // Still null if the constructor function itself threw; otherwise this frees a fighter
        // whose resources failed to load.
        delete fighter;
        fighter = nullptr;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // The request follows its slot through SwapSlots.
    const int slot = SlotOfGenerationLocked(generation);
    if (slot < 0) {
        // Released or asked for again while it was being built.
        if (fighter) deleter_.Push(fighter);
        // True means the fighter could be built, not that it reached a slot.
        return fighter != nullptr;
    }
    if (!fighter) {
        states_[slot] = CharacterSlotState::kFailed;
        return false;
    }
    if (slots_[slot]) deleter_.Push(slots_[slot]);
    slots_[slot] = fighter;
    states_[slot] = CharacterSlotState::kReady;
    // Only queued here, since this may be the loader thread; FlushUnlocks tells the front end
    // later.
    unlocks_.push_back(settings.character);
    return true;
}

// Blocks until the fighter is built. The slot's former fighter is released first, even if the new
// one then fails.
bool CCharacterManager::CreateCharacter(int slot, const PlayerSettings& settings) {
    if (!ValidSlot(slot)) return false;
    ReleaseCharacter(slot);
    std::uint32_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        generation = RenewGenerationLocked(slot);
        states_[slot] = CharacterSlotState::kLoading;
    }
    const bool built = BuildIntoSlot(generation, settings);
    FlushUnlocks();
    return built;
}

void CCharacterManager::RequestCharacter(int slot, const PlayerSettings& settings, bool async) {
    if (!ValidSlot(slot)) return;
    ReleaseCharacter(slot);
    if (!async) {
        CreateCharacter(slot, settings);
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // State and generation change under the same lock that BuildIntoSlot needs, so even a very
    // quick load cannot publish its result before the slot is marked as loading.
    states_[slot] = CharacterSlotState::kLoading;
    // The settings are copied, so the caller's may go away at once.
    loader_.Push({RenewGenerationLocked(slot), settings});
}

void CCharacterManager::RetireLocked(Character* fighter) {
    // Nothing may keep a pointer to a fighter the deleter is about to delete.
    for (Character* other : slots_) {
        if (!other || other == fighter) continue;
        if (other->target == fighter) other->target = nullptr;
        // Falls back to the other fighter itself, not to null as the target does.
        if (other->comboOwner == fighter) other->comboOwner = other;
        if (other->objects) other->objects->ForgetCharacter(fighter);
    }
    // The effects let go of the fighter and its objects here, on the releasing thread: their
    // destructors on the deleter thread would otherwise walk the effect managers while the
    // game thread updates them.
    if (fighter->objects) {
        for (CharacterObject* object : fighter->objects->GetObjectList())
            EffectParentLinks::DetachChildren(object);
    }
    EffectParentLinks::DetachChildren(fighter);
    deleter_.Push(fighter);
}

void CCharacterManager::ReleaseCharacter(int slot) {
    if (!ValidSlot(slot)) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // This cancels a pending load: its old number no longer matches a slot, so the finished
        // fighter goes to the deleter.
        RenewGenerationLocked(slot);
        states_[slot] = CharacterSlotState::kEmpty;
        if (slots_[slot]) RetireLocked(std::exchange(slots_[slot], nullptr));
    }
    // Done after the lock is let go, because RebuildActiveList takes the same non-recursive mutex
    // and would deadlock inside it.
    if (activeFlags_[slot]) {
        activeFlags_[slot] = 0;
        RebuildActiveList();
    }
}

void CCharacterManager::ReleaseAllCharacters() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (int slot = 0; slot < kCharacterSlotCount; ++slot) {
            RenewGenerationLocked(slot);
            states_[slot] = CharacterSlotState::kEmpty;
            if (slots_[slot]) RetireLocked(std::exchange(slots_[slot], nullptr));
        }
    }
    activeFlags_.fill(0);
    active_.clear();
}

// Can be called repeatedly while a load runs: false with *failed false means empty or still
// loading, false with *failed true means the build failed. An already active slot returns true at
// once.
bool CCharacterManager::ActivateCharacter(int slot, bool* failed) {
    if (failed) *failed = false;
    if (!ValidSlot(slot)) return false;
    FlushUnlocks();
    if (activeFlags_[slot]) return true;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!slots_[slot]) {
            if (failed) *failed = states_[slot] == CharacterSlotState::kFailed;
            return false;
        }
    }
    activeFlags_[slot] = 1;
    RebuildActiveList();
    return true;
}

Character* CCharacterManager::GetCharacter(int slot) {
    if (!ValidSlot(slot)) return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    return slots_[slot];
}

bool CCharacterManager::IsCharacterActive(int slot) const {
    return ValidSlot(slot) && activeFlags_[slot] != 0;
}

CharacterSlotState CCharacterManager::GetSlotState(int slot) {
    if (!ValidSlot(slot)) return CharacterSlotState::kEmpty;
    std::lock_guard<std::mutex> lock(mutex_);
    return states_[slot];
}

void CCharacterManager::SwapSlots(int a, int b) {
    if (!ValidSlot(a) || !ValidSlot(b)) return;
    std::lock_guard<std::mutex> lock(mutex_);
    std::swap(slots_[a], slots_[b]);
    std::swap(states_[a], states_[b]);
    std::swap(activeFlags_[a], activeFlags_[b]);
    // A load still pending for either slot lands where its slot went.
    std::swap(generations_[a], generations_[b]);
}

std::size_t CCharacterManager::PendingDeletions() {
    return deleter_.Pending();
}

// The list follows slot order, so active_[0] is the fighter in the lowest active slot. Must not be
// called with mutex_ held.
void CCharacterManager::RebuildActiveList() {
    active_.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    for (int slot = 0; slot < kCharacterSlotCount; ++slot) {
        if (slots_[slot] && activeFlags_[slot]) active_.push_back(slots_[slot]);
    }
}

void CCharacterManager::FlushUnlocks() {
    std::vector<std::uint32_t> unlocks;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The queue is emptied under the lock but the front end is called without it, so a slow
        // unlock cannot hold up the loader.
        unlocks.swap(unlocks_);
    }
    for (std::uint32_t id : unlocks) GetFrontEndServices().UnlockCharacter(id);
}

// Unlocks left by background loads are passed on here, on the thread that updates the battle.
void CCharacterManager::UpdateCharacters() {
    FlushUnlocks();
    UpdateFighters(active_);
}

void CCharacterManager::UpdateCounters() {
    UpdateFighterCounters(active_);
}

int CCharacterManager::TopFighter() {
    return GetBattleGlobals().installed.topFighter;
}

void CCharacterManager::DrawCharacters() {
    CRenderer* renderer = GetRenderer();
    std::size_t first = 0;
    if (active_.size() >= 2) {
        Character* pair[2] = {active_[0], active_[1]};
        // With the boss second in the list, the first fighter is drawn in front whatever either is
        // doing.
        if (pair[1]->characterId == kStoryBossId) {
            GetBattleGlobals().installed.topFighter = 0;
        } else if (IsAttacking(pair[0]) != IsAttacking(pair[1])) {
            // Changes only when exactly one of the two attacks. With actions 310 and 20 the first
            // fighter goes on top; if both or neither attack, the last choice stands, so the order
            // does not flicker.
            GetBattleGlobals().installed.topFighter = IsAttacking(pair[0]) ? 0 : 1;
        }
        if (renderer) {
            renderer->SetZMode(true, true);
            // With a compare that always passes, depth rejects nothing and the fighter drawn
            // second covers the first.
            renderer->SetZFunc(platform::compare::kAlways);
        }
        pair[1 - GetBattleGlobals().installed.topFighter]->Draw();
        pair[GetBattleGlobals().installed.topFighter]->Draw();
        if (renderer) renderer->SetZMode(false, false);
        first = 2;
    }
    // Draws a lone fighter, or those past the first pair, in list order.
    for (std::size_t i = first; i < active_.size(); ++i) active_[i]->Draw();
}

void CCharacterManager::DrawShadows() {
    for (Character* fighter : active_) {
        if (fighter->objects) fighter->objects->DrawAllShadows();
    }
    // A second loop, so every object shadow is drawn before the first fighter shadow.
    for (Character* fighter : active_) fighter->DrawShadow();
}

void CCharacterManager::DrawObjectLayer(std::int8_t layer) {
    for (Character* fighter : active_) {
        if (fighter->objects) fighter->objects->DrawLayer(layer);
    }
}

void CCharacterManager::DrawAfterimages() {
    for (Character* fighter : active_) fighter->afterimages.Draw();
}

void CCharacterManager::DrawCutIns() {
    for (Character* fighter : active_) fighter->cutIn.Draw();
}
