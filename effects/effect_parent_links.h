#pragma once

class AnimationObject;
class IEffectManager;

// Effects keep a plain pointer to their parent, and parents live in pools whose slots are
// reused. Every effect manager is listed here so that an object that ends clears itself from
// the effects of all of them.
class EffectParentLinks {
  public:
    static void AddManager(IEffectManager* manager);
    static void RemoveManager(IEffectManager* manager);
    // Called by a manager when an effect takes `parent`.
    static void MarkParent(AnimationObject* parent);
    // Clears `parent` from every live effect of every listed manager.
    static void ParentEnded(AnimationObject* parent);
    // Clears `parent` from every effect now, on the calling thread, when it has effect
    // children; its destruction then walks no manager. For objects destroyed on another
    // thread than the one that runs the effects (fighters go to a deleter thread).
    static void DetachChildren(AnimationObject* parent);
};
