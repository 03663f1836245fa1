// The join procedures' waits, counts, texts and clean-up, and the bounded
// start of a stopped wireless service, over scripted platforms whose waits
// take no time.
#include "JoinProcedures.h"
#include "ServiceStartRetry.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

// The interface GUID that FindInterface returns and that Networks expects to be given back.
const char kGuid[] = "6f1e0a52-0000-4000-8000-00000000c0de";

// The wide SSID is widened one char at a time, which keeps ASCII names such as "Cafe" unchanged.
// The flag values follow the case names below: 1 marks connected, 2 marks a profile, and 4 is
// another bit.
SeenNetwork Net(const std::string& ssid, unsigned flags, const std::wstring& profile = L"") {
    SeenNetwork n;
    n.ssid = ssid;
    n.ssidText = std::wstring(ssid.begin(), ssid.end());
    n.profileName = profile;
    n.flags = flags;
    return n;
}

// The scripted platform records every call and wait. Wait returns at once, so even 201 polls cost
// no time. Each query and address read gets its answer from a function of how many came before.
class ScriptedPlatform : public JoinPlatform {
public:
    // The list for the n-th query (0 first).
    std::function<std::vector<SeenNetwork>(int)> lists = [](int) { return std::vector<SeenNetwork>(); };
    // The address for the n-th read (0 first).
    std::function<std::string(int)> addresses = [](int) { return std::string("192.168.7.20"); };
    std::string guid = kGuid;
    bool documentWritten = true;
    // The dialog's status texts, to see how many were shown when the
    // interface was looked for.
    const std::vector<std::string>* statuses = nullptr;
    // A snapshot of how many statuses existed when FindInterface ran, so a test can check the
    // order of status and lookup.
    size_t statusesAtFind = 0;

    std::vector<std::string> calls;
    std::vector<unsigned> waits;
    int listQueries = 0;
    int addressReads = 0;

    std::string FindInterface() override {
        statusesAtFind = statuses ? statuses->size() : 0;
        return guid;
    }
    std::vector<SeenNetwork> Networks(const std::string& g) override {
        EXPECT_EQ(g, guid);
        // The counter counts every list query, including the first lookup, and the post-increment
        // makes the first query 0.
        return lists(listQueries++);
    }
    // The comparison ignores case byte by byte, so "home" matches "Home" and "HOME", and different
    // lengths never match.
    bool SameSsid(const std::string& a, const std::string& b) override {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
    void Connect(const std::string&, const std::wstring& ssid, int bssType, const std::wstring& profile) override {
        calls.push_back("connect " + std::string(ssid.begin(), ssid.end()) + " bss " + std::to_string(bssType) +
                        " profile " + std::string(profile.begin(), profile.end()));
    }
    bool WriteDocument(const std::string& ssid, const std::string& auth, const std::string& enc,
                       const std::string& key) override {
        calls.push_back("write " + ssid + " " + auth + " " + enc + " " + key);
        return documentWritten;
    }
    void StoreDocument(const std::string&) override { calls.push_back("store"); }
    void Scan(const std::string&) override { calls.push_back("scan"); }
    void Disconnect(const std::string&) override { calls.push_back("disconnect"); }
    void DeleteProfile(const std::string&, const std::string& name) override { calls.push_back("delete " + name); }
    bool InterfaceAddress(const std::string&, std::string* address, std::string* mask) override {
        *address = addresses(addressReads++);
        *mask = "255.255.255.0";
        return true;
    }
    void Wait(unsigned ms) override { waits.push_back(ms); }

    // Counts waits of one length. In these tests 300 ms waits are polls, 500 ms waits come after
    // storing or scanning, and 2000 ms waits come after success.
    int WaitsOf(unsigned ms) const {
        int n = 0;
        for (unsigned w : waits) n += w == ms;
        return n;
    }
};

class RecordingView : public JoinView {
public:
    std::vector<std::string> statuses;
    std::vector<std::string> messages;
    int enabled = 0;
    int connectingShown = 0;
    bool ended = false;
    std::string address, mask;

