// The kit's notify listener (RcvNotify.exe) running hidden for a test, so
// that an announcement starts the receiving server as on a user's PC; the
// listener and any server it started end with the owner.
#pragma once

#include "ChildProcess.h"

#include <string>

class NotifyListener {
public:
    // Starts RcvNotify.exe from `folder` (a build folder, in either form)
    // and waits until it listens on UDP 8001.
    explicit NotifyListener(const std::string& folder);
    ~NotifyListener() { Stop(); }
    NotifyListener(const NotifyListener&) = delete;
    NotifyListener& operator=(const NotifyListener&) = delete;

    bool Listening() const { return listening_; }
    void Stop();

private:
    ChildProcess process_;
    bool listening_ = false;
};

// The folder as a profile names its upload path: "/" for every "\".
std::string WithForwardSlashes(std::string path);
