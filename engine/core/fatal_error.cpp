/*
 * Throws only after the message box call returns, so callers never resume.
 */
#include "engine/core/fatal_error.h"

#include "platform/message_box.h"

void FatalError(const std::string& text, const std::string& caption) {
    platform::ShowMessageBox(text, caption);
    throw FatalErrorException{0};
}
