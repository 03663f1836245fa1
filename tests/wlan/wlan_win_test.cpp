// The wireless wrapper and the network key dialog under Wine, over the
// simulated Native Wifi and the adapters of the test's own network
// namespace (run through in-wifi-netns.sh).
#include "JoinPlatformWin32.h"
#include "WlanClient.h"
#include "WlanProfileDocument.h"
#include "WlanTestWorld.h"
#include "WinePaths.h"
#include "ZelWindows.h"

#include <fcntl.h>
#include <io.h>
#include <ole2.h>

#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

// Adapters in the test's network namespace. The tests give kWifi its addresses; kOther is the
// second adapter, described first in the two-adapter case.
const char kWifi[] = "zelwifi0";
const char kOther[] = "zelwifi2";
// With the /16 prefix the tests expect the mask 255.255.0.0.
const char kAddress[] = "169.254.77.2/16";

// gtest builds a new fixture for each test, so every test starts with its own WlanWorld and looks
// up both adapters' GUIDs again.
class WlanWin : public testing::Test {
protected:
    void SetUp() override {
        wifi_ = AdapterGuid(kWifi);
        other_ = AdapterGuid(kOther);
        // An empty GUID means the adapter is not there, so the test is not running inside the
        // namespace the script sets up.
        ASSERT_FALSE(wifi_.empty()) << "no adapter " << kWifi << ": run through in-wifi-netns.sh";
        ASSERT_FALSE(other_.empty());
    }
    // One interface block of a world description: an "interface <guid>" line followed by the given
    // network lines.
    std::string Interface(const std::string& guid, const std::string& networks = "") {
        return "interface " + guid + "\n" + networks;
    }

    WlanWorld world_;
    std::string wifi_;
    std::string other_;
};

// Standard output of `run`, through a file.
std::string StdoutOf(const std::function<void()>& run) {
    TempFolder folder("stdout");
    std::string path = folder / "out.txt";
    // Output buffered before the redirect is flushed first, so it does not end up in the file.
    std::fflush(stdout);
    // A duplicate of descriptor 1 is kept so the real standard output can be restored afterwards.
    int saved = _dup(1);
    int file = _open(path.c_str(), _O_CREAT | _O_TRUNC | _O_WRONLY, 0600);
    _dup2(file, 1);
    run();
    // This flush comes before restoring, so everything `run` printed through stdio reaches the
    // file.
    std::fflush(stdout);
    _dup2(saved, 1);
    _close(file);
    _close(saved);
    std::string bytes, text;
    ReadWholeFile(path, &bytes);
    // Line ends may arrive as CR LF; dropping every '\r' lets the expectations be written with
    // '\n' alone.
    for (char c : bytes)
        if (c != '\r') text += c;
    return text;
}

// ---- the wrapper

TEST_F(WlanWin, WithoutAdapterTheInterfaceTextStaysEmpty) {
    // Nothing is described, so no interface exists: the GUID text stays empty, and enumeration
    // still returns 0 with an empty list.
    std::string guid;
    FindWlanInterface(&guid);
    EXPECT_EQ(guid, "");
    WlanInterfaceList list;
    EXPECT_EQ(EnumWlanInterfaces(&list), 0u);
    EXPECT_TRUE(list.entries.empty());
    EXPECT_TRUE(world_.HandlesBalanced());
}

