#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/critical_section.h"
#include "engine/core/handle_slots.h"

// A pool of objects reached through handles. Each slot's storage is allocated the first time
// the slot is used and kept for the table's lifetime; Alloc builds a value-initialised object
// in it and Release destroys it in place, so recycling a slot allocates nothing. Every
// operation runs under the table's own lock.
template <typename T>
class CHandleManagerEx {
  public:
    CHandleManagerEx() = default;
    virtual ~CHandleManagerEx() {
        for (size_t slot = 0; slot < objects_.size(); ++slot) {
            if (slots_.InUse(slot)) std::destroy_at(objects_[slot]);
        }
        for (T* storage : objects_) FreeStorage(storage);
    }
    CHandleManagerEx(const CHandleManagerEx&) = delete;
    CHandleManagerEx& operator=(const CHandleManagerEx&) = delete;

    // Builds an object in a slot (the most recently freed, else a new one) and writes its
    // handle. Returns null and writes handle 0 when the table is full.
    T* Alloc(uint32_t* handle) {
        lock_.Lock();
        CScopedLock scoped(&lock_);
        *handle = 0;
        uint32_t slot = 0;
        if (!slots_.PeekSlot(&slot)) return nullptr;
        if (slot == objects_.size()) {
            // Grow first so that push_back cannot throw once the object is built.
            if (objects_.size() == objects_.capacity()) objects_.reserve(objects_.size() * 2 + 16);
            T* storage = AllocateStorage();
            try {
                ::new (static_cast<void*>(storage)) T();
            } catch (...) {
                FreeStorage(storage);
                throw;
            }
            objects_.push_back(storage);
        } else {
            ::new (static_cast<void*>(objects_[slot])) T();
        }
        *handle = slots_.Issue(slot);
        return objects_[slot];
    }

    // The object of a handle that still holds its slot; null for any other handle.
    T* Get(uint32_t handle) {
        lock_.Lock();
        CScopedLock scoped(&lock_);
        return slots_.IsCurrent(handle) ? objects_[HandleSlot(handle)] : nullptr;
    }

    // Destroys the object of a current handle in place and frees its slot; any other handle
    // is ignored.
    void Release(uint32_t handle) {
        lock_.Lock();
        CScopedLock scoped(&lock_);
        if (slots_.Retire(handle)) std::destroy_at(objects_[HandleSlot(handle)]);
    }

  private:
    static T* AllocateStorage() {
        return static_cast<T*>(::operator new (sizeof(T), std::align_val_t{alignof(T)}));
    }
    static void FreeStorage(T* storage) {
        ::operator delete (static_cast<void*>(storage), std::align_val_t{alignof(T)});
    }

    std::vector<T*> objects_;
    CHandleSlots slots_;
    CCriticalSection lock_;
};
