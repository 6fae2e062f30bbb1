#pragma once

#include <string>

// The program's folder and main window, set once by the application's initialisation.
struct AppInfo {
    std::string folder;  // the executable's folder with its trailing "/"
    void* window = nullptr;
    void* instance = nullptr;
};

const AppInfo& GetAppInfo();

// Stores the window and instance handles and the executable's folder.
void SetMainWindow(void* instance, void* window);

// The folder part of an executable path: everything up to and including its last "/",
// or when there is none its last backslash; empty when it has neither.
std::string ExecutableFolder(const std::string& executable_path);
