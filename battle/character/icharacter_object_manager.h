#pragma once

#include <cstdint>
#include <vector>

class Character;
class CharacterObject;
class CharacterObjectExBase;

// A fighter's pool of objects, as the fighter, the character manager and collision use it.
// Each fighter module instantiates CharacterObjectManager for its own object class.
class ICharacterObjectManager {
  public:
    virtual ~ICharacterObjectManager() = default;
    // A new object of `action` at (x, y), crediting its hits to `comboOwner`; the first
    // `count` values of `params` are copied (missing ones read 0). Never null.
    virtual CharacterObject* CreateObject(CharacterObjectExBase* parent, Character* comboOwner,
                                          std::int16_t action, float x, float y, std::int8_t facing,
                                          std::int8_t layer, const float* params,
                                          std::int32_t count) = 0;
    // Releases every live object.
    virtual void ReleaseAll() = 0;
    virtual void UpdateAllStatus() = 0;
    // One frame of every live object; the dead are released at once.
    virtual void UpdateAll() = 0;
    virtual void DrawLayer(std::int8_t layer) = 0;
    virtual void DrawAllShadows() = 0;
    virtual void DrawAllBoxes() = 0;
    // Objects that attack `from` attack `to` instead.
    virtual void RetargetAll(Character* from, Character* to) = 0;
    // `gone` is about to be deleted: objects credited to it are credited to their own
    // fighter again, and objects attacking it are released.
    virtual void ForgetCharacter(Character* gone) = 0;
    // The live objects in creation order.
    std::vector<CharacterObject*> GetObjectList() {
        std::vector<CharacterObject*> objects;
        ListObjects(objects);
        return objects;
    }
    // The same into `objects`, replacing what it held: a caller that asks every frame keeps
    // one list and allocates nothing once it is large enough.
    virtual void ListObjects(std::vector<CharacterObject*>& objects) = 0;
    virtual std::size_t LiveCount() const = 0;
};
