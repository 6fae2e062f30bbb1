#include "devtools/io/number_argument.h"

#include <cstdlib>

bool ParseNumberArgument(const std::string& text, long long min, long long max, long long* out) {
    // Twelve digits hold every bound the tools take and keep strtoll far from overflow.
    if (text.empty() || text.size() > 12) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value < min || value > max) return false;
    *out = value;
    return true;
}

bool ParseFractionArgument(const std::string& text, double min, double max, double* out) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // A second point, or a point alone, stops strtod short of the end.
    if (end != text.c_str() + text.size() || value < min || value > max) return false;
    *out = value;
    return true;
}
