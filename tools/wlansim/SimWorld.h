// The world the simulated Native Wifi plays, read from a small text file.
//
//   # a comment                 blank lines and comments are skipped
//   interface <guid>            a wireless interface (GUID text without braces);
//                               the network lines below it are its own
//   network <ssid> [bss=1] [quality=80] [auth=7] [cipher=4] [flags=0] [profile=<name>]
//                               <ssid> is text without blanks, hex:<digits> for
//                               any bytes, or "-" for an empty (hidden) one;
//                               flags: 1 connected, 2 the PC holds a profile
//   join after <n>              a WlanConnect, or a profile stored with
//                               WlanSetProfile, shows its network connected
//                               (flags 1|2) from the n-th network list on
//   join never                  (the default) no connection ever comes
//   profile refuse <reason>     WlanSetProfile answers 1206 (bad profile) with
//                               this reason code and stores nothing
//   service <name>              WlanOpenHandle answers 1062 while this service
//                               of the prefix is not running
//   visible-after-scans <n>     the network lists stay empty until n WlanScan calls
//   reason <code> <text...>     WlanReasonCodeToString's text for a code
//                               (other codes: ERROR_NOT_FOUND)
#pragma once

#include <map>
#include <string>
#include <vector>

struct SimNetwork {
    std::string ssid;  // raw bytes
    unsigned bssType = 1;
    unsigned quality = 80;
    unsigned auth = 1;
    unsigned cipher = 0;
    unsigned flags = 0;
    std::string profile;
};

struct SimInterface {
    std::string guid;
    std::vector<SimNetwork> networks;
};

struct SimWorld {
    std::vector<SimInterface> interfaces;
    int joinAfter = -1;  // -1: never
    bool refuseProfile = false;
    unsigned refuseReason = 0;
    std::string service;
    int visibleAfterScans = 0;
    std::map<unsigned, std::string> reasons;
};

// Parses the text of a world file; unknown lines are skipped.
SimWorld ParseSimWorld(const std::string& text);
// SSID bytes from a world file's notation (text, hex:<digits>, "-").
std::string SimSsidBytes(const std::string& notation);
