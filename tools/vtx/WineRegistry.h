#pragma once
// The transmitter's USB identity in a Wine prefix's registry, as the kit's
// port discovery reads it: an instance of VID_058F&PID_9720 with
// "Device Parameters\PortName" = COMn and its serial-port class entry with
// "Control\Linked" = 1. Written and removed with Wine's own reg tool.
#include <string>

class WineRegistry {
public:
    WineRegistry(std::string prefix, std::string wine) : prefix_(std::move(prefix)), wine_(std::move(wine)) {}

    // The linked instance appears on `comNumber`; `extraInstance` lists an
    // unlinked instance (on another port) before it.
    bool Register(int comNumber, bool extraInstance, std::string& error);
    // Removes what Register added, parent keys included when it created them.
    bool Unregister(std::string& error);

private:
    int RunReg(const std::string& args);
    bool Import(const std::string& text, std::string& error);

    std::string prefix_;
    std::string wine_;
    bool registered_ = false;
    bool createdUsbKey_ = false;
    bool createdClassKey_ = false;
};
