#pragma once

#include <mutex>

// The lock of every shared table and queue: re-entrant, with a non-blocking attempt.
class CCriticalSection {
  public:
    CCriticalSection() = default;
    virtual ~CCriticalSection() = default;
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

    void Lock() { mutex_.lock(); }
    void Unlock() { mutex_.unlock(); }
    // Fails at once when another thread holds the lock.
    bool TryLock() { return mutex_.try_lock(); }

  private:
    std::recursive_mutex mutex_;
};

// Unlocks on scope exit; the owner has locked before constructing it.
class CScopedLock {
  public:
    explicit CScopedLock(CCriticalSection* lock) : lock_(lock) {}
    ~CScopedLock() {
        if (lock_) lock_->Unlock();
    }
    CScopedLock(const CScopedLock&) = delete;
    CScopedLock& operator=(const CScopedLock&) = delete;

  private:
    CCriticalSection* lock_;
};
