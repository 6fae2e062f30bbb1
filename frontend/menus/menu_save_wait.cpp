/*
 * Lets a menu wait for a save over its frames: Start takes the ticket, and the first Poll that
 * finds it no longer pending ends the wait.
 */
#include "frontend/menus/menu_save_wait.h"

#include <utility>

#include "frontend/menus/menu_kit.h"
#include "frontend/menus/message_window.h"

void MenuSaveWait::Start(SaveTicket ticket) {
    ticket_ = std::move(ticket);
    waiting_ = true;
}

SaveState MenuSaveWait::Poll(const char* failureNotice) {
    const SaveState state = ticket_.State();
    if (state == SaveState::kPending) return state;
    waiting_ = false;
    if (state == SaveState::kFailed && failureNotice) GetMessageWindow()->ShowInfo(failureNotice);
    return state;
}
