/*
 * Provides a minimal fighter whose behaviour is the shared common actions, the framework's
 * recovery programs and one simple projectile. The constructor extends a private copy of the
 * common sequence map with a projectile part built in memory, and FireProjectile creates objects
 * that use it. Both EnterAction and UpdateAction ask RecoveryProgram first and fall back to the
 * common actions. ServeDummyFighterPattern separately puts an empty pattern file in front of the
 * installed file reader.
 */
#include "devtools/battle/dummy_fighter.h"

#include <utility>

#include "battle/fighter_kit/movement_actions.h"
#include "battle/object/character_object_manager.h"
#include "battle/object/common_object_ids.h"
#include "devtools/battle/character_pattern_writer.h"
#include "effects/pattern_resources.h"

namespace {

constexpr std::uint32_t kProjectileFrameFlags = 0;
// Half the side length: the box reaches 12 to each side of the origin, so it is 24 by 24.
constexpr std::int32_t kProjectileBoxSize = 12;

// The recovery rolls and the get-up (197-199) are each fighter's own programs: the test
// fighter runs the framework's, rolling in place and turning to its opponent on the last
// frame of the common pattern's 199, then standing. Without them it lay in 199 for good,
// its recovery invulnerability renewed every frame.
constexpr fighter_kit::MovementNumbers RecoveryNumbers() {
    constexpr fighter_kit::ActionPoint kLastFrame = {0, 3};
    fighter_kit::MovementNumbers numbers{};
    numbers.rollForward.face = kLastFrame;
    numbers.rollBack.face = kLastFrame;
    numbers.getUpFace = kLastFrame;
    return numbers;
}
constexpr fighter_kit::MovementNumbers kRecoveryNumbers = RecoveryNumbers();

// The framework's program of a recovery action; null for any other action.
const fighter_kit::MovementProgramEntry* RecoveryProgram(const CharacterEx& fighter) {
    if (!fighter.IsRecovering()) return nullptr;
    // Takes the first program whose inclusive action range holds the current action; a recovering
    // fighter outside all ranges gets null and runs the common action.
    for (std::size_t i = 0; i < fighter_kit::kMovementProgramCount; ++i) {
        const fighter_kit::MovementProgramEntry& program = fighter_kit::MovementProgram(i);
        if (fighter.action >= program.first && fighter.action <= program.last) return &program;
    }
    return nullptr;
}

}  // namespace

void DummyProjectile::EnterAction() {
    vx = 0.0f;
    vy = 0.0f;
    if (action == kObjectDriftParticle) {
        InitDriftParticle();
        return;
    }
    if (action != DummyFighter::kProjectileAction) {
        EnterCommonAction();
        return;
    }
    hp = 1;
    maxHp = 1;
    hittable = 1;
    // Zero stands for "not given", so a motionless shot cannot be asked for. A negative speed is
    // kept and flies against the facing.
    vx = Param(0) != 0.0f ? Param(0) : kDefaultSpeed;
    counters[0] = 0;
    counters[1] = Param(1) > 0.0f ? static_cast<std::int16_t>(Param(1)) : kDefaultLifetime;
}

void DummyProjectile::UpdateAction() {
    if (action == kObjectDriftParticle) {
        UpdateDriftParticle();
        return;
    }
    if (action != DummyFighter::kProjectileAction) {
        UpdateCommonAction();
        return;
    }
    x += vx * facing;
    // Counted after the move, so the last frame still moves: with the defaults a shot covers 60
    // steps of 8, 480 in all, and dies on the 60th update.
    if (++counters[0] >= counters[1]) alive = 0;
}

DummyFighter::DummyFighter(const PlayerSettings& settings) : CharacterEx(settings) {
    // The common actions, plus one generated part for the projectile.
    generatedMap_ = *sequenceMap;
    // The map holds pointers, so its copy shares the common parts and only the map itself is
    // private. The projectile's entry points into generatedParts_, which must therefore outlive
    // every user of the map.
    CharacterSequence& projectilePart = generatedParts_.emplace_back();
    CharacterFrameData& projectileFrame = projectilePart.frames.emplace_back();
    projectileFrame.duration = 1;
    projectileFrame.frameFlags = kProjectileFrameFlags;
    projectileFrame.attackBoxes.push_back(
        {-kProjectileBoxSize, -kProjectileBoxSize, kProjectileBoxSize, kProjectileBoxSize});
    // The same box can be hit as well as hit others, which goes with the projectile being hittable
    // with 1 hp.
    projectileFrame.hurtBoxes = projectileFrame.attackBoxes;
    generatedMap_[kProjectileAction] = &projectilePart;
    sequenceMap = &generatedMap_;
    objects = new CharacterObjectManager<DummyFighter, DummyProjectile>(this);
}

DummyFighter::~DummyFighter() {
    // The objects borrow the generated pattern, so they go first.
    delete objects;
    objects = nullptr;
}

void DummyFighter::UpdateAction() {
    // Set before the freeze check so that the pivot is also right on frames where nothing else
    // runs.
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    if (hitStop != 0 || (target && target->freezeTimer != 0)) return;
    if (const fighter_kit::MovementProgramEntry* recovery = RecoveryProgram(*this)) {
        recovery->update(*this, kRecoveryNumbers);
        return;
    }
    UpdateCommonAction();
}

void DummyFighter::EnterAction() {
    const fighter_kit::MovementProgramEntry* recovery = RecoveryProgram(*this);
    // A program may have no enter step; its action is then entered as a common one, while its
    // update still runs from the program.
    if (recovery && recovery->enter) {
        recovery->enter(*this, kRecoveryNumbers);
        return;
    }
    EnterCommonAction();
}

CharacterObject* DummyFighter::FireProjectile(float speed, std::int16_t lifetime) {
    // The order must match what DummyProjectile::EnterAction reads: speed as param 0, lifetime as
    // param 1. A lifetime of 0 or less therefore becomes the default 60.
    const float params[2] = {speed, static_cast<float>(lifetime)};
    return objects->CreateObject(nullptr, this, kProjectileAction, x + 40.0f * facing, y - 60.0f,
                                 facing, 1, params, 2);
}

std::string DummyFighterPatternPath() {
    return std::string("data/character/") + kDummyFighterFolder + "/" + kDummyFighterFolder +
           ".pat";
}

std::vector<std::uint8_t> DummyFighterPatternFile() {
    return CharacterPatternWriter().Bytes();
}

void ServeDummyFighterPattern() {
    PatternResources& resources = GetPatternResources();
    // The previous reader is moved into the new one before the assignment replaces it, so it lives
    // on inside the closure. Calling this again wraps another layer around it.
    resources.readFile = [others = std::move(resources.readFile)](
                             const std::string& path, std::vector<std::uint8_t>& bytes) {
        if (path == DummyFighterPatternPath()) {
            bytes = DummyFighterPatternFile();
            return true;
        }
        // With no earlier reader installed, any other path reports failure instead of calling an
        // empty function.
        return others && others(path, bytes);
    };
}
