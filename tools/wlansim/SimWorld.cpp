/*
 * Turns a world file's text into a SimWorld one line at a time, and decodes the SSID notation that
 * network lines and profile documents share. Each line's first word picks what it sets; network
 * lines go through ParseNetwork and attach to the interface declared last. Values a line does not
 * give keep the defaults from SimWorld.h.
 */
#include "SimWorld.h"

#include <cstdlib>
#include <sstream>

// Only text that starts with "hex:" is decoded, two digits at a time. A trailing odd digit is
// dropped, e.g. "hex:41425" gives "AB", and a bad pair such as "zz" gives a zero byte.
std::string SimSsidBytes(const std::string& notation) {
    if (notation == "-") return std::string();
    if (notation.compare(0, 4, "hex:") != 0) return notation;
    std::string bytes;
    for (size_t i = 4; i + 1 < notation.size(); i += 2)
        bytes += static_cast<char>(std::strtoul(notation.substr(i, 2).c_str(), nullptr, 16));
    return bytes;
}

namespace {

// Base 0 accepts the C prefixes, so "0x10" gives 16 and "010" gives 8; text that is not a number
// gives 0.
unsigned Number(const std::string& text) { return static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 0)); }

// The first word is the SSID. Words without '=' and unknown keys are skipped, and a line with no
// words gives an empty SSID with the defaults.
SimNetwork ParseNetwork(std::istringstream& words) {
    SimNetwork n;
    std::string word;
    if (words >> word) n.ssid = SimSsidBytes(word);
    while (words >> word) {
        size_t eq = word.find('=');
        if (eq == std::string::npos) continue;
        std::string key = word.substr(0, eq), value = word.substr(eq + 1);
        if (key == "bss") n.bssType = Number(value);
        else if (key == "quality") n.quality = Number(value);
        else if (key == "auth") n.auth = Number(value);
        else if (key == "cipher") n.cipher = Number(value);
        else if (key == "flags") n.flags = Number(value);
        else if (key == "profile") n.profile = value;
    }
    return n;
}

}  // namespace

SimWorld ParseSimWorld(const std::string& text) {
    SimWorld world;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string keyword, value;
        // A comment needs '#' as the first character of the first word.
        if (!(words >> keyword) || keyword[0] == '#') continue;
        if (keyword == "interface" && words >> value) {
            world.interfaces.push_back({value, {}});
        } else if (keyword == "network" && !world.interfaces.empty()) {
            world.interfaces.back().networks.push_back(ParseNetwork(words));
        } else if (keyword == "join" && words >> value) {
            std::string count;
            // "join after 3" gives 3; "join never", or "after" with no count, gives -1.
            world.joinAfter = value == "after" && words >> count ? static_cast<int>(Number(count)) : -1;
        } else if (keyword == "profile" && words >> value && value == "refuse") {
            world.refuseProfile = true;
            words >> world.refuseReason;
        } else if (keyword == "service") {
            words >> world.service;
        } else if (keyword == "visible-after-scans") {
            words >> world.visibleAfterScans;
        } else if (keyword == "reason") {
            // The text is the rest of the line without its leading blanks, so it may contain
            // blanks. A later line with the same code replaces the earlier text.
            unsigned code = 0;
            words >> code;
            std::string rest;
            std::getline(words >> std::ws, rest);
            world.reasons[code] = rest;
        }
    }
    return world;
}
