// What steps 2 and 3 ask of the PC's wireless adapter, in the values the
// step's rules work on.
#pragma once

#include "NetworkListRules.h"

#include <string>
#include <vector>

// The interface GUID text of the PC's wireless adapter, empty when there is
// none. A stopped wireless service is started first (a bounded number of
// attempts, 3000 ms apart); when it does not come up, there is none.
std::string FindWirelessInterface();

// The networks the adapter sees now, in the platform's order; empty when
// asking failed.
std::vector<ScannedNetwork> ReadNetworks(const std::string& interfaceGuid);

// The adapter's current IP address and subnet mask; false when the adapter
// is not among the PC's network adapters.
bool ReadInterfaceAddress(const std::string& interfaceGuid, std::string* address, std::string* mask);