// The wifi adapter is described last and is the one chosen. Network attributes are set per line,
// and "hex:" gives the SSID as bytes, which the test reads back as Adhoc.
TEST_F(WlanWin, WithTwoAdaptersTheLastListedIsUsed) {
    world_.Describe(Interface(other_, "network Elsewhere\n") +
                    Interface(wifi_, "network Home bss=1 quality=64 auth=7 cipher=4 flags=3 profile=HomeProfile\n"
                                     "network hex:4164686f63 bss=2 auth=0x80000001 cipher=3\n"));
    std::string guid;
    FindWlanInterface(&guid);
    // ASSERT, since every later call uses this GUID.
    ASSERT_EQ(guid, wifi_);

    WlanNetworkList networks;
    GetWlanNetworks(guid, &networks);
    ASSERT_EQ(networks.entries.size(), 2u);
    // Entries come back in the order they were described.
    const WLAN_AVAILABLE_NETWORK& home = networks.entries[0];
    EXPECT_EQ(SsidToText(home.dot11Ssid), L"Home");
    EXPECT_STREQ(BssTypeName(home.dot11BssType), "Infrastructure");
    EXPECT_STREQ(AuthAlgorithmName(home.dot11DefaultAuthAlgorithm), "WPA2-Personal");
    EXPECT_STREQ(CipherAlgorithmName(home.dot11DefaultCipherAlgorithm), "AES");
    EXPECT_EQ(home.wlanSignalQuality, 64u);
    EXPECT_EQ(home.dwFlags, 3u);
    EXPECT_EQ(std::wstring(home.strProfileName), L"HomeProfile");
    // SameSsid matches "HOME" against the SSID Home, so the comparison ignores case.
    EXPECT_TRUE(SameSsid(home.dot11Ssid, "HOME"));
    const WLAN_AVAILABLE_NETWORK& adhoc = networks.entries[1];
    EXPECT_EQ(AnsiOf(SsidToText(adhoc.dot11Ssid)), "Adhoc");
    EXPECT_STREQ(BssTypeName(adhoc.dot11BssType), "Ad hoc");
    // 0x80000001 lies in the vendor range, and cipher 3 is a gap in the cipher table.
    EXPECT_STREQ(AuthAlgorithmName(adhoc.dot11DefaultAuthAlgorithm), "Vendor-specific algorithm");
    EXPECT_STREQ(CipherAlgorithmName(adhoc.dot11DefaultCipherAlgorithm), "Unknown algorithm");

    // The single list call recorded comes from GetWlanNetworks with flags 0, so ScanWlan adds only
    // the WlanScan call, with no SSID and no information element.
    ScanWlan(guid);
    ASSERT_EQ(world_.Calls("WlanGetAvailableNetworkList").size(), 1u);
    EXPECT_NE(world_.Calls("WlanGetAvailableNetworkList")[0].find("guid=" + wifi_ + " flags=0 "), std::string::npos);
    ASSERT_EQ(world_.Calls("WlanScan").size(), 1u);
    EXPECT_NE(world_.Calls("WlanScan")[0].find("guid=" + wifi_ + " ssid=none ie=none"), std::string::npos);
    // Every list the platform handed out was freed, every handle closed.
    EXPECT_EQ(world_.Calls("WlanFreeMemory").size(), 2u);
    // Each handle opened during the test must be closed again.
    EXPECT_TRUE(world_.HandlesBalanced());
}

// Three GUID texts that are refused: an empty one, a malformed one, and one in braces. For each,
// none of the five wrappers may reach the platform, so the world's log stays empty.
TEST_F(WlanWin, GuidTextThatDoesNotConvertDoesNothing) {
    world_.Describe(Interface(wifi_, "network Home\n"));
    WlanNetworkList networks;
    for (const char* bad : {"", "not-a-guid", "{6f1e0a52-0000-4000-8000-00000000c0de}"}) {
        GetWlanNetworks(bad, &networks);
        ScanWlan(bad);
        DisconnectWlan(bad);
        DeleteWlanProfile(bad, L"Home");
        ConnectWlanProfile(bad, L"Home", kBssInfrastructure, L"Home");
    }
    // GetWlanNetworks left the list empty for every refused text.
    EXPECT_TRUE(networks.entries.empty());
    EXPECT_TRUE(world_.Log().empty());
}

// TextToSsid accepts 32 wide characters. It returns 87 for 33 characters, for null text and for a
// null destination.
TEST_F(WlanWin, TextToSsidTakesAtMostThirtyTwoBytes) {
    DOT11_SSID ssid = {};
    EXPECT_EQ(TextToSsid(std::wstring(32, L'n').c_str(), &ssid), 0u);
    EXPECT_EQ(ssid.uSSIDLength, 32u);
    EXPECT_EQ(TextToSsid(std::wstring(33, L'n').c_str(), &ssid), 87u);
    EXPECT_EQ(TextToSsid(nullptr, &ssid), 87u);
    EXPECT_EQ(TextToSsid(L"x", nullptr), 87u);

    world_.Describe(Interface(wifi_));
    // An SSID too long to convert stops ConnectWlanProfile before any WlanConnect call.
    ConnectWlanProfile(wifi_, std::wstring(33, L'n'), kBssInfrastructure, L"Long");
    EXPECT_TRUE(world_.Calls("WlanConnect").empty());
    // The record shows the SSID as the hex of its bytes and bss=2, the value BssTypeName calls "Ad
    // hoc".
    ConnectWlanProfile(wifi_, L"Home", kBssAdhoc, L"HomeProfile");
    ASSERT_EQ(world_.Calls("WlanConnect").size(), 1u);
    EXPECT_NE(world_.Calls("WlanConnect")[0].find(" mode=0 profile=HomeProfile ssid=486f6d65 bssids=none bss=2 flags=0"),
              std::string::npos)
        << world_.Calls("WlanConnect")[0];
    EXPECT_TRUE(world_.HandlesBalanced());
}

