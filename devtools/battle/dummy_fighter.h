#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/character/character_ex.h"
#include "battle/object/character_object_ex.h"
#include "battle/pattern/character_sequence.h"

class DummyFighter;

// The dummy fighter's object class: its own projectile, which flies along its facing at
// speed param 0 (8 when not given) for param 1 frames (60 when not given), then dies; the
// drift particles and the shared objects every fighter has.
class DummyProjectile : public CharacterObjectEx<DummyFighter, DummyProjectile> {
  public:
    static constexpr float kDefaultSpeed = 8.0f;
    static constexpr std::int16_t kDefaultLifetime = 60;

    void UpdateAction() override;
    void EnterAction() override;
};

// A fighter with no moves of its own for the battle tests and tools: the common actions
// and the framework's recovery rolls and get-up (so it stands again after a knock-down),
// plus a generated one-frame pattern for its projectile. Never in the game's factory
// table; tests and tools enter it with RegisterCharacterFactory.
class DummyFighter : public CharacterEx {
  public:
    static constexpr std::int16_t kProjectileAction = 800;
    static constexpr std::int16_t kBodyPivotY = 100;

    explicit DummyFighter(const PlayerSettings& settings);
    ~DummyFighter() override;

    static Character* Create(const PlayerSettings& settings) { return new DummyFighter(settings); }

    // The common actions and the recovery (197-199); nothing moves during hit-stop or the
    // opponent's freeze.
    void UpdateAction() override;
    void EnterAction() override;
    void HandleInput() override {}
    void UpdateAI() override {}
    void UpdateStoryAI() override {}
    bool OnCharacterEvent(std::uint32_t) override { return false; }

    // A projectile in front of the fighter.
    CharacterObject* FireProjectile(float speed, std::int16_t lifetime);

  private:
    CharacterSequenceStore generatedParts_;
    CharacterSequenceMap generatedMap_;
};

// The folder name the dummy fighter is tested under, and its pattern file there: no actions
// of its own (its projectile part is generated in memory), so that loading it through the
// pattern resources succeeds quietly.
constexpr const char* kDummyFighterFolder = "dummy";
std::string DummyFighterPatternPath();
std::vector<std::uint8_t> DummyFighterPatternFile();
// Serves DummyFighterPatternFile at DummyFighterPatternPath through the pattern resources;
// every other path goes to the reader installed before. ResetPatternResources undoes it.
void ServeDummyFighterPattern();
