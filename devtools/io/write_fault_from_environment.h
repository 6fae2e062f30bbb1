#pragma once

// Lets the tool tests make every write of a tool fail as a full disk would:
// VELMORA_WRITE_FAULT="STEP:ERRNO[:AFTER_BYTES]", STEP one of create, write, sync, close,
// rename (see ScopedFileWriteFault). The tools call this first thing in main; without the
// variable it does nothing.
void InstallWriteFaultFromEnvironment();
