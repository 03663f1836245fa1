/*
 * Parses and formats dotted-quad text and derives the proposed server address, using only string
 * and number work.
 */
#include "IpAddressText.h"

#include <cstdio>
#include <cstdlib>

bool ParseDottedQuad(const std::string& text, int parts[4]) {
    std::size_t pos = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != '.') return false;
            ++pos;
        }
        std::size_t start = pos;
        int value = 0;
        // Reads at most three digits per field, so "1234.…" stops after "123" and then fails at
        // the missing dot. Leading zeros pass: "010" gives 10.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 3)
            value = value * 10 + (text[pos++] - '0');
        if (pos == start || value > 255) return false;
        parts[i] = value;
    }
    return pos == text.size();
}

std::string FormatDottedQuad(const int parts[4]) {
    char text[48];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", parts[0], parts[1], parts[2], parts[3]);
    return text;
}

std::string ProposedServerAddress(const std::string& ipAddress) {
    std::size_t dot = ipAddress.rfind('.');
    if (dot == std::string::npos) return ipAddress;
    // strtol reads the digits after the last dot, so 100 becomes 99 in the result.
    long last = std::strtol(ipAddress.c_str() + dot + 1, nullptr, 10);
    char number[24];
    std::snprintf(number, sizeof number, "%ld", last - 1);
    return ipAddress.substr(0, dot + 1) + number;
}
