#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "script/command_base.h"
#include "script/script_fields.h"

// The command classes that script owners register, by argument types. Arguments are read
// from the comma-separated fields in order; a missing field leaves 0, false or "".
// Strings are Shift-JIS bytes kept exactly, blanks included.

class CCommand0 : public CCommandBase {
  public:
    void Parse(std::string_view) override {}
};

template <typename A0>
class TCommand1 : public CCommandBase {
  public:
    void Parse(std::string_view text) override { ScriptFields(text).ReadAll(&arg0); }
    A0 arg0{};
};

template <typename A0, typename A1>
class TCommand2 : public CCommandBase {
  public:
    void Parse(std::string_view text) override { ScriptFields(text).ReadAll(&arg0, &arg1); }
    A0 arg0{};
    A1 arg1{};
};

template <typename A0, typename A1, typename A2>
class TCommand3 : public CCommandBase {
  public:
    void Parse(std::string_view text) override { ScriptFields(text).ReadAll(&arg0, &arg1, &arg2); }
    A0 arg0{};
    A1 arg1{};
    A2 arg2{};
};

template <typename A0, typename A1, typename A2, typename A3>
class TCommand4 : public CCommandBase {
  public:
    void Parse(std::string_view text) override {
        ScriptFields(text).ReadAll(&arg0, &arg1, &arg2, &arg3);
    }
    A0 arg0{};
    A1 arg1{};
    A2 arg2{};
    A3 arg3{};
};

template <typename A0, typename A1, typename A2, typename A3, typename A4>
class TCommand5 : public CCommandBase {
  public:
    void Parse(std::string_view text) override {
        ScriptFields(text).ReadAll(&arg0, &arg1, &arg2, &arg3, &arg4);
    }
    A0 arg0{};
    A1 arg1{};
    A2 arg2{};
    A3 arg3{};
    A4 arg4{};
};

template <typename A0, typename A1, typename A2, typename A3, typename A4, typename A5>
class TCommand6 : public CCommandBase {
  public:
    void Parse(std::string_view text) override {
        ScriptFields(text).ReadAll(&arg0, &arg1, &arg2, &arg3, &arg4, &arg5);
    }
    A0 arg0{};
    A1 arg1{};
    A2 arg2{};
    A3 arg3{};
    A4 arg4{};
    A5 arg5{};
};

// A talking character of a dialogue script: its script name, position, the fighter slot
// it speaks for and its text colour written as RRGGBB.
class CComCharacter : public CCommandBase {
  public:
    void Parse(std::string_view text) override;

    std::string name;
    int32_t x = 0;
    int32_t y = 0;
    uint8_t fighterSlot = 0;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};
