// Rules of wizard steps 2 and 3 that need no window: the network list made
// from a scan, the proposals for typed addresses, and what a scanned
// security name selects.
#include "AddressProposal.h"
#include "NetworkListRules.h"
#include "SecurityChoices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds one scan entry for the rule tests. The security and encryption default to "Open" and
// "None", which are the scanned names that SecurityNeedsChange lets through and that
// FromScannedEncryption maps to kEncryptionNone. A default entry therefore never trips the
// security rules.
ScannedNetwork Net(const char* ssid, const char* bss, unsigned flags, unsigned quality,
                   const char* security = "Open", const char* encryption = "None") {
    ScannedNetwork n;
    n.ssid = ssid;
    n.bssType = bss;
    n.flags = flags;
    n.quality = quality;
    n.security = security;
    n.encryption = encryption;
    return n;
}

// Bands are 20-point steps whose upper bound belongs to the lower band: 20 is band 0 but 21 is
// band 1, and 81 is band 4. Values past 100, such as 250, stay in band 4 rather than opening a
// fifth band.
TEST(NetworkListRulesTest, QualityBands) {
    struct Case {
        unsigned quality;
        int band;
    } cases[] = {{0, 0}, {20, 0}, {21, 1}, {40, 1}, {41, 2}, {60, 2}, {61, 3}, {80, 3}, {81, 4}, {100, 4}, {250, 4}};
    for (const auto& c : cases) EXPECT_EQ(QualityBand(c.quality), c.band) << c.quality;
}

// Bit 1 wins over bit 2, so flags 3 read "Currently connected". Any other bit is ignored: flags 6
// still reads "Auto", and flags 4 on its own gives the empty text.
TEST(NetworkListRulesTest, StatusTexts) {
    struct Case {
        unsigned flags;
        const char* status;
    } cases[] = {{0, ""}, {1, "Currently connected"}, {2, "Auto"}, {3, "Currently connected"}, {4, ""}, {6, "Auto"}};
    for (const auto& c : cases) EXPECT_STREQ(NetworkStatusText(c.flags), c.status) << c.flags;
}

// Only the ASCII letters A to Z fold. '@' and '`' differ by 0x20 just as a letter pair does, yet
// they must stay different. The two bytes above 0x7F also differ only by 0x20, and they are
// compared as they stand.
TEST(NetworkListRulesTest, NamesCompareWithoutCaseOfAsciiLetters) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Home", "home", true},   {"HOME", "hOmE", true}, {"Home", "Home2", false}, {"", "", true},
        {"a@", "A`", false},      // '@' and '`' are not letters
        {"\xC4x", "\xE4x", false}, // bytes above 0x7F keep their case
    };
    for (const auto& c : cases) EXPECT_EQ(SameNetworkName(c.a, c.b), c.same) << c.a << " / " << c.b;
}

// Type 3 takes the "Infrastructure" entries and type 2 the "Ad hoc" ones. An "Any" entry matches
// neither type, and type 0 matches nothing. The empty name is dropped even at quality 90. "Office"
// and "office" are both kept here, so collapsing names that differ only in case is left to
// BuildNetworkRows.
TEST(NetworkListRulesTest, MatchedNamesKeepTheTypeAndLeaveHiddenNetworksOut) {
    std::vector<ScannedNetwork> scan = {Net("Office", "Infrastructure", 0, 50), Net("", "Infrastructure", 0, 90),
                                        Net("Party", "Ad hoc", 0, 70), Net("Any", "Any", 0, 70),
                                        Net("office", "Infrastructure", 0, 30)};
    struct Case {
        int networkType;
        std::vector<std::string> names;
    } cases[] = {{3, {"Office", "office"}}, {2, {"Party"}}, {0, {}}};
    for (const auto& c : cases) {
        std::vector<std::string> matched;
        AppendMatchedNames(scan, c.networkType, &matched);
        EXPECT_EQ(matched, c.names) << c.networkType;
    }
}