TEST_F(WlanWin, AdapterAddressIsReadWhileNoneIsAssignedAndOnceItIs) {
    std::string address = "kept", mask = "kept";
    EXPECT_FALSE(GetInterfaceAddress("6f1e0a52-0000-4000-8000-00000000c0de", &address, &mask));
    EXPECT_EQ(address, "kept");

    ASSERT_TRUE(AdapterAddressSet(kWifi, "none"));
    ASSERT_TRUE(GetInterfaceAddress(wifi_, &address, &mask));
    EXPECT_EQ(address, "0.0.0.0");

    ASSERT_TRUE(AdapterAddressSet(kWifi, kAddress));
    ASSERT_TRUE(GetInterfaceAddress(wifi_, &address, &mask));
    EXPECT_EQ(address, "169.254.77.2");
    EXPECT_EQ(mask, "255.255.0.0");
}

// The service stand-in registered as "WZCSVC" for one test, removed after it.
class WirelessServiceStandIn {
public:
    // Opens the service control manager and registers a demand-start, own-process service named
    // WZCSVC. Its program is WZCSVC_STAND_IN as a Windows path, quoted so a space in the path
    // cannot split the command line. If registration fails, service_ stays null.
    WirelessServiceStandIn() : manager_(OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS)) {
        std::string path = "\"" + WinPathOf(WZCSVC_STAND_IN) + "\"";
        service_ = CreateServiceA(manager_, "WZCSVC", "Wireless configuration stand-in", SERVICE_ALL_ACCESS,
                                  SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                                  path.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    // The service is stopped, and waited for for up to 10 s, before it is deleted. A service
    // marked for deletion is only removed once it has stopped and its handles are closed, which
    // leaves the name free for the next test.
    ~WirelessServiceStandIn() {
        if (service_) {
            SERVICE_STATUS status;
            ControlService(service_, SERVICE_CONTROL_STOP, &status);
            WaitUntil([&] { return State() == SERVICE_STOPPED; }, 10000);
            DeleteService(service_);
            CloseServiceHandle(service_);
        }
        if (manager_) CloseServiceHandle(manager_);
    }
    bool Registered() const { return service_ != nullptr; }
    // Returns 0 if the query fails. 0 is none of the SERVICE_* states, so waits on a state keep
    // polling.
    DWORD State() const {
        SERVICE_STATUS status = {};
        return QueryServiceStatus(service_, &status) ? status.dwCurrentState : 0;
    }
    // Two-call pattern: the first query, with no buffer, only reports the size needed, and the
    // second fills a buffer of that size. At least one byte is allocated so data() points
    // somewhere. Returns 0 if the query fails.
    DWORD StartType() const {
        DWORD size = 0;
        QueryServiceConfigA(service_, nullptr, 0, &size);
        std::vector<unsigned char> buffer(size ? size : 1);
        auto* config = reinterpret_cast<QUERY_SERVICE_CONFIGA*>(buffer.data());
        return QueryServiceConfigA(service_, config, size, &size) ? config->dwStartType : 0;
    }

private:
    SC_HANDLE manager_;
    SC_HANDLE service_ = nullptr;
};

// While WZCSVC is registered but stopped, enumeration returns 1062 and an empty list.
// StartWirelessService starts it, sets it to start automatically and returns 0, and enumeration
// then succeeds. A second call on the running service also returns 0.
TEST_F(WlanWin, StoppedWirelessServiceIsStartedAndSetToStartAutomatically) {
    WirelessServiceStandIn service;
    ASSERT_TRUE(service.Registered()) << GetLastError();
    world_.Describe("service WZCSVC\n" + Interface(wifi_));
    WlanInterfaceList list;
    EXPECT_EQ(EnumWlanInterfaces(&list), 1062u);
    EXPECT_TRUE(list.entries.empty());

    EXPECT_EQ(StartWirelessService(), 0u);
    // Starting completes asynchronously, so the state is polled for up to 10 s.
    ASSERT_TRUE(WaitUntil([&] { return service.State() == SERVICE_RUNNING; }, 10000));
    EXPECT_EQ(service.StartType(), static_cast<DWORD>(SERVICE_AUTO_START));
    EXPECT_EQ(EnumWlanInterfaces(&list), 0u);
    EXPECT_EQ(list.entries.size(), 1u);
    // Running already: nothing to start.
    EXPECT_EQ(StartWirelessService(), 0u);
    EXPECT_TRUE(world_.HandlesBalanced());
}

// An XML text with the white space between elements taken out and the
// quotation marks unescaped: the form in which the parser's serialisation
// and the written document are the same document.
std::string Canonical(const std::string& xml) {
    std::string out;
    for (size_t i = 0; i < xml.size();) {
        if (xml[i] == '>') {
            size_t next = xml.find_first_not_of(" \t\r\n", i + 1);
            out += '>';
            // If the whitespace runs to the end or into text, only the '>' is consumed and the
            // whitespace is copied as is.
            i = next != std::string::npos && xml[next] == '<' ? next : i + 1;
        } else if (xml.compare(i, 6, "&quot;") == 0) {
            out += '"';
            i += 6;
        } else if (xml.compare(i, 6, "&apos;") == 0) {
            out += '\'';
            i += 6;
        } else {
            out += xml[i++];
        }
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// How the storing thread's COM is set up before the store.
enum class ThreadCom { None, Apartment, Multithreaded };

// What an apartment-model initialisation answers on this thread (undone at once).
HRESULT ApartmentAnswer() {
    // S_OK means the thread had no COM, S_FALSE means the apartment model was already there, and
    // RPC_E_CHANGED_MODE means the multithreaded model. A successful probe is undone at once, so
    // probing leaves no trace.
    HRESULT answer = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (SUCCEEDED(answer)) CoUninitialize();
    return answer;
}

// The thread's COM after the store: while its own initialisation is still
// there, and once that is undone.
struct ComAnswers {
    HRESULT during;
    HRESULT after;
};

// Stores `document` through the platform's XML parser on a thread whose COM
// is as `com` says (the application's thread has the apartment model from
// start-up).
ComAnswers StoreOnThread(ThreadCom com, const std::string& document, const std::string& guid) {
    // Preset to E_FAIL, so a thread that never reports fails every check.
    ComAnswers answers = {E_FAIL, E_FAIL};
    // The store runs on a thread of its own, so its COM is exactly what is set up here and not the
    // test thread's.
    std::thread thread([&] {
        // Apartment uses OleInitialize as the application's thread does. None gives E_FAIL, which
        // marks that there is nothing to undo.
        HRESULT own = com == ThreadCom::Apartment       ? OleInitialize(nullptr)
                      : com == ThreadCom::Multithreaded ? CoInitializeEx(nullptr, COINIT_MULTITHREADED)
                                                        : E_FAIL;
        SetWlanProfileFromFile(document, guid);
        // Probed while the thread's own initialisation is still present, so the answer shows what
        // the store left behind.
        answers.during = ApartmentAnswer();
        // Only a successful initialisation is undone, and with the call that matches it.
        if (SUCCEEDED(own)) com == ThreadCom::Apartment ? OleUninitialize() : CoUninitialize();
        // S_OK here means no initialisation of the store's remains once the thread's own is gone.
        answers.after = ApartmentAnswer();
    });
    // The thread must be joined before returning, because the lambda writes `answers` by
    // reference.
    thread.join();
    return answers;
}

// For each of the three starting states, the probe during the store must give the same answer it
// would have given before the store, and S_OK afterwards. Each store makes exactly one
// WlanSetProfile call.
TEST_F(WlanWin, StoringLeavesTheThreadsComAsItWas) {
    world_.Describe(Interface(wifi_));
    TempFolder folder("document");
    std::string path = folder / "SetProfile.xml";
    // The document is written once and stored three times, once per row.
    ASSERT_TRUE(WriteWlanProfileDocument(WinPathOf(ZEL_PROFILE_TEMPLATE), path, "Home", "open", "none", ""));
    const struct {
        const char* what;
        ThreadCom com;
        HRESULT during;  // any initialisation of the store's own is undone
    } cases[] = {
        {"no COM", ThreadCom::None, S_OK},
        {"apartment model from start-up", ThreadCom::Apartment, S_FALSE},
        {"multithreaded model", ThreadCom::Multithreaded, RPC_E_CHANGED_MODE},
    };
    for (const auto& c : cases) {
        // The log is cleared per row, so call counts and handle balance are counted per row.
        world_.ClearLog();
        ComAnswers answers = StoreOnThread(c.com, path, wifi_);
        EXPECT_EQ(answers.during, c.during) << c.what;
        EXPECT_EQ(answers.after, S_OK) << c.what;
        EXPECT_EQ(world_.Calls("WlanSetProfile").size(), 1u) << c.what;
        EXPECT_TRUE(world_.HandlesBalanced()) << c.what;
    }
}

// Round trip: what the platform stored must equal the written file once both are in Canonical
// form. This covers escaped characters in SSID and key, WEP, and an SSID byte from the upper half.
TEST_F(WlanWin, TheStoredProfileIsTheDocumentAsWritten) {
    world_.Describe(Interface(wifi_));
    TempFolder folder("document");
    const struct {
        const char* ssid;
        const char* authentication;
        const char* encryption;
        const char* key;
    } cases[] = {
        {"Home", "open", "none", ""},
        {"Tom&Jerry", "WPA2PSK", "AES", "a<b>c&\"'d"},
        {"Cafe", "shared", "WEP", "12345"},
        // A name with a byte of the upper half, as the network list shows
        // it in the PC's code page.
        {"Caf\xE9 Ol\xE9", "WPA2PSK", "AES", "secret99"},
    };
    for (const auto& c : cases) {
        world_.ClearLog();
        std::string path = folder / "SetProfile.xml";
        ASSERT_TRUE(WriteWlanProfileDocument(WinPathOf(ZEL_PROFILE_TEMPLATE), path, c.ssid, c.authentication,
                                             c.encryption, c.key));
        std::string written;
        ASSERT_TRUE(ReadWholeFile(path, &written));
        // Stored from an apartment-model thread, as in the application.
        StoreOnThread(ThreadCom::Apartment, path, wifi_);

        ASSERT_EQ(world_.Calls("WlanSetProfile").size(), 1u) << c.ssid;
        // The record must show flags 0, no security descriptor, overwrite set, and a result of 0.
        EXPECT_NE(world_.Calls("WlanSetProfile")[0].find("flags=0 security=none overwrite=1 -> 0"), std::string::npos);
        std::vector<std::string> stored = world_.StoredDocuments();
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(Canonical(stored[0]), Canonical(written)) << c.ssid << "\n" << stored[0];
        EXPECT_TRUE(world_.HandlesBalanced());
    }
}

// The world refuses the profile with a reason code and a reason text. The store then prints a
// fixed line followed by the quoted reason text. ReportWlanReason on a code with no text prints
// the code itself.
TEST_F(WlanWin, RefusedProfileIsReportedOnStandardOutputOnly) {
    world_.Describe(Interface(wifi_) + "profile refuse 524289\nreason 524289 The profile is invalid\n");
    TempFolder folder("document");
    std::string path = folder / "SetProfile.xml";
    ASSERT_TRUE(WriteWlanProfileDocument(WinPathOf(ZEL_PROFILE_TEMPLATE), path, "Home", "open", "none", ""));
    // Descriptor 1 is shared by the whole process, so output from the storing thread is captured
    // as well.
    std::string out = StdoutOf([&] { StoreOnThread(ThreadCom::Apartment, path, wifi_); });
    EXPECT_EQ(out, "The profile is bad.\n The reason is \"The profile is invalid\".\n");
    EXPECT_EQ(StdoutOf([] { ReportWlanReason(7); }), " The reason code is 7.\n");
    EXPECT_TRUE(world_.HandlesBalanced());
}

// A document with a bare '&', which the parser refuses, and a file that does not exist: neither
// may reach WlanSetProfile.
TEST_F(WlanWin, DocumentTheParserRefusesIsNotStored) {
    world_.Describe(Interface(wifi_));
    TempFolder folder("document");
    WriteWholeFile(folder / "SetProfile.xml", "<WLANProfile><name>Tom&Jerry</name></WLANProfile>");
    StoreOnThread(ThreadCom::Apartment, folder / "SetProfile.xml", wifi_);
    StoreOnThread(ThreadCom::Apartment, folder / "missing.xml", wifi_);
    EXPECT_TRUE(world_.Calls("WlanSetProfile").empty());
}

}  // namespace

namespace {

// ---- the network key dialog

const char kReady[] = "Please connect the network to get necessary information!";
// The status shown after a failed new profile, once the buttons are enabled again.
const char kReconnect[] = "Reconnect or Back to change password!";
// The message box text shown when the SSID never shows up as connected.
const char kCheckPassword[] = "Can not connect this network, please check your password!";

// Each dialog test needs a staged host and an adapter that already has the test address. TearDown
// checks, after every dialog test, that each handle opened was closed.
class KeyDialog : public WlanWin {
protected:
    void SetUp() override {
        WlanWin::SetUp();
        ASSERT_TRUE(host_.Staged());
        ASSERT_TRUE(AdapterAddressSet(kWifi, kAddress));
    }
    void TearDown() override { EXPECT_TRUE(world_.HandlesBalanced()); }
    // Presses Connect and waits until the join has begun (buttons disabled).
    void Connect() {
        host_.PressConnect();
        // Disabled buttons show that the join has begun, which the next steps rely on.
        EXPECT_TRUE(WaitUntil([&] { return !host_.ButtonsEnabled(); }, 5000)) << "Connect left the buttons enabled";
    }

    DialogHost host_;
};

// The dialog opens with the ready status, enabled buttons and the five listed controls hidden. The
// two buttons sit at fixed places in dialog coordinates, each 84 by 34.
TEST_F(KeyDialog, OpensReadyWithTheKeyControlsHidden) {
    ASSERT_TRUE(host_.Start("new Cafe WPAPSK TKIP secret99"));
    HWND dialog = host_.Dialog();
    EXPECT_EQ(host_.Status(), kReady);
    EXPECT_TRUE(host_.ButtonsEnabled());
    for (int id : {1059, 1029, 1060, 1033, 1050}) EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, id))) << id;
    // Skinned: owner-drawn pictures at their places.
    const struct {
        int id, x, y;
    } buttons[] = {{1057, 40, 90}, {1055, 190, 90}};
    for (const auto& b : buttons) {
        HWND button = GetDlgItem(dialog, b.id);
        RECT rc;
        GetWindowRect(button, &rc);
        // Screen coordinates are converted to the dialog's client coordinates, with the RECT
        // treated as two POINTs.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rc), 2);
        EXPECT_EQ(rc.left, b.x) << b.id;
        EXPECT_EQ(rc.top, b.y) << b.id;
        EXPECT_EQ(rc.right - rc.left, 84) << b.id;
        EXPECT_EQ(rc.bottom - rc.top, 34) << b.id;
#ifdef ZEL_SKIN_ART
        // Checked only when skin art is built in.
        EXPECT_EQ(GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW) << b.id;
#endif
    }
    host_.CloseFromSystemMenu();
    std::string result;
    ASSERT_TRUE(host_.Ended(&result, 10000));
    EXPECT_EQ(result, "Cancel");
    // Cancelling before Connect makes no wireless call at all.
    EXPECT_TRUE(world_.Log().empty());
}

