/*
 * Keeps one process-wide record, built on first use; until SetMainWindow fills it, readers get
 * null handles and an empty folder.
 */
#include "engine/core/app_info.h"

#include "platform/executable_path.h"

namespace {

AppInfo& MutableAppInfo() {
    static AppInfo info;
    return info;
}

}  // namespace

const AppInfo& GetAppInfo() {
    return MutableAppInfo();
}

void SetMainWindow(void* instance, void* window) {
    AppInfo& info = MutableAppInfo();
    info.instance = instance;
    info.window = window;
    info.folder = ExecutableFolder(platform::GetExecutablePath());
}

std::string ExecutableFolder(const std::string& executable_path) {
    size_t cut = executable_path.rfind('/');
    // Backslashes count only without any "/": "C:/a\b.exe" gives "C:/".
    if (cut == std::string::npos) cut = executable_path.rfind('\\');
    if (cut == std::string::npos) return {};
    return executable_path.substr(0, cut + 1);
}
