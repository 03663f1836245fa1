// What step 2 makes of a scan: which networks are offered for the chosen
// network type, one row per name (without regard to case), the status and
// signal band of each row, and which scanned entry a chosen name stands
// for when the step goes on.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One entry of the platform's network list, its values already turned
// into the names the application shows and compares.
struct ScannedNetwork {
    std::string ssid;        // ANSI text; empty for a hidden network
    std::string bssType;     // "Infrastructure", "Ad hoc", ...
    unsigned flags = 0;      // kNetworkConnected, kNetworkHasProfile
    unsigned quality = 0;    // 0 to 100
    std::string security;    // "Open", "Shared", "WPA2-Personal", ...
    std::string encryption;  // "None", "WEP", "TKIP", "AES", ...
};

const unsigned kNetworkConnected = 1;   // the PC is connected to it
const unsigned kNetworkHasProfile = 2;  // the PC holds a WLAN profile for it

// Network names compare without regard to the case of ASCII letters.
bool SameNetworkName(const std::string& a, const std::string& b);

// Signal band of a quality: 0 for 0 to 20, 1 for 21 to 40, ... 4 above 80.
int QualityBand(unsigned quality);

// "Currently connected", "Auto" (the PC holds a profile) or "".
const char* NetworkStatusText(unsigned flags);

// Appends, in list order, the names of the visible networks of the wanted
// type (3 infrastructure, 2 ad hoc). Hidden networks are left out.
void AppendMatchedNames(const std::vector<ScannedNetwork>& networks, int networkType,
                        std::vector<std::string>* matched);

struct NetworkRow {
    std::string name;
    std::string status;
    int band = -1;  // -1: the network is not in the list any more, no icon
};

// One row per matched name, the first spelling of a name winning; status
// and band from the first entry of `networks` with that name.
std::vector<NetworkRow> BuildNetworkRows(const std::vector<std::string>& matched,
                                         const std::vector<ScannedNetwork>& networks);

// How the PC stands to the network the user chose, from the first entry of
// that name the step can act on.
enum class ChosenNetworkState {
    kNotListed,  // no entry of that name (it vanished since the list was made)
    kConnected,
    kHasProfile,
    kNotJoined,  // no flag at all: step 3 joins the PC
};

struct ChosenNetwork {
    ChosenNetworkState state = ChosenNetworkState::kNotListed;
    std::size_t index = 0;  // the entry acted on, when listed
    // Every entry of that name passed on the way gives the profile its
    // security and encryption names; the last of them, if any.
    bool named = false;
    std::size_t namedIndex = 0;
};

// Entries of that name with other flag bits only are passed over.
ChosenNetwork FindChosenNetwork(const std::vector<ScannedNetwork>& networks, const std::string& name);

// The Auto path refuses access points whose security is not one the
// transmitter is set up for by step 2: anything but "Open", "Shared" or
// no name at all.
bool SecurityNeedsChange(const std::string& securityName);