// The SSID is given as "home", and the profile of the listed network Home is the one connected. No
// address has been assigned yet, so the join goes on polling until one is set, then ends with OK,
// the address and the mask.
TEST_F(KeyDialog, StoredProfileJoinsOnceTheAdapterHasAnAddress) {
    world_.Describe(Interface(wifi_, "network Other flags=1\nnetwork Home flags=2 profile=HomeProfile\n") + "join after 2\n");
    ASSERT_TRUE(AdapterAddressSet(kWifi, "none"));
    ASSERT_TRUE(host_.Start("stored home 3"));
    Connect();
    // Connected, but without an address the wait goes on, one dot a poll.
    ASSERT_TRUE(WaitUntil([&] { return world_.Calls("WlanGetAvailableNetworkList").size() >= 6; }, 10000));
    std::string before = host_.Status();
    // 36 is the length of "Please wait a minute, connecting....", the base text before any poll
    // dots.
    EXPECT_EQ(before.compare(0, 36, "Please wait a minute, connecting...."), 0) << before;
    ASSERT_TRUE(AdapterAddressSet(kWifi, kAddress));
    std::string result;
    ASSERT_TRUE(host_.Ended(&result, 15000));
    EXPECT_EQ(result, "OK 169.254.77.2 255.255.0.0");

    std::vector<std::string> connects = world_.Calls("WlanConnect");
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_NE(connects[0].find("guid=" + wifi_ + " mode=0 profile=HomeProfile ssid=486f6d65 bssids=none bss=1 flags=0"),
              std::string::npos)
        << connects[0];
    // A successful join leaves the connection in place.
    EXPECT_TRUE(world_.Calls("WlanDisconnect").empty());
}

