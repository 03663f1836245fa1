/*
 * Turns a scan into what step 2 shows and acts on. AppendMatchedNames picks the visible names of
 * one network type, and BuildNetworkRows folds them into one row per name with a status and a
 * signal band. FindChosenNetwork later maps the picked name back to a scanned entry. Every name
 * comparison goes through SameNetworkName, so the rows and the chosen entry agree on which
 * spellings are one network.
 */
#include "NetworkListRules.h"

namespace {

// Only ASCII A to Z are folded; every other byte compares as it is.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool OfType(const std::string& bssType, int networkType) {
    return (networkType == 3 && bssType == "Infrastructure") || (networkType == 2 && bssType == "Ad hoc");
}

}  // namespace

bool SameNetworkName(const std::string& a, const std::string& b) {
    // Strings of different lengths never match, so the loop below may index both alike.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    return true;
}

int QualityBand(unsigned quality) {
    if (quality <= 20) return 0;
    if (quality <= 40) return 1;
    if (quality <= 60) return 2;
    if (quality <= 80) return 3;
    return 4;
}

const char* NetworkStatusText(unsigned flags) {
    if (flags & kNetworkConnected) return "Currently connected";
    if (flags & kNetworkHasProfile) return "Auto";
    return "";
}

void AppendMatchedNames(const std::vector<ScannedNetwork>& networks, int networkType,
                        std::vector<std::string>* matched) {
    for (const ScannedNetwork& network : networks)
        if (OfType(network.bssType, networkType) && !network.ssid.empty()) matched->push_back(network.ssid);
}

std::vector<NetworkRow> BuildNetworkRows(const std::vector<std::string>& matched,
                                         const std::vector<ScannedNetwork>& networks) {
    std::vector<NetworkRow> rows;
    for (const std::string& name : matched) {
        bool shown = false;
        // Duplicates are checked against the rows already made, so "Home" then "HOME" yields one
        // row named "Home".
        for (const NetworkRow& row : rows) shown = shown || SameNetworkName(row.name, name);
        if (shown) continue;
        NetworkRow row;
        row.name = name;
        // Only the first scanned entry of the name sets status and band; with none, band stays -1
        // and status empty.
        for (const ScannedNetwork& network : networks) {
            if (!SameNetworkName(network.ssid, name)) continue;
            row.status = NetworkStatusText(network.flags);
            row.band = QualityBand(network.quality);
            break;
        }
        rows.push_back(row);
    }
    return rows;
}

ChosenNetwork FindChosenNetwork(const std::vector<ScannedNetwork>& networks, const std::string& name) {
    ChosenNetwork chosen;
    for (std::size_t i = 0; i < networks.size(); ++i) {
        if (!SameNetworkName(networks[i].ssid, name)) continue;
        chosen.named = true;
        chosen.namedIndex = chosen.index = i;
        unsigned flags = networks[i].flags;
        if (flags & kNetworkConnected) chosen.state = ChosenNetworkState::kConnected;
        else if (flags & kNetworkHasProfile) chosen.state = ChosenNetworkState::kHasProfile;
        else if (flags == 0) chosen.state = ChosenNetworkState::kNotJoined;
        // An entry whose flags hold only other bits leaves the state kNotListed, so the loop goes
        // on. Flags 4, for example, are passed over but still recorded in namedIndex.
        if (chosen.state != ChosenNetworkState::kNotListed) return chosen;
    }
    chosen.index = 0;
    return chosen;
}

bool SecurityNeedsChange(const std::string& securityName) {
    return !securityName.empty() && securityName != "Open" && securityName != "Shared";
}
