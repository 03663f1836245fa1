// The receiving server: listens on TCP port 8000, takes one file from the
// transmitter, stores it in the folder the transmitter names, and ends.
// Every wait is bounded, so that a transmitter that never comes, or goes
// silent, cannot keep the server (and with it the next transfer) waiting.
#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "FileTransfer.h"
#include "ReceiverBounds.h"
#include "SelfClosingBox.h"
#include "Winsock.h"

namespace {

constexpr unsigned short kServerPort = 8000;
constexpr int kBacklog = 20;

// Exit code 1 when the listening set-up or the accept failed, else 0 (also
// when no connection came in time: the next announcement starts a new server).
int RunServer(const receiver::ReceiverBounds& bounds, receiver::TransferOutcome* outcome) {
    receiver::WinsockSession winsock;
    receiver::Socket listener = receiver::BoundSocket(SOCK_STREAM, IPPROTO_TCP, kServerPort);
    if (!listener.Valid()) return 1;
    if (listen(listener.Get(), kBacklog) == SOCKET_ERROR) {
        receiver::ReportSocketFailure("call to listen");
        return 1;
    }
    std::fputs("Accepting connections....\n", stdout);
    std::fflush(stdout);
    if (receiver::WaitReadable(listener.Get(), bounds.acceptMs) == 0) {
        std::fputs("No connection came; ending\n", stdout);
        std::fflush(stdout);
        return 0;
    }
    receiver::Socket connection(accept(listener.Get(), nullptr, nullptr));
    if (!connection.Valid()) {
        receiver::ReportSocketFailure("call to accept");
        return 1;
    }
    // Every receive and send then waits with the idle bound; should the mode
    // not take, the sends wait without one, as they always did.
    receiver::MakeNonBlocking(connection.Get());
    *outcome = receiver::ReceiveOneFile(connection.Get(), bounds.idleMs);
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const receiver::ReceiverBounds bounds =
        receiver::BoundsFromSettings([](const char* name) { return std::getenv(name); });
    receiver::TransferOutcome outcome;
    int code = RunServer(bounds, &outcome);
    // Everything network-side is closed before the box, so the transmitter
    // is not kept waiting on it.
    if (outcome.cannotSave) {
        char text[256];
        std::snprintf(text, sizeof text, "Cannot save %s!!", outcome.path.c_str());
        receiver::ShowSelfClosingBox(text, "Pelu server", bounds.boxMs);
    }
    return code;
}
