#pragma once
// The test's line to the virtual transmitter's control port (named by
// ZEL_VTX_CONTROL, which tests/transmitter/with-vtx.sh sets).
#include <winsock2.h>

#include <string>

class VtxControl {
public:
    VtxControl();
    ~VtxControl();
    VtxControl(const VtxControl&) = delete;
    VtxControl& operator=(const VtxControl&) = delete;

    bool Connected() const { return socket_ != INVALID_SOCKET; }
    const std::string& Problem() const { return problem_; }

    // Sends one command line and returns the answer line ("ok ..." or "error ...").
    std::string Ask(const std::string& line);

    void Detach() { Ask("detach"); }
    std::string Stored();
    bool Store(const std::string& bytes);
    std::string Received();

private:
    SOCKET socket_ = INVALID_SOCKET;
    std::string pending_;
    std::string problem_;
};
