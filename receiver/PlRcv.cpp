// The receiving server: listens on TCP port 8000, takes one file from the
// transmitter, stores it in the folder the transmitter names, and ends.
#include <winsock2.h>
#include <windows.h>

#include <cstdio>

#include "FileTransfer.h"
#include "Winsock.h"

namespace {

constexpr unsigned short kServerPort = 8000;
constexpr int kBacklog = 20;

// Exit code 1 when the listening set-up or the accept failed, else 0.
int RunServer(receiver::TransferOutcome* outcome) {
    receiver::WinsockSession winsock;
    receiver::Socket listener = receiver::BoundSocket(SOCK_STREAM, IPPROTO_TCP, kServerPort);
    if (!listener.Valid()) return 1;
    if (listen(listener.Get(), kBacklog) == SOCKET_ERROR) {
        receiver::ReportSocketFailure("call to listen");
        return 1;
    }
    std::fputs("Accepting connections....\n", stdout);
    std::fflush(stdout);
    receiver::Socket connection(accept(listener.Get(), nullptr, nullptr));
    if (!connection.Valid()) {
        receiver::ReportSocketFailure("call to accept");
        return 1;
    }
    *outcome = receiver::ReceiveOneFile(connection.Get());
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    receiver::TransferOutcome outcome;
    int code = RunServer(&outcome);
    // Everything network-side is closed before the box, so the transmitter
    // is not kept waiting on it.
    if (outcome.cannotSave) {
        char text[256];
        std::snprintf(text, sizeof text, "Cannot save %s!!", outcome.path.c_str());
        MessageBoxA(nullptr, text, "Pelu server", MB_OK);
    }
    return code;
}
