/*
 * Converts between the packed DWORD that the IP address control uses and dotted-quad text, using
 * the IpAddressText helpers.
 */
#include "IpAddressControl.h"

#include "IpAddressText.h"

#include <commctrl.h>

std::string ReadIpAddress(HWND control) {
    DWORD packed = 0;
    SendMessageA(control, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&packed));
    const int parts[4] = {FIRST_IPADDRESS(packed), SECOND_IPADDRESS(packed), THIRD_IPADDRESS(packed),
                          FOURTH_IPADDRESS(packed)};
    return FormatDottedQuad(parts);
}

void WriteIpAddress(HWND control, const std::string& address) {
    int parts[4];
    // Text that does not parse clears the control rather than keeping an old address.
    if (!ParseDottedQuad(address, parts)) {
        SendMessageA(control, IPM_CLEARADDRESS, 0, 0);
        return;
    }
    SendMessageA(control, IPM_SETADDRESS, 0, MAKEIPADDRESS(parts[0], parts[1], parts[2], parts[3]));
}
