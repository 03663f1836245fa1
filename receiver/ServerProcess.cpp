/*
 * Starts the receiving server as a hidden process and keeps its handles, so the listener can later
 * ask whether it has ended; Start releases the previous handles first.
 */
#include "ServerProcess.h"

#include <string>
#include <vector>

namespace receiver {

bool ServerProcess::StillRunning() const {
    if (!info_.hProcess) return false;
    DWORD code = 0;
    // A failed query counts as not running, so a new server may then be started.
    return GetExitCodeProcess(info_.hProcess, &code) && code == STILL_ACTIVE;
}

bool ServerProcess::Start(const char* commandLine) {
    Release();
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    std::string text = commandLine;
    // CreateProcessA may write into the command line, so it gets this writable copy instead of the
    // caller's text.
    std::vector<char> line(text.begin(), text.end());
    line.push_back('\0');
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, NORMAL_PRIORITY_CLASS,
                        nullptr, nullptr, &startup, &info_)) {
        info_ = {};
        return false;
    }
    return true;
}

void ServerProcess::Release() {
    if (info_.hProcess) CloseHandle(info_.hProcess);
    if (info_.hThread) CloseHandle(info_.hThread);
    info_ = {};
}

}  // namespace receiver
