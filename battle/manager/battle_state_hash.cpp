#include "battle/manager/battle_state_hash.h"

#include "battle/battle_globals.h"
#include "battle/character/character.h"
#include "battle/character/icharacter_object_manager.h"
#include "battle/manager/battle_manager_base.h"
#include "battle/object/character_object.h"
#include "effects/effect_state_hash.h"

namespace {

void HashAttackObject(StateHash& hash, const AttackObject& o) {
    HashAnimationObject(hash, o);
    hash.Add(o.hp);
    hash.Add(o.maxHp);
    hash.Add(o.damageTaken);
    hash.Add(o.hitResult);
    hash.Add(o.hitsLeft);
    hash.Add(o.hitStop);
    hash.Add(o.reflectCount);
    hash.Add(o.forcedCounterHits);
    hash.Add(o.knockbackX);
    hash.Add(o.knockbackY);
}

// A fighter object with its creation parameters and the scratch state its module's
// programs keep between frames.
void HashFighterObject(StateHash& hash, const CharacterObject& o) {
    HashAttackObject(hash, o);
    hash.Add(o.layer);
    hash.Add(o.freezeExempt);
    hash.Add(o.hittable);
    hash.Add(o.params.size());
    for (float param : o.params) hash.Add(param);
    // Every module's object class derives from the framework's base; the pool's list only
    // names the class above it.
    const auto* ex = dynamic_cast<const CharacterObjectExBase*>(&o);
    if (!ex) return;
    for (std::int16_t counter : ex->counters) hash.Add(counter);
    for (float value : ex->values) hash.Add(value);
    hash.Add(ex->polarAngle);
    hash.Add(ex->polarLength);
    hash.Add(ex->grazedCount);
    hash.Add(ex->clashCount);
}

void HashFighter(StateHash& hash, const Character& f) {
    HashAttackObject(hash, f);
    for (auto value : {f.redHp,          f.spirit,
                       f.spiritMax,      f.spiritDelay,
                       f.orbRecovery,    f.freezeTimer,
                       f.armourTimer,    f.comboHits,
                       f.comboDamage,    f.comboLimit,
                       f.stagger,        f.limit,
                       f.staggerGrace,   f.recoveryInvulTimer,
                       f.grazeCount,     f.strikeInvulTimer,
                       f.grabInvulTimer, f.projectileInvulTimer,
                       f.grazeTimer,     f.lockTimer,
                       f.cardGauge,      f.spellBackgroundTimer}) {
        hash.Add(value);
    }
    hash.Add(f.hitStun);
    hash.Add(f.comboRate);
    hash.Add(f.comboFlags);
    hash.Add(f.knockOutState);
    hash.Add(f.roundWins);
    hash.Add(f.handCount);
    for (const HandCard& card : f.hand) hash.Add(card.cardId);
    hash.Add(f.spellTimer);
    hash.Add(f.separationVelocity);
    hash.Add(f.pushVelocity);
    hash.Add(f.stickX);
    hash.Add(f.stickY);
    for (std::int32_t held : f.heldCounts) hash.Add(held);
    hash.Add(f.commandFlags);
    hash.Add(f.movementFlags);
    if (!f.objects) return;
    const auto objects = f.objects->GetObjectList();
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
    hash.Add(globals.atmosphere.weather);
    hash.Add(globals.atmosphere.frames);
    for (float height : globals.FloorTable) hash.Add(height);
    hash.Add(globals.walls.left);
    hash.Add(globals.walls.right);
    hash.Add(globals.BattleFrameCounter);
    if (manager) {
        hash.Add(manager->phase);
        hash.Add(manager->phaseFrameCounter);
    }
    HashRandomGenerator(hash);
    return hash.Value();
}
