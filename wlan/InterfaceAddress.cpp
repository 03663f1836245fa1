// The PC's address on a wireless interface, from the IP Helper's adapter
// list (the adapters are named by their GUID in braces).
#include "WlanClient.h"

#include <iphlpapi.h>

#include <vector>

bool GetInterfaceAddress(const std::string& guidText, std::string* address, std::string* mask) {
    ULONG size = sizeof(IP_ADAPTER_INFO);
    std::vector<unsigned char> buffer(size);
    DWORD error = GetAdaptersInfo(reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data()), &size);
    if (error == ERROR_BUFFER_OVERFLOW) {
        buffer.assign(size, 0);
        error = GetAdaptersInfo(reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data()), &size);
    }
    if (error != ERROR_SUCCESS) return false;
    for (auto* adapter = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data()); adapter; adapter = adapter->Next) {
        std::string name = adapter->AdapterName;
        if (name.size() < 2) continue;
        if (lstrcmpiA(name.substr(1, name.size() - 2).c_str(), guidText.c_str()) != 0) continue;
        *address = adapter->IpAddressList.IpAddress.String;
        *mask = adapter->IpAddressList.IpMask.String;
        return true;
    }
    return false;
}