TEST(NetworkListRulesTest, RowsShowEachNameOnceWithStatusAndBandOfItsFirstEntry) {
    std::vector<ScannedNetwork> scan = {
        Net("Home", "Infrastructure", 1, 20),  Net("Cafe", "Infrastructure", 0, 21),
        Net("HOME", "Infrastructure", 0, 99),  Net("Cafe", "Infrastructure", 2, 81),
        Net("Lab", "Infrastructure", 2, 81),
    };
    std::vector<std::string> matched;
    AppendMatchedNames(scan, 3, &matched);
    // A name from an earlier refresh that is no longer in sight.
    matched.insert(matched.begin(), "Gone");
    // Each name gets the status and band of its first scan entry under case-blind comparison.
    // "Home" takes flags 1 and quality 20, so "HOME" at 99 is ignored. "Cafe" takes flags 0 and
    // quality 21, giving band 1 with no status, though its later entry has flags 2. "Gone" has no
    // entry at all and gets an empty status and band -1.
    std::vector<NetworkRow> rows = BuildNetworkRows(matched, scan);
    struct Expected {
        const char* name;
        const char* status;
        int band;
    } expected[] = {{"Gone", "", -1}, {"Home", "Currently connected", 0}, {"Cafe", "", 1}, {"Lab", "Auto", 4}};
    ASSERT_EQ(rows.size(), sizeof expected / sizeof expected[0]);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, expected[i].name) << i;
        EXPECT_EQ(rows[i].status, expected[i].status) << i;
        EXPECT_EQ(rows[i].band, expected[i].band) << i;
    }
}

// The name is looked up case-blind, and entries whose flags hold only bits other than 1 and 2 are
// passed over. The first remaining entry with the name decides: bit 1 gives kConnected and bit 2
// gives kHasProfile. Flags 0 give kNotJoined, even when a later entry is connected. `named` and
// `namedIndex` record the first entry with the name at all, including a passed-over one. When only
// passed-over entries exist, or none, the state is kNotListed with index 0.
TEST(NetworkListRulesTest, ChosenNetworkIsTheFirstEntryTheStepCanActOn) {
    struct Case {
        const char* what;
        std::vector<ScannedNetwork> scan;
        ChosenNetworkState state;
        size_t index;
        bool named;
        size_t namedIndex;
    } cases[] = {
        {"connected", {Net("x", "Ad hoc", 1, 0), Net("Home", "Infrastructure", 3, 0)},
         ChosenNetworkState::kConnected, 1, true, 1},
        {"profile, other case", {Net("HOME", "Infrastructure", 2, 0)}, ChosenNetworkState::kHasProfile, 0, true, 0},
        {"no flag", {Net("Home", "Infrastructure", 0, 0), Net("Home", "Infrastructure", 1, 0)},
         ChosenNetworkState::kNotJoined, 0, true, 0},
        {"other bits passed over", {Net("Home", "Infrastructure", 4, 0), Net("Home", "Infrastructure", 2, 0)},
         ChosenNetworkState::kHasProfile, 1, true, 1},
        {"other bits only", {Net("Home", "Infrastructure", 4, 0), Net("Else", "Infrastructure", 0, 0)},
         ChosenNetworkState::kNotListed, 0, true, 0},
        {"vanished", {Net("Else", "Infrastructure", 0, 0)}, ChosenNetworkState::kNotListed, 0, false, 0},
    };
    for (const auto& c : cases) {
        ChosenNetwork chosen = FindChosenNetwork(c.scan, "Home");
        EXPECT_EQ(chosen.state, c.state) << c.what;
        EXPECT_EQ(chosen.index, c.index) << c.what;
        EXPECT_EQ(chosen.named, c.named) << c.what;
        EXPECT_EQ(chosen.namedIndex, c.namedIndex) << c.what;
    }
}

// The comparison is exact: "Open" passes but "open" needs a change. An empty security name passes
// as well.
TEST(NetworkListRulesTest, OnlyOpenSharedOrNoSecurityPassTheAutoPath) {
    struct Case {
        const char* name;
        bool needsChange;
    } cases[] = {{"Open", false}, {"Shared", false}, {"", false}, {"open", true},
                 {"WPA-Personal", true}, {"WPA2-Personal", true}, {"Unknown algorithm", true}};
    for (const auto& c : cases) EXPECT_EQ(SecurityNeedsChange(c.name), c.needsChange) << c.name;
}

// The first value drawn from a seed is what ProposeManualSettings turns into the proposed number.
// The three pinned values of seed 1 fix the generator's arithmetic beyond that first step.
TEST(AddressProposalTest, ClassicGeneratorSequence) {
    // The run-time library's rand() after srand(1) and srand(12345).
    ClassicRandom one(1);
    EXPECT_EQ(one.Next(), 41);
    EXPECT_EQ(one.Next(), 18467);
    EXPECT_EQ(one.Next(), 6334);
    ClassicRandom other(12345);
    EXPECT_EQ(other.Next(), 7584);
}

