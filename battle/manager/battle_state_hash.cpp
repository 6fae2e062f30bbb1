#include "battle/manager/battle_state_hash.h"

#include <algorithm>
#include <iterator>
#include <typeinfo>
#include <utility>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/character/character.h"
#include "battle/character/icharacter_object_manager.h"
#include "battle/manager/battle_manager_base.h"
#include "battle/object/character_object.h"
#include "effects/effect_state_hash.h"

namespace {

// The module's object class above a pooled object, or null for an object of another class.
// dynamic_cast walks the class tree on every call, and a frame asks for every live object of
// only a few classes, so the answer is kept per class; a fighter's objects are all of one
// class, so the last class asked for is tried first.
const CharacterObjectExBase* AsModuleObject(const CharacterObject& o) {
    thread_local std::vector<std::pair<const std::type_info*, bool>> known;
    thread_local std::pair<const std::type_info*, bool> last{nullptr, false};
    const std::type_info* type = &typeid(o);
    if (type != last.first) {
        auto found = std::find_if(known.begin(), known.end(),
                                  [type](const auto& entry) { return entry.first == type; });
        if (found == known.end()) {
            known.emplace_back(type, dynamic_cast<const CharacterObjectExBase*>(&o) != nullptr);
            found = known.end() - 1;
        }
        last = *found;
    }
    return last.second ? static_cast<const CharacterObjectExBase*>(&o) : nullptr;
}

// The fields of each record go in words of two to four, grouped by size.
void HashAttackObject(StateHash& hash, const AttackObject& o) {
    HashAnimationObject(hash, o);
    hash.AddPacked(o.hp, o.maxHp, o.damageTaken);
    hash.AddPacked(o.hitResult, o.hitStop, o.forcedCounterHits);
    hash.AddPacked(o.knockbackX, o.knockbackY);
    hash.AddPacked(o.hitsLeft, o.reflectCount);
}

// A fighter object with its creation parameters and the scratch state its module's
// programs keep between frames.
void HashFighterObject(StateHash& hash, const CharacterObject& o) {
    HashAttackObject(hash, o);
    hash.AddPacked(o.layer, o.hittable, o.freezeExempt,
                   static_cast<std::uint32_t>(o.params.size()));
    hash.AddRange(o.params.data(), o.params.size());
    // Every module's object class derives from the framework's base; the pool's list only
    // names the class above it.
    const CharacterObjectExBase* ex = AsModuleObject(o);
    if (!ex) return;
    const std::int16_t(&counters)[5] = ex->counters;
    const float(&values)[5] = ex->values;
    hash.AddPacked(counters[0], counters[1], counters[2], counters[3]);
    hash.AddPacked(counters[4], ex->grazedCount, ex->clashCount);
    hash.AddPacked(values[0], values[1]);
    hash.AddPacked(values[2], values[3]);
    hash.AddPacked(values[4], ex->polarAngle);
    hash.Add(ex->polarLength);
}

void HashFighter(StateHash& hash, const Character& f) {
    HashAttackObject(hash, f);
    hash.AddPacked(f.redHp, f.spirit, f.spiritMax, f.spiritDelay);
    hash.AddPacked(f.orbRecovery, f.freezeTimer, f.armourTimer, f.comboHits);
    hash.AddPacked(f.comboDamage, f.comboLimit, f.stagger, f.limit);
    hash.AddPacked(f.staggerGrace, f.recoveryInvulTimer, f.grazeCount, f.strikeInvulTimer);
    hash.AddPacked(f.grabInvulTimer, f.projectileInvulTimer, f.grazeTimer, f.lockTimer);
    hash.AddPacked(f.cardGauge, f.spellBackgroundTimer, f.comboRate);
    hash.AddPacked(f.hitStun, f.comboFlags, f.knockOutState, f.roundWins, f.handCount,
                   static_cast<std::uint16_t>(f.hand.size()));
    for (const HandCard& card : f.hand) hash.Add(card.cardId);
    hash.AddPacked(f.spellTimer, f.separationVelocity);
    hash.AddPacked(f.pushVelocity, f.commandFlags);
    hash.AddPacked(f.stickX, f.stickY);
    hash.AddRange(f.heldCounts, std::size(f.heldCounts));
    hash.Add(f.movementFlags);
    if (!f.objects) return;
    // One list for every frame, so that no frame allocates one.
    thread_local std::vector<CharacterObject*> objects;
    f.objects->ListObjects(objects);
    hash.Add(objects.size());
    for (const CharacterObject* object : objects) HashFighterObject(hash, *object);
}

}  // namespace

std::uint64_t HashBattleState(const BattleGlobals& globals, const CBattleManagerBase* manager) {
    StateHash hash;
    for (const Character* fighter : globals.fighters) {
        hash.Add(fighter != nullptr);
        if (fighter) HashFighter(hash, *fighter);
    }
    if (globals.effects) HashEffects(hash, *globals.effects);
    HashCamera(hash, globals.camera);
    HashWeather(hash, globals.weather);
    hash.AddPacked(globals.atmosphere.weather, globals.atmosphere.frames);
    hash.Add(globals.FloorTable.Hash());
    hash.AddPacked(globals.BattleFrameCounter, globals.walls.left, globals.walls.right);
    if (manager) hash.AddPacked(manager->phase, manager->phaseFrameCounter);
    HashRandomGenerator(hash);
    return hash.Value();
}
