// Wizard steps 2 and 3 of ZEL.exe, driven by control ids as a user drives
// them: the hand-typed path on a PC whose Native Wifi lists no adapter,
// ad hoc, and the security step that follows.
#include "NetworkStepsFixture.h"
#include "RemoteControls.h"
#include "resource.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The boxes step 2 shows when a typed SSID change is undone.
const char kSsidTooLong[] = "SSID name is limited up to 15 alphanumerical characters";
const char kSsidCharacters[] = "Only alphanumeric characters are allowed";
// Each tip is shown while its key type is chosen. The same text is the refusal when Next meets a
// key that breaks the rule.
const char kWepHexTip[] = "Please type 10 or 26 Hexadecimal digitals! \n(A-F,0-9, For example: \xA1\xA7" "ABC1234567\xA1\xA8)";
const char kWepAsciiTip[] = "Please type 5 or 13 ASCII character! \n(a-z, A-Z, 0-9, For example: \xA1\xA7" "Abe2Q\xA1\xA8)";
// The refusal when the key and its confirmation differ. The differing confirmation is then
// emptied.
const char kConfirmationDiffers[] = "Please key the correct password and confirm password!";

// n of a proposed name "ZELn", or 0 when it is not one.
int ProposedNumber(const std::string& ssid) {
    // `rest` picks up any character after the digits, so sscanf returns 2 for "ZEL12x" and 0 for
    // "ZELx". Both give 0. Only a bare number after "ZEL" counts.
    int n = 0;
    char rest = 0;
    if (std::sscanf(ssid.c_str(), "ZEL%d%c", &n, &rest) != 1) return 0;
    return n;
}

std::string Quad(int a, int b, int c, int d) {
    // Four ints with their dots fit well within 32 bytes.
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", a, b, c, d);
    return text;
}

// Starts the kit with its default parts and no simulated wireless world, and each test opens step
// 2 itself. The step checks go through NetworkStepsTest helpers such as NextRefused, NextToStep3
// and Shows.
class ManualStepsTest : public NetworkStepsTest {
protected:
    void SetUp() override { StartKit(); }

    std::string Address(int id) const { return ReadIpAddressField(Control(kStep2, id)); }

    // Types the key twice (or a different confirmation) and presses Next.
    void TypeKey(const std::string& key, const std::string& confirmation) const {
        // An ASSERT inside a void helper returns only from the helper. A caller goes on after a
        // failed typing, and the failure is still recorded.
        ASSERT_TRUE(TypeInto(Control(kStep3, IDC_KEY), key));
        ASSERT_TRUE(TypeInto(Control(kStep3, IDC_KEY_CONFIRM), confirmation));
    }
};

TEST_F(ManualStepsTest, WithoutAnAdapterInfrastructureIsManualForGoodWithAProposal) {
    ASSERT_TRUE(OpenStep2(IDC_START_INFRASTRUCTURE));
    EXPECT_EQ(Text(kStep2, IDC_TITLE), "Infrastructure");
    // With no adapter listed, Auto is both disabled and unchecked. Manual is the only choice.
    EXPECT_FALSE(Enabled(kStep2, IDC_IP_AUTO));
    EXPECT_FALSE(Checked(Control(kStep2, IDC_IP_AUTO)));
    EXPECT_TRUE(Checked(Control(kStep2, IDC_IP_MANUAL)));
    EXPECT_FALSE(Visible(kStep2, IDC_NETWORK_LIST));
    for (int id : {IDC_SSID_LABEL, IDC_SSID, IDC_IP_ADDRESS, IDC_SUBNET_MASK, IDC_GATEWAY, IDC_TIPS_FRAME,
                   IDC_TIPS_TEXT})
        EXPECT_TRUE(Visible(kStep2, id)) << id;
    for (int id : {IDC_RF_CHANNEL_LABEL, IDC_RF_CHANNEL, IDC_RF_NOTICE}) EXPECT_FALSE(Visible(kStep2, id)) << id;

    // A name not of the "ZELn" form gives 0, which fails the range check below. The address and
    // gateway must carry the same n, matching ProposeManualSettings.
    int n = ProposedNumber(Text(kStep2, IDC_SSID));
    ASSERT_GE(n, 1) << Text(kStep2, IDC_SSID);
    ASSERT_LE(n, 30);
    EXPECT_EQ(Address(IDC_IP_ADDRESS), Quad(192, 168, n, 2));
    EXPECT_EQ(Address(IDC_SUBNET_MASK), "255.255.255.0");
    EXPECT_EQ(Address(IDC_GATEWAY), Quad(192, 168, n, 254));
    EXPECT_EQ(Text(kStep2, IDC_TIPS_TEXT),
              "SSID is the name of your wireless network.\nEnter an IP address that is on the same subnet as your "
              "network.");
}

