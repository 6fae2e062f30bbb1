#pragma once

#include <string>

namespace platform {

// The text on the system clipboard in UTF-8; false (text empty) when there is none or
// the clipboard cannot be reached.
bool GetClipboardText(std::string* utf8);

}  // namespace platform
