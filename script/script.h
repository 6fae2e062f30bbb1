#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script/command_base.h"

// Turns a text script into a queue of typed commands that its owner then takes one at a
// time. The owner registers one factory per command name before loading; each line
// "Name:arg,arg,..." becomes a command of the class registered under Name, and every other
// line goes to the default factory (dropped when there is none). Lines starting with "#"
// are comments. Scripts are Shift-JIS: the second byte of a two-byte character never counts
// as a colon, blank or comma.
class CScript {
  public:
    class ICommandFactory {
      public:
        virtual ~ICommandFactory() = default;
        virtual std::unique_ptr<CCommandBase> Create() const = 0;
    };

    // Makes commands of class T, each carrying the factory's id.
    template <typename T>
    class CCommandFactory : public ICommandFactory {
      public:
        explicit CCommandFactory(int32_t id) : id_(id) {}
        std::unique_ptr<CCommandBase> Create() const override {
            auto command = std::make_unique<T>();
            command->id = id_;
            return command;
        }

      private:
        int32_t id_;
    };

    CScript() = default;
    ~CScript();
    CScript(const CScript&) = delete;
    CScript& operator=(const CScript&) = delete;

    // An empty name makes T the default command, replacing an earlier default; a name that
    // is already registered keeps its first factory.
    template <typename T>
    void RegisterCommand(int32_t id, std::string_view name) {
        auto factory = std::make_unique<CCommandFactory<T>>(id);
        if (name.empty()) {
            default_factory_ = std::move(factory);
        } else {
            factories_.try_emplace(std::string(name), std::move(factory));
        }
    }

    // Reads and parses a whole script file. False when it cannot be read: the commands
    // and the cursor then stay as they were.
    bool Load(std::string_view path);
    // Parses a whole script held in memory (up to its first zero byte) in place of the
    // current commands and rewinds.
    void ParseText(std::string_view text);
    // Parses one line and appends its command, if any.
    void ParseLine(std::string_view line);

    // The command at the cursor, moving the cursor on; null at the end. The script keeps
    // owning the command.
    CCommandBase* NextCommand();
    // The command `offset` places past the cursor (0: the one NextCommand returns next), or
    // null past the end; the cursor stays.
    const CCommandBase* CommandAhead(size_t offset) const {
        const size_t at = cursor_ + offset;
        return at < commands_.size() ? commands_[at].get() : nullptr;
    }
    // Sets the cursor back to the first command.
    void Rewind() { cursor_ = 0; }
    size_t GetCommandCount() const { return commands_.size(); }

    void ClearCommands();
    // Clears the commands and every factory: register again before the next load.
    void Clear();

  private:
    std::map<std::string, std::unique_ptr<ICommandFactory>, std::less<>> factories_;
    std::unique_ptr<ICommandFactory> default_factory_;
    std::vector<std::unique_ptr<CCommandBase>> commands_;
    size_t cursor_ = 0;
};
