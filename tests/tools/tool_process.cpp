/*
 * Runs command-line tools through popen and collects what they print and how they exit. StartTool
 * and StartToolIn only start a run and hand back its pipe; FinishTool reads that pipe to its end
 * and closes it, which waits for the process. RunToolsSideBySide does both for a whole list,
 * polling the open pipes so that several runs go on at once.
 */
#include "tools/tool_process.h"

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "tools/tool_command.h"

namespace {

// The cores this process may run on.
std::size_t UsableCores() {
    cpu_set_t set;
    // A failed query counts as one core, and the count is never below one, since zero would keep
    // RunToolsSideBySide from ever starting a run.
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return static_cast<std::size_t>(std::max(1, CPU_COUNT(&set)));
}

int ExitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

FILE* StartTool(const std::string& name, const std::string& args, const std::string& streams) {
    return popen((ToolCommand(name) + " " + args + streams).c_str(), "r");
}

FILE* StartToolIn(const std::string& folder, const std::string& name, const std::string& args,
                  const std::string& streams, const std::string& prefix) {
    const std::string start = prefix.empty() ? "" : prefix + " ";
    return popen(
        ("cd '" + folder + "' && " + start + ToolCommand(name) + " " + args + streams).c_str(),
        "r");
}

ToolOutput FinishTool(FILE* pipe) {
    ToolOutput run;
    if (!pipe) return run;
    char buffer[128];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    run.status = ExitCodeOf(pclose(pipe));
    return run;
}

std::vector<ToolOutput> RunToolsSideBySide(const std::vector<ToolInvocation>& runs,
                                           const std::string& streams,
                                           const std::vector<std::string>& folders) {
    const std::size_t atOnce = UsableCores();
    std::vector<ToolOutput> outputs(runs.size());
    struct Running {
        FILE* pipe;
        std::size_t run;
    };
    std::vector<Running> running;
    std::size_t next = 0;
    while (next < runs.size() || !running.empty()) {
        while (next < runs.size() && running.size() < atOnce) {
            const ToolInvocation& run = runs[next];
            // The folder list may be shorter than the runs: with 3 runs and 2 folders the third
            // goes through StartTool, which takes no prefix.
            FILE* pipe = next < folders.size()
                             ? StartToolIn(folders[next], run.name, run.args, streams, run.prefix)
                             : StartTool(run.name, run.args, streams);
            // A run that fails to start is skipped and keeps its empty output and status -1.
            if (pipe) running.push_back({pipe, next});
            ++next;
        }
        if (running.empty()) continue;
        // Every running process is read as it writes, so none waits on a full pipe, and the
        // next run starts as soon as any one ends.
        std::vector<pollfd> ready;
        for (const Running& process : running) ready.push_back({fileno(process.pipe), POLLIN, 0});
        if (poll(ready.data(), ready.size(), -1) < 0 && errno != EINTR) break;
        // Backwards, because erasing entry k shifts the later ones, and those have been handled
        // already.
        for (std::size_t k = ready.size(); k-- > 0;) {
            if (ready[k].revents == 0) continue;
            char buffer[4096];
            // read goes past the FILE buffer, which could hold data that poll no longer reports.
            const ssize_t count = read(ready[k].fd, buffer, sizeof buffer);
            if (count > 0) {
                outputs[running[k].run].output.append(buffer, static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                outputs[running[k].run].status = ExitCodeOf(pclose(running[k].pipe));
                running.erase(running.begin() + static_cast<std::ptrdiff_t>(k));
            }
        }
    }
    for (const Running& process : running) pclose(process.pipe);
    return outputs;
}
