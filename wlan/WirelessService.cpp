// The platform's wireless configuration service, started when the Native
// Wifi service answers that it is not running.
#include "WlanClient.h"

#include "ServiceStartRetry.h"
#include "WinHandles.h"

DWORD StartWirelessService() {
    UniqueServiceHandle manager(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS));
    if (!manager) return GetLastError();
    UniqueServiceHandle service(OpenServiceA(manager.Get(), "WZCSVC", SERVICE_ALL_ACCESS));
    if (!service) return GetLastError();
    SetLastError(ERROR_SUCCESS);
    SERVICE_STATUS status = {};
    DWORD result = ERROR_SUCCESS;
    if (!QueryServiceStatus(service.Get(), &status) || status.dwCurrentState != SERVICE_RUNNING)
        result = StartServiceA(service.Get(), 0, nullptr) ? ERROR_SUCCESS : GetLastError();
    ChangeServiceConfigA(service.Get(), SERVICE_NO_CHANGE, SERVICE_AUTO_START, SERVICE_NO_CHANGE, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr, nullptr);
    return result;
}

DWORD EnumWlanInterfacesStartingService(WlanInterfaceList* list) {
    return EnumerateStartingService([list] { return EnumWlanInterfaces(list); }, [] { StartWirelessService(); },
                                    [](unsigned ms) { Sleep(ms); });
}
