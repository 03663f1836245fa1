// Wizard steps 2 and 3 of ZEL.exe in "Auto", over the simulated Native
// Wifi: the network list from a scan, the wireless service started on the
// way, Next by how the PC stands to the chosen network, and step 3 filled
// in from the scanned security.
#include "NetworkStepsFixture.h"
#include "RemoteControls.h"
#include "SimulatedWifi.h"
#include "WlanTestWorld.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kAdapter[] = "zelwifi0";             // the PC's wireless adapter in the namespace
const char kAdapterAddress[] = "10.77.0.5/16";  // read as 10.77.0.5, 255.255.0.0
const char kWpaHexTip[] = "Please type 64 Hexadecimal digitals! \n(A-F,0-9, For example: \xA1\xA7" "ABC1234567\xA1\xA8)";
const char kWpaHexRefusal[] = "Please type 64 Hexadecimal digitals! \n(For example\xA1\xA7" "abc12345...\xA1\xA8!)";
const char kWpaAsciiText[] = "Please type 8~63 ASCII character! \n(For example\xA1\xA7" "abE23Fd22...\xA1\xA8!)";
const char kSecurityCaption[] = "Security Setting Error";

class AutoStepsTest : public NetworkStepsTest {
protected:
    void SetUp() override {
#ifdef ZEL_SKIN_LIBRARY
        StageKit(KitParts{true, true, true});  // the whole kit, for the screenshots
#else
        StageKit(KitParts{});
#endif
        if (HasFatalFailure()) return;
        guid_ = AdapterGuid(kAdapter);
        ASSERT_FALSE(guid_.empty()) << "no adapter " << kAdapter << ": run through in-wifi-netns.sh";
        ASSERT_TRUE(AdapterAddressSet(kAdapter, kAdapterAddress));
    }

    // The world with the PC's adapter as its one wireless interface.
    void World(const std::string& networks, const std::string& before = std::string()) {
        world_.Describe(before + "interface " + guid_ + "\n" + networks);
    }

    void Start() {
        StartStagedKit();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(OpenStep2(IDC_START_INFRASTRUCTURE));
    }

    std::vector<NetworkListRow> Rows() const { return ReadNetworkList(Control(kStep2, IDC_NETWORK_LIST)); }

    // Selects the row with `name` in step 2's list.
    testing::AssertionResult Choose(const std::string& name) const {
        std::vector<NetworkListRow> rows = Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].name == name && SelectListRow(Control(kStep2, IDC_NETWORK_LIST), static_cast<int>(i)))
                return testing::AssertionSuccess();
        return testing::AssertionFailure() << "no row \"" << name << "\" to select";
    }

    std::string Address(int id) const { return ReadIpAddressField(Control(kStep2, id)); }

    // The network key dialog "Connect" of ZEL.exe, waited for; null when it
    // did not come.
    HWND KeyDialog() const {
        HWND dialog = nullptr;
        WaitUntil([&] { return (dialog = FindDialogOf(process_.Id(), "Connect")) != nullptr; });
        return dialog;
    }

    // From step 3, whose Next must go on without the network key dialog (the
    // PC has joined), to step 4 and back to step 2, whose fields then hold
    // what the wizard stored: the PC's address and mask, and no gateway.
    void ThroughStep4BackToStep2WithThePcsAddress() const {
        Click(kStep3, IDC_NEXT);
        ASSERT_TRUE(Shows(kStep4));
        Click(kStep4, IDC_BACK);
        ASSERT_TRUE(Shows(kStep3));
        Click(kStep3, IDC_BACK);
        ASSERT_TRUE(Shows(kStep2));
        EXPECT_EQ(Address(IDC_IP_ADDRESS), "10.77.0.5");
        EXPECT_EQ(Address(IDC_SUBNET_MASK), "255.255.0.0");
        EXPECT_EQ(Address(IDC_GATEWAY), "0.0.0.0");
    }

    std::string guid_;
};