    void SetStatus(const std::string& text) override { statuses.push_back(text); }
    void ShowMessage(const char* text) override { messages.push_back(text); }
    void EnableButtons() override { ++enabled; }
    void ShowConnecting() override { ++connectingShown; }
    void EndWithOk(const std::string& a, const std::string& m) override {
        ended = true;
        address = a;
        mask = m;
    }
    std::string LastStatus() const { return statuses.empty() ? std::string() : statuses.back(); }
};

// A network that becomes connected from list query `from` on.
std::function<std::vector<SeenNetwork>(int)> ConnectedFrom(int from, const std::string& ssid = "Home",
                                                           unsigned before = 2) {
    // ConnectedFrom(3) lists "Home" with flags 2 for queries 0 to 2 and flags 3 from query 3 on.
    return [=](int query) { return std::vector<SeenNetwork>{Net(ssid, query >= from ? 3 : before, L"HomeProfile")}; };
}

// ---- stored profile

TEST(JoinWithStoredProfile, ConnectsWithTheEntrysProfileAndEndsTwoSecondsAfterTheConnection) {
    ScriptedPlatform platform;
    platform.lists = ConnectedFrom(3);  // query 0 finds the entry, polls 1 and 2 see no connection
    RecordingView view;
    platform.statuses = &view.statuses;
    // The lower-case "home" finds the "Home" entry only through SameSsid.
    ASSERT_TRUE(JoinWithStoredProfile(platform, view, "home", 3));

    EXPECT_EQ(platform.calls, std::vector<std::string>{"connect Home bss 1 profile HomeProfile"});
    EXPECT_EQ(view.statuses.front(), "Please wait a minute, connecting..");
    EXPECT_EQ(platform.statusesAtFind, 1u) << "the status shows before the interface is looked for";
    // The last status is the first one with two more dots and then one dot per poll: 2 + 3 here
    // for the polls of queries 1, 2 and 3.
    EXPECT_EQ(view.LastStatus(), "Please wait a minute, connecting.." ".." "...");
    EXPECT_EQ(platform.WaitsOf(300), 3);
    EXPECT_EQ(platform.waits.back(), 2000u);
    EXPECT_TRUE(view.ended);
    EXPECT_EQ(view.address, "192.168.7.20");
    EXPECT_EQ(view.mask, "255.255.255.0");
    EXPECT_TRUE(view.messages.empty());
}

TEST(JoinWithStoredProfile, NetworkTypeChoosesTheBssTypeOfTheRequest) {
    // Network type 3 requests bss type 1 and type 2 requests bss type 2. With types 1 and 0
    // nothing is requested, yet the join still succeeds because ConnectedFrom(1) shows the network
    // connected at the first poll.
    const struct {
        int networkType;
        std::vector<std::string> calls;
    } cases[] = {
        {3, {"connect Home bss 1 profile HomeProfile"}},
        {2, {"connect Home bss 2 profile HomeProfile"}},
        {1, {}},
        {0, {}},
    };
    for (const auto& c : cases) {
        ScriptedPlatform platform;
        platform.lists = ConnectedFrom(1);
        RecordingView view;
        EXPECT_TRUE(JoinWithStoredProfile(platform, view, "Home", c.networkType));
        EXPECT_EQ(platform.calls, c.calls) << "network type " << c.networkType;
    }
}

TEST(JoinWithStoredProfile, OnlyTheFirstEntryIsRequestedButAnyConnectedEntryCounts) {
    ScriptedPlatform platform;
    // The first entry that matches, "HOME", is the one requested, with its profile "first". The
    // later "Home" entry with flags 1 from query 2 counts as connected, so polls at queries 1 and
    // 2 give two 300 ms waits. "Other", with flags 1, is ignored.
    platform.lists = [](int query) {
        return std::vector<SeenNetwork>{Net("Other", 1), Net("HOME", 0, L"first"), Net("Home", query >= 2 ? 1 : 0, L"second")};
    };
    RecordingView view;
    ASSERT_TRUE(JoinWithStoredProfile(platform, view, "home", 3));
    EXPECT_EQ(platform.calls, std::vector<std::string>{"connect HOME bss 1 profile first"});
    EXPECT_EQ(platform.WaitsOf(300), 2);
}

TEST(JoinWithStoredProfile, PollCounterBoundsTheWait) {
    const struct {
        int connectedFromQuery;  // list query 0 is the one before the request
        bool joined;
        int polls;
    } cases[] = {
        {200, true, 200},   // seen in the 200th poll
        {201, false, 201},  // seen in the 201st poll: the counter is tested first
        {1000, false, 201},
    };
    for (const auto& c : cases) {
        ScriptedPlatform platform;
        platform.lists = ConnectedFrom(c.connectedFromQuery);
        RecordingView view;
        EXPECT_EQ(JoinWithStoredProfile(platform, view, "Home", 3), c.joined) << c.connectedFromQuery;
        EXPECT_EQ(platform.WaitsOf(300), c.polls) << c.connectedFromQuery;
        EXPECT_EQ(view.ended, c.joined);
        if (!c.joined) {
            EXPECT_EQ(view.messages, std::vector<std::string>{"Please check this network setting!"});
            EXPECT_EQ(view.enabled, 1);
            // The user's own profile stays, and so does the request.
            EXPECT_EQ(platform.calls, std::vector<std::string>{"connect Home bss 1 profile HomeProfile"});
            // The 201 polls add 201 dots after the two that follow the first status.
            EXPECT_EQ(view.LastStatus(), "Please wait a minute, connecting...." + std::string(201, '.'));
        }
    }
}

TEST(JoinWithStoredProfile, MissingNetworkStillWaitsAndFails) {
    // With the default empty lists no entry is found, so nothing is requested, yet all 201 polls
    // are still waited.
    ScriptedPlatform platform;
    RecordingView view;
    EXPECT_FALSE(JoinWithStoredProfile(platform, view, "Home", 3));
    EXPECT_TRUE(platform.calls.empty());
    EXPECT_EQ(platform.WaitsOf(300), 201);
}

TEST(JoinWithStoredProfile, ConnectionCountsOnceTheAdapterHasAnAddress) {
    ScriptedPlatform platform;
    platform.lists = ConnectedFrom(1);
    platform.addresses = [](int read) { return std::string(read < 4 ? "0.0.0.0" : "10.0.0.9"); };
    RecordingView view;
    ASSERT_TRUE(JoinWithStoredProfile(platform, view, "Home", 3));
    EXPECT_EQ(view.address, "10.0.0.9");
    EXPECT_EQ(platform.addressReads, 5);
    EXPECT_EQ(platform.WaitsOf(300), 5);
}

// ---- new profile

TEST(JoinWithNewProfile, StoresTheDocumentAndWaitsForThePlatformToConnect) {
    ScriptedPlatform platform;
    platform.lists = [](int query) { return std::vector<SeenNetwork>{Net("Cafe", query >= 4 ? 3 : 2)}; };
    RecordingView view;
    platform.statuses = &view.statuses;
    // The SSID goes to WriteDocument exactly as given ("cafe"), while matching against the list
    // ignores case.
    ASSERT_TRUE(JoinWithNewProfile(platform, view, "cafe", "WPA2PSK", "AES", "secret99"));
    EXPECT_EQ(platform.statusesAtFind, 0u) << "the status shows once the profile is stored";

    EXPECT_EQ(platform.calls, (std::vector<std::string>{"write cafe WPA2PSK AES secret99", "store"}));
    // The first wait, 500 ms, comes after the profile is stored and before any list query.
    EXPECT_EQ(platform.waits.front(), 500u);
    EXPECT_EQ(view.connectingShown, 1);
    EXPECT_EQ(view.statuses.front(), "Please wait a minute, connecting");
    EXPECT_EQ(view.LastStatus(), "Please wait a minute, connecting" "." "...");
    // Queries: the count, the full list, then polls; the third poll (query 4) connects.
    EXPECT_EQ(platform.WaitsOf(300), 3);
    EXPECT_TRUE(view.ended);
    EXPECT_EQ(view.address, "192.168.7.20");
    EXPECT_EQ(platform.waits.back(), 300u);  // no extra wait after success
}

TEST(JoinWithNewProfile, WithoutTemplateNothingIsStored) {
    ScriptedPlatform platform;
    // A failed document write acts like a missing template: the join stops before any status,
    // storing or connecting view.
    platform.documentWritten = false;
    RecordingView view;
    EXPECT_FALSE(JoinWithNewProfile(platform, view, "Cafe", "open", "none", ""));
    EXPECT_EQ(platform.calls, std::vector<std::string>{"write Cafe open none "});
    EXPECT_EQ(view.messages, std::vector<std::string>{"Without profile.xml"});
    EXPECT_EQ(view.enabled, 1);
    EXPECT_TRUE(view.statuses.empty());
    EXPECT_EQ(view.connectingShown, 0);
}

TEST(JoinWithNewProfile, FailuresDisconnectAndRemoveTheNewProfile) {
    // An absent SSID and a connection that never comes give the password message. A first matching
    // entry with neither flag 1 nor 2 gives the try-again message without polling, even when a
    // later "Cafe" entry has flags 3. Every case ends with a disconnect and then a delete of the
    // profile named by the SSID.
    const struct {
        const char* what;
        std::function<std::vector<SeenNetwork>(int)> lists;
        const char* message;
        int polls;
    } cases[] = {
        {"SSID absent", [](int) { return std::vector<SeenNetwork>{Net("Other", 3)}; },
         "Can not connect this network, please check your password!", 0},
        {"listed without connected or profile flag",
         [](int) { return std::vector<SeenNetwork>{Net("Cafe", 0), Net("Cafe", 3)}; },
         "Please try again to connect the network!", 0},
        {"other flag bits only", [](int) { return std::vector<SeenNetwork>{Net("Cafe", 4)}; },
         "Please try again to connect the network!", 0},
        {"no connection within the polls", [](int) { return std::vector<SeenNetwork>{Net("Cafe", 2)}; },
         "Can not connect this network, please check your password!", 201},
    };
    for (const auto& c : cases) {
        ScriptedPlatform platform;
        platform.lists = c.lists;
        RecordingView view;
        EXPECT_FALSE(JoinWithNewProfile(platform, view, "Cafe", "WPAPSK", "TKIP", "secret99")) << c.what;
        EXPECT_EQ(view.messages, std::vector<std::string>{c.message}) << c.what;
        EXPECT_EQ(view.enabled, 1) << c.what;
        EXPECT_EQ(view.LastStatus(), "Reconnect or Back to change password!") << c.what;
        EXPECT_EQ(platform.WaitsOf(300), c.polls) << c.what;
        ASSERT_GE(platform.calls.size(), 2u);
        EXPECT_EQ(platform.calls[platform.calls.size() - 2], "disconnect") << c.what;
        EXPECT_EQ(platform.calls.back(), "delete Cafe") << c.what;
        EXPECT_FALSE(view.ended);
    }
}

TEST(JoinWithNewProfile, WaitsWithScansForANonEmptyList) {
    const struct {
        int emptyQueries;
        int scans;
        bool joined;
    } cases[] = {
        {0, 0, true},
        {3, 3, true},      // the count, then three tries: each takes the count again, then scans
        {1000, 201, false},  // nothing after 201 tries: absent at once
    };
    for (const auto& c : cases) {
        ScriptedPlatform platform;
        // Empty lists are returned for the first emptyQueries queries, counted across the count
        // query and every retry.
        platform.lists = [&](int query) {
            return query < c.emptyQueries ? std::vector<SeenNetwork>() : std::vector<SeenNetwork>{Net("Cafe", 1)};
        };
        RecordingView view;
        EXPECT_EQ(JoinWithNewProfile(platform, view, "Cafe", "open", "none", ""), c.joined) << c.emptyQueries;
        int scans = 0;
        for (const std::string& call : platform.calls) scans += call == "scan";
        EXPECT_EQ(scans, c.scans) << c.emptyQueries;
        // The extra 500 ms wait is the one after storing; each scan adds another. With 1000 empty
        // queries the 201 tries end with the network treated as absent, with no 300 ms polls.
        EXPECT_EQ(platform.WaitsOf(500), 1 + c.scans) << c.emptyQueries;
        if (!c.joined) {
            EXPECT_EQ(view.messages, std::vector<std::string>{"Can not connect this network, please check your password!"});
            EXPECT_EQ(platform.WaitsOf(300), 0);
        }
    }
}

TEST(JoinWithNewProfile, AddressOfNoneKeepsPolling) {
    ScriptedPlatform platform;
    platform.lists = [](int) { return std::vector<SeenNetwork>{Net("Cafe", 3)}; };
    platform.addresses = [](int read) { return std::string(read < 2 ? "0.0.0.0" : read < 3 ? "" : "10.1.1.5"); };
    RecordingView view;
    ASSERT_TRUE(JoinWithNewProfile(platform, view, "Cafe", "open", "none", ""));
    EXPECT_EQ(view.address, "10.1.1.5");
    EXPECT_EQ(platform.WaitsOf(300), 4);
}

TEST(JoinWithNewProfile, SecondAttemptStartsAFreshWait) {
    ScriptedPlatform platform;
    // Flags 0 make the first attempt fail at once through the try-again path.
    platform.lists = [](int) { return std::vector<SeenNetwork>{Net("Cafe", 0)}; };
    RecordingView view;
    EXPECT_FALSE(JoinWithNewProfile(platform, view, "Cafe", "WPAPSK", "TKIP", "wrongkey"));
    // The platform and view are reused, so listQueries keeps counting from the first attempt and
    // "query >= 5" applies to that running count.
    platform.lists = [](int query) { return std::vector<SeenNetwork>{Net("Cafe", query >= 5 ? 3 : 2)}; };
    const size_t before = view.statuses.size();
    ASSERT_TRUE(JoinWithNewProfile(platform, view, "Cafe", "WPAPSK", "TKIP", "rightkey"));
    // The second attempt's first status is the plain base text again, without dots carried over
    // from the failed attempt.
    EXPECT_EQ(view.statuses[before], "Please wait a minute, connecting");
    EXPECT_EQ(platform.calls[platform.calls.size() - 2], "write Cafe WPAPSK TKIP rightkey");
    EXPECT_EQ(platform.calls.back(), "store");
}

}  // namespace

