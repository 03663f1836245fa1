/*
 * Maps the join procedures' platform calls onto the wireless wrapper functions and the Windows
 * API, and adds the file paths and a wait that keeps windows painting. Most members pass straight
 * through to the wrapper. Networks converts the wrapper's list entries into SeenNetwork values.
 * WriteDocument records the path it wrote, and a later StoreDocument hands that same file to the
 * platform, so WriteDocument has to be called first.
 */
#include "JoinPlatformWin32.h"

#include "ProfileFiles.h"
#include "WlanClient.h"
#include "WlanProfileDocument.h"

#include <mbstring.h>

std::string ProfileTemplatePath() {
    char path[MAX_PATH + 1] = {};
    // GetModuleFileNameA returns MAX_PATH when the path was cut short, and 0 on failure; both
    // count as no path, so the template is then looked for as ".\Profile.xml" in the current
    // folder.
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length < MAX_PATH ? length : 0);
    size_t slash = folder.find_last_of('\\');
    return (slash == std::string::npos ? std::string(".") : folder.substr(0, slash)) + "\\Profile.xml";
}

std::string ProfileDocumentPath() {
    std::string folder;
    if (!AppDataFolder(folder)) return std::string();
    // Each level is created before the next one is appended, so a failure at either folder gives
    // an empty path.
    for (const char* level : {"\\Pelu", "\\ZEL"}) {
        folder += level;
        if (!MakeFolder(folder)) return std::string();
    }
    return folder + "\\SetProfile.xml";
}

void PumpingWait(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // Left for the loop that owns the thread; the rest of the wait is a plain one.
                PostQuitMessage(static_cast<int>(msg.wParam));
                DWORD elapsed = GetTickCount() - start;
                if (elapsed < milliseconds) Sleep(milliseconds - elapsed);
                return;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // The unsigned subtraction gives the right elapsed time even when the tick count wraps.
        DWORD elapsed = GetTickCount() - start;
        if (elapsed >= milliseconds) return;
        // With no handles, this sleeps until a new message arrives or the remaining time runs out,
        // so the loop wakes for input without spinning.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
    }
}

namespace {

std::wstring Widened(const std::string& ansi) {
    int size = MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, nullptr, 0);
    // The size includes the terminating null, so 1 means an empty input and 0 a failed conversion;
    // both give an empty string.
    if (size <= 1) return std::wstring();
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, &wide[0], size);
    wide.resize(static_cast<size_t>(size - 1));
    return wide;
}

}  // namespace

std::string WlanJoinPlatform::FindInterface() {
    std::string guid;
    FindWlanInterface(&guid);
    return guid;
}

std::vector<SeenNetwork> WlanJoinPlatform::Networks(const std::string& guid) {
    WlanNetworkList list;
    GetWlanNetworks(guid, &list);
    std::vector<SeenNetwork> seen;
    // Each entry keeps the SSID twice: widened byte by byte for Connect, and as ANSI text for the
    // SameSsid comparisons.
    for (const WLAN_AVAILABLE_NETWORK& entry : list.entries) {
        SeenNetwork n;
        n.ssidText = SsidToText(entry.dot11Ssid);
        n.ssid = AnsiOf(n.ssidText);
        const size_t capacity = sizeof entry.strProfileName / sizeof entry.strProfileName[0];
        size_t length = 0;
        while (length < capacity && entry.strProfileName[length]) ++length;
        n.profileName.assign(entry.strProfileName, entry.strProfileName + length);
        n.flags = entry.dwFlags;
        seen.push_back(n);
    }
    return seen;
}

// Compares without regard to case, treating the multibyte characters of the current code page as
// single units.
bool WlanJoinPlatform::SameSsid(const std::string& a, const std::string& b) {
    return _mbsicmp(reinterpret_cast<const unsigned char*>(a.c_str()),
                    reinterpret_cast<const unsigned char*>(b.c_str())) == 0;
}

void WlanJoinPlatform::Connect(const std::string& guid, const std::wstring& ssid, int bssType,
                               const std::wstring& profileName) {
    ConnectWlanProfile(guid, ssid, bssType, profileName);
}

bool WlanJoinPlatform::WriteDocument(const std::string& ssid, const std::string& authentication,
                                     const std::string& encryption, const std::string& key) {
    // The path is recorded here for StoreDocument. When the folders can't be had, the empty path
    // ends the call before the template is opened.
    document_ = ProfileDocumentPath();
    return !document_.empty() &&
           WriteWlanProfileDocument(ProfileTemplatePath(), document_, ssid, authentication, encryption, key);
}

void WlanJoinPlatform::StoreDocument(const std::string& guid) { SetWlanProfileFromFile(document_, guid); }

void WlanJoinPlatform::Scan(const std::string& guid) { ScanWlan(guid); }

void WlanJoinPlatform::Disconnect(const std::string& guid) { DisconnectWlan(guid); }

void WlanJoinPlatform::DeleteProfile(const std::string& guid, const std::string& name) {
    // The name is widened in the ANSI code page before it goes to the platform.
    DeleteWlanProfile(guid, Widened(name));
}

bool WlanJoinPlatform::InterfaceAddress(const std::string& guid, std::string* address, std::string* mask) {
    return GetInterfaceAddress(guid, address, mask);
}

void WlanJoinPlatform::Wait(unsigned milliseconds) { PumpingWait(milliseconds); }
