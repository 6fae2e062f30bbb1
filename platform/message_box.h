#pragma once

#include <string>

namespace platform {

// Shows a modal message box (text and caption in UTF-8). Where no dialog can be
// shown (no display, no dialog program) the message goes to standard error.
void ShowMessageBox(const std::string& text, const std::string& caption);

}  // namespace platform
