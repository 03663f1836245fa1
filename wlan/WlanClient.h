// The application's wireless operations, over the platform's Native Wifi
// service, its adapter list and its service manager.
//
// Use: every operation stands alone. It opens its own client handle, makes
// one request for one interface, copies the answer into the caller's
// variables, frees what the platform returned and closes the handle on
// every path; nothing is kept between calls. An interface is named by the
// text of its GUID as UuidToStringA writes it (36 characters, lower-case,
// no braces); a text that does not convert makes an operation do nothing.
// Failures leave the caller's outputs as they were, so clear them first:
//
//     WlanInterfaceList interfaces;
//     EnumWlanInterfacesStartingService(&interfaces);  // starts a stopped service
//     std::string guid;
//     FindWlanInterface(&guid);                  // empty: no wireless adapter
//     WlanNetworkList networks;
//     GetWlanNetworks(guid, &networks);          // empty on any failure
//     for (const WLAN_AVAILABLE_NETWORK& n : networks.entries)
//         if (SameSsid(n.dot11Ssid, "MyNet") && (n.dwFlags & kWlanConnected)) ...
//
// The Native Wifi functions are looked up at run time (NativeWifi.h); without
// "wlanapi.dll" the operations fail as with a service that cannot be reached.
// The diagnostic lines go to standard output only.
#pragma once

#include "NativeWifi.h"
#include "SsidText.h"
#include "WlanNames.h"

#include <string>
#include <vector>

// dwFlags of a network list entry.
const DWORD kWlanConnected = 1;   // the PC is connected to this network
const DWORD kWlanHasProfile = 2;  // the PC holds a WLAN profile for it

// dot11BssType values the application asks for.
const int kBssInfrastructure = 1;
const int kBssAdhoc = 2;

struct WlanInterfaceList {
    std::vector<WLAN_INTERFACE_INFO> entries;  // the count is entries.size()
};

struct WlanNetworkList {
    std::vector<WLAN_AVAILABLE_NETWORK> entries;  // in the platform's order
};

// WlanOpenHandle with client version 1: 0 or the platform's error code.
DWORD OpenWlanClient(HANDLE* client);
// 0 or the error code of the failing call (1062, ERROR_SERVICE_NOT_ACTIVE,
// while the wireless service is not running).
DWORD EnumWlanInterfaces(WlanInterfaceList* list);
// The GUID text of the interface the platform lists last; `guidText` is
// left as it was when there is none.
void FindWlanInterface(std::string* guidText);
void GetWlanNetworks(const std::string& guidText, WlanNetworkList* list);
// Starts a scan in the background; its results show in later lists.
void ScanWlan(const std::string& guidText);

std::wstring SsidToText(const DOT11_SSID& ssid);
// 0, or 87 when `text` or `ssid` is missing or the text takes more than 32
// bytes in the ANSI code page.
DWORD TextToSsid(const wchar_t* text, DOT11_SSID* ssid);
// Wide text in the ANSI code page (the system's own conversion).
std::string AnsiOf(const std::wstring& text);
// The SSID as ANSI text equals `name`, ignoring case as the run-time
// library's multibyte comparison does.
bool SameSsid(const DOT11_SSID& ssid, const std::string& name);

// Writes the platform's text for a Native Wifi reason code to standard output.
void ReportWlanReason(DWORD reasonCode);

// The IPv4 address and mask of the adapter with this GUID ("0.0.0.0" while
// it has none yet). False, outputs untouched, when there is no such adapter.
bool GetInterfaceAddress(const std::string& guidText, std::string* address, std::string* mask);

// Starts the wireless configuration service "WZCSVC" when it is not running
// and makes it start automatically. 0 or the platform's error code.
DWORD StartWirelessService();
// EnumWlanInterfaces; while it answers 1062, StartWirelessService, a plain
// sleep of 3000 ms and again, at most three times (ServiceStartRetry.h).
DWORD EnumWlanInterfacesStartingService(WlanInterfaceList* list);

// Stores the profile document at `documentPath` for the interface (loaded
// through the platform's XML parser, overwriting a profile of the same name).
void SetWlanProfileFromFile(const std::string& documentPath, const std::string& guidText);
// Asks the platform to connect with a stored profile; `bssType` is
// kBssInfrastructure or kBssAdhoc.
void ConnectWlanProfile(const std::string& guidText, const std::wstring& ssid, int bssType,
                        const std::wstring& profileName);
void DisconnectWlan(const std::string& guidText);
void DeleteWlanProfile(const std::string& guidText, const std::wstring& profileName);
