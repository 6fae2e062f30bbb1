#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "battle/player_settings.h"
#include "battle/worker_thread.h"

class Character;

constexpr int kCharacterSlotCount = 4;

// What a slot holds: nothing, a fighter being built on the loader thread, a fighter, or the
// record that the last build failed.
enum class CharacterSlotState : std::uint8_t { kEmpty, kLoading, kReady, kFailed };

// The owner of the fighters of a battle: four slots (the two players, then two story extras),
// fighters built on a loader thread and deleted on an idle deleter thread, and the per-frame
// steps of the active fighters. Slots are locked, and so are the two threads' queues; the
// flags and the active list belong to the game thread.
class CCharacterManager {
  public:
    CCharacterManager();
    ~CCharacterManager();
    CCharacterManager(const CCharacterManager&) = delete;
    CCharacterManager& operator=(const CCharacterManager&) = delete;

    // Builds and loads the fighter of the settings into the slot (inactive). False, leaving
    // the slot failed, when no module has the id or building it failed.
    bool CreateCharacter(int slot, const PlayerSettings& settings);
    // Replaces the slot's fighter: at once, or (async) on the loader thread.
    void RequestCharacter(int slot, const PlayerSettings& settings, bool async);
    void ReleaseCharacter(int slot);
    void ReleaseAllCharacters();
    // True once the slot's fighter is active. False while the slot is empty or still
    // loading; `failed` (when given) tells a failed build apart.
    bool ActivateCharacter(int slot, bool* failed = nullptr);
    Character* GetCharacter(int slot);
    bool IsCharacterActive(int slot) const;
    CharacterSlotState GetSlotState(int slot);
    // Exchanges the fighters and flags of two slots; the active list stays as it is. A load
    // still pending for either slot follows it and lands in the other.
    void SwapSlots(int a, int b);

    // Per-frame steps: each runs one step for every active fighter before the next step.
    void UpdateCharacters();
    void UpdateCounters();
    void DrawCharacters();
    void DrawShadows();
    void DrawObjectLayer(std::int8_t layer);
    void DrawAfterimages();
    void DrawCutIns();

    const std::vector<Character*>& ActiveCharacters() const { return active_; }
    // Which of the first two active fighters is drawn on top (kept across battles).
    static int TopFighter();
    // Fighters handed to the deleter and not deleted yet.
    std::size_t PendingDeletions();

  private:
    struct LoadRequest {
        std::uint32_t generation;  // names the slot it is for (see generations_)
        PlayerSettings settings;
    };

    static bool ValidSlot(int slot) { return slot >= 0 && slot < kCharacterSlotCount; }
    // Builds a fighter and stores it in the slot that holds the generation, unless that
    // slot was released or requested again since.
    bool BuildIntoSlot(std::uint32_t generation, const PlayerSettings& settings);
    // The slot holding the generation, or -1.
    int SlotOfGenerationLocked(std::uint32_t generation) const;
    // Gives the slot a new generation, unique among all slots, and returns it.
    std::uint32_t RenewGenerationLocked(int slot);
    // Game thread: hands a fighter to the deleter after the other fighters' objects let go.
    void RetireLocked(Character* fighter);
    void RebuildActiveList();
    // Game thread: the unlocks the loader thread queued.
    void FlushUnlocks();

    std::mutex mutex_;
    std::vector<std::uint32_t> unlocks_;
    std::array<Character*, kCharacterSlotCount> slots_{};
    std::array<CharacterSlotState, kCharacterSlotCount> states_{};
    // Renewed by every release and request, so a build finished too late is thrown away;
    // unique across slots, so a pending build finds its slot after a swap.
    std::array<std::uint32_t, kCharacterSlotCount> generations_{};
    std::uint32_t lastGeneration_ = 0;

    std::array<std::uint8_t, kCharacterSlotCount> activeFlags_{};
    std::vector<Character*> active_;

    // Last, so they start after the state their handlers use; requests still queued when
    // the manager goes are dropped, fighters handed to the deleter are all deleted.
    WorkerThread<LoadRequest> loader_;
    WorkerThread<Character*> deleter_;
};

// The manager of the running battle, or null.
CCharacterManager* GetCharacterManager();
