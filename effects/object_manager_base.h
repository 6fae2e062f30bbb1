#pragma once

#include <cstddef>
#include <cstdint>
#include <list>

#include "engine/core/handle_manager_ex.h"

// A pool of T and the list of its live objects in creation order; `Base` is the class
// through which the list's operations reach the objects.
template <typename T, typename Base>
class TObjectManagerBase {
  public:
    TObjectManagerBase() = default;
    virtual ~TObjectManagerBase() { ReleaseAll(); }
    TObjectManagerBase(const TObjectManagerBase&) = delete;
    TObjectManagerBase& operator=(const TObjectManagerBase&) = delete;

    // A freshly built object at the end of the live list; null when the pool is full.
    T* Create() {
        std::uint32_t newHandle = 0;
        T* object = pool.Alloc(&newHandle);
        if (!object) return nullptr;
        object->handle = newHandle;
        live.push_back(object);
        return object;
    }

    // Releases every live object in list order. Each leaves the list before it is destroyed,
    // so nothing that runs during its destruction meets it in the list.
    void ReleaseAll() {
        while (!live.empty()) {
            T* object = live.front();
            live.pop_front();
            pool.Release(object->handle);
        }
    }

    template <typename Operation>
    void ForEach(Operation&& operation) {
        for (T* object : live) operation(static_cast<Base*>(object));
    }

    // Runs the operation on every live object, releasing each that died right after its own
    // turn. Objects created during the pass join the end of the list and get their turn too.
    template <typename Operation>
    void ForEachRemoveDead(Operation&& operation) {
        for (auto it = live.begin(); it != live.end();) {
            T* object = *it;
            operation(static_cast<Base*>(object));
            if (object->alive == 0) {
                it = live.erase(it);
                pool.Release(object->handle);
            } else {
                ++it;
            }
        }
    }

    // Builds objects until at least `count` exist, then frees them all for reuse.
    void Prebuild(std::size_t count) {
        while (live.size() < count) {
            if (!Create()) break;
        }
        ReleaseAll();
    }

    CHandleManagerEx<T> pool;
    std::list<T*> live;
};
