/*
 * Proposes network settings: a manual set drawn from a single step of the classic generator, and a
 * mask and gateway derived from the address the user types.
 */
#include "AddressProposal.h"

#include "IpAddressText.h"

#include <cstdio>

int ClassicRandom::Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
}

ManualSettings ProposeManualSettings(unsigned seed) {
    ClassicRandom random(seed);
    int n = random.Next() % 30 + 1;
    char text[32];
    ManualSettings settings;
    std::snprintf(text, sizeof text, "ZEL%d", n);
    settings.ssid = text;
    std::snprintf(text, sizeof text, "192.168.%d.2", n);
    settings.address = text;
    settings.mask = "255.255.255.0";
    std::snprintf(text, sizeof text, "192.168.%d.254", n);
    settings.gateway = text;
    return settings;
}

std::string ProposedMask(int first) {
    // Negative numbers also give the empty mask; any number above 191, 255 included, gives
    // 255.255.255.0.
    if (first <= 0) return std::string();
    if (first <= 127) return "255.0.0.0";
    if (first <= 191) return "255.255.0.0";
    return "255.255.255.0";
}

std::string ProposedGateway(const int address[4], int gatewayLast) {
    const int gateway[4] = {address[0], address[1], address[2], gatewayLast};
    return FormatDottedQuad(gateway);
}
