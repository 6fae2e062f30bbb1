/*
 * Counts open transports under one lock and shows socket errors. Each acquire is meant to be
 * paired with one release; a release at zero leaves the count at zero.
 */
#include "net/winsock_reference.h"

#include <cstdio>

#include "engine/core/critical_section.h"
#include "platform/message_box.h"

namespace {

CCriticalSection& WinsockLock() {
    static CCriticalSection lock;
    return lock;
}

int g_references = 0;

}  // namespace

bool AcquireWinsock() {
    WinsockLock().Lock();
    CScopedLock scoped(&WinsockLock());
    ++g_references;
    return true;
}

void ReleaseWinsock() {
    WinsockLock().Lock();
    CScopedLock scoped(&WinsockLock());
    if (g_references > 0) --g_references;
}

int WinsockReferenceCount() {
    WinsockLock().Lock();
    CScopedLock scoped(&WinsockLock());
    return g_references;
}

void ShowWinsockError(const std::string& text, int error) {
    char caption[256];
    // Error 98 reads as 00098; text that overruns the buffer is cut, still with a terminator.
    std::snprintf(caption, sizeof(caption), "Winsock-Error:%05d %s", error, text.c_str());
    platform::ShowMessageBox(text, caption);
}
