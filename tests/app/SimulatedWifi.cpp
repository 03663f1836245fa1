/*
 * Copies the simulated wlanapi.dll and the profile template beside ZEL.exe, and keeps a "WZCSVC"
 * service registered as demand-start, never started here, for the lifetime of a
 * StoppedWirelessService. The constructor first removes any service of that name, then creates its
 * own. The destructor stops and deletes the service only when this object created it.
 */
#include "SimulatedWifi.h"

#include "WinePaths.h"

#include <windows.h>

#include <vector>

namespace {

const char kServiceName[] = "WZCSVC";

}  // namespace

bool StageSimulatedWifi(const std::string& kitFolder) {
    // Because of &&, Profile.xml is not copied when the DLL copy fails.
    return CopyInto(ZEL_WLAN_SIM, kitFolder, "wlanapi.dll") && CopyInto(ZEL_PROFILE_TEMPLATE, kitFolder, "Profile.xml");
}

namespace {

// Stops the service and waits until it has stopped.
void StopService(SC_HANDLE service) {
    SERVICE_STATUS status = {};
    // The ControlService result is ignored, so a service that is already stopped just falls
    // through to the wait.
    ControlService(service, SERVICE_CONTROL_STOP, &status);
    // The loop polls at most 100 times every 50 ms, about 5 seconds, and leaves early once the
    // service is stopped or can't be queried.
    for (int i = 0; i < 100 && QueryServiceStatus(service, &status) && status.dwCurrentState != SERVICE_STOPPED; ++i)
        Sleep(50);
}

void RemoveService() {
    SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    if (!manager) return;
    if (SC_HANDLE service = OpenServiceA(manager, kServiceName, SERVICE_ALL_ACCESS)) {
        StopService(service);
        // Deletion takes effect once the last handle to the service is closed.
        DeleteService(service);
        CloseServiceHandle(service);
    }
    CloseServiceHandle(manager);
}

}  // namespace

StoppedWirelessService::StoppedWirelessService() {
    RemoveService();  // one a run ended from outside left behind
    SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    if (!manager) return;
    // The quotes keep a path with spaces as one program path.
    std::string path = "\"" + WinPathOf(ZEL_WZC_STAND_IN) + "\"";
    SC_HANDLE service = CreateServiceA(manager, kServiceName, kServiceName, SERVICE_ALL_ACCESS,
                                       SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_IGNORE,
                                       path.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
    // The result is false when the service manager can't be opened with full access or the create
    // fails.
    registered_ = service != nullptr;
    if (service) CloseServiceHandle(service);
    CloseServiceHandle(manager);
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
        // The first call is made only to learn the needed size; if it reports none, a buffer the
        // size of the bare structure is used.
        QueryServiceConfigA(service, nullptr, 0, &needed);
        std::vector<char> buffer(needed ? needed : sizeof(QUERY_SERVICE_CONFIGA));
        auto* config = reinterpret_cast<QUERY_SERVICE_CONFIGA*>(buffer.data());
        // The outputs are written only when both queries succeed.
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
