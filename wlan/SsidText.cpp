/*
 * Converts between the platform's length-prefixed SSID and wide text, clamping the length to 32
 * when reading and refusing longer names when writing.
 */
#include "SsidText.h"

#include <cstring>

namespace {
const uint32_t kInvalidParameter = 87;
}

std::wstring SsidToText(const Dot11Ssid& ssid) {
    uint32_t n = ssid.uSSIDLength < kMaxSsidBytes ? ssid.uSSIDLength : kMaxSsidBytes;
    std::wstring text;
    text.reserve(n);
    for (uint32_t i = 0; i < n; ++i) text.push_back(static_cast<wchar_t>(ssid.ucSSID[i]));
    return text;
}

uint32_t SsidFromBytes(const std::string& bytes, Dot11Ssid* ssid) {
    if (!ssid || bytes.size() > kMaxSsidBytes) return kInvalidParameter;
    // The SSID is built in a zeroed local and assigned whole, so the bytes past the name are zero.
    Dot11Ssid made;
    made.uSSIDLength = static_cast<uint32_t>(bytes.size());
    if (!bytes.empty()) std::memcpy(made.ucSSID, bytes.data(), bytes.size());
    *ssid = made;
    return 0;
}
