#pragma once
// The device side of the serial link: takes command frames from the pty and
// answers them as the transmitter does (version, export, read-back and the
// link test), making the faults it was configured to make.
#include <atomic>
#include <string>
#include <vector>

#include "ComLink.h"
#include "VtxConfig.h"

class VirtualTransmitter {
public:
    VirtualTransmitter(ComLink& link, std::string storePath, const std::atomic<bool>& stopping)
        : link_(link), storePath_(std::move(storePath)), stopping_(stopping) {}

    void Configure(const VtxConfig& config) { config_ = config; }

    // Handles whatever bytes the PC has sent (call when the pty is readable).
    void OnReadable();

    // The profile bytes it holds (kept in its store file).
    std::string StoredProfile() const;
    bool StoreProfile(const std::string& bytes);

    // Commands received so far, e.g. "3 2 5 6": one entry per frame, an
    // export with its payload length ("1:253").
    std::string ReceivedLog() const;
    void ClearLog() { received_.clear(); }

    // Each image sent to a receiving server is also written to this file.
    void KeepSentImagesIn(std::string path) { keepSentPath_ = std::move(path); }

    // The network half of a link test with the stored profile, done now:
    // the result lines the device reports ("101", address, "102", ...).
    std::string NetworkTrialResult();

private:
    bool NextCommand(char& command, std::string& payload);
    void Handle(char command, const std::string& payload);
    void Reply(char code, const std::string& payload);
    bool HasFault(Fault fault, char code) const;
    bool LengthFraming() const { return FirmwareUsesLengthFraming(config_.versionDigits); }

    void RunLinkTest();
    bool Progress(int percent);
    bool WaitForAck();
    void Pause(int ms, bool ticking);
    bool ReadMore(int waitMs);

    ComLink& link_;
    std::string storePath_;
    const std::atomic<bool>& stopping_;
    VtxConfig config_;
    std::string input_;
    std::vector<std::string> received_;
    std::string keepSentPath_;
};
