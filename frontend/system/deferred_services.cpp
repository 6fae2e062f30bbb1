#include "frontend/system/deferred_services.h"

void InitMenuKit() {}
void ShutdownMenuKit() {}
void UpdateMenuStack() {}
bool DrawMenuStack() {
    return true;
}
bool IsMenuOpen() {
    return false;
}
void CloseVisibleMenus() {}
void HideMenus(bool /*hide*/) {}

void ReadScoreFile() {}
void WriteScoreFile() {}
void MarkMusicHeard(const std::string& /*path*/) {}

void InitCommonCards() {}
void ReleaseCommonCards() {}

void WriteReplayOfMatch(const std::string& /*player1*/, const std::string& /*player2*/) {}
