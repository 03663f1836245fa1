#include "SimulatedWifi.h"

#include "WinePaths.h"

#include <windows.h>
#include <iphlpapi.h>

#include <cctype>
#include <vector>

namespace {

const char kServiceName[] = "WZCSVC";

std::string EnvOf(const char* name) {
    char value[1024] = {};
    DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    return n > 0 && n < sizeof value ? std::string(value, n) : std::string();
}

}  // namespace

SimulatedWifi::SimulatedWifi(const std::string& kitFolder) : oldOverrides_(EnvOf("WINEDLLOVERRIDES")) {
#ifdef ZEL_WLAN_SIM
    ready_ = CopyFileA(WinPathOf(ZEL_WLAN_SIM).c_str(), (kitFolder + "\\wlanapi.dll").c_str(), FALSE) != FALSE;
#else
    (void)kitFolder;
#endif
    std::string overrides = oldOverrides_.empty() ? "wlanapi=n" : oldOverrides_ + ";wlanapi=n";
    SetEnvironmentVariableA("WINEDLLOVERRIDES", overrides.c_str());
    SetEnvironmentVariableA("ZEL_WLAN_WORLD", (folder_ / "world.txt").c_str());
    SetEnvironmentVariableA("ZEL_WLAN_LOG", (folder_ / "calls.log").c_str());
    ready_ = SetWorld("") && ready_;
}

SimulatedWifi::~SimulatedWifi() {
    SetEnvironmentVariableA("WINEDLLOVERRIDES", oldOverrides_.empty() ? nullptr : oldOverrides_.c_str());
    SetEnvironmentVariableA("ZEL_WLAN_WORLD", nullptr);
    SetEnvironmentVariableA("ZEL_WLAN_LOG", nullptr);
}

bool SimulatedWifi::SetWorld(const std::string& text) const { return WriteWholeFile(folder_ / "world.txt", text); }

std::string SimulatedWifi::Log() const {
    std::string log;
    ReadWholeFile(folder_ / "calls.log", &log);
    return log;
}

namespace {

// Stops the service and waits until it has stopped.
void StopService(SC_HANDLE service) {
    SERVICE_STATUS status = {};
    ControlService(service, SERVICE_CONTROL_STOP, &status);
    for (int i = 0; i < 100 && QueryServiceStatus(service, &status) && status.dwCurrentState != SERVICE_STOPPED; ++i)
        Sleep(50);
}

void RemoveService() {
    SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    if (!manager) return;
    if (SC_HANDLE service = OpenServiceA(manager, kServiceName, SERVICE_ALL_ACCESS)) {
        StopService(service);
        DeleteService(service);
        CloseServiceHandle(service);
    }
    CloseServiceHandle(manager);
}

}  // namespace

StoppedWirelessService::StoppedWirelessService() {
#ifdef ZEL_WZC_STAND_IN
    RemoveService();  // one a run ended from outside left behind
    SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    if (!manager) return;
    std::string path = "\"" + WinPathOf(ZEL_WZC_STAND_IN) + "\"";
    SC_HANDLE service = CreateServiceA(manager, kServiceName, kServiceName, SERVICE_ALL_ACCESS,
                                       SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_IGNORE,
                                       path.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
    registered_ = service != nullptr;
    if (service) CloseServiceHandle(service);
    CloseServiceHandle(manager);
#endif
}

StoppedWirelessService::~StoppedWirelessService() {
    if (registered_) RemoveService();
}

bool StoppedWirelessService::Query(unsigned long* state, unsigned long* startType) const {
    SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT);
    if (!manager) return false;
    bool ok = false;
    if (SC_HANDLE service = OpenServiceA(manager, kServiceName, SERVICE_QUERY_STATUS | SERVICE_QUERY_CONFIG)) {
        SERVICE_STATUS status = {};
        DWORD needed = 0;
        QueryServiceConfigA(service, nullptr, 0, &needed);
        std::vector<char> buffer(needed ? needed : sizeof(QUERY_SERVICE_CONFIGA));
        auto* config = reinterpret_cast<QUERY_SERVICE_CONFIGA*>(buffer.data());
        if (QueryServiceStatus(service, &status) &&
            QueryServiceConfigA(service, config, static_cast<DWORD>(buffer.size()), &needed)) {
            *state = status.dwCurrentState;
            *startType = config->dwStartType;
            ok = true;
        }
        CloseServiceHandle(service);
    }
    CloseServiceHandle(manager);
    return ok;
}

bool SomeNetworkAdapter(std::string* guid, std::string* address, std::string* mask) {
    ULONG size = 0;
    GetAdaptersInfo(nullptr, &size);
    if (size == 0) return false;
    std::vector<char> buffer(size);
    auto* adapters = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data());
    if (GetAdaptersInfo(adapters, &size) != ERROR_SUCCESS) return false;
    for (IP_ADAPTER_INFO* a = adapters; a; a = a->Next) {
        std::string name = a->AdapterName;
        if (a->Type == MIB_IF_TYPE_LOOPBACK || name.size() < 3) continue;
        *guid = name.substr(1, name.size() - 2);
        for (char& c : *guid) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        *address = a->IpAddressList.IpAddress.String;
        *mask = a->IpAddressList.IpMask.String;
        return true;
    }
    return false;
}
