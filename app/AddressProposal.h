// The addresses step 2 proposes: a random network name with a matching
// private network when the user types by hand, and a subnet mask and
// gateway that follow the IP address as it is typed.
#pragma once

#include <string>

// The run-time library's classic generator: each number is
// (previous x 214013 + 2531011), bits 16 to 30 taken.
class ClassicRandom {
public:
    explicit ClassicRandom(unsigned seed) : state_(seed) {}
    int Next();

private:
    unsigned state_;
};

struct ManualSettings {
    std::string ssid;     // "ZEL1" to "ZEL30"
    std::string address;  // 192.168.n.2
    std::string mask;     // 255.255.255.0
    std::string gateway;  // 192.168.n.254
};

// n = (first number of the generator seeded with `seed`) modulo 30, plus 1.
ManualSettings ProposeManualSettings(unsigned seed);

// Mask of the address class of the first number: 255.0.0.0 for 1 to 127,
// 255.255.0.0 for 128 to 191, 255.255.255.0 from 192; empty for 0 (the
// mask is left as it is).
std::string ProposedMask(int first);

// a.b.c of the address followed by the gateway's own last number.
std::string ProposedGateway(const int address[4], int gatewayLast);
