/*
 * Builds the receiver's wait bounds from their shipped values, letting each test setting only
 * lower one of them.
 */
#include "ReceiverBounds.h"

namespace receiver {

namespace {

// `text` as a number of milliseconds in 1..`shipped`, or `shipped`.
unsigned Shortened(const char* text, unsigned shipped) {
    if (!text || !*text) return shipped;
    unsigned long long value = 0;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9') return shipped;
        value = value * 10 + static_cast<unsigned>(*c - '0');
        // Checked after each digit, so a long string stops before it can overflow: with shipped
        // 30000, both "30001" and "999999999999999999999" give 30000.
        if (value > shipped) return shipped;
    }
    return value == 0 ? shipped : static_cast<unsigned>(value);
}

}  // namespace

ReceiverBounds BoundsFromSettings(const std::function<const char*(const char*)>& setting) {
    ReceiverBounds bounds;
    bounds.acceptMs = Shortened(setting(kAcceptSetting), bounds.acceptMs);
    bounds.idleMs = Shortened(setting(kIdleSetting), bounds.idleMs);
    bounds.boxMs = Shortened(setting(kBoxSetting), bounds.boxMs);
    return bounds;
}

}  // namespace receiver