TEST_F(AutoStepsTest, ListShowsEachNetworkOfTheTypeOnceAndKeepsNamesItFound) {
    World("network Home quality=20 flags=1\n"
          "network HOME quality=99\n"
          "network Cafe quality=21 flags=2\n"
          "network Cafe quality=50\n"
          "network - quality=90\n"
          "network Party bss=2 quality=70\n"
          "network Lab quality=81\n");
    Start();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Enabled(kStep2, IDC_IP_AUTO));
    EXPECT_TRUE(Checked(Control(kStep2, IDC_IP_AUTO)));
    EXPECT_TRUE(Visible(kStep2, IDC_NETWORK_LIST));
    EXPECT_FALSE(Visible(kStep2, IDC_SSID));
    struct Expected {
        const char* name;
        const char* status;
        int icon;
    } expected[] = {{"Home", "Currently connected", 0}, {"Cafe", "Auto", 1}, {"Lab", "", 4}};
    std::vector<NetworkListRow> rows = Rows();
    ASSERT_EQ(rows.size(), sizeof expected / sizeof expected[0]);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, expected[i].name) << i;
        EXPECT_EQ(rows[i].status, expected[i].status) << i;
        EXPECT_EQ(rows[i].qualityImage, expected[i].icon) << i;
    }
    EXPECT_TRUE(ScreenshotOf(kStep2, "step2-auto"));

    // A later refresh lists what the earlier ones found, gone or not.
    World("network Newer quality=55\nnetwork home quality=70\n");
    Click(kStep2, IDC_IP_AUTO);
    ASSERT_TRUE(WaitUntil([&] { return Rows().size() == 4; })) << Rows().size();
    rows = Rows();
    const char* names[] = {"Home", "Cafe", "Lab", "Newer"};
    const char* statuses[] = {"", "", "", ""};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].name, names[i]) << i;
        EXPECT_EQ(rows[i].status, statuses[i]) << i;
    }
    EXPECT_EQ(rows[0].qualityImage, 3) << "Home now seen as \"home\" at 70";
    EXPECT_EQ(rows[3].qualityImage, 2);

    // Manual and back to Auto.
    Click(kStep2, IDC_IP_MANUAL);
    ASSERT_TRUE(WaitUntil([&] { return Visible(kStep2, IDC_SSID); }));
    EXPECT_FALSE(Visible(kStep2, IDC_NETWORK_LIST));
    EXPECT_EQ(Text(kStep2, IDC_SSID).substr(0, 3), "ZEL");
    Click(kStep2, IDC_IP_AUTO);
    ASSERT_TRUE(WaitUntil([&] { return Visible(kStep2, IDC_NETWORK_LIST); }));
}

TEST_F(AutoStepsTest, AStoppedWirelessServiceIsStartedAndSetToStartAutomatically) {
    StoppedWirelessService service;
    ASSERT_TRUE(service.Registered());
    World("network Home quality=50\n", "service WZCSVC\n");
    Start();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Enabled(kStep2, IDC_IP_AUTO));
    std::vector<NetworkListRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Home");
    unsigned long state = 0, startType = 0;
    ASSERT_TRUE(service.Query(&state, &startType));
    EXPECT_EQ(state, static_cast<unsigned long>(SERVICE_RUNNING));
    EXPECT_EQ(startType, static_cast<unsigned long>(SERVICE_AUTO_START));
}

