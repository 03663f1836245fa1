// A stand-in for the platform's "wlanapi.dll" for tests: it plays the world
// of the file named by ZEL_WLAN_WORLD (see SimWorld.h) and appends every
// call with its arguments, and every profile document it receives, to the
// file named by ZEL_WLAN_LOG. The world file is read anew on every call, so
// a test may change it between calls; what the calls did (connections,
// stored profiles, scans) lives in the loading process.
#include "SimWorld.h"

#include <windows.h>
#include <rpc.h>
#include <wlanapi.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <set>

namespace {

// The code WlanSetProfile returns when the world holds a "profile refuse" line; kServiceNotActive
// is what WlanOpenHandle returns while the world's named service is not running.
const DWORD kBadProfile = 1206;
const DWORD kServiceNotActive = 1062;

// The value is read into a fixed buffer. An unset variable, or a value too long for the buffer (n
// at or above its size), gives an empty string, and fopen of that empty path then fails.
std::string Env(const char* name) {
    char value[MAX_PATH * 2] = {};
    DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    return n > 0 && n < sizeof value ? std::string(value, n) : std::string();
}

// The world is read whole, in 4096-byte chunks. A missing or unreadable file parses as empty text,
// which gives the defaults: no interfaces, join never, nothing refused.
SimWorld LoadWorld() {
    std::string text;
    if (FILE* f = std::fopen(Env("ZEL_WLAN_WORLD").c_str(), "rb")) {
        char buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, got);
        std::fclose(f);
    }
    return ParseSimWorld(text);
}

// The file is opened and closed for each line, so every line is on disk before the call returns
// and a test can read the log between calls.
void Log(const std::string& line) {
    if (FILE* f = std::fopen(Env("ZEL_WLAN_LOG").c_str(), "ab")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

// GUIDs are rendered without braces. A null pointer gives "none" and a failed conversion gives
// "bad", so a call with either never matches an interface.
std::string GuidText(const GUID* guid) {
    if (!guid) return "none";
    RPC_CSTR text = nullptr;
    if (UuidToStringA(const_cast<GUID*>(guid), &text) != RPC_S_OK) return "bad";
    std::string out = reinterpret_cast<char*>(text);
    RpcStringFreeA(&text);
    return out;
}

// The first pass asks for the needed size, which includes the terminator because the length is -1;
// the final resize drops that terminator. A null pointer gives "none" and a failed conversion
// gives an empty string.
std::string Ansi(const wchar_t* text) {
    if (!text) return "none";
    int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return std::string();
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, &out[0], size, nullptr, nullptr);
    out.resize(static_cast<size_t>(size - 1));
    return out;
}

// Each byte becomes two lowercase digits, e.g. "AB" becomes "4142", so SSIDs with any bytes stay
// on one log line.
std::string Hex(const std::string& bytes) {
    std::string out;
    char two[3];
    for (unsigned char b : bytes) {
        std::snprintf(two, sizeof two, "%02x", b);
        out += two;
    }
    return out;
}

std::string Number(unsigned long n) { return std::to_string(n); }

// What the calls of this process did to the world.
struct Happenings {
    // A key here is in the set while that interface counts as connected to that SSID; these marks
    // come only from completed joins and are removed by WlanDisconnect.
    std::set<std::string> connected;       // guid + "/" + ssid bytes
    std::set<std::string> storedProfiles;  // the same
    // At most one join is pending; a new StartJoining replaces it.
    std::string joining;                   // guid + "/" + ssid bytes, or empty
    // Counts down on each network-list call for a known interface; the pending join completes when
    // it reaches zero or below.
    int listsUntilJoined = 0;
    // Counts WlanScan calls over the life of the process and is never reset, so visibility, once
    // reached, stays.
    int scans = 0;
    // Handles are this counter's values, 1, 2, 3 and so on; no other call checks them.
    LONG nextHandle = 0;
};
// All of this state belongs to the loading process alone, and every export touches it only while
// holding g_lock.
Happenings g_happened;
CRITICAL_SECTION g_lock;

// Each export creates one of these first, so the whole call, world loading and logging included,
// runs under the lock.
struct Locked {
    Locked() { EnterCriticalSection(&g_lock); }
    ~Locked() { LeaveCriticalSection(&g_lock); }
};

std::string Key(const std::string& guid, const std::string& ssid) { return guid + "/" + ssid; }

// With "join never" (joinAfter -1) any pending join is also cancelled. With "join after 2", the
// first list call brings the count down to 1 and the second to 0, which connects; "join after 0"
// connects on the first list.
void StartJoining(const SimWorld& world, const std::string& key) {
    if (world.joinAfter < 0) {
        g_happened.joining.clear();
        return;
    }
    g_happened.joining = key;
    g_happened.listsUntilJoined = world.joinAfter;
}

// An empty name turns the check off. Failing to open the service manager or the service, or any
// state other than SERVICE_RUNNING, counts as stopped.
bool ServiceStopped(const std::string& name) {
    if (name.empty()) return false;
    SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT);
    if (!manager) return true;
    SC_HANDLE service = OpenServiceA(manager, name.c_str(), SERVICE_QUERY_STATUS);
    SERVICE_STATUS status = {};
    bool running = service && QueryServiceStatus(service, &status) && status.dwCurrentState == SERVICE_RUNNING;
    if (service) CloseServiceHandle(service);
    CloseServiceHandle(manager);
    return !running;
}

