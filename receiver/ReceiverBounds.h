// How long the receiving server waits before it gives up: for the
// transmitter's connection, for the next bytes of a transfer, and on the
// "Cannot save" box that nobody may be there to close (a service's box is
// shown where no user sees it).
#pragma once

#include <functional>

namespace receiver {

struct ReceiverBounds {
    unsigned acceptMs = 60000;  // from listening to the connection
    unsigned idleMs = 30000;    // with nothing received, header or file data
    unsigned boxMs = 60000;     // before the "Cannot save" box closes itself
};

// Test settings, environment variables holding milliseconds, that can only
// shorten a bound, so that tests need not wait out the shipped values. A
// value that is not a whole number from 1 up to the shipped bound is ignored.
constexpr const char kAcceptSetting[] = "ZEL_TEST_PLRCV_ACCEPT_MS";
constexpr const char kIdleSetting[] = "ZEL_TEST_PLRCV_IDLE_MS";
constexpr const char kBoxSetting[] = "ZEL_TEST_PLRCV_BOX_MS";

// The bounds with the test settings applied; `setting` returns a setting's
// text, or null when it is not set.
ReceiverBounds BoundsFromSettings(const std::function<const char*(const char*)>& setting);

}  // namespace receiver