TEST_F(ManualStepsTest, TypedAddressProposesMaskAndGatewayKeepingItsLastNumber) {
    ASSERT_TRUE(OpenStep2(IDC_START_INFRASTRUCTURE));
    struct Case {
        const char* address;
        const char* mask;  // null: as before
        const char* gateway;
    } cases[] = {
        {"10.1.2.3", "255.0.0.0", "10.1.2.254"},
        {"172.16.5.9", "255.255.0.0", "172.16.5.254"},
        {"192.168.7.20", "255.255.255.0", "192.168.7.254"},
        {"0.5.6.7", nullptr, "0.5.6.254"},
    };
    // The gateway is set by hand first and the mask reset before each address. Every check then
    // shows what typing the address itself proposed.
    ASSERT_TRUE(TypeIpAddress(Control(kStep2, IDC_GATEWAY), "1.1.1.254"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        ASSERT_TRUE(TypeIpAddress(Control(kStep2, IDC_SUBNET_MASK), "255.255.255.128"));
        ASSERT_TRUE(TypeIpAddress(Control(kStep2, IDC_IP_ADDRESS), c.address));
        EXPECT_EQ(Address(IDC_IP_ADDRESS), c.address);
        EXPECT_EQ(Address(IDC_SUBNET_MASK), c.mask ? c.mask : "255.255.255.128");
        EXPECT_EQ(Address(IDC_GATEWAY), c.gateway);
    }
    // Typing the mask proposes nothing.
    ASSERT_TRUE(TypeIpAddress(Control(kStep2, IDC_SUBNET_MASK), "255.255.0.0"));
    // The gateway still holds what the last typed address proposed.
    EXPECT_EQ(Address(IDC_GATEWAY), "0.5.6.254");
}

TEST_F(ManualStepsTest, SsidRuleUndoesARefusedChange) {
    ASSERT_TRUE(OpenStep2(IDC_START_INFRASTRUCTURE));
    struct Case {
        std::string typed;
        const char* refusal;  // null: taken
    } cases[] = {
        {"Office 15 chars", nullptr},
        {"ABCDEFGHIJKLMNOP", kSsidTooLong},
        {"Caf\xE9", kSsidCharacters},
        {"Tab\there", kSsidCharacters},
        {"~ !#", nullptr},
        {"", nullptr},
    };
    // `accepted` tracks the last text the field took. After a refused change the field must read
    // that text again.
    std::string accepted = Text(kStep2, IDC_SSID);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // TypeExpectingBox returns the box's text, or "" when none came. The cases show the
        // limits: 15 characters are taken and 16 refused. The 0xE9 byte and the tab are refused,
        // while a space, '~', '!', '#' and the empty text are taken.
        EXPECT_EQ(TypeExpectingBox(kStep2, IDC_SSID, c.typed), c.refusal ? c.refusal : "");
        if (!c.refusal) accepted = c.typed;
        EXPECT_EQ(Text(kStep2, IDC_SSID), accepted);
    }
}

TEST_F(ManualStepsTest, ManualNextChecksNameAndAddresses) {
    ASSERT_TRUE(OpenStep2(IDC_START_INFRASTRUCTURE));
    // The empty name is taken while typing and refused only by Next.
    ASSERT_EQ(TypeExpectingBox(kStep2, IDC_SSID, ""), "");
    EXPECT_TRUE(NextRefused(kStep2, "Please key the SSID name!"));
    ASSERT_EQ(TypeExpectingBox(kStep2, IDC_SSID, "Lab"), "");

    // Any of the three fields blank.
    for (int id : {IDC_IP_ADDRESS, IDC_SUBNET_MASK, IDC_GATEWAY}) {
        SCOPED_TRACE(id);
        // The field's value is saved before clearing it, so each pass restores the field and the
        // next one meets only its own blank.
        std::string before = Address(id);
        SendTo(Control(kStep2, id), IPM_CLEARADDRESS);
        EXPECT_TRUE(NextRefused(kStep2, "Please key the enough information!"));
        ASSERT_TRUE(TypeIpAddress(Control(kStep2, id), before));
    }
    ASSERT_TRUE(TypeIpAddress(Control(kStep2, IDC_IP_ADDRESS), "192.168.1.0"));
    EXPECT_TRUE(NextRefused(kStep2, "The IP address is illegal!"));
    ASSERT_TRUE(TypeIpAddress(Control(kStep2, IDC_IP_ADDRESS), "192.168.1.10"));
    ASSERT_TRUE(NextToStep3());
    EXPECT_EQ(Text(kStep3, IDC_SSID), "Lab");
}

