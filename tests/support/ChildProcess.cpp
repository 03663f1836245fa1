/*
 * Owns one started Windows process through the PROCESS_INFORMATION that CreateProcessA fills in,
 * and ends it when the owner goes. Start, move assignment and the destructor each call Kill and
 * then CloseHandles first, so no earlier process or handle outlives the object. A moved-from
 * object holds zeroed info and so does nothing when destroyed. KillProcessesNamed stands apart
 * from the class: it walks a snapshot of all processes and terminates those whose executable name
 * matches.
 */
#include "ChildProcess.h"

#include <tlhelp32.h>

#include <utility>
#include <vector>

ChildProcess::~ChildProcess() {
    Kill();
    CloseHandles();
}

// Zeroing the source leaves it without handles, so its destructor neither kills nor closes the
// process now owned here.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept : info_(other.info_) {
    other.info_ = {};
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    // Without this guard a self-move would kill the process and then copy the zeroed info onto
    // itself.
    if (this != &other) {
        Kill();
        CloseHandles();
        info_ = other.info_;
        other.info_ = {};
    }
    return *this;
}

bool ChildProcess::Start(const std::string& commandLine, const char* directory, bool hidden) {
    Kill();
    CloseHandles();
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (hidden) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_HIDE;
    }
    // CreateProcessA may write into the command line, so it gets a writable, NUL-terminated copy
    // rather than c_str().
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    // With no application name the program is the first token of the line, so a path with spaces
    // must come quoted.
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, directory,
                        &startup, &info_)) {
        info_ = {};
        return false;
    }
    return true;
}

long ChildProcess::Wait(DWORD timeoutMs) {
    if (!info_.hProcess) return -1;
    if (WaitForSingleObject(info_.hProcess, timeoutMs) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return static_cast<long>(code);
}

bool ChildProcess::Running() const {
    // A zero timeout only polls: WAIT_TIMEOUT means the handle is not yet signalled. A failed wait
    // reads as not running.
    return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

void ChildProcess::Kill() {
    if (Running()) {
        TerminateProcess(info_.hProcess, 1);
        // Termination is asynchronous; the wait of up to 5 s lets Running report false afterwards.
        WaitForSingleObject(info_.hProcess, 5000);
    }
}

void ChildProcess::CloseHandles() {
    if (info_.hThread) CloseHandle(info_.hThread);
    if (info_.hProcess) CloseHandle(info_.hProcess);
    // Zeroed so that a second call, such as the destructor after Kill, closes nothing twice.
    info_ = {};
}

int KillProcessesNamed(const char* exeName) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 0;
    int ended = 0;
    PROCESSENTRY32 entry = {};
    // Process32First fails unless dwSize is set.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        if (lstrcmpiA(entry.szExeFile, exeName) != 0) continue;
        // SYNCHRONIZE is needed for the wait below; processes that cannot be opened are skipped
        // and not counted.
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID);
        if (!process) continue;
        if (TerminateProcess(process, 1)) {
            WaitForSingleObject(process, 5000);
            ++ended;
        }
        CloseHandle(process);
    }
    CloseHandle(snapshot);
    return ended;
}
