/*
 * Client side of loopback test traffic. SendDatagram sends one UDP announcement, and TransferPeer
 * owns one TCP socket for a transfer. Winsock is started in TransferPeer's constructor and cleaned
 * up in its destructor, while SendDatagram starts and cleans up on its own. Connect must succeed
 * before Send and the reads, which all use the socket it leaves in s_. Every read goes through
 * ReadInto, which is bounded by a deadline and by either a byte count or a number of ";".
 */
#include "TransferPeer.h"

#include <iphlpapi.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

sockaddr_in Loopback(unsigned short port) {
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// Appends what `s` delivers to `into` until `count` bytes or, when
// `fields` is not 0, that many ";" have arrived, the stream ends or
// `timeoutMs` passes. Nothing beyond that end is taken from the stream.
void ReadInto(SOCKET s, std::string* into, size_t count, int fields, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    char buffer[65536];
    int seen = 0;
    while (fields ? seen < fields : into->size() < count) {
        DWORD spent = GetTickCount() - start;
        // Unsigned subtraction keeps the elapsed time right across GetTickCount's wrap.
        if (spent >= timeoutMs) return;
        DWORD left = timeoutMs - spent;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(s, &readable);
        // The remaining time becomes a timeval, e.g. 2500 ms left gives {2, 500000}.
        timeval wait = {static_cast<long>(left / 1000), static_cast<long>(left % 1000) * 1000};
        // A timeout (0) or an error (negative) both end the read with what has arrived so far.
        if (select(0, &readable, nullptr, nullptr, &wait) <= 0) return;
        // In field mode one byte is read at a time, so nothing after the last ";" is consumed and
        // following file data stays for later reads. With a count of npos, min caps each recv at
        // 65536.
        size_t want = fields ? 1 : std::min(sizeof buffer, count - into->size());
        int got = recv(s, buffer, static_cast<int>(want), 0);
        if (got <= 0) return;
        into->append(buffer, got);
        if (fields && buffer[0] == ';') ++seen;
    }
}

}  // namespace

bool WaitForUdpPort(unsigned short port, DWORD timeoutMs) {
    for (DWORD start = GetTickCount();; Sleep(20)) {
        ULONG size = 0;
        // The first call only asks for the needed size; the extra 4096 bytes leave room for
        // sockets bound between the two calls.
        GetUdpTable(nullptr, &size, FALSE);
        std::vector<char> buffer(size + 4096);
        size = static_cast<ULONG>(buffer.size());
        auto table = reinterpret_cast<MIB_UDPTABLE*>(buffer.data());
        if (GetUdpTable(table, &size, FALSE) == NO_ERROR)
            for (DWORD i = 0; i < table->dwNumEntries; ++i)
                if (ntohs(static_cast<u_short>(table->table[i].dwLocalPort)) == port) return true;
        // Checked after each look, so even a zero timeout looks once.
        if (GetTickCount() - start >= timeoutMs) return false;
    }
}

bool SendDatagram(const std::string& bytes, unsigned short port) {
    WSADATA data;
    // Its own WSAStartup and WSACleanup pair lets this work without a live TransferPeer.
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return false;
    SOCKET s = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    sockaddr_in address = Loopback(port);
    bool sent = s != INVALID_SOCKET &&
                sendto(s, bytes.data(), static_cast<int>(bytes.size()), 0,
                       reinterpret_cast<sockaddr*>(&address), sizeof address) ==
                    static_cast<int>(bytes.size());
    if (s != INVALID_SOCKET) closesocket(s);
    WSACleanup();
    return sent;
}

// E.g. ("a.bmp", 1200, "C:/up") gives "SendImg;a.bmp;1200;C:/up;".
std::string TransferHeaderText(const std::string& name, size_t size, const std::string& folder) {
    return "SendImg;" + name + ";" + std::to_string(size) + ";" + folder + ";";
}

TransferPeer::TransferPeer() {
    WSADATA data;
    // Recorded so that the destructor cleans up only after a successful startup.
    started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

TransferPeer::~TransferPeer() {
    Close();
    if (started_) WSACleanup();
}

bool TransferPeer::Connect(DWORD timeoutMs, unsigned short port) {
    Close();
    DWORD start = GetTickCount();
    sockaddr_in address = Loopback(port);
    for (;;) {
        s_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        if (s_ == INVALID_SOCKET) return false;
        // While nothing listens, the connect is refused; the socket is closed and a fresh one
        // tried every 50 ms until the timeout.
        if (connect(s_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return true;
        Close();
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(50);
    }
}

bool TransferPeer::Send(const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        int n = send(s_, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
        // send may take only part of the bytes; the loop sends the rest.
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

std::string TransferPeer::Read(size_t count, DWORD timeoutMs) {
    std::string got;
    ReadInto(s_, &got, count, 0, timeoutMs);
    return got;
}

std::string TransferPeer::ReadAnswer(DWORD timeoutMs) {
    std::string got;
    // A count of 0 with 3 fields stops right after the third ";".
    ReadInto(s_, &got, 0, 3, timeoutMs);
    return got;
}

std::string TransferPeer::ReadToEnd(DWORD timeoutMs) {
    return Read(std::string::npos, timeoutMs);
}

std::string TransferPeer::SendAndCollect(const std::string& data, size_t piece, DWORD timeoutMs) {
    std::string replies;
    // The reader runs while the data goes out, so replies sent before sending ends are collected.
    // It captures by reference, and the join below keeps replies alive until it is done.
    std::thread reader([&] { ReadInto(s_, &replies, std::string::npos, 0, timeoutMs); });
    for (size_t at = 0; at < data.size(); at += piece)
        if (!Send(data.substr(at, piece))) break;
    reader.join();
    return replies;
}

void TransferPeer::EndSending() {
    // A half-close: replies can still be read afterwards.
    if (s_ != INVALID_SOCKET) shutdown(s_, SD_SEND);
}

void TransferPeer::Close() {
    if (s_ != INVALID_SOCKET) closesocket(s_);
    // Reset so that repeated calls and the destructor close nothing twice.
    s_ = INVALID_SOCKET;
}
