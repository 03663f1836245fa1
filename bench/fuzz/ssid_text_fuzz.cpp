// Any SSID as the platform's network list reports it (a length that may
// claim more than 32 bytes, and 32 bytes): its text holds at most 32
// characters, one per byte, and turns back into the same SSID.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "SsidText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Dot11Ssid ssid;
    if (size < sizeof ssid.uSSIDLength) return 0;
    std::memcpy(&ssid.uSSIDLength, data, sizeof ssid.uSSIDLength);
    const size_t bytes = size - sizeof ssid.uSSIDLength;
    std::memcpy(ssid.ucSSID, data + sizeof ssid.uSSIDLength, bytes < kMaxSsidBytes ? bytes : kMaxSsidBytes);

    const std::wstring text = SsidToText(ssid);
    const size_t expected = ssid.uSSIDLength < kMaxSsidBytes ? ssid.uSSIDLength : kMaxSsidBytes;
    if (text.size() != expected) abort();
    std::string narrow;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != static_cast<wchar_t>(ssid.ucSSID[i])) abort();
        narrow += static_cast<char>(text[i]);
    }
    Dot11Ssid back;
    if (SsidFromBytes(narrow, &back) != 0 || back.uSSIDLength != expected ||
        std::memcmp(back.ucSSID, ssid.ucSSID, expected) != 0)
        abort();
    return 0;
}