// GUID text is compared case-insensitively. The returned pointer points into `world` and is valid
// only while that world lives.
const SimInterface* FindInterface(const SimWorld& world, const GUID* guid) {
    std::string text = GuidText(guid);
    for (const SimInterface& i : world.interfaces)
        if (lstrcmpiA(i.guid.c_str(), text.c_str()) == 0) return &i;
    return nullptr;
}

// The SSID of a profile document: its <hex> element.
std::string ProfileSsid(const std::string& xml) {
    size_t start = xml.find("<hex>");
    size_t end = start == std::string::npos ? start : xml.find("</hex>", start);
    // When either tag is missing, `end` stays npos and the SSID is empty.
    if (end == std::string::npos) return std::string();
    // The 5 skips "<hex>". The digits go through the world file's hex notation, so
    // "<hex>4142</hex>" gives the bytes "AB".
    return SimSsidBytes("hex:" + xml.substr(start + 5, end - start - 5));
}

// Takes the text of the first <name> element; the 6 skips "<name>". Without that element the
// result is empty.
std::string ProfileName(const std::string& xml) {
    size_t start = xml.find("<name>");
    size_t end = start == std::string::npos ? start : xml.find("</name>", start);
    return end == std::string::npos ? std::string() : xml.substr(start + 6, end - start - 6);
}

// Memory comes zero-filled from the process heap, so every field a call leaves unset reads as
// zero, and WlanFreeMemory gives it back to that same heap.
void* Allocate(size_t size) { return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size); }

}  // namespace

// The lock exists from process attach to process detach, which covers every export call.
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) InitializeCriticalSection(&g_lock);
    if (reason == DLL_PROCESS_DETACH) DeleteCriticalSection(&g_lock);
    return TRUE;
}

extern "C" {

// The service check comes before the handle check, so a stopped service gives 1062 even when
// `handle` is null. A null `handle` returns without a log line.
DWORD WINAPI WlanOpenHandle(DWORD version, PVOID reserved, PDWORD negotiated, PHANDLE handle) {
    Locked lock;
    SimWorld world = LoadWorld();
    std::string line = "WlanOpenHandle version=" + Number(version) + (reserved ? " reserved=set" : "");
    if (ServiceStopped(world.service)) {
        Log(line + " -> " + Number(kServiceNotActive));
        return kServiceNotActive;
    }
    if (!handle) return ERROR_INVALID_PARAMETER;
    LONG h = ++g_happened.nextHandle;
    *handle = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(h));
    if (negotiated) *negotiated = 1;
    Log(line + " -> handle=" + Number(h));
    return ERROR_SUCCESS;
}

// Only logs; the handle is not looked up and no state changes.
DWORD WINAPI WlanCloseHandle(HANDLE handle, PVOID) {
    Locked lock;
    Log("WlanCloseHandle handle=" + Number(static_cast<unsigned long>(reinterpret_cast<INT_PTR>(handle))));
    return ERROR_SUCCESS;
}

// The size covers the header up to the array plus one entry per interface, so a world with no
// interfaces gives a list of zero items. Every interface is reported disconnected, whatever the
// state in g_happened.
DWORD WINAPI WlanEnumInterfaces(HANDLE handle, PVOID, PWLAN_INTERFACE_INFO_LIST* list) {
    Locked lock;
    SimWorld world = LoadWorld();
    size_t count = world.interfaces.size();
    size_t size = offsetof(WLAN_INTERFACE_INFO_LIST, InterfaceInfo) + count * sizeof(WLAN_INTERFACE_INFO);
    auto* out = static_cast<WLAN_INTERFACE_INFO_LIST*>(Allocate(size));
    out->dwNumberOfItems = static_cast<DWORD>(count);
    for (size_t i = 0; i < count; ++i) {
        std::string guid = world.interfaces[i].guid;
        UuidFromStringA(reinterpret_cast<RPC_CSTR>(&guid[0]), &out->InterfaceInfo[i].InterfaceGuid);
        lstrcpyW(out->InterfaceInfo[i].strInterfaceDescription, L"Simulated wireless adapter");
        out->InterfaceInfo[i].isState = wlan_interface_state_disconnected;
    }
    *list = out;
    Log("WlanEnumInterfaces handle=" + Number(reinterpret_cast<INT_PTR>(handle)) + " -> " + Number(count));
    return ERROR_SUCCESS;
}

