/*
 * Wraps the WlanClient calls for the wizard steps. It finds the adapter's interface GUID, turns
 * the visible networks into ScannedNetwork values with names for BSS type, authentication and
 * cipher, and reads the adapter's address. ReadNetworks and ReadInterfaceAddress take the GUID
 * that FindWirelessInterface returns.
 */
#include "WlanScan.h"

#include "WlanClient.h"

std::string FindWirelessInterface() {
    // A stopped wireless service is started a few times before the step
    // goes on as on a PC without an adapter.
    WlanInterfaceList interfaces;
    DWORD result = EnumWlanInterfacesStartingService(&interfaces);
    std::string guid;
    // A failed enumeration or an empty interface list gives the empty GUID, which stands for "no
    // adapter".
    if (result != ERROR_SUCCESS || interfaces.entries.empty()) return guid;
    // The return value is ignored, so the result is whatever FindWlanInterface left in `guid`.
    FindWlanInterface(&guid);
    return guid;
}

std::vector<ScannedNetwork> ReadNetworks(const std::string& interfaceGuid) {
    WlanNetworkList list;
    // The call's result is not checked, and only the entries of `list` decide the output.
    GetWlanNetworks(interfaceGuid, &list);
    std::vector<ScannedNetwork> networks;
    for (const WLAN_AVAILABLE_NETWORK& entry : list.entries) {
        ScannedNetwork network;
        network.ssid = AnsiOf(SsidToText(entry.dot11Ssid));
        network.bssType = BssTypeName(static_cast<int32_t>(entry.dot11BssType));
        network.flags = entry.dwFlags;
        network.quality = entry.wlanSignalQuality;
        network.security = AuthAlgorithmName(static_cast<int32_t>(entry.dot11DefaultAuthAlgorithm));
        network.encryption = CipherAlgorithmName(static_cast<int32_t>(entry.dot11DefaultCipherAlgorithm));
        networks.push_back(network);
    }
    return networks;
}

bool ReadInterfaceAddress(const std::string& interfaceGuid, std::string* address, std::string* mask) {
    return GetInterfaceAddress(interfaceGuid, address, mask);
}
