/*
 * Swaps one environment variable and restores it on destruction; name is kept as a pointer, so the
 * string must outlive the object.
 */
#include "support/scoped_environment.h"

#include <stdlib.h>

ScopedEnvironment::ScopedEnvironment(const char* name, std::optional<std::string> value)
    : name_(name) {
    // An unset variable leaves old_ empty, which is distinct from one set to an empty string.
    if (const char* old = getenv(name)) old_ = old;
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

ScopedEnvironment::~ScopedEnvironment() {
    if (old_) {
        setenv(name_, old_->c_str(), 1);
    } else {
        unsetenv(name_);
    }
}
