#pragma once

#include <cstdint>

class Character;

// What contact resolution hands to the battle around it: sounds, hit effects, knock-outs and
// the combo counter. The battle manager implements it; tests record the calls.
class IContactEvents {
  public:
    virtual ~IContactEvents() = default;
    virtual void PlaySoundEffect(int id) = 0;
    // A battle effect at (x, y) in world space, on layer 1 without a parent.
    virtual void SpawnEffect(std::int32_t id, float x, float y, std::int8_t facing) = 0;
    // A fighter's health fell to 0 (once per hit).
    virtual void OnKnockOut(Character& fighter) = 0;
    // The combo counter of a side starts again.
    virtual void ResetComboCounter(std::uint8_t side) = 0;
};