TEST_F(AutoStepsTest, NextByHowThePcStandsToTheChosenNetwork) {
    World("network Conn quality=90 flags=3 auth=1 cipher=0\n"
          "network WpaConn quality=50 flags=1 auth=4 cipher=2\n"
          "network WpaStored quality=50 flags=2 auth=7 cipher=4\n"
          "network Fresh quality=40 flags=0 auth=1 cipher=257\n");
    Start();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(NextRefused(kStep2, "Please select a available network!"));

    // A stored profile with WPA security: refused before any joining,
    // with a blank before the line break.
    ASSERT_TRUE(Choose("WpaStored"));
    EXPECT_TRUE(NextRefused(kStep2,
                            "Your Access Point Security Setting is WPA-PSK/TKIP \n Please change to WEP setting or "
                            "close it.",
                            kSecurityCaption));

    // Connected while the adapter has no address yet.
    ASSERT_TRUE(AdapterAddressSet(kAdapter, "none"));
    ASSERT_TRUE(Choose("Conn"));
    EXPECT_TRUE(NextRefused(kStep2, "Can not connect this network, please check your password!"));
    ASSERT_TRUE(AdapterAddressSet(kAdapter, kAdapterAddress));

    // Connected with WPA security: the address is read, then refused
    // without a blank before the line break.
    ASSERT_TRUE(Choose("WpaConn"));
    EXPECT_TRUE(NextRefused(kStep2,
                            "Your Access Point Security Setting is WPA-PSK/TKIP\n Please change to WEP setting or "
                            "close it.",
                            kSecurityCaption));

    // Connected: the PC's address and mask, and no gateway.
    ASSERT_TRUE(Choose("Conn"));
    ASSERT_TRUE(NextToStep3());
    EXPECT_EQ(Text(kStep3, IDC_SSID), "Conn");
    ThroughStep4BackToStep2WithThePcsAddress();

    // Not joined: step 3 joins the PC, through the network key dialog.
    ASSERT_TRUE(Choose("Fresh"));
    ASSERT_TRUE(NextToStep3());
    EXPECT_TRUE(Checked(Control(kStep3, IDC_SECURITY_OPEN)));
    EXPECT_TRUE(Checked(Control(kStep3, IDC_ENCRYPTION_WEP)));
    ASSERT_TRUE(TypeInto(Control(kStep3, IDC_KEY), "ABCDEF0123"));
    ASSERT_TRUE(TypeInto(Control(kStep3, IDC_KEY_CONFIRM), "ABCDEF0123"));
    Click(kStep3, IDC_NEXT);
    HWND dialog = KeyDialog();
    ASSERT_NE(dialog, nullptr);
    PostMessageA(GetDlgItem(dialog, IDC_CANCEL), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
    EXPECT_TRUE(Shows(kStep3)) << "cancelled: the step stays open";

    // Once the network takes the PC: the profile written from the key and
    // the scanned security, the PC's address stored, and no dialog the
    // next time through.
    World("network Fresh quality=40 flags=0 auth=1 cipher=257\n", "join after 1\n");
    Click(kStep3, IDC_NEXT);
    dialog = KeyDialog();
    ASSERT_NE(dialog, nullptr);
    PostMessageA(GetDlgItem(dialog, IDC_CONNECT), BM_CLICK, 0, 0);
    ASSERT_TRUE(Shows(kStep4));
    std::vector<std::string> documents = world_.StoredDocuments();
    ASSERT_EQ(documents.size(), 1u);
    for (const char* element : {"<authentication>open</authentication>", "<encryption>WEP</encryption>",
                                "<keyMaterial>ABCDEF0123</keyMaterial>", "<name>Fresh</name>"})
        EXPECT_NE(documents[0].find(element), std::string::npos) << element << " in\n" << documents[0];
    Click(kStep4, IDC_BACK);
    ASSERT_TRUE(Shows(kStep3));
    ThroughStep4BackToStep2WithThePcsAddress();
}

// The typing rule of the hand-typed name (15 characters) is not the scan's:
// a longer network name chosen from the list comes back on a later visit
// without a refusal.
TEST_F(AutoStepsTest, RevisitBringsBackALongScannedNameWithoutARefusal) {
    const std::string name = "CornerCafeGuestsWifi";
    World("network " + name + " quality=90 flags=3 auth=1 cipher=0\n");
    Start();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Choose(name));
    ASSERT_TRUE(NextToStep3());
    ThroughStep4BackToStep2WithThePcsAddress();
    EXPECT_EQ(MessageBoxOf(process_.Id(), "ZEL PC Kit"), nullptr);
    EXPECT_EQ(Text(kStep2, IDC_SSID), name);
}

TEST_F(AutoStepsTest, StoredProfileJoinsThroughTheNetworkKeyDialog) {
    World("network Stored quality=60 flags=2 auth=2 cipher=257 profile=Stored\n", "join after 1\n");
    Start();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Choose("Stored"));
    Click(kStep2, IDC_NEXT);
    HWND dialog = KeyDialog();
    ASSERT_NE(dialog, nullptr);
    PostMessageA(GetDlgItem(dialog, IDC_CONNECT), BM_CLICK, 0, 0);
    ASSERT_TRUE(Shows(kStep3));
    // Shared key over WEP: both locked in step 3.
    EXPECT_TRUE(Checked(Control(kStep3, IDC_SECURITY_SHARED)));
    EXPECT_FALSE(Enabled(kStep3, IDC_SECURITY_OPEN));
    EXPECT_TRUE(Checked(Control(kStep3, IDC_ENCRYPTION_WEP)));
    EXPECT_FALSE(Enabled(kStep3, IDC_ENCRYPTION_NONE));
    Click(kStep3, IDC_BACK);
    ASSERT_TRUE(Shows(kStep2));
    EXPECT_EQ(Address(IDC_IP_ADDRESS), "10.77.0.5");
    EXPECT_EQ(Address(IDC_SUBNET_MASK), "255.255.0.0");
    EXPECT_EQ(Address(IDC_GATEWAY), "0.0.0.0");
}

