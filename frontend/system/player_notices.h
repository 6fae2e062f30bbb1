#pragma once

#include <string>

// Notices for the player that arise before any screen can show them (a player's file found
// damaged or unreadable at start-up): kept, in the order posted, until the title shows them
// one after another. Shift-JIS text, one line of the message window. Each is told once a
// run: a notice posted again (a profile reloaded as the profile menu closes) is not queued
// again.
void PostPlayerNotice(std::string text);
// The oldest notice not shown yet, removed; false when none is left.
bool TakePlayerNotice(std::string* text);
// True the first time a run asks about the text, false after: for a notice that a menu
// would otherwise repeat at every visit although nothing changed since it was told.
bool FirstTellingThisRun(const std::string& text);
// A new run: nothing queued, nothing told yet.
void ClearPlayerNotices();
