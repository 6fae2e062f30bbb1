/*
 * Prints one-line refusals on standard error and returns the exit code for the caller to pass on.
 * Values and reasons go through OneLine, by way of ShownArgument where an empty one must stay
 * visible.
 */
#include "devtools/io/argument_refusal.h"

#include <algorithm>
#include <cstdio>

#include "engine/io/diagnostics_name.h"

namespace {

constexpr int kRefusedArgumentsExit = 2;

}  // namespace

std::string ShownArgument(const std::string& argument) {
    return argument.empty() ? "''" : OneLine(argument);
}

int RefuseValue(const char* tool, const std::string& argument, const std::string& value,
                const std::string& why) {
    std::fprintf(stderr, "%s: %s %s: %s\n", tool, argument.c_str(), ShownArgument(value).c_str(),
                 OneLine(why).c_str());
    return kRefusedArgumentsExit;
}

int RefuseArguments(const char* tool, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", tool, OneLine(why).c_str());
    return kRefusedArgumentsExit;
}

int RefuseOperands(const char* tool, const std::string& command, const std::string& form,
                   const std::vector<std::string>& given) {
    std::vector<std::string> words;
    for (std::size_t start = 0; start < form.size();) {
        // After the last word find returns npos, which min cuts to the end of the form; `start`
        // then passes the end and the loop stops. An empty form gives no words.
        const std::size_t end = std::min(form.find(' ', start), form.size());
        words.push_back(form.substr(start, end - start));
        start = end + 1;
    }
    std::string line = command;
    for (const std::string& argument : given) line += " " + ShownArgument(argument);
    std::string what = "takes";
    // The number of given arguments is also the index of the first missing word: two given for
    // "FILE ID DIR" name words[2], DIR. With equal counts "takes" stands, and the line just shows
    // the form.
    if (given.size() < words.size()) {
        what = words[given.size()] + " is missing";
    } else if (given.size() > words.size()) {
        const std::string& extra = given[words.size()];
        what = ShownArgument(extra) + " is one argument too many";
    }
    return RefuseArguments(tool, line + ": " + what + " (" + command + " " + form + ")");
}
