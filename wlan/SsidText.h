// A network name as the platform carries it (a length and up to 32 bytes)
// and as the application shows it (wide text, one character per byte).
#pragma once

#include <cstdint>
#include <string>

const uint32_t kMaxSsidBytes = 32;

// Same layout as the platform's DOT11_SSID.
struct Dot11Ssid {
    uint32_t uSSIDLength = 0;
    unsigned char ucSSID[kMaxSsidBytes] = {};
};

// The first uSSIDLength bytes (never more than 32), each widened to the
// character of the same value: the run-time library's one-byte conversion
// in its default locale.
std::wstring SsidToText(const Dot11Ssid& ssid);

// The bytes of a name in the ANSI code page as an SSID. 0, or 87 (invalid
// parameter) when `ssid` is missing or the name has more than 32 bytes;
// `ssid` is left as it was then.
uint32_t SsidFromBytes(const std::string& bytes, Dot11Ssid* ssid);
