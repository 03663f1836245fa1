// Windows Sockets for the two receiving programs: the start-up/clean-up
// pair, an owned socket, and the diagnostics of failed socket calls.
#pragma once

#include <winsock2.h>

#include <string>

namespace receiver {

// Windows Sockets 2.2 for the lifetime of the owner.
class WinsockSession {
public:
    WinsockSession();
    ~WinsockSession();
    WinsockSession(const WinsockSession&) = delete;
    WinsockSession& operator=(const WinsockSession&) = delete;

    bool Started() const { return started_; }

private:
    bool started_;
};

class Socket {
public:
    Socket() = default;
    explicit Socket(SOCKET s) : s_(s) {}
    ~Socket() { Close(); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    Socket(Socket&& other) noexcept : s_(other.s_) { other.s_ = INVALID_SOCKET; }
    Socket& operator=(Socket&& other) noexcept;

    bool Valid() const { return s_ != INVALID_SOCKET; }
    SOCKET Get() const { return s_; }
    void Close();

private:
    SOCKET s_ = INVALID_SOCKET;
};

// A socket of `type` bound to `port` on every local IPv4 address. On a
// failure it writes "call to socket" or "call to bind" with the error text
// to standard error and returns an invalid socket. The socket is kept out
// of the programs this process starts, so that a server left waiting
// never holds the listener's port.
Socket BoundSocket(int type, int protocol, unsigned short port);

// "<call>: <text of the last Windows Sockets error>" on standard error.
void ReportSocketFailure(const char* call);

// Waits until `s` has something to read (data, a closed connection or a
// pending connection on a listening socket) for at most `timeoutMs`: 1 when
// it has, 0 when the time ran out, SOCKET_ERROR when the wait failed.
int WaitReadable(SOCKET s, unsigned timeoutMs);

// Waits until `s` can take more bytes to send, for at most `timeoutMs`:
// 1 when it can, 0 when the time ran out, SOCKET_ERROR when the wait failed.
int WaitWritable(SOCKET s, unsigned timeoutMs);

// Makes `s` non-blocking, so that it only waits where a bound is given
// (WaitReadable, WaitWritable, SendWithin); false when that failed.
bool MakeNonBlocking(SOCKET s);

enum class SendResult { kSent, kFailed, kStalled };

// Sends all of `bytes` over the non-blocking `s`: kSent, kFailed when the
// connection failed, or kStalled when the peer took nothing for `idleMs` (a
// peer that sends but never reads fills the buffers and would otherwise
// hold the sender for good).
SendResult SendWithin(SOCKET s, const std::string& bytes, unsigned idleMs);

}  // namespace receiver
