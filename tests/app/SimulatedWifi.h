// What step 2 and 3 tests add to a staged ZEL.exe: the simulated Native
// Wifi beside it (chosen by in-wifi-netns.sh's WINEDLLOVERRIDES), the WLAN
// profile template, and the stand-in wireless service.
#pragma once

#include <string>

// Copies the simulated "wlanapi.dll" and "Profile.xml" into `kitFolder`.
bool StageSimulatedWifi(const std::string& kitFolder);

// The wireless configuration service "WZCSVC" of the prefix, played by the
// stand-in program, registered stopped for the owner's lifetime.
class StoppedWirelessService {
public:
    StoppedWirelessService();
    ~StoppedWirelessService();
    StoppedWirelessService(const StoppedWirelessService&) = delete;
    StoppedWirelessService& operator=(const StoppedWirelessService&) = delete;

    bool Registered() const { return registered_; }
    // Current state (SERVICE_RUNNING ...) and start type; false when they
    // can't be read.
    bool Query(unsigned long* state, unsigned long* startType) const;

private:
    bool registered_ = false;
};
