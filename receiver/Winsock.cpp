/*
 * Wraps the Winsock calls the programs share: a startup/cleanup session, an owning socket, a bound
 * IPv4 socket on any address, waits bounded by select, and a send loop for non-blocking sockets.
 * Callers declare the session before their sockets, so the sockets close before cleanup.
 */
#include "Winsock.h"

#include <cstdio>

namespace receiver {

WinsockSession::WinsockSession() {
    WSADATA data;
    // Cleanup is owed only after a successful startup, hence the flag the destructor reads.
    started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    if (!started_) {
        std::fputs("Error at WSAStartup\n", stdout);
        std::fflush(stdout);
    }
}

WinsockSession::~WinsockSession() {
    if (started_) WSACleanup();
}

Socket& Socket::operator=(Socket&& other) noexcept {
    // Without this check, self-assignment would close the socket it is about to keep.
    if (this != &other) {
        Close();
        s_ = other.s_;
        other.s_ = INVALID_SOCKET;
    }
    return *this;
}

void Socket::Close() {
    if (s_ != INVALID_SOCKET) closesocket(s_);
    s_ = INVALID_SOCKET;
}

void ReportSocketFailure(const char* call) {
    int code = WSAGetLastError();
    char text[256] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, code, 0, text, sizeof text, nullptr);
    // Trailing line breaks, spaces and periods are cut so the message sits on one line after the
    // call's name.
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r' ||
                          text[length - 1] == ' ' || text[length - 1] == '.'))
        text[--length] = '\0';
    // When there is no system text for the code, the bare code is printed.
    if (length == 0) std::snprintf(text, sizeof text, "error %d", code);
    std::fprintf(stderr, "%s: %s\n", call, text);
    std::fflush(stderr);
}

Socket BoundSocket(int type, int protocol, unsigned short port) {
    Socket s(socket(AF_INET, type, protocol));
    if (!s.Valid()) {
        ReportSocketFailure("call to socket");
        return s;
    }
    // Not inheritable, so a server started with handle inheritance on does not hold this socket's
    // port.
    SetHandleInformation(reinterpret_cast<HANDLE>(s.Get()), HANDLE_FLAG_INHERIT, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    if (bind(s.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == SOCKET_ERROR) {
        ReportSocketFailure("call to bind");
        s.Close();
    }
    return s;
}

namespace {

// 1 when `s` is ready (readable, or writable when `forSending`) within
// `timeoutMs`, 0 when the time ran out, SOCKET_ERROR when the wait failed.
int WaitReady(SOCKET s, bool forSending, unsigned timeoutMs) {
    fd_set ready;
    FD_ZERO(&ready);
    FD_SET(s, &ready);
    // Milliseconds split into seconds and microseconds: 1500 ms gives 1 s and 500000 µs.
    timeval wait = {static_cast<long>(timeoutMs / 1000), static_cast<long>(timeoutMs % 1000) * 1000};
    int count = forSending ? select(0, nullptr, &ready, nullptr, &wait)
                           : select(0, &ready, nullptr, nullptr, &wait);
    // With one socket in the set, any positive count means it is ready.
    return count > 0 ? 1 : count;
}

}  // namespace

int WaitReadable(SOCKET s, unsigned timeoutMs) { return WaitReady(s, false, timeoutMs); }

int WaitWritable(SOCKET s, unsigned timeoutMs) { return WaitReady(s, true, timeoutMs); }

bool MakeNonBlocking(SOCKET s) {
    u_long nonBlocking = 1;
    return ioctlsocket(s, FIONBIO, &nonBlocking) == 0;
}

SendResult SendWithin(SOCKET s, const std::string& bytes, unsigned idleMs) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        int n = send(s, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
        // Would-block means the send buffer is full: wait up to idleMs for room, then retry the
        // rest.
        if (n == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK) {
            int ready = WaitWritable(s, idleMs);
            if (ready == 0) return SendResult::kStalled;
            if (ready < 0) return SendResult::kFailed;
            continue;
        }
        // A send of 0 bytes counts as failure, so the loop cannot spin without progress.
        if (n == SOCKET_ERROR || n == 0) return SendResult::kFailed;
        sent += static_cast<size_t>(n);
    }
    return SendResult::kSent;
}

}  // namespace receiver
