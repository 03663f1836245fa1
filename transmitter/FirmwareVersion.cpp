#include "FirmwareVersion.h"

#include <cctype>

std::string VersionDisplayForm(const std::string& digits) {
    std::string shown;
    const std::size_t last = digits.empty() ? 0 : digits.size() - 1;
    for (std::size_t p = 0; p < digits.size(); ++p) {
        const char c = digits[p];
        if (p == 0) {
            if (c != '0') shown += c;
        } else if (p % 2 == 1 || p == last) {
            // Odd positions are a group's second digit; an even last
            // position is a lone digit kept as it is.
            shown += c;
        } else {
            shown += '.';
            if (c != '0') shown += c;
        }
    }
    return shown;
}

namespace {

// Leading decimal digits of `part`; capped so that a long run can't overflow.
long LeadingNumber(const std::string& part) {
    long value = 0;
    for (char c : part) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        value = value * 10 + (c - '0');
        if (value > 1000000) return 1000000;
    }
    return value;
}

}  // namespace

bool UsesLengthFraming(const std::string& displayVersion) {
    long parts[4] = {0, 0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        if (start > displayVersion.size()) break;
        const std::size_t dot = i < 3 ? displayVersion.find('.', start) : std::string::npos;
        const std::size_t end = dot == std::string::npos ? displayVersion.size() : dot;
        parts[i] = LeadingNumber(displayVersion.substr(start, end - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // The last firmware that answers in the plain framing is 1.2.4.14.
    static const long kLastPlain[4] = {1, 2, 4, 14};
    for (int i = 0; i < 4; ++i) {
        if (parts[i] != kLastPlain[i]) return parts[i] > kLastPlain[i];
    }
    return false;
}
