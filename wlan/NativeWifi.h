// The Native Wifi functions, found in "wlanapi.dll" at run time: the
// application must start on a Windows without that library far enough to
// tell the user so, so nothing here is imported.
#pragma once

#include <windows.h>
#include <wlanapi.h>

struct NativeWifiFunctions {
    decltype(&::WlanOpenHandle) OpenHandle;
    decltype(&::WlanCloseHandle) CloseHandle;
    decltype(&::WlanEnumInterfaces) EnumInterfaces;
    decltype(&::WlanScan) Scan;
    decltype(&::WlanGetAvailableNetworkList) GetAvailableNetworkList;
    decltype(&::WlanSetProfile) SetProfile;
    decltype(&::WlanConnect) Connect;
    decltype(&::WlanDisconnect) Disconnect;
    decltype(&::WlanDeleteProfile) DeleteProfile;
    decltype(&::WlanReasonCodeToString) ReasonCodeToString;
    decltype(&::WlanFreeMemory) FreeMemory;
};

// The functions, loaded on first use and kept for the life of the process;
// null when the library or one of them is missing (`error` then says which:
// ERROR_MOD_NOT_FOUND or ERROR_PROC_NOT_FOUND).
const NativeWifiFunctions* NativeWifi(DWORD* error = nullptr);

// Platform memory handed out by a Native Wifi call, freed with
// WlanFreeMemory when the owner goes.
template <typename T>
class WlanMemory {
public:
    WlanMemory() = default;
    ~WlanMemory() {
        if (p_) NativeWifi()->FreeMemory(p_);
    }
    WlanMemory(const WlanMemory&) = delete;
    WlanMemory& operator=(const WlanMemory&) = delete;
    T** Out() { return &p_; }
    T* operator->() const { return p_; }
    T* Get() const { return p_; }

private:
    T* p_ = nullptr;
};
