/*
 * Loads wlanapi.dll once, looks up each of the eleven Native Wifi functions by name, and hands out
 * the table only when the library and every function were found.
 */
#include "NativeWifi.h"

#include "WinHandles.h"

namespace {

template <typename F>
bool Find(HMODULE library, const char* name, F* function) {
    *function = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    return *function != nullptr;
}

struct LoadedNativeWifi {
    UniqueLibrary library;
    NativeWifiFunctions functions = {};
    DWORD error = ERROR_MOD_NOT_FOUND;

    LoadedNativeWifi() : library(LoadLibraryA("wlanapi.dll")) {
        HMODULE h = library.Get();
        if (!h) return;
        NativeWifiFunctions& f = functions;
        // The && chain stops at the first missing name, so error becomes ERROR_PROC_NOT_FOUND and
        // the entries from that one on stay null.
        bool all = Find(h, "WlanOpenHandle", &f.OpenHandle) && Find(h, "WlanCloseHandle", &f.CloseHandle) &&
                   Find(h, "WlanEnumInterfaces", &f.EnumInterfaces) && Find(h, "WlanScan", &f.Scan) &&
                   Find(h, "WlanGetAvailableNetworkList", &f.GetAvailableNetworkList) &&
                   Find(h, "WlanSetProfile", &f.SetProfile) && Find(h, "WlanConnect", &f.Connect) &&
                   Find(h, "WlanDisconnect", &f.Disconnect) && Find(h, "WlanDeleteProfile", &f.DeleteProfile) &&
                   Find(h, "WlanReasonCodeToString", &f.ReasonCodeToString) &&
                   Find(h, "WlanFreeMemory", &f.FreeMemory);
        error = all ? ERROR_SUCCESS : ERROR_PROC_NOT_FOUND;
    }
};

}  // namespace

const NativeWifiFunctions* NativeWifi(DWORD* error) {
    // A function-local static is built on the first call, even when several threads reach it
    // together, and the library stays loaded until the process ends.
    static LoadedNativeWifi loaded;
    if (error) *error = loaded.error;
    return loaded.error == ERROR_SUCCESS ? &loaded.functions : nullptr;
}
