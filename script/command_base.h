#pragma once

#include <cstdint>
#include <string_view>

// One command of a script: the id its factory gave it and the arguments its class parses
// from the text after the command name.
class CCommandBase {
  public:
    virtual ~CCommandBase() = default;
    // Fills the arguments from the argument text; missing fields keep their start values.
    virtual void Parse(std::string_view text) = 0;

    int32_t id = 0;
};