TEST_F(ManualStepsTest, RevisitKeepsWhatWasTypedOnAPcWithoutAdapter) {
    ASSERT_TRUE(OpenStep2(IDC_START_INFRASTRUCTURE));
    ASSERT_EQ(TypeExpectingBox(kStep2, IDC_SSID, "Kept"), "");
    ASSERT_TRUE(TypeIpAddress(Control(kStep2, IDC_IP_ADDRESS), "10.0.0.5"));
    ASSERT_TRUE(TypeIpAddress(Control(kStep2, IDC_GATEWAY), "10.0.0.1"));
    ASSERT_TRUE(NextToStep3());
    Click(kStep3, IDC_BACK);
    ASSERT_TRUE(Shows(kStep2));
    EXPECT_FALSE(Enabled(kStep2, IDC_IP_AUTO));
    EXPECT_TRUE(Checked(Control(kStep2, IDC_IP_MANUAL)));
    EXPECT_EQ(Text(kStep2, IDC_SSID), "Kept");
    EXPECT_EQ(Address(IDC_IP_ADDRESS), "10.0.0.5");
    EXPECT_EQ(Address(IDC_SUBNET_MASK), "255.0.0.0");
    EXPECT_EQ(Address(IDC_GATEWAY), "10.0.0.1");
}

TEST_F(ManualStepsTest, AdhocOffersChannelsAndRestoresTheChosenOne) {
    ASSERT_TRUE(OpenStep2(IDC_START_ADHOC));
    EXPECT_EQ(Text(kStep2, IDC_TITLE), "Ad-hoc");
    EXPECT_FALSE(Visible(kStep2, IDC_IP_AUTO));
    EXPECT_FALSE(Visible(kStep2, IDC_IP_MANUAL));
    EXPECT_FALSE(Visible(kStep2, IDC_NETWORK_LIST));
    for (int id : {IDC_RF_CHANNEL_LABEL, IDC_RF_CHANNEL, IDC_RF_NOTICE, IDC_SSID, IDC_IP_ADDRESS})
        EXPECT_TRUE(Visible(kStep2, id)) << id;
    EXPECT_EQ(Text(kStep2, IDC_TIPS_TEXT),
              "Please write down Subnet Mask and Default Gateway setting for PC network configuration.");
    EXPECT_EQ(Text(kStep2, IDC_RF_NOTICE),
              "(NOTICE: Please select the RF Channel permitted by your local RF regulation.)");
    HWND channel = Control(kStep2, IDC_RF_CHANNEL);
    // Eleven channels, where index 5 is channel 6 and index 10 is channel 11.
    EXPECT_EQ(SendTo(channel, CB_GETCOUNT), 11);
    EXPECT_EQ(SendTo(channel, CB_GETCURSEL), 5) << "channel 6 first";

    SendTo(channel, CB_SETCURSEL, 10);
    ASSERT_TRUE(NextToStep3());
    EXPECT_EQ(Text(kStep3, IDC_TITLE), "Ad-hoc");
    Click(kStep3, IDC_BACK);
    ASSERT_TRUE(Shows(kStep2));
    EXPECT_EQ(SendTo(Control(kStep2, IDC_RF_CHANNEL), CB_GETCURSEL), 10) << "channel 11 restored";
}

