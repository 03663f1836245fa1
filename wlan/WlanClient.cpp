/*
 * Carries out the wireless operations over the Native Wifi functions. Each one converts the
 * interface's GUID text, opens a WlanSession of its own and makes one request. It copies the
 * platform's answer into the caller's structure before the WlanMemory holder goes out of scope.
 * Because the session closes its handle in its destructor, early returns leave nothing open.
 * Failures return quietly and leave outputs as they were, and the SSID helpers move between
 * DOT11_SSID, the plain Dot11Ssid and ANSI text, the form names are compared in.
 */
#include "WlanClient.h"

#include "WlanSession.h"

#include <mbstring.h>
#include <rpc.h>

#include <cstdio>
#include <cstring>

bool GuidFromText(const std::string& text, GUID* guid) {
    // An empty text (no interface) is no GUID, though the platform would
    // read it as the nil one.
    if (text.empty()) return false;
    // UuidFromStringA takes a writable pointer, so it gets a copy rather than the const text.
    std::string copy = text;
    return UuidFromStringA(reinterpret_cast<RPC_CSTR>(&copy[0]), guid) == RPC_S_OK;
}

// The handle is opened at construction; error_ keeps the open's result, and each operation checks
// Error() before it uses Handle().
WlanSession::WlanSession() : error_(OpenWlanClient(&handle_)) {}

WlanSession::~WlanSession() {
    // Only a handle whose open succeeded is closed here.
    if (error_ == ERROR_SUCCESS) Api().CloseHandle(handle_, nullptr);
}

DWORD OpenWlanClient(HANDLE* client) {
    DWORD error = ERROR_SUCCESS;
    // Without the Native Wifi library the table is null, and the lookup's error is returned
    // instead of an open's.
    const NativeWifiFunctions* api = NativeWifi(&error);
    if (!api) return error;
    DWORD negotiated = 0;
    // The negotiated version is written by the call but not used afterwards.
    return api->OpenHandle(1, nullptr, &negotiated, client);
}

DWORD EnumWlanInterfaces(WlanInterfaceList* list) {
    WlanSession session;
    if (session.Error()) return session.Error();
    WlanMemory<WLAN_INTERFACE_INFO_LIST> platform;
    DWORD error = session.Api().EnumInterfaces(session.Handle(), nullptr, platform.Out());
    if (error) return error;
    std::printf("There are %lu interfaces in the system.\n", static_cast<unsigned long>(platform->dwNumberOfItems));
    std::fflush(stdout);
    // The entries are copied while the platform's list is still held; a failure above returns
    // before this, leaving list as it was.
    list->entries.assign(platform->InterfaceInfo, platform->InterfaceInfo + platform->dwNumberOfItems);
    return ERROR_SUCCESS;
}

void FindWlanInterface(std::string* guidText) {
    WlanInterfaceList list;
    if (EnumWlanInterfaces(&list) != ERROR_SUCCESS) return;
    // Each GUID that converts overwrites guidText, so the last one listed wins; a GUID that fails
    // to convert is skipped.
    for (WLAN_INTERFACE_INFO& entry : list.entries) {
        RPC_CSTR text = nullptr;
        if (UuidToStringA(&entry.InterfaceGuid, &text) != RPC_S_OK) continue;
        *guidText = reinterpret_cast<const char*>(text);
        // The RPC run time allocated this text, and it is freed once it has been copied into the
        // std::string.
        RpcStringFreeA(&text);
    }
}

void GetWlanNetworks(const std::string& guidText, WlanNetworkList* list) {
    GUID guid;
    if (!GuidFromText(guidText, &guid)) return;
    WlanSession session;
    if (session.Error()) return;
    WlanMemory<WLAN_AVAILABLE_NETWORK_LIST> platform;
    // On failure list keeps its previous entries, since nothing is assigned.
    if (session.Api().GetAvailableNetworkList(session.Handle(), &guid, 0, nullptr, platform.Out()) != ERROR_SUCCESS)
        return;
    list->entries.assign(platform->Network, platform->Network + platform->dwNumberOfItems);
}

void ScanWlan(const std::string& guidText) {
    GUID guid;
    if (!GuidFromText(guidText, &guid)) return;
    WlanSession session;
    if (session.Error()) return;
    // The call's result is not checked; it returns before the scan ends, and the networks found
    // show in later GetWlanNetworks calls.
    session.Api().Scan(session.Handle(), &guid, nullptr, nullptr, nullptr);
}

std::wstring SsidToText(const DOT11_SSID& ssid) {
    static_assert(sizeof(Dot11Ssid) == sizeof(DOT11_SSID), "one layout for both");
    Dot11Ssid plain;
    plain.uSSIDLength = ssid.uSSIDLength;
    // All the SSID bytes are copied, including any past uSSIDLength.
    std::memcpy(plain.ucSSID, ssid.ucSSID, sizeof plain.ucSSID);
    return SsidToText(plain);
}

DWORD TextToSsid(const wchar_t* text, DOT11_SSID* ssid) {
    if (!text || !ssid) return ERROR_INVALID_PARAMETER;
    char bytes[kMaxSsidBytes + 1] = {};
    // Length -1 converts the terminator too, and the 33-byte buffer has room for it, so a text
    // needing more than 32 bytes fails with 0. For L"Home" written is 5: four bytes plus the
    // terminator, which written - 1 drops below.
    int written = WideCharToMultiByte(CP_ACP, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
    if (written <= 0) return ERROR_INVALID_PARAMETER;  // longer than 32 bytes
    Dot11Ssid plain;
    if (SsidFromBytes(std::string(bytes, written - 1), &plain) != 0) return ERROR_INVALID_PARAMETER;
    ssid->uSSIDLength = plain.uSSIDLength;
    std::memcpy(ssid->ucSSID, plain.ucSSID, sizeof ssid->ucSSID);
    return ERROR_SUCCESS;
}

std::string AnsiOf(const std::wstring& text) {
    if (text.empty()) return std::string();
    // With an explicit length the terminator is left out, so size counts only the text's bytes;
    // this call measures, the second one fills.
    int size = WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    if (size <= 0) return std::string();
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), &out[0], size, nullptr, nullptr);
    return out;
}

bool SameSsid(const DOT11_SSID& ssid, const std::string& name) {
    // The SSID is turned into wide text and then into the ANSI code page, so both sides are
    // compared in the same encoding.
    std::string text = AnsiOf(SsidToText(ssid));
    return _mbsicmp(reinterpret_cast<const unsigned char*>(text.c_str()),
                    reinterpret_cast<const unsigned char*>(name.c_str())) == 0;
}

void ReportWlanReason(DWORD reasonCode) {
    const NativeWifiFunctions* api = NativeWifi();
    WCHAR text[256] = {};
    // If there is no library or the lookup fails, the raw number is printed instead; 256 is the
    // buffer's length in wide characters.
    if (api && api->ReasonCodeToString(reasonCode, 256, text, nullptr) == ERROR_SUCCESS)
        std::printf(" The reason is \"%s\".\n", AnsiOf(text).c_str());
    else
        std::printf(" The reason code is %lu.\n", static_cast<unsigned long>(reasonCode));
    std::fflush(stdout);
}
