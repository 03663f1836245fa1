#pragma once
// Finding the transmitter's serial port and moving frames over it.
// Every operation finds the port anew, opens it, talks and closes it.
#include <windows.h>

#include <cstddef>
#include <string>

// Owns an open port; closes it when it goes.
class PortHandle {
public:
    PortHandle() = default;
    explicit PortHandle(HANDLE handle) : handle_(handle) {}
    ~PortHandle() { Close(); }
    PortHandle(const PortHandle&) = delete;
    PortHandle& operator=(const PortHandle&) = delete;
    PortHandle(PortHandle&& other) noexcept : handle_(other.Release()) {}
    PortHandle& operator=(PortHandle&& other) noexcept;

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    HANDLE Release();
    void Close();

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// Port number of the attached transmitter (the instance of its USB identity
// whose serial-port class entry is linked), or 0 when none is attached.
int FindTransmitterPort();

// "\\.\COM<n>"
std::string TransmitterPortPath(int portNumber);

enum class PortOpenResult {
    Opened,
    CannotOpen,       // the caller says "Com port is invalid!"
    SettingsFailed    // line settings could not be read or written; the port is closed
};

// Opens the port (read and write, no sharing), optionally purges, applies
// 38400 8N1 without DTR to the settings the driver reports, sets the read
// time-out (all other time-outs 0) and purges.
PortOpenResult OpenTransmitterPort(int portNumber, unsigned readTimeoutMs, bool purgeFirst,
                                   PortHandle& port);

// Writes one command frame in a single write.
bool SendCommand(const PortHandle& port, char command, const std::string& payload = std::string());

// Reads one length-framed reply into `buffer` (at least five bytes); true
// when a whole frame was read, its size then in `frameLength`. Gives up
// after 21 reads that complete no frame.
bool ReadLengthFrame(const PortHandle& port, unsigned char* buffer, std::size_t capacity,
                     std::size_t& frameLength);

// One read of at most `count` bytes; the number of bytes read.
std::size_t ReadPlain(const PortHandle& port, unsigned char* buffer, std::size_t count);

void ClosePort(PortHandle& port);

class TransmitterWindow;

// The start of the version query, the read-back and the link test: finds
// the port and shows its number, opens it (purging first) and waits a
// second for the line to settle. kPortReady when the port is open;
// otherwise what the version query and the read-back return: 0 after a
// reported failure ("Can not find any ZEL link!", "Com port is invalid!"),
// 1 when the line settings failed (nothing shown, the port closed).
constexpr int kPortReady = -1;
int OpenForExchange(TransmitterWindow& window, unsigned readTimeoutMs, PortHandle& port);
