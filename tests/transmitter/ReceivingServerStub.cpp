/*
 * Runs a loopback receiving server on a worker thread for one link test. The constructor starts
 * Winsock and binds a TCP listener and a UDP socket on 8001. It starts the thread only if both
 * binds succeed. Run first waits for one UDP datagram, then for one TCP connection, and answers
 * its header and streams its bytes. Run fills the public strings as it goes, so the test reads
 * them only after Finish has joined the thread. The destructor joins before closing the sockets.
 */
#include "ReceivingServerStub.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>

namespace {

SOCKET BoundSocket(int type, unsigned short port) {
    SOCKET s = socket(AF_INET, type, 0);
    if (s == INVALID_SOCKET) return s;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        (type == SOCK_STREAM && listen(s, 1) != 0)) {
        closesocket(s);
        return INVALID_SOCKET;
    }
    return s;
}

// Waits up to `ms` for the socket to become readable.
bool Readable(SOCKET s, int ms) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(s, &set);
    // Splits milliseconds into seconds and microseconds. For example, 60000 gives {60, 0} and 1500
    // gives {1, 500000}.
    timeval wait = {ms / 1000, (ms % 1000) * 1000};
    // Winsock ignores the first argument. Only a result of exactly 1 means this one socket is
    // readable, so a timeout (0) or an error both count as not readable.
    return select(0, &set, nullptr, nullptr, &wait) == 1;
}

}  // namespace

ReceivingServerStub::ReceivingServerStub(unsigned short tcpPort) {
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
    listener_ = BoundSocket(SOCK_STREAM, tcpPort);
    udp_ = BoundSocket(SOCK_DGRAM, 8001);
    // If either socket failed to bind, no thread is started. Finish then has nothing to join.
    if (Listening()) thread_ = std::thread(&ReceivingServerStub::Run, this);
}

ReceivingServerStub::~ReceivingServerStub() {
    // The join comes first, so Run has stopped using the sockets before they are closed.
    Finish();
    if (listener_ != INVALID_SOCKET) closesocket(listener_);
    if (udp_ != INVALID_SOCKET) closesocket(udp_);
    WSACleanup();
}

void ReceivingServerStub::Finish() {
    if (thread_.joinable()) thread_.join();
}

void ReceivingServerStub::Run() {
    const int kWaitMs = 60000;
    char bytes[4096];
    // The announcement is optional. If none arrives within 60 s, Run still goes on to wait for the
    // TCP connection.
    if (Readable(udp_, kWaitMs)) {
        const int n = recv(udp_, bytes, sizeof bytes, 0);
        if (n > 0) announcement.assign(bytes, n);
    }
    if (!Readable(listener_, kWaitMs)) return;
    SOCKET peer = accept(listener_, nullptr, nullptr);
    if (peer == INVALID_SOCKET) return;
    // A single receive of at most 200 bytes, so the header is whatever arrives first.
    int n = Readable(peer, kWaitMs) ? recv(peer, bytes, 200, 0) : 0;
    if (n > 0) {
        header.assign(bytes, n);
        // SendImg;name;size;folder;
        const std::size_t nameStart = header.find(';') + 1;
        const std::size_t sizeStart = header.find(';', nameStart) + 1;
        const std::size_t sizeEnd = header.find(';', sizeStart);
        const std::string name = header.substr(nameStart, sizeStart - 1 - nameStart);
        const std::string size = header.substr(sizeStart, sizeEnd - sizeStart);
        const std::string ready = "ReadyImg;" + name + ";" + size + ";";
        send(peer, ready.data(), static_cast<int>(ready.size()), 0);
        // atol yields 0 for a non-numeric size, and then the receive loop does not run.
        const std::size_t expected = static_cast<std::size_t>(std::atol(size.c_str()));
        while (data.size() < expected && Readable(peer, kWaitMs)) {
            // Each receive is capped at the bytes still missing, so data never grows past the
            // announced size.
            n = recv(peer, bytes, static_cast<int>(std::min(sizeof bytes, expected - data.size())), 0);
            if (n <= 0) break;
            data.append(bytes, n);
            char progress[40];
            // Each acknowledgement carries this receive's byte count, for example "2048;Receiving
            // bytes".
            std::snprintf(progress, sizeof progress, "%d;Receiving bytes", n);
            send(peer, progress, static_cast<int>(std::strlen(progress)), 0);
        }
    }
    closesocket(peer);
}
