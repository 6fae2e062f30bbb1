#pragma once

#include <string>

// A tool's whole-number argument: decimal digits only (no sign, no spaces), from min to max.
// False, *out untouched, for anything else.
bool ParseNumberArgument(const std::string& text, long long min, long long max, long long* out);
