// Runs the network key dialog the way the wizard does, for the tests:
//   wlan_dialog_host <result file> stored <ssid> <network type>
//   wlan_dialog_host <result file> new <ssid> <authentication> <encryption> [<key>]
// and writes "OK <address> <mask>" or "Cancel" to the result file. Like
// ZEL.exe it initialises OLE on its thread first.
#include "Password.h"

#include <commctrl.h>
#include <ole2.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 5) return 2;
    PasswordRequest request;
    request.ssid = argv[3];
    if (std::string(argv[2]) == "stored") {
        request.storedProfile = true;
        request.networkType = std::atoi(argv[4]);
    } else if (argc >= 6) {
        request.authentication = argv[4];
        request.encryption = argv[5];
        request.key = argc >= 7 ? argv[6] : "";
    } else {
        return 2;
    }

    INITCOMMONCONTROLSEX controls = {sizeof controls, 0xFF};
    InitCommonControlsEx(&controls);
    HRESULT ole = OleInitialize(nullptr);
    INT_PTR result;
    std::string address, mask;
    {
        CPassword dialog(request);
        result = dialog.DoModal(nullptr);
        address = dialog.Address();
        mask = dialog.Mask();
    }
    if (SUCCEEDED(ole)) OleUninitialize();

    FILE* out = std::fopen(argv[1], "w");
    if (!out) return 3;
    if (result == IDOK)
        std::fprintf(out, "OK %s %s", address.c_str(), mask.c_str());
    else
        std::fprintf(out, result == IDCANCEL ? "Cancel" : "Failed %d", static_cast<int>(result));
    std::fclose(out);
    return 0;
}
