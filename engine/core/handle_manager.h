#pragma once

#include <cstdint>
#include <deque>

#include "engine/core/critical_section.h"
#include "engine/core/handle_slots.h"

// A table of values reached through handles. Values live in a deque that only grows at the
// end, so a slot's address never changes. The owner manages what a pointer value refers to:
// Free leaves the value as it is, and a reused slot keeps the previous holder's value until
// the caller overwrites it. Every operation runs under the table's own lock.
template <typename T>
class CHandleManager {
  public:
    CHandleManager() = default;
    virtual ~CHandleManager() = default;
    CHandleManager(const CHandleManager&) = delete;
    CHandleManager& operator=(const CHandleManager&) = delete;

    // Takes a slot (the most recently freed, else a new value-initialised one) and writes its
    // handle. Returns null and writes handle 0 when the table is full.
    T* Alloc(uint32_t* handle) {
        lock_.Lock();
        CScopedLock scoped(&lock_);
        uint32_t slot = 0;
        if (!slots_.PeekSlot(&slot)) {
            *handle = 0;
            return nullptr;
        }
        if (slot == values_.size()) values_.emplace_back();
        *handle = slots_.Issue(slot);
        return &values_[slot];
    }

    // The value of a handle that still holds its slot; null for any other handle.
    T* Get(uint32_t handle) {
        lock_.Lock();
        CScopedLock scoped(&lock_);
        return slots_.IsCurrent(handle) ? &values_[HandleSlot(handle)] : nullptr;
    }

    // Frees the slot of a current handle; any other handle is ignored.
    void Free(uint32_t handle) {
        lock_.Lock();
        CScopedLock scoped(&lock_);
        slots_.Retire(handle);
    }

  private:
    std::deque<T> values_;
    CHandleSlots slots_;
    CCriticalSection lock_;
};
