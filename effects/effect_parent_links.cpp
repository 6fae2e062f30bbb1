#include "effects/effect_parent_links.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "effects/animation_object.h"
#include "effects/effect_manager.h"

namespace {

// Managers are made on loader threads and objects end on the game thread (an object ended
// elsewhere is detached first, on the game thread). The list and its lock live to the very
// end of the process, since managers held by other statics unlist themselves at exit.
std::recursive_mutex& ManagersLock() {
    static auto* lock = new std::recursive_mutex;
    return *lock;
}

std::vector<IEffectManager*>& Managers() {
    static auto* managers = new std::vector<IEffectManager*>;
    return *managers;
}

}  // namespace

void EffectParentLinks::AddManager(IEffectManager* manager) {
    std::lock_guard guard(ManagersLock());
    Managers().push_back(manager);
}

void EffectParentLinks::RemoveManager(IEffectManager* manager) {
    std::lock_guard guard(ManagersLock());
    std::erase(Managers(), manager);
}

void EffectParentLinks::MarkParent(AnimationObject* parent) {
    parent->hasEffectChildren_ = true;
}

void EffectParentLinks::ParentEnded(AnimationObject* parent) {
    std::lock_guard guard(ManagersLock());
    for (IEffectManager* manager : Managers()) manager->DetachParent(parent);
}

void EffectParentLinks::DetachChildren(AnimationObject* parent) {
    if (!parent->hasEffectChildren_) return;
    ParentEnded(parent);
    parent->hasEffectChildren_ = false;
}
