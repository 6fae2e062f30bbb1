#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A handle: slot index in bits 0-15, serial in bits 16-31. Serials run 1..65535, so 0 is
// never a valid handle and means "no handle" everywhere.
constexpr uint32_t HandleSlot(uint32_t handle) {
    return handle & 0xFFFFu;
}
constexpr uint32_t HandleSerial(uint32_t handle) {
    return handle >> 16;
}
constexpr uint32_t MakeHandle(uint32_t slot, uint32_t serial) {
    return (serial << 16) | slot;
}

// The bookkeeping shared by CHandleManager and CHandleManagerEx: one serial per slot (0 while
// free), the free list (reused newest first) and the table-wide serial counter. It holds no
// lock; the tables call it under their own.
class CHandleSlots {
  public:
    static constexpr size_t kMaxSlots = 65536;

    // The slot the next handle will use: the most recently freed one, else a new slot at index
    // SlotCount(). False when every one of the 65536 slots is in use.
    bool PeekSlot(uint32_t* slot) const;
    // Takes the slot PeekSlot chose and returns the handle that now holds it.
    uint32_t Issue(uint32_t slot);
    // True when the handle names an existing slot that it still holds.
    bool IsCurrent(uint32_t handle) const;
    // Frees the slot of a current handle; false (and nothing changes) for any other handle.
    bool Retire(uint32_t handle);

    size_t SlotCount() const { return serials_.size(); }
    bool InUse(size_t slot) const { return serials_[slot] != 0; }

  private:
    std::vector<uint32_t> serials_;
    std::vector<uint32_t> free_slots_;
    uint32_t serial_counter_ = 0;
};
