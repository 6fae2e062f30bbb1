#pragma once

#include <cstdint>

// What effect programs read of a fighter they follow. The fighter class implements it, so an
// effect can tell a fighter parent from any other animated object.
class IFighterState {
  public:
    virtual ~IFighterState() = default;
    // The combo limit built up from hits (`limit`).
    virtual std::int16_t GetLimit() const = 0;
    // `recoveryInvulTimer` of the fighter that owns this one (a fighter owns itself).
    virtual std::int16_t GetOwnerRecoveryInvulTimer() const = 0;
};