// ---- the stopped wireless service

namespace {

TEST(EnumerateStartingService, StartsTheServiceAtMostThreeTimes) {
    // Each answer of 1062 is followed by one start and one 3000 ms wait, up to three starts. Any
    // other answer is returned at once. A fourth 1062 is returned as it is, so in the fifth case
    // the final 0 is never read.
    const struct {
        std::vector<uint32_t> answers;
        uint32_t result;
        int starts;
    } cases[] = {
        {{0}, 0, 0},
        {{5}, 5, 0},
        {{1062, 0}, 0, 1},
        {{1062, 1062, 1062, 0}, 0, 3},
        {{1062, 1062, 1062, 1062, 0}, 1062, 3},
        {{1062, 5}, 5, 1},
    };
    for (const auto& c : cases) {
        size_t next = 0;
        int starts = 0;
        std::vector<unsigned> waits;
        // next++ hands the answers out in order; the start and wait lambdas only count and record.
        uint32_t result = EnumerateStartingService([&] { return c.answers[next++]; }, [&] { ++starts; },
                                                   [&](unsigned ms) { waits.push_back(ms); });
        EXPECT_EQ(result, c.result) << c.answers.size();
        EXPECT_EQ(starts, c.starts) << c.answers.size();
        EXPECT_EQ(waits, std::vector<unsigned>(c.starts, 3000u)) << c.answers.size();
    }
}

}  // namespace