// The one case that waits out a whole poll loop (201 polls of 300 ms).
TEST_F(KeyDialog, StoredProfileThatNeverConnectsAsksToCheckTheSetting) {
    // The world never connects the network, so the whole poll loop runs: 202 list calls, one
    // before polling plus 201 polls, and 201 dots added to the 36-character base text.
    world_.Describe(Interface(wifi_, "network Home flags=2 profile=HomeProfile\n"));
    ASSERT_TRUE(host_.Start("stored Home 3"));
    Connect();
    // The dialog keeps painting while it waits; a second Connect does nothing.
    ASSERT_TRUE(WaitUntil([&] { return host_.Status().size() > 40; }, 10000)) << host_.Status();
    size_t early = host_.Status().size();
    host_.PressConnect();
    host_.CloseFromSystemMenu();
    ASSERT_TRUE(WaitUntil([&] { return host_.Status().size() >= early + 3; }, 5000));
    // Neither the second Connect nor the system-menu close ended the dialog while it waited.
    EXPECT_TRUE(IsWindow(host_.Dialog()));

    std::string message;
    // Up to 90 s, since 201 polls of 300 ms take about 60 s.
    ASSERT_TRUE(host_.MessageAnswered(&message, 90000));
    EXPECT_EQ(message, "Please check this network setting!");
    EXPECT_EQ(host_.Status(), "Please wait a minute, connecting...." + std::string(201, '.'));
    ASSERT_TRUE(WaitUntil([&] { return host_.ButtonsEnabled(); }, 5000));
    EXPECT_EQ(world_.Calls("WlanConnect").size(), 1u);
    EXPECT_EQ(world_.Calls("WlanGetAvailableNetworkList").size(), 202u);
    // The profile is the user's own: no disconnect, no removal.
    EXPECT_TRUE(world_.Calls("WlanDisconnect").empty());
    EXPECT_TRUE(world_.Calls("WlanDeleteProfile").empty());

    // Once the message is answered, closing works again and ends with Cancel.
    host_.CloseFromSystemMenu();
    std::string result;
    ASSERT_TRUE(host_.Ended(&result, 10000));
    EXPECT_EQ(result, "Cancel");
}

