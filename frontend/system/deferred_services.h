#pragma once

#include <string>

// Front-end services whose records come with later work: the menu stack and menu kit,
// the progress record, the common cards and the replay files. Each call here is the one
// place the game system reaches them, so it switches over when they exist; until then
// they hold nothing (no menu is ever open, progress and cards load nothing, no replay is
// written).

// Menu stack.
void InitMenuKit();
void ShutdownMenuKit();
void UpdateMenuStack();
bool DrawMenuStack();
bool IsMenuOpen();
void CloseVisibleMenus();
void HideMenus(bool hide);

// Progress ("score482.dat").
void ReadScoreFile();
void WriteScoreFile();
void MarkMusicHeard(const std::string& path);

// Common cards and the card bar.
void InitCommonCards();
void ReleaseCommonCards();

// Replays.
void WriteReplayOfMatch(const std::string& player1, const std::string& player2);
