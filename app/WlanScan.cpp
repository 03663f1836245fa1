#include "WlanScan.h"

// Until the Native Wifi wrapper is built in, the PC has no adapter.
std::string FindWirelessInterface() { return std::string(); }

std::vector<ScannedNetwork> ReadNetworks(const std::string&) { return {}; }

bool ReadInterfaceAddress(const std::string&, std::string*, std::string*) { return false; }
