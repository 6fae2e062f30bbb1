/*
 * Splits a script into lines, turns each into a command through the factory found by name, and
 * queues it for NextCommand. Factories must be registered before parsing, since a line is matched
 * once, when it is read. Load and ParseText replace the queue, while ParseLine appends to it.
 */
#include "script/script.h"

#include <cstdio>

#include "engine/io/file_buffer.h"
#include "engine/io/text_loader.h"

namespace {

// Where the command name of a line ends and its arguments start: the first colon and the
// first blank before it. Shift-JIS second bytes are never a colon or a blank, so the bytes are
// scanned one by one and a stray lead byte hides no separator.
struct LineSplit {
    size_t colon = std::string_view::npos;
    size_t blank = std::string_view::npos;
};

LineSplit SplitLine(std::string_view line) {
    LineSplit split;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ':') {
            split.colon = i;
            break;
        }
        if (line[i] == ' ' && split.blank == std::string_view::npos) split.blank = i;
    }
    return split;
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

CScript::~CScript() {
    Clear();
}

bool CScript::Load(std::string_view path) {
    FileBuffer buffer;
    if (!LoadTextFile(&buffer, path)) {
        std::fprintf(stderr, "velmora: script \"%.*s\" cannot be read; the commands before stay\n",
                     static_cast<int>(path.size()), path.data());
        return false;
    }
    // The buffer dies when Load returns, so a command's Parse must copy any text it keeps.
    ParseText(std::string_view(buffer.Data(), buffer.size));
    return true;
}

void CScript::ParseText(std::string_view text) {
    ClearCommands();
    text = text.substr(0, text.find('\0'));
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsLineEnd(text[i])) ++i;
        const size_t start = i;
        while (i < text.size() && !IsLineEnd(text[i])) ++i;
        // True only when line ends ran up to the end of the text; blank lines are skipped above.
        if (i == start) continue;
        const std::string_view line = text.substr(start, i - start);
        // Only a "#" in the first column counts, so an indented one is parsed as a normal line.
        if (line.front() == '#') continue;
        ParseLine(line);
    }
    Rewind();
}

void CScript::ParseLine(std::string_view line) {
    const LineSplit split = SplitLine(line);
    if (split.colon != std::string_view::npos) {
        // Without a blank, split.blank is npos, which is larger than any colon position, so the
        // colon ends the name. "Wait :30" looks up "Wait" and parses "30".
        const size_t name_end = split.blank < split.colon ? split.blank : split.colon;
        auto found = factories_.find(line.substr(0, name_end));
        if (found != factories_.end()) {
            std::unique_ptr<CCommandBase> command = found->second->Create();
            command->Parse(line.substr(split.colon + 1));
            commands_.push_back(std::move(command));
            return;
        }
    }
    // A line with an unregistered name also arrives here and is passed on whole, so plain text may
    // contain a colon.
    if (!default_factory_) return;
    std::unique_ptr<CCommandBase> command = default_factory_->Create();
    command->Parse(line);
    commands_.push_back(std::move(command));
}

CCommandBase* CScript::NextCommand() {
    if (cursor_ >= commands_.size()) return nullptr;
    return commands_[cursor_++].get();
}

void CScript::ClearCommands() {
    commands_.clear();
    cursor_ = 0;
}

void CScript::Clear() {
    ClearCommands();
    factories_.clear();
    default_factory_.reset();
}
