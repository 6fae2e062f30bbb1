/*
 * Locks a critical section on construction and unlocks it when the scope is left; the section must
 * outlive the guard.
 */
#pragma once

#include "engine/core/critical_section.h"

// Holds a critical section for one scope.
class SectionGuard {
  public:
    explicit SectionGuard(CCriticalSection& section) : section_(section) { section_.Lock(); }
    ~SectionGuard() { section_.Unlock(); }
    SectionGuard(const SectionGuard&) = delete;
    SectionGuard& operator=(const SectionGuard&) = delete;

  private:
    CCriticalSection& section_;
};