// The first draw gives n = value % 30 + 1. The name is "ZEL" followed by n, the address
// 192.168.n.2 and the gateway 192.168.n.254. The mask is always 255.255.255.0.
TEST(AddressProposalTest, ManualProposalFollowsTheFirstNumber) {
    struct Case {
        unsigned seed;
        const char* ssid;
        const char* address;
        const char* gateway;
    } cases[] = {
        {1, "ZEL12", "192.168.12.2", "192.168.12.254"},       // 41 % 30 + 1
        {12345, "ZEL25", "192.168.25.2", "192.168.25.254"},   // 7584 % 30 + 1
    };
    for (const auto& c : cases) {
        ManualSettings s = ProposeManualSettings(c.seed);
        EXPECT_EQ(s.ssid, c.ssid) << c.seed;
        EXPECT_EQ(s.address, c.address) << c.seed;
        EXPECT_EQ(s.mask, "255.255.255.0") << c.seed;
        EXPECT_EQ(s.gateway, c.gateway) << c.seed;
    }
    // Every seed stays within ZEL1 to ZEL30.
    for (unsigned seed = 0; seed < 2000; ++seed) {
        // Multiplying by 7919 spreads the seeds far beyond the loop's range of 2000.
        ManualSettings s = ProposeManualSettings(seed * 7919u);
        // The first three characters are skipped as "ZEL". std::stoi throws when no digits follow,
        // and that also fails the test.
        int n = std::stoi(s.ssid.substr(3));
        ASSERT_GE(n, 1) << seed;
        ASSERT_LE(n, 30) << seed;
        ASSERT_EQ(s.address, "192.168." + std::to_string(n) + ".2");
    }
}

TEST(AddressProposalTest, MaskByAddressClassAndGatewayKeepsItsLastNumber) {
    struct Case {
        int first;
        const char* mask;
    } cases[] = {{0, ""}, {1, "255.0.0.0"}, {127, "255.0.0.0"}, {128, "255.255.0.0"},
                 {191, "255.255.0.0"}, {192, "255.255.255.0"}, {255, "255.255.255.0"}};
    for (const auto& c : cases) EXPECT_EQ(ProposedMask(c.first), c.mask) << c.first;

    const int address[4] = {10, 1, 2, 3};
    // The first three numbers of the address are kept and the given last number is put in. 0 is
    // taken like any other last number.
    EXPECT_EQ(ProposedGateway(address, 254), "10.1.2.254");
    EXPECT_EQ(ProposedGateway(address, 0), "10.1.2.0");
}

// Only these four exact spellings are known. A known name carries its code and the name used when
// joining. An unknown one, including "WPA2-Enterprise" and the lowercase "open", gives code 0 and
// an empty join name.
TEST(SecurityChoicesTest, ScannedSecurityNames) {
    struct Case {
        const char* scanned;
        bool known;
        int code;
        const char* joinName;
    } cases[] = {{"Open", true, kSecurityOpen, "open"},        {"Shared", true, kSecurityShared, "shared"},
                 {"WPA-Personal", true, kSecurityWpa, "WPAPSK"}, {"WPA2-Personal", true, kSecurityWpa2, "WPA2PSK"},
                 {"WPA2-Enterprise", false, 0, ""},           {"open", false, 0, ""}};
    for (const auto& c : cases) {
        ScannedSecurity s = FromScannedSecurity(c.scanned);
        EXPECT_EQ(s.known, c.known) << c.scanned;
        EXPECT_EQ(s.code, c.code) << c.scanned;
        EXPECT_EQ(s.joinName, c.joinName) << c.scanned;
    }
}

TEST(SecurityChoicesTest, ScannedEncryptionNamesAndProfileNames) {
    struct Case {
        const char* scanned;
        int code;
    } cases[] = {{"None", kEncryptionNone}, {"WEP", kEncryptionWep}, {"TKIP", kEncryptionTkip},
                 {"AES", kEncryptionAes},   {"WEP40", -1},           {"none", -1}};
    // An unknown encryption name gives -1, and case matters: "none" is unknown, and so is "WEP40".
    for (const auto& c : cases) EXPECT_EQ(FromScannedEncryption(c.scanned), c.code) << c.scanned;

    // Profile names do not follow the scanned spelling: the open security is written "open" and no
    // encryption "none". An absent key type gives the empty string.
    EXPECT_STREQ(SecurityProfileName(kSecurityOpen), "open");
    EXPECT_STREQ(SecurityProfileName(kSecurityShared), "Shared");
    EXPECT_STREQ(SecurityProfileName(kSecurityWpa), "WPA-Personal");
    EXPECT_STREQ(SecurityProfileName(kSecurityWpa2), "WPA2-Personal");
    EXPECT_STREQ(EncryptionProfileName(kEncryptionNone), "none");
    EXPECT_STREQ(EncryptionProfileName(kEncryptionAes), "AES");
    EXPECT_STREQ(KeyTypeProfileName(kKeyHex), "HEX");
    EXPECT_STREQ(KeyTypeProfileName(kKeyAscii), "ASCII");
    EXPECT_STREQ(KeyTypeProfileName(kKeyNone), "");
}

}  // namespace
