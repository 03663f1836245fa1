// The receiving server started by the notify listener: its process and
// thread handles, kept until the next announcement asks whether it still runs.
#pragma once

#include <windows.h>

namespace receiver {

class ServerProcess {
public:
    ServerProcess() = default;
    ~ServerProcess() { Release(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // True while the last server started has not ended.
    bool StillRunning() const;
    // Starts `commandLine` hidden, found by the system's search for a bare
    // program name; false when it cannot be started.
    bool Start(const char* commandLine);
    // Closes the handles of the last server (the server itself runs on).
    void Release();

private:
    PROCESS_INFORMATION info_ = {};
};

}  // namespace receiver
