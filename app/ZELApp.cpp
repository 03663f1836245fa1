/*
 * Starts the program. It initialises common controls and OLE, refuses a second copy or a system
 * folder without wlanapi.dll, and otherwise runs CZELDlg modally before undoing OLE. WinMain only
 * calls InitInstance and always returns 0.
 */
#include "ZELApp.h"

#include "SingleInstance.h"
#include "ZELDlg.h"

#include <commctrl.h>
#include <ole2.h>

#include <cstdio>

namespace {

// The Native Wifi library that the wireless pages need.
bool HasNativeWifi() {
    char system[MAX_PATH + 1] = {};
    UINT length = GetSystemDirectoryA(system, MAX_PATH);
    // A result of 0 means failure. A result of MAX_PATH or more is the size the buffer would have
    // needed, so the folder name was not copied whole.
    if (length == 0 || length >= MAX_PATH) return false;
    char path[MAX_PATH + 32];
    std::snprintf(path, sizeof path, "%s\\wlanapi.dll", system);
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void Refuse(const char* text) { MessageBoxA(nullptr, text, "Info", MB_OK | MB_TASKMODAL); }

}  // namespace

BOOL CZELApp::InitInstance() {
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof controls;
    controls.dwICC = 0xFF;
    InitCommonControlsEx(&controls);
    // The WLAN pages use the platform's XML parser through COM.
    HRESULT ole = OleInitialize(nullptr);

    // The single-copy check comes first, so a second copy reports that it is a second copy even on
    // a system without the library.
    if (!ClaimFirstCopy()) {
        Refuse("You Have Already Launch The AP!");
    } else if (!HasNativeWifi()) {
        Refuse("Operating System must be Windows XP2 +HotFix, Windows XP SP3 or Windows Vista!");
    } else {
        CZELDlg main;
        main.DoModal(nullptr);
    }

    // OleUninitialize runs only when OleInitialize succeeded, so the two calls stay paired.
    if (SUCCEEDED(ole)) OleUninitialize();
    return FALSE;
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    CZELApp app;
    app.InitInstance();
    return 0;
}
