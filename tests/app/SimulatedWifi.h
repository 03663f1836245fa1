// The simulated Native Wifi beside a staged ZEL.exe: its "wlanapi.dll"
// chosen over the platform's, the world it plays written by the test, the
// log of the calls it received, and the stand-in wireless service.
#pragma once

#include "TempFolder.h"

#include <string>

class SimulatedWifi {
public:
    // Copies the simulated library into `kitFolder` and points the programs
    // the test starts from now on at it and at an empty world.
    explicit SimulatedWifi(const std::string& kitFolder);
    ~SimulatedWifi();
    SimulatedWifi(const SimulatedWifi&) = delete;
    SimulatedWifi& operator=(const SimulatedWifi&) = delete;

    bool Ready() const { return ready_; }
    // Read anew by every call the program makes.
    bool SetWorld(const std::string& text) const;
    std::string Log() const;

private:
    TempFolder folder_{"wlansim"};
    std::string oldOverrides_;
    bool ready_ = false;
};

// The wireless configuration service "WZCSVC" of the prefix, played by the
// stand-in program, registered stopped for the owner's lifetime.
class StoppedWirelessService {
public:
    StoppedWirelessService();
    ~StoppedWirelessService();
    StoppedWirelessService(const StoppedWirelessService&) = delete;
    StoppedWirelessService& operator=(const StoppedWirelessService&) = delete;

    bool Registered() const { return registered_; }
    // Current state (SERVICE_RUNNING ...) and start type; false when it
    // can't be read.
    bool Query(unsigned long* state, unsigned long* startType) const;

private:
    bool registered_ = false;
};

// A network adapter the platform lists (loopback aside): its GUID text
// without braces, address and mask. False when there is none.
bool SomeNetworkAdapter(std::string* guid, std::string* address, std::string* mask);
