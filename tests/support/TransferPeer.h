// The transmitter's network side for tests of the receiving programs: the
// announcement datagram to UDP port 8001 and one file transfer to TCP port
// 8000, always on loopback.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <string>

// Waits until some program has UDP `port` bound (the notify listener is
// ready for announcements), looking at the system's table of endpoints.
bool WaitForUdpPort(unsigned short port, DWORD timeoutMs);

// Sends `bytes` as one datagram to 127.0.0.1:`port`.
bool SendDatagram(const std::string& bytes, unsigned short port = 8001);

// The header that opens a transfer: "SendImg;" name ";" size ";" folder ";".
std::string TransferHeaderText(const std::string& name, size_t size, const std::string& folder);

class TransferPeer {
public:
    TransferPeer();
    ~TransferPeer();
    TransferPeer(const TransferPeer&) = delete;
    TransferPeer& operator=(const TransferPeer&) = delete;

    // Connects to 127.0.0.1:`port`, trying again while nothing listens
    // there yet, for at most `timeoutMs`.
    bool Connect(DWORD timeoutMs, unsigned short port = 8000);
    bool Send(const std::string& bytes);
    // What arrives until `count` bytes are in, the server closes, or
    // `timeoutMs` passes.
    std::string Read(size_t count, DWORD timeoutMs);
    // The server's answer to the header: "ReadyImg;" name ";" size ";" or
    // "RecvErr;error;error;", read up to its third ";" (or `timeoutMs`).
    std::string ReadAnswer(DWORD timeoutMs);
    // What arrives until the server closes the connection (or `timeoutMs`).
    std::string ReadToEnd(DWORD timeoutMs);
    // Sends `data` in sends of at most `piece` bytes while a second thread
    // collects the server's replies until it closes; returns those replies.
    std::string SendAndCollect(const std::string& data, size_t piece, DWORD timeoutMs);
    // No more data from this side; the server sees the end of the stream.
    void EndSending();
    void Close();
    bool Closed() const { return s_ == INVALID_SOCKET; }

private:
    bool started_;
    SOCKET s_ = INVALID_SOCKET;
};
