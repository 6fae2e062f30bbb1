#pragma once

#include <string>

// The process-wide count of open transports. The Linux sockets need no start-up, so
// taking a reference always succeeds; the count keeps the open/close pairing checked.
bool AcquireWinsock();
void ReleaseWinsock();
int WinsockReferenceCount();

// Reports a socket failure: one line on standard error in a headless run, else a message
// box, captioned with the system's error number ("Winsock-Error:%05d %s").
void ShowWinsockError(const std::string& text, int error);
