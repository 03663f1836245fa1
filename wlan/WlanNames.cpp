/*
 * Maps the platform's numeric wireless settings to the fixed names the application shows and
 * compares; each function is a plain switch with a fallback for values it does not list.
 */
#include "WlanNames.h"

namespace {
const char kVendorSpecific[] = "Vendor-specific algorithm";
const char kUnknownAlgorithm[] = "Unknown algorithm";
}  // namespace

const char* BssTypeName(int32_t value) {
    switch (value) {
    case 1: return "Infrastructure";
    case 2: return "Ad hoc";
    case 3: return "Any";
    default: return "Unknown BSS type";
    }
}

const char* AuthAlgorithmName(int32_t value) {
    switch (value) {
    case 1: return "Open";
    case 2: return "Shared";
    case 3: return "WPA-Enterprise";
    case 4: return "WPA-Personal";
    case 5: return "WPA-NONE";
    case 6: return "WPA2-Enterprise";
    case 7: return "WPA2-Personal";
    // Vendor values from 0x80000000 up arrive negative as int32_t, so 0x80000001 gives the vendor
    // text, while an unlisted positive value such as 8 gives the unknown one.
    default: return value < 0 ? kVendorSpecific : kUnknownAlgorithm;
    }
}

const char* CipherAlgorithmName(int32_t value) {
    switch (value) {
    case 0: return "None";
    case 1: return "WEP40";
    case 2: return "TKIP";
    case 4: return "AES";
    case 5: return "WEP104";
    // The group-cipher values sit at 0x100 and 0x101, apart from the numbered ciphers; 3 is not
    // listed and falls to the default.
    case 0x100: return "USE-GROUP";
    case 0x101: return "WEP";
    default: return value < 0 ? kVendorSpecific : kUnknownAlgorithm;
    }
}
