#pragma once

class Character;

// A fighter's pool of objects, as the fighter itself uses it. The object classes of each
// fighter module instantiate the manager that implements it.
class ICharacterObjectManager {
  public:
    virtual ~ICharacterObjectManager() = default;
    // Releases every live object.
    virtual void ReleaseAll() = 0;
    // Objects that attack `from` attack `to` instead.
    virtual void RetargetAll(Character* from, Character* to) = 0;
};
