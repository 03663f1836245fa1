#include <gtest/gtest.h>

#include "FirmwareVersion.h"

namespace {

TEST(FirmwareVersion, DisplayForm) {
    struct {
        const char* digits;
        const char* shown;
    } cases[] = {
        {"01020414", "1.2.4.14"},
        {"01020415", "1.2.4.15"},
        {"01030000", "1.3.0.0"},
        {"10203040", "10.20.30.40"},
        {"", ""},
        {"0", ""},
        {"1", "1"},
        {"0102", "1.2"},
        {"0102041", "1.2.41"},  // an even last position is kept as it is
    };
    for (const auto& c : cases) EXPECT_EQ(VersionDisplayForm(c.digits), c.shown) << c.digits;
}

TEST(FirmwareVersion, FramingChoice) {
    struct {
        const char* shown;
        bool length;
    } cases[] = {
        {"1.2.4.14", false},
        {"1.2.4.15", true},
        {"1.3.0.0", true},
        {"", false},
        {"2", true},
        {"1.2.4", false},
        {"1.2.5", true},
        {"1..4.15", false},  // an empty part counts as 0: 1.0.4.15 is older
        {"1.2.4.14.9", false},
        // Compared as a version: a later part counts only when the earlier
        // ones are equal, so these older versions keep the plain framing.
        {"1.2.3.20", false},
        {"1.1.5.0", false},
        {"0.9.9.99", false},
        {"2.0.0.0", true},
        {"1.2.4.99999999999999999999", true},
    };
    for (const auto& c : cases) EXPECT_EQ(UsesLengthFraming(c.shown), c.length) << c.shown;
}

}  // namespace
