#pragma once

#include "battle/contact/contact_events.h"

// Contact events that go nowhere: for tests that run the collision pass without a battle.
class SilentContactEvents : public IContactEvents {
  public:
    void PlaySoundEffect(int) override {}
    void SpawnEffect(std::int32_t, float, float, std::int8_t) override {}
    void OnKnockOut(Character&) override {}
    void ResetComboCounter(std::uint8_t) override {}
};
