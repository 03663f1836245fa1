// Stands in for the receiving server where a test must see how the notify
// listener started it: beside itself it leaves "<own path>.started" holding
// the show state it was asked for, then ends at once.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    char text[32];
    std::snprintf(text, sizeof text, "show=%s%u",
                  (startup.dwFlags & STARTF_USESHOWWINDOW) ? "" : "unset:", startup.wShowWindow);

    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path) return 1;
    // Written under another name first, so that a reader never sees it half written.
    const std::string marker = std::string(path, length) + ".started";
    const std::string partial = marker + ".part";
    HANDLE file = CreateFileA(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    WriteFile(file, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
    CloseHandle(file);
    return MoveFileExA(partial.c_str(), marker.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
