// A program started by a test; ended by the owner's destruction if it is
// still running, so that no test leaves a process behind.
#pragma once

#include <windows.h>

#include <string>

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;

    // Starts `commandLine` in `directory` (null: the test's own). Hidden
    // asks for SW_HIDE. False when the program could not be started.
    bool Start(const std::string& commandLine, const char* directory = nullptr, bool hidden = false);

    // Exit code, or -1 when the program is still running after `timeoutMs`.
    long Wait(DWORD timeoutMs);
    bool Running() const;
    void Kill();
    DWORD Id() const { return info_.dwProcessId; }
    HANDLE Handle() const { return info_.hProcess; }

private:
    void CloseHandles();
    PROCESS_INFORMATION info_ = {};
};

// Ends every process whose executable name is `exeName` (e.g. "PlRcv.exe");
// returns how many were ended. For clean-up after a test whose programs
// start further programs.
int KillProcessesNamed(const char* exeName);