// Only counts and logs; the interface is not checked. A scan affects only when networks become
// visible in WlanGetAvailableNetworkList.
DWORD WINAPI WlanScan(HANDLE handle, const GUID* guid, const PDOT11_SSID ssid, const PWLAN_RAW_DATA ie, PVOID) {
    Locked lock;
    ++g_happened.scans;
    Log("WlanScan handle=" + Number(reinterpret_cast<INT_PTR>(handle)) + " guid=" + GuidText(guid) +
        " ssid=" + (ssid ? "set" : "none") + " ie=" + (ie ? "set" : "none"));
    return ERROR_SUCCESS;
}

// An interface missing from the world is answered with ERROR_INVALID_PARAMETER and does not
// advance a pending join.
DWORD WINAPI WlanGetAvailableNetworkList(HANDLE handle, const GUID* guid, DWORD flags, PVOID,
                                         PWLAN_AVAILABLE_NETWORK_LIST* list) {
    Locked lock;
    SimWorld world = LoadWorld();
    std::string line = "WlanGetAvailableNetworkList handle=" + Number(reinterpret_cast<INT_PTR>(handle)) +
                       " guid=" + GuidText(guid) + " flags=" + Number(flags);
    const SimInterface* iface = FindInterface(world, guid);
    if (!iface) {
        Log(line + " -> " + Number(ERROR_INVALID_PARAMETER));
        return ERROR_INVALID_PARAMETER;
    }
    // A completed join marks its key both connected and holding a profile.
    if (!g_happened.joining.empty() && --g_happened.listsUntilJoined <= 0) {
        g_happened.connected.insert(g_happened.joining);
        g_happened.storedProfiles.insert(g_happened.joining);
        g_happened.joining.clear();
    }
    // The default visibleAfterScans of 0 makes networks visible from the start; with 2, lists stay
    // empty until two WlanScan calls have been made.
    bool visible = g_happened.scans >= world.visibleAfterScans;
    size_t count = visible ? iface->networks.size() : 0;
    size_t size = sizeof(WLAN_AVAILABLE_NETWORK_LIST) + count * sizeof(WLAN_AVAILABLE_NETWORK);
    auto* out = static_cast<WLAN_AVAILABLE_NETWORK_LIST*>(Allocate(size));
    out->dwNumberOfItems = static_cast<DWORD>(count);
    std::string shown;
    for (size_t i = 0; i < count; ++i) {
        const SimNetwork& n = iface->networks[i];
        WLAN_AVAILABLE_NETWORK& e = out->Network[i];
        std::string key = Key(iface->guid, n.ssid);
        e.dot11Ssid.uSSIDLength = static_cast<ULONG>(n.ssid.size());
        std::memcpy(e.dot11Ssid.ucSSID, n.ssid.data(), n.ssid.size() < 32 ? n.ssid.size() : 32);
        e.dot11BssType = static_cast<DOT11_BSS_TYPE>(n.bssType);
        e.uNumberOfBssids = 1;
        e.bNetworkConnectable = TRUE;
        e.wlanSignalQuality = n.quality;
        e.bSecurityEnabled = n.cipher != 0;
        e.dot11DefaultAuthAlgorithm = static_cast<DOT11_AUTH_ALGORITHM>(n.auth);
        e.dot11DefaultCipherAlgorithm = static_cast<DOT11_CIPHER_ALGORITHM>(n.cipher);
        e.dwFlags = n.flags;
        // The world's own flags are kept, and the profile and connected bits are added from
        // g_happened. For example, flags=0 with a stored and joined key gives 3, logged as "
        // 4142:3".
        if (g_happened.storedProfiles.count(key)) e.dwFlags |= 2;
        if (g_happened.connected.count(key)) e.dwFlags |= 1;
        MultiByteToWideChar(CP_ACP, 0, n.profile.c_str(), -1, e.strProfileName, 256);
        shown += " " + Hex(n.ssid) + ":" + Number(e.dwFlags);
    }
    *list = out;
    Log(line + " -> " + Number(count) + shown);
    return ERROR_SUCCESS;
}

