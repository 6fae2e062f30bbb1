/*
 * Splits a command's words into operands and options and reads single values from the result. A
 * parse checks each option as it meets it and counts the operands at the end; the command then
 * looks its options up by name and passes the pointer, null for an absent one, to the number
 * reader, which leaves the default alone.
 */
#include "tools/render/render_command_line.h"

#include "devtools/io/argument_refusal.h"
#include "devtools/io/number_argument.h"

namespace {

// "--weather W, --frames N or --zoom Z".
std::string OptionList(const std::map<std::string, std::string>& options) {
    std::string list;
    std::size_t left = options.size();
    for (const auto& [name, value] : options) {
        list += name + " " + value;
        // `left` counts the options still to come: with three it is 2, 1 and 0, giving a comma,
        // then "or", then nothing. The map yields the names in sorted order.
        --left;
        if (left > 1) list += ", ";
        if (left == 1) list += " or ";
    }
    return list;
}

int RefuseUnknownOption(const std::string& command, const std::string& word,
                        const std::map<std::string, std::string>& options) {
    const std::string prefix = command + " " + ShownArgument(word) + ": ";
    // "--frames=10": the value goes in a word of its own.
    const auto equals = word.find('=');
    if (equals != std::string::npos) {
        // Only the part before the sign is looked up, so "--frames=10" gets the hint when --frames
        // is known, and an unknown name falls through to the list of options.
        const auto known = options.find(word.substr(0, equals));
        if (known != options.end()) {
            return RefuseArguments(kRenderTool, prefix + "the value goes after a space (" +
                                                    known->first + " " + known->second + ")");
        }
    }
    return RefuseArguments(kRenderTool,
                           prefix + "not an option of " + command + ": " + OptionList(options));
}

}  // namespace

int ParseRenderCommandLine(const std::string& command, const std::string& form,
                           const std::map<std::string, std::string>& options,
                           const std::vector<std::string>& words, RenderCommandLine* line) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A command without options takes words starting with "--" as operands, so marked-up text
        // or a file may begin that way.
        if (options.empty() || word.rfind("--", 0) != 0) {
            line->operands.push_back(word);
            continue;
        }
        const auto option = options.find(word);
        if (option == options.end()) return RefuseUnknownOption(command, word, options);
        if (i + 1 == words.size()) {
            return RefuseArguments(kRenderTool, command + " " + word + ": the value is missing (" +
                                                    word + " " + option->second + ")");
        }
        // The next word is taken as the value whatever it looks like, even one starting with "--",
        // and a repeated option overwrites the earlier value.
        line->options[word] = words[++i];
    }
    // One more than the spaces in the form: "MENU OUT.png" has one space, so two operands are
    // needed. Callers index the operands without a further check because of this.
    std::size_t formWords = 1;
    for (char c : form) formWords += c == ' ';
    if (line->operands.size() != formWords) {
        return RefuseOperands(kRenderTool, command, form, line->operands);
    }
    return 0;
}

int ReadRenderNumber(const std::string& argument, const std::string* text, long long min,
                     long long max, long long* value) {
    if (!text || ParseNumberArgument(*text, min, max, value)) return 0;
    return RefuseValue(
        kRenderTool, argument, *text,
        "takes a whole number from " + std::to_string(min) + " to " + std::to_string(max));
}

// The pointer leads into `line` and is good only as long as that entry lives.
const std::string* FindRenderOption(const RenderCommandLine& line, const std::string& name) {
    const auto found = line.options.find(name);
    return found == line.options.end() ? nullptr : &found->second;
}