// The new profile is stored, and the join completes without any WlanConnect or WlanDisconnect
// call. The stored text must match the document file at ProfileDocumentPath.
TEST_F(KeyDialog, NewProfileIsStoredAndThePlatformConnectsByItself) {
    world_.Describe(Interface(wifi_, "network Cafe auth=7 cipher=4\n") + "join after 2\n");
    ASSERT_TRUE(host_.Start("new Cafe WPA2PSK AES secret99"));
    Connect();
    std::string last;
    std::string result;
    // The last non-empty status is kept, since the status can no longer be read once the dialog
    // window is gone.
    ASSERT_TRUE(WaitUntil([&] {
        std::string now = host_.Status();
        if (!now.empty()) last = now;
        return !IsWindow(host_.Dialog());
    }, 15000));
    ASSERT_TRUE(host_.Ended(&result, 5000));
    EXPECT_EQ(result, "OK 169.254.77.2 255.255.0.0");
    // The list is there (one dot), the first poll sees the connection (one more).
    EXPECT_EQ(last, "Please wait a minute, connecting..");

    std::string document;
    ASSERT_TRUE(ReadWholeFile(ProfileDocumentPath(), &document));
    std::vector<std::string> stored = world_.StoredDocuments();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(Canonical(stored[0]), Canonical(document));
    EXPECT_NE(document.find("<keyMaterial>secret99</keyMaterial>"), std::string::npos);
    EXPECT_TRUE(world_.Calls("WlanConnect").empty());
    EXPECT_TRUE(world_.Calls("WlanDisconnect").empty());
    // Prints the last status line into the test output.
    std::printf("status line: %s\n", last.c_str());
}

