#pragma once

#include <string>

// Notices for the player that arise before any screen can show them (a damaged default
// profile or progress file found at start-up): kept, in the order posted, until the title
// shows them one after another. Shift-JIS text, one line of the message window.
void PostPlayerNotice(std::string text);
// The oldest notice not shown yet, removed; false when none is left.
bool TakePlayerNotice(std::string* text);
void ClearPlayerNotices();
