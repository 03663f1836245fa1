#pragma once
// Plays the kit's receiving side for one link test: takes the announcement
// on UDP 8001 and one image on a TCP port with the transfer protocol
// (header, "ReadyImg;" name ";" size ";", the bytes, each receive
// acknowledged with "%d;Receiving bytes"). Runs on a thread of its own.
#include <winsock2.h>

#include <string>
#include <thread>

class ReceivingServerStub {
public:
    explicit ReceivingServerStub(unsigned short tcpPort);
    ~ReceivingServerStub();
    ReceivingServerStub(const ReceivingServerStub&) = delete;
    ReceivingServerStub& operator=(const ReceivingServerStub&) = delete;

    bool Listening() const { return listener_ != INVALID_SOCKET && udp_ != INVALID_SOCKET; }
    // Waits for the thread (the transfer ends when the transmitter is done).
    void Finish();

    std::string announcement;
    std::string header;
    std::string data;

private:
    void Run();

    SOCKET listener_ = INVALID_SOCKET;
    SOCKET udp_ = INVALID_SOCKET;
    std::thread thread_;
};
