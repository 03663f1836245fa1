#pragma once
// The transmitter's end of a pty whose other end Wine sees as a COM port:
// <prefix>/dosdevices/comN links to the pty, so "\\.\COMN" opens it.
#include <string>

class ComLink {
public:
    ComLink() = default;
    ~ComLink() { Close(); }
    ComLink(const ComLink&) = delete;
    ComLink& operator=(const ComLink&) = delete;

    // Creates the pty and the link. An existing comN link is put aside and
    // restored by Close; anything else in its place is refused.
    bool Open(const std::string& prefix, int comNumber, std::string& error);
    // Removes the link (when it still points to our pty) and closes the pty.
    void Close();

    bool IsOpen() const { return master_ >= 0; }
    int Fd() const { return master_; }
    int ComNumber() const { return comNumber_; }

    // Writes all bytes (the pty is blocking). With `waitMs` 0 or more it gives
    // up when the PC has taken nothing for that long, instead of blocking on
    // a full pty for good.
    bool Write(const std::string& bytes, int waitMs = -1);

    // The line settings the PC's serial driver last gave the port, as this
    // end reads them from the pty: "baud=38400 data=8 parity=none stop=1".
    // Each open starts the line away from those values (9600 baud, two stop
    // bits, parity checked), so what is read back was set by the PC. The
    // pty itself always holds 8 data bits and no parity flag; the parity
    // shown is the input parity check that Wine's serial driver turns off
    // for "no parity" and on for any other.
    std::string LineSettings() const;

private:
    int master_ = -1;
    int slave_ = -1;  // kept open so the master never sees a hang-up between PC opens
    int comNumber_ = 0;
    std::string slavePath_;
    std::string linkPath_;
    std::string asidePath_;  // the prefix's own link for this COM number, put aside
};