TEST_F(ManualStepsTest, SecurityFirstVisitIsOpenWithoutKey) {
    ASSERT_TRUE(OpenStep2(IDC_START_INFRASTRUCTURE));
    std::string ssid = Text(kStep2, IDC_SSID);
    ASSERT_TRUE(NextToStep3());
    EXPECT_EQ(Text(kStep3, IDC_TITLE), "Infrastructure");
    EXPECT_EQ(Text(kStep3, IDC_SSID), ssid);
    // The SSID is carried over from step 2 and cannot be edited here. In the hand-typed path the
    // WPA choices are hidden.
    EXPECT_FALSE(Enabled(kStep3, IDC_SSID));
    EXPECT_TRUE(Checked(Control(kStep3, IDC_SECURITY_OPEN)));
    EXPECT_TRUE(Checked(Control(kStep3, IDC_ENCRYPTION_NONE)));
    for (int id : {IDC_KEY_HEX, IDC_KEY_ASCII}) {
        EXPECT_FALSE(Checked(Control(kStep3, id))) << id;
        EXPECT_FALSE(Enabled(kStep3, id)) << id;
    }
    EXPECT_FALSE(Enabled(kStep3, IDC_KEY));
    EXPECT_FALSE(Enabled(kStep3, IDC_KEY_CONFIRM));
    EXPECT_FALSE(Visible(kStep3, IDC_TIPS_FRAME));
    for (int id : {IDC_SECURITY_WPA, IDC_SECURITY_WPA2, IDC_ENCRYPTION_TKIP, IDC_ENCRYPTION_AES})
        EXPECT_FALSE(Visible(kStep3, id)) << id;
    EXPECT_EQ(Text(kStep3, IDC_KEY_LENGTH), "0 chars");

    // Next with empty edits goes on; coming back shows what was stored:
    // open, no encryption, no key type, no key.
    Click(kStep3, IDC_NEXT);
    ASSERT_TRUE(Shows(kStep4));
    Click(kStep4, IDC_BACK);
    ASSERT_TRUE(Shows(kStep3));
    EXPECT_TRUE(Checked(Control(kStep3, IDC_SECURITY_OPEN)));
    EXPECT_TRUE(Checked(Control(kStep3, IDC_ENCRYPTION_NONE)));
    EXPECT_FALSE(Checked(Control(kStep3, IDC_KEY_HEX)));
    EXPECT_FALSE(Checked(Control(kStep3, IDC_KEY_ASCII)));
    EXPECT_EQ(Text(kStep3, IDC_KEY), "");
}