TEST_F(AutoStepsTest, SecurityStepTakesTheScannedWpa2NetworkLocked) {
    // Only an entry with other flag bits: its names are taken, and no
    // security check stops step 2.
    World("network Wpa2 quality=70 flags=4 auth=7 cipher=4\n"
          "network Ent quality=70 flags=4 auth=6 cipher=4\n");
    Start();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Choose("Wpa2"));
    ASSERT_TRUE(NextToStep3());
    EXPECT_EQ(Text(kStep3, IDC_SSID), "Wpa2");
    EXPECT_TRUE(Checked(Control(kStep3, IDC_SECURITY_WPA2)));
    EXPECT_TRUE(Checked(Control(kStep3, IDC_ENCRYPTION_AES)));
    for (int id : {IDC_SECURITY_OPEN, IDC_SECURITY_SHARED, IDC_ENCRYPTION_NONE, IDC_ENCRYPTION_WEP}) {
        EXPECT_FALSE(Checked(Control(kStep3, id))) << id;
        EXPECT_FALSE(Enabled(kStep3, id)) << id;
    }
    EXPECT_TRUE(Checked(Control(kStep3, IDC_KEY_HEX)));
    EXPECT_EQ(Text(kStep3, IDC_SECURITY_TIPS_TEXT), kWpaHexTip);
    EXPECT_TRUE(ScreenshotOf(kStep3, "step3-auto"));

    const std::string hex64(64, 'A');
    struct Case {
        int keyType;
        std::string key;
        const char* refusal;  // null: taken
    } cases[] = {
        {IDC_KEY_HEX, std::string(63, 'A'), kWpaHexRefusal},
        {IDC_KEY_HEX, std::string(64, 'a'), kWpaHexRefusal},
        {IDC_KEY_HEX, std::string(63, '0') + "G", kWpaHexRefusal},
        {IDC_KEY_ASCII, "seven77", kWpaAsciiText},
        {IDC_KEY_ASCII, std::string(64, 'x'), kWpaAsciiText},
        {IDC_KEY_ASCII, std::string(63, 'x'), nullptr},
        {IDC_KEY_ASCII, "eight888", nullptr},
        {IDC_KEY_HEX, "0123456789ABCDEF" + std::string(48, 'F'), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Click(kStep3, c.keyType);
        ASSERT_TRUE(TypeInto(Control(kStep3, IDC_KEY), c.key));
        ASSERT_TRUE(TypeInto(Control(kStep3, IDC_KEY_CONFIRM), c.key));
        if (c.refusal) {
            EXPECT_TRUE(NextRefused(kStep3, c.refusal));
            continue;
        }
        // The PC counts as joined: no network key dialog.
        Click(kStep3, IDC_NEXT);
        ASSERT_TRUE(Shows(kStep4));
        Click(kStep4, IDC_BACK);
        ASSERT_TRUE(Shows(kStep3));
        EXPECT_TRUE(Checked(Control(kStep3, c.keyType)));
        EXPECT_EQ(Text(kStep3, IDC_KEY), c.key);
    }

    // A security the transmitter does not know: told so, and nothing locked.
    Click(kStep3, IDC_BACK);
    ASSERT_TRUE(Shows(kStep2));
    ASSERT_TRUE(Choose("Ent"));
    Click(kStep2, IDC_NEXT);
    EXPECT_TRUE(Refused("Does not support this security mode! Please change your AP setting to avoid errors!"));
    ASSERT_TRUE(Shows(kStep3));
    EXPECT_TRUE(Enabled(kStep3, IDC_SECURITY_OPEN));
    EXPECT_TRUE(Enabled(kStep3, IDC_SECURITY_SHARED));
}

}  // namespace
