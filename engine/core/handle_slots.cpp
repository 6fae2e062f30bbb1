/*
 * Tracks slot ownership by serial: PeekSlot chooses without changing anything, Issue commits that
 * choice, and Retire makes the handle stale.
 */
#include "engine/core/handle_slots.h"

bool CHandleSlots::PeekSlot(uint32_t* slot) const {
    if (!free_slots_.empty()) {
        *slot = free_slots_.back();
        return true;
    }
    if (serials_.size() >= kMaxSlots) return false;
    *slot = static_cast<uint32_t>(serials_.size());
    return true;
}

uint32_t CHandleSlots::Issue(uint32_t slot) {
    // One counter for the whole table, so a slot's serial changes at every reuse.
    ++serial_counter_;
    // Wraps from 65535 to 1, because serial 0 marks a free slot.
    if (serial_counter_ > 0xFFFFu) serial_counter_ = 1;
    if (slot == serials_.size()) {
        serials_.push_back(serial_counter_);
    } else {
        // Pops the entry PeekSlot read, so no other call may come between.
        free_slots_.pop_back();
        serials_[slot] = serial_counter_;
    }
    return MakeHandle(slot, serial_counter_);
}

bool CHandleSlots::IsCurrent(uint32_t handle) const {
    uint32_t slot = HandleSlot(handle);
    uint32_t serial = HandleSerial(handle);
    // Without the zero test, handle 5 would match slot 5 while it is free.
    return serial != 0 && slot < serials_.size() && serials_[slot] == serial;
}

bool CHandleSlots::Retire(uint32_t handle) {
    if (!IsCurrent(handle)) return false;
    uint32_t slot = HandleSlot(handle);
    serials_[slot] = 0;
    free_slots_.push_back(slot);
    return true;
}
