#include "tools/tool_command.h"

#include <filesystem>

#include "support/address_sanitized.h"

namespace {

std::string ToolShellQuoted(const std::string& text) {
    return "'" + text + "'";
}

// The tools that draw with the GL driver, whose dynamic TLS blocks can crash the leak
// checker; the others start directly, saving the wrapper's processes on every run.
bool DrawsWithGl(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    return name == "velmora-sim" || name == "velmora-play" || name == "velmora-render" ||
           name == "velmora-smoke";
}

}  // namespace

std::string ToolCommand(const std::string& name) {
    const std::string tool = ToolShellQuoted((std::filesystem::current_path() / name).string());
    if (!kAddressSanitized || !DrawsWithGl(name)) return tool;
    // Descriptor 3 is the test's own standard error, for the note on a repeated run.
    return "bash " + ToolShellQuoted(VELMORA_RUN_SANITIZED_TOOL) + " 3>&2 " + tool;
}
