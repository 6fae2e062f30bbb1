#pragma once

#include <string>

// A tool's whole-number argument: decimal digits only (no sign, no spaces), from min to max.
// False, *out untouched, for anything else.
bool ParseNumberArgument(const std::string& text, long long min, long long max, long long* out);

// A tool's fractional argument: decimal digits with at most one point among them (no sign,
// space or exponent, as the whole numbers), from min to max. False, *out untouched, for
// anything else.
bool ParseFractionArgument(const std::string& text, double min, double max, double* out);
