#pragma once

#include <string>

// The exception FatalError throws: an integer, value 0. Thread routines catch it and
// end the game cleanly.
using FatalErrorException = int;

// Shows the message (UTF-8) and throws FatalErrorException 0.
[[noreturn]] void FatalError(const std::string& text, const std::string& caption);
