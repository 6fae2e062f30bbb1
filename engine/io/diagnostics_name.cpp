/*
 * Keeps the program name that diagnostic lines start with, and makes line breaks in their text
 * visible.
 */
#include "engine/io/diagnostics_name.h"

namespace {

const char* gDiagnosticsName = "velmora";

}  // namespace

const char* DiagnosticsName() {
    return gDiagnosticsName;
}

void SetDiagnosticsName(const char* name) {
    // Only the pointer is stored, so the text must outlive every later use of the name.
    gDiagnosticsName = name;
}

std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line += c;
        }
    }
    return line;
}
