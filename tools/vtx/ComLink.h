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

private:
    int master_ = -1;
    int slave_ = -1;  // kept open so the master never sees a hang-up between PC opens
    int comNumber_ = 0;
    std::string slavePath_;
    std::string linkPath_;
    std::string asidePath_;  // the prefix's own link for this COM number, put aside
};