// A refusal in the world takes precedence over an unknown interface: the call returns 1206 and
// sets `reason`, whereas an unknown interface gives ERROR_INVALID_PARAMETER and leaves `reason`
// untouched. On success, the key comes from the document's <hex> SSID and a join starts, which
// with join never cancels any pending join. The document is logged in full in both cases.
DWORD WINAPI WlanSetProfile(HANDLE handle, const GUID* guid, DWORD flags, LPCWSTR xml, LPCWSTR security,
                            BOOL overwrite, PVOID, DWORD* reason) {
    Locked lock;
    SimWorld world = LoadWorld();
    std::string document = Ansi(xml);
    std::string line = "WlanSetProfile handle=" + Number(reinterpret_cast<INT_PTR>(handle)) + " guid=" +
                       GuidText(guid) + " flags=" + Number(flags) + " security=" + (security ? Ansi(security) : "none") +
                       " overwrite=" + Number(overwrite);
    DWORD result = ERROR_SUCCESS;
    if (world.refuseProfile || !FindInterface(world, guid)) {
        result = world.refuseProfile ? kBadProfile : ERROR_INVALID_PARAMETER;
        if (reason) *reason = world.refuseReason;
    } else {
        std::string key = Key(GuidText(guid), ProfileSsid(document));
        g_happened.storedProfiles.insert(key);
        StartJoining(world, key);
    }
    Log(line + " -> " + Number(result));
    Log("profile {");
    Log(document);
    Log("} profile " + ProfileName(document));
    return result;
}

// The call is logged before `p` is checked. The key uses only the SSID bytes, so a call without
// pDot11Ssid starts a join for the empty-SSID key; the connection shows up only on a later list
// call, as StartJoining sets.
DWORD WINAPI WlanConnect(HANDLE handle, const GUID* guid, const PWLAN_CONNECTION_PARAMETERS p, PVOID) {
    Locked lock;
    SimWorld world = LoadWorld();
    std::string ssid = p && p->pDot11Ssid
                           ? std::string(reinterpret_cast<const char*>(p->pDot11Ssid->ucSSID),
                                         p->pDot11Ssid->uSSIDLength < 32 ? p->pDot11Ssid->uSSIDLength : 32)
                           : std::string();
    Log("WlanConnect handle=" + Number(reinterpret_cast<INT_PTR>(handle)) + " guid=" + GuidText(guid) +
        (p ? " mode=" + Number(p->wlanConnectionMode) + " profile=" + Ansi(p->strProfile) +
                 " ssid=" + (p->pDot11Ssid ? Hex(ssid) : std::string("none")) +
                 " bssids=" + (p->pDesiredBssidList ? "set" : "none") + " bss=" + Number(p->dot11BssType) +
                 " flags=" + Number(p->dwFlags)
           : std::string(" parameters=none")));
    if (!p) return ERROR_INVALID_PARAMETER;
    StartJoining(world, Key(GuidText(guid), ssid));
    return ERROR_SUCCESS;
}

// Removes every connected key that starts with this interface's GUID text and cancels a pending
// join for any interface. Stored profile marks stay.
DWORD WINAPI WlanDisconnect(HANDLE handle, const GUID* guid, PVOID) {
    Locked lock;
    std::string prefix = GuidText(guid) + "/";
    for (auto it = g_happened.connected.begin(); it != g_happened.connected.end();)
        it = it->compare(0, prefix.size(), prefix) == 0 ? g_happened.connected.erase(it) : std::next(it);
    g_happened.joining.clear();
    Log("WlanDisconnect handle=" + Number(reinterpret_cast<INT_PTR>(handle)) + " guid=" + GuidText(guid));
    return ERROR_SUCCESS;
}

// The key is built from the profile name. A stored mark is removed only when that name equals the
// SSID bytes the mark was made from, and the call succeeds either way.
DWORD WINAPI WlanDeleteProfile(HANDLE handle, const GUID* guid, LPCWSTR name, PVOID) {
    Locked lock;
    std::string profile = Ansi(name);
    g_happened.storedProfiles.erase(Key(GuidText(guid), profile));
    Log("WlanDeleteProfile handle=" + Number(reinterpret_cast<INT_PTR>(handle)) + " guid=" + GuidText(guid) +
        " profile=" + profile);
    return ERROR_SUCCESS;
}

// An unknown code returns ERROR_NOT_FOUND before the buffer is checked. The last buffer element is
// always set to zero, so the text stays terminated.
DWORD WINAPI WlanReasonCodeToString(DWORD code, DWORD size, PWCHAR buffer, PVOID) {
    Locked lock;
    SimWorld world = LoadWorld();
    Log("WlanReasonCodeToString code=" + Number(code) + " size=" + Number(size));
    auto found = world.reasons.find(code);
    if (found == world.reasons.end()) return ERROR_NOT_FOUND;
    if (!buffer || size == 0) return ERROR_INVALID_PARAMETER;
    MultiByteToWideChar(CP_ACP, 0, found->second.c_str(), -1, buffer, static_cast<int>(size));
    buffer[size - 1] = 0;
    return ERROR_SUCCESS;
}

// Null frees are logged too, with " null", so the log shows every call.
VOID WINAPI WlanFreeMemory(PVOID memory) {
    Locked lock;
    Log(std::string("WlanFreeMemory") + (memory ? "" : " null"));
    if (memory) HeapFree(GetProcessHeap(), 0, memory);
}

}  // extern "C"
