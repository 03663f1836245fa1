// What the wireless tests under Wine stand on: the simulated Native Wifi's
// world file and call log (tools/wlansim), the adapters of the test's
// network namespace (in-wifi-netns.sh), and the network key dialog run by
// a host program staged with the kit's files.
#pragma once

#include "ChildProcess.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

// The world file and the log, named to the simulated library (in this
// process and in programs it starts) through ZEL_WLAN_WORLD and ZEL_WLAN_LOG.
class WlanWorld {
public:
    WlanWorld();
    ~WlanWorld();
    void Describe(const std::string& text);
    std::vector<std::string> Log() const;
    // Log lines that begin with `call`.
    std::vector<std::string> Calls(const std::string& call) const;
    // The profile documents handed to WlanSetProfile, in order.
    std::vector<std::string> StoredDocuments() const;
    // Every client handle that was opened was closed again.
    testing::AssertionResult HandlesBalanced() const;
    void ClearLog();

private:
    TempFolder folder_{"wlanworld"};
};

// GUID text (lower case, no braces) of an adapter of the namespace by its
// name ("zelwifi0"), as GetAdaptersInfo lists it; empty when not listed.
std::string AdapterGuid(const char* adapter);
// Gives the adapter `address` ("a.b.c.d/len", or "none") and waits until it
// is done.
testing::AssertionResult AdapterAddressSet(const char* adapter, const char* address);

struct HostParts {
    bool profileTemplate = true;  // Profile.xml beside the host
};

// The dialog host, staged in a folder of its own with the simulated
// "wlanapi.dll", the template and the skin files, run with one request.
class DialogHost {
public:
    explicit DialogHost(HostParts parts = HostParts());
    bool Staged() const { return staged_; }
    // Arguments after the result file: "stored Home 3", "new Cafe WPAPSK TKIP key".
    testing::AssertionResult Start(const std::string& arguments);
    // The "Connect" dialog of the host, waited for.
    HWND Dialog() const { return dialog_; }
    std::string Status() const;
    bool ButtonsEnabled() const;
    void PressConnect() const;
    void CloseFromSystemMenu() const;
    // The next message box of the host: its text, pressed with OK.
    testing::AssertionResult MessageAnswered(std::string* text, DWORD timeoutMs);
    // What the host wrote when the dialog ended: "OK <address> <mask>", "Cancel".
    testing::AssertionResult Ended(std::string* result, DWORD timeoutMs);
    DWORD Id() const { return process_.Id(); }

private:
    TempFolder folder_{"wlanhost"};
    bool staged_ = true;
    ChildProcess process_;
    HWND dialog_ = nullptr;
};
