// Dotted-quad texts and the server address proposed beside the
// transmitter's.
#include "IpAddressText.h"

#include <gtest/gtest.h>

#include <string>

TEST(IpAddressTextTest, ParsesOnlyFourNumbersUpTo255) {
    struct ParseCase {
        std::string text;
        bool ok;
    };
    // Only exactly four decimal numbers from 0 to 255, joined by single dots with nothing around
    // them, are accepted; a padded number such as "0001" is refused.
    const ParseCase cases[] = {
        {"192.168.1.100", true}, {"0.0.0.0", true},      {"255.255.255.255", true},
        {"256.1.1.1", false},    {"1.2.3", false},       {"1.2.3.4.5", false},
        {"1.2.3.-1", false},     {"", false},            {"1..2.3", false},
        {"1.2.3.4 ", false},     {"0001.2.3.4", false},
    };
    for (const auto& c : cases) {
        int parts[4] = {};
        const bool parsed = ParseDottedQuad(c.text, parts);
        EXPECT_EQ(parsed, c.ok) << "\"" << c.text << "\"";
        if (parsed && c.ok) {
            // Every parsed address must format back to the very same text, so the round trip loses
            // nothing.
            EXPECT_EQ(FormatDottedQuad(parts), c.text);
        }
    }
}

TEST(IpAddressTextTest, ProposedServerAddressIsTheLastNumberMinusOne) {
    struct ProposalCase {
        std::string ipAddress;
        std::string proposal;
    };
    // The proposal subtracts one from the last number, so .1 becomes .0, and a text without dots
    // comes back unchanged.
    const ProposalCase cases[] = {
        {"192.168.1.100", "192.168.1.99"},
        {"192.168.7.2", "192.168.7.1"},
        {"192.168.1.1", "192.168.1.0"},
        {"10.0.0.10", "10.0.0.9"},
        {"nodots", "nodots"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProposedServerAddress(c.ipAddress), c.proposal) << c.ipAddress;
}