// Two failures of a new profile: the SSID is missing from the list, or it is listed without flags
// after the profile was refused. Each shows its own message. In both, the dialog disconnects once,
// deletes profile Cafe on the wifi adapter, shows kReconnect with the buttons enabled again, and
// stays open.
TEST_F(KeyDialog, NewProfileFailuresRemoveTheProfileAndLeaveTheDialogOpen) {
    const struct {
        const char* what;
        std::string world;
        const char* message;
    } cases[] = {
        {"SSID absent", Interface(wifi_, "network Other flags=3\n") + "join after 1\n", kCheckPassword},
        {"listed without flags: the profile was refused",
         Interface(wifi_, "network Cafe\n") + "profile refuse 524289\n", "Please try again to connect the network!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A host per row, so each row starts its own dialog.
        DialogHost host;
        world_.ClearLog();
        world_.Describe(c.world);
        ASSERT_TRUE(host.Start("new Cafe WPAPSK TKIP secret99"));
        host.PressConnect();
        std::string message;
        ASSERT_TRUE(host.MessageAnswered(&message, 15000));
        EXPECT_EQ(message, c.message);
        ASSERT_TRUE(WaitUntil([&] { return host.Status() == kReconnect && host.ButtonsEnabled(); }, 5000))
            << host.Status();
        // The deletion may come after the message is answered, so it is waited for.
        ASSERT_TRUE(WaitUntil([&] { return !world_.Calls("WlanDeleteProfile").empty(); }, 5000));
        ASSERT_EQ(world_.Calls("WlanDisconnect").size(), 1u);
        EXPECT_NE(world_.Calls("WlanDisconnect")[0].find("guid=" + wifi_), std::string::npos);
        EXPECT_NE(world_.Calls("WlanDeleteProfile")[0].find("guid=" + wifi_ + " profile=Cafe"), std::string::npos);
        EXPECT_TRUE(IsWindow(host.Dialog()));
        host.CloseFromSystemMenu();
        std::string result;
        ASSERT_TRUE(host.Ended(&result, 10000));
        EXPECT_EQ(result, "Cancel");
    }
}

// After a failed Connect, a second Connect stores the profile again. The two stored documents are
// identical, and neither has a shared key, since the network is open.
TEST_F(KeyDialog, SecondConnectAfterAFailureStoresTheProfileAgain) {
    world_.Describe(Interface(wifi_, "network Other\n"));
    ASSERT_TRUE(host_.Start("new Cafe open none"));
    host_.PressConnect();
    std::string message;
    ASSERT_TRUE(host_.MessageAnswered(&message, 15000));
    EXPECT_EQ(message, kCheckPassword);
    ASSERT_TRUE(WaitUntil([&] { return host_.ButtonsEnabled(); }, 5000));

    // Describing the world again while the dialog is open changes what the next Connect finds.
    world_.Describe(Interface(wifi_, "network Cafe\n") + "join after 1\n");
    Connect();
    std::string result;
    ASSERT_TRUE(host_.Ended(&result, 15000));
    EXPECT_EQ(result, "OK 169.254.77.2 255.255.0.0");
    std::vector<std::string> stored = world_.StoredDocuments();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0], stored[1]);
    EXPECT_EQ(stored[1].find("sharedKey"), std::string::npos);
}

// With the host built from HostParts{false}, Connect shows "Without profile.xml" and returns to
// the ready status, and no profile is stored.
TEST_F(KeyDialog, WithoutTheTemplateNothingIsStored) {
    DialogHost host(HostParts{false});
    world_.Describe(Interface(wifi_, "network Cafe\n") + "join after 1\n");
    ASSERT_TRUE(host.Start("new Cafe WPAPSK TKIP secret99"));
    host.PressConnect();
    std::string message;
    ASSERT_TRUE(host.MessageAnswered(&message, 15000));
    EXPECT_EQ(message, "Without profile.xml");
    ASSERT_TRUE(WaitUntil([&] { return host.ButtonsEnabled(); }, 5000));
    EXPECT_EQ(host.Status(), kReady);
    EXPECT_TRUE(world_.Calls("WlanSetProfile").empty());
    host.CloseFromSystemMenu();
    std::string result;
    ASSERT_TRUE(host.Ended(&result, 10000));
    EXPECT_EQ(result, "Cancel");
}

}  // namespace
