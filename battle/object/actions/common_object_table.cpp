// The shared objects by id: one entry per object with its set-up and per-frame program.
#include <array>

#include "battle/object/actions/common_object_programs.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/common_object_ids.h"

namespace {

using Program = void (*)(CharacterObjectExBase&);

struct CommonObjectEntry {
    std::int16_t action;
    Program enter;
    Program update;
};

using namespace common_objects;

void EnterDriftParticle(CharacterObjectExBase& object) {
    object.InitDriftParticle();
}

constexpr std::array<CommonObjectEntry, 14> kCommonObjects = {{
    // The status step scatters these around any fighter; a module that does not run them
    // itself must not leave them standing on the stage.
    {kObjectDriftParticle, EnterDriftParticle, RunDriftParticle},
    {kObjectTimeStopBackdrop, EnterTimeStopBackdrop, UpdateTimeStopBackdrop},
    {kObjectFollower, EnterFollower, UpdateFollower},
    {kObjectHomingShot, EnterHomingShot, UpdateHomingShot},
    {kObjectGrowingMark, EnterGrowingMark, UpdateGrowingMark},
    {kObjectVortex, EnterVortex, UpdateVortex},
    {kObjectDroppedSlab, EnterDroppedSlab, UpdateDroppedSlab},
    {kObjectHealGlow, EnterHealGlow, UpdateHealGlow},
    {kObjectGauge, EnterGauge, UpdateGauge},
    {kObjectMarker, EnterMarker, UpdateMarker},
    {kObjectCounter, EnterCounter, UpdateCounter},
    {kObjectScreenPicture, EnterScreenPicture, UpdateScreenPicture},
    {kObjectScreenPictureAlt, EnterScreenPicture, UpdateScreenPicture},
    {kObjectLockSparkle, EnterLockSparkle, UpdateLockSparkle},
}};

const CommonObjectEntry* FindEntry(std::int16_t action) {
    for (const CommonObjectEntry& entry : kCommonObjects) {
        if (entry.action == action) return &entry;
    }
    return nullptr;
}

}  // namespace

void CharacterObjectExBase::EnterCommonAction() {
    for (int i = 0; i < 5; ++i) {
        values[i] = 0.0f;
        counters[i] = 0;
    }
    counterHitDamageFactor = 1.0f;
    object_kit::SetScale(*this, 1.0f);
    forcedCounterHits = 0;
    hitsLeft = 0;
    hitResult = 0;
    const CommonObjectEntry* entry = FindEntry(action);
    if (!entry) return;
    // The programs read and write three parameters; a creator that gave fewer leaves the
    // rest at 0 (a fourth stays absent, so the count still tells whether one was given).
    if (params.size() < 3) params.resize(3, 0.0f);
    entry->enter(*this);
}

void CharacterObjectExBase::UpdateCommonAction() {
    const CommonObjectEntry* entry = FindEntry(action);
    if (!entry) return;
    if (params.size() < 3) params.resize(3, 0.0f);
    entry->update(*this);
}