TEST_F(ManualStepsTest, WepKeysByTypeAndTheRestoreOfTheChoices) {
    ASSERT_TRUE(OpenStep2(IDC_START_INFRASTRUCTURE));
    ASSERT_TRUE(NextToStep3());
    // Shared with WEP enables the key fields with Hex chosen. The wait lets the key edit become
    // enabled before anything is checked.
    Click(kStep3, IDC_SECURITY_SHARED);
    Click(kStep3, IDC_ENCRYPTION_WEP);
    ASSERT_TRUE(WaitUntil([&] { return Enabled(kStep3, IDC_KEY); }));
    EXPECT_TRUE(Checked(Control(kStep3, IDC_KEY_HEX)));
    EXPECT_TRUE(Enabled(kStep3, IDC_KEY_ASCII));
    EXPECT_TRUE(Enabled(kStep3, IDC_KEY_CONFIRM));
    EXPECT_TRUE(Visible(kStep3, IDC_TIPS_FRAME));
    EXPECT_EQ(Text(kStep3, IDC_SECURITY_TIPS_TEXT), kWepHexTip);

    struct Case {
        int keyType;
        const char* key;
        bool taken;
    } cases[] = {
        {IDC_KEY_HEX, "0123456789A", false},
        {IDC_KEY_HEX, "012345678G", false},
        {IDC_KEY_HEX, "abcdef0123", false},
        {IDC_KEY_HEX, "", false},
        {IDC_KEY_HEX, "ABCDEF0123", true},
        {IDC_KEY_HEX, "0123456789ABCDEF0123456789", true},
        {IDC_KEY_ASCII, "abcd", false},
        {IDC_KEY_ASCII, "abcdef", false},
        {IDC_KEY_ASCII, "a b;c", true},
        {IDC_KEY_ASCII, "thirteen13!!x", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Click(kStep3, c.keyType);
        const char* tip = c.keyType == IDC_KEY_HEX ? kWepHexTip : kWepAsciiTip;
        // The tip switches with the key type. Waiting for it makes sure the click has landed
        // before the key is typed.
        ASSERT_TRUE(WaitUntil([&] { return Text(kStep3, IDC_SECURITY_TIPS_TEXT) == tip; }));
        TypeKey(c.key, c.key);
        // Both length labels count the typed characters, the empty key included.
        EXPECT_EQ(Text(kStep3, IDC_KEY_LENGTH), std::to_string(std::string(c.key).size()) + " chars");
        EXPECT_EQ(Text(kStep3, IDC_KEY_CONFIRM_LENGTH), std::to_string(std::string(c.key).size()) + " chars");
        // Hex keys need 10 or 26 digits with uppercase letters, so lowercase, 11 digits, a 'G' and
        // the empty key are refused. ASCII keys need 5 or 13 characters of any kind, so 4 and 6
        // are refused while "a b;c" is taken.
        if (!c.taken) {
            EXPECT_TRUE(NextRefused(kStep3, tip));
            continue;
        }
        Click(kStep3, IDC_NEXT);
        ASSERT_TRUE(Shows(kStep4));
        // Back: every choice and the key as stored.
        Click(kStep4, IDC_BACK);
        ASSERT_TRUE(Shows(kStep3));
        EXPECT_TRUE(Checked(Control(kStep3, IDC_SECURITY_SHARED)));
        EXPECT_FALSE(Checked(Control(kStep3, IDC_SECURITY_OPEN)));
        EXPECT_TRUE(Checked(Control(kStep3, IDC_ENCRYPTION_WEP)));
        EXPECT_TRUE(Checked(Control(kStep3, c.keyType)));
        EXPECT_EQ(Text(kStep3, IDC_KEY), c.key);
        EXPECT_EQ(Text(kStep3, IDC_KEY_CONFIRM), c.key);
        EXPECT_EQ(Text(kStep3, IDC_KEY_LENGTH), std::to_string(std::string(c.key).size()) + " chars");
    }

    // A confirmation that differs only in case: refused, and emptied.
    Click(kStep3, IDC_KEY_HEX);
    // The confirmation is compared with case: the same digits in lowercase are refused.
    TypeKey("ABCDEF0123", "abcdef0123");
    EXPECT_TRUE(NextRefused(kStep3, kConfirmationDiffers));
    EXPECT_EQ(Text(kStep3, IDC_KEY_CONFIRM), "");

    // Step 1 shown again: step 3 opens with its defaults.
    Click(kStep3, IDC_BACK);
    ASSERT_TRUE(Shows(kStep2));
    Click(kStep2, IDC_BACK);
    ASSERT_TRUE(Shows(kStep1));
    Click(kStep1, IDC_START_INFRASTRUCTURE);
    ASSERT_TRUE(Shows(kStep2));
    ASSERT_TRUE(NextToStep3());
    EXPECT_TRUE(Checked(Control(kStep3, IDC_SECURITY_OPEN)));
    EXPECT_TRUE(Checked(Control(kStep3, IDC_ENCRYPTION_NONE)));
    EXPECT_FALSE(Enabled(kStep3, IDC_KEY));
}

}  // namespace

#ifdef ZEL_SKIN_LIBRARY
// The steps over their skin pictures, for the eye: coloured captions, texts
// on the picture, button pictures.
TEST_F(NetworkStepsTest, ScreenshotsOfTheSkinnedStepsByHand) {
    // The whole kit, so the steps are drawn over their skin pictures.
    StartKit(KitParts{true, true, true});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(OpenStep2(IDC_START_INFRASTRUCTURE));
    EXPECT_TRUE(ScreenshotOf(kStep2, "step2-manual"));
    ASSERT_TRUE(NextToStep3());
    EXPECT_TRUE(ScreenshotOf(kStep3, "step3-manual"));
    Click(kStep3, IDC_ENCRYPTION_WEP);
    // The tips frame appears only after WEP is chosen. Waiting for it means the screenshot shows
    // the WEP layout.
    ASSERT_TRUE(WaitUntil([&] { return Visible(kStep3, IDC_TIPS_FRAME); }));
    EXPECT_TRUE(ScreenshotOf(kStep3, "step3-manual-wep"));
    Click(kStep3, IDC_BACK);
    ASSERT_TRUE(Shows(kStep2));
    Click(kStep2, IDC_BACK);
    ASSERT_TRUE(Shows(kStep1));
    Click(kStep1, IDC_START_ADHOC);
    ASSERT_TRUE(Shows(kStep2));
    EXPECT_TRUE(ScreenshotOf(kStep2, "step2-adhoc"));
}
#endif
