#include "tools/tool_process.h"

#include <sys/wait.h>

#include "tools/tool_command.h"

FILE* StartTool(const std::string& name, const std::string& args, const std::string& streams) {
    return popen((ToolCommand(name) + " " + args + streams).c_str(), "r");
}

ToolOutput FinishTool(FILE* pipe) {
    ToolOutput run;
    if (!pipe) return run;
    char buffer[128];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
