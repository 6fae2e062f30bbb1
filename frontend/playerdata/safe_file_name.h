#pragma once

#include <string>
#include <string_view>

// Reduces text that is about to become a file name inside one of the game's folders
// (profile names, replay names built from player names) to a name that stays in that
// folder: every single-byte "/", "\", ":" and control byte becomes "_" (the second byte of
// a two-byte Shift-JIS character is left alone), and a name made only of dots becomes
// underscores. An empty text stays empty, which no caller accepts as a name.
std::string MakeSafeFileName(std::string_view text);
