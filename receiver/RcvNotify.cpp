// The notify listener: waits on UDP port 8001 for the transmitter's
// announcement and starts the receiving server PlRcv, one at a time.
#include <winsock2.h>
#include <windows.h>

#include "NotifyDatagram.h"
#include "ServerProcess.h"
#include "Winsock.h"

namespace {

constexpr unsigned short kNotifyPort = 8001;

// Exit code 1 when the set-up or a receive fails, 0 when no server can be started.
int RunListener() {
    receiver::WinsockSession winsock;
    receiver::Socket listener = receiver::BoundSocket(SOCK_DGRAM, IPPROTO_UDP, kNotifyPort);
    if (!listener.Valid()) return 1;
    receiver::ServerProcess server;
    for (;;) {
        char datagram[receiver::kNotifyDatagramCapacity];
        sockaddr_in sender;
        int senderLength = sizeof sender;
        int count = recvfrom(listener.Get(), datagram, sizeof datagram, 0,
                             reinterpret_cast<sockaddr*>(&sender), &senderLength);
        if (count == SOCKET_ERROR) {
            // A datagram longer than any announcement is dropped, not fatal:
            // anyone on the network could otherwise stop the listener.
            if (WSAGetLastError() == WSAEMSGSIZE) continue;
            receiver::ReportSocketFailure("call to recvfrom");
            return 1;
        }
        if (!receiver::IsFileAnnouncement(datagram, static_cast<size_t>(count))) continue;
        if (server.StillRunning()) continue;
        if (!server.Start("PlRcv")) return 0;
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return RunListener();
}
