#include "Winsock.h"

#include <cstdio>

namespace receiver {

WinsockSession::WinsockSession() {
    WSADATA data;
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
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r' ||
                          text[length - 1] == ' ' || text[length - 1] == '.'))
        text[--length] = '\0';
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

int WaitReadable(SOCKET s, unsigned timeoutMs) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(s, &readable);
    timeval wait = {static_cast<long>(timeoutMs / 1000), static_cast<long>(timeoutMs % 1000) * 1000};
    int ready = select(0, &readable, nullptr, nullptr, &wait);
    return ready > 0 ? 1 : ready;
}

bool SendAll(SOCKET s, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        int n = send(s, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
        if (n == SOCKET_ERROR || n == 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace receiver
