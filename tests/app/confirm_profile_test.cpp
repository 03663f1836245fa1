// What step 5 shows and writes for the wizard's fields.
#include "ConfirmProfile.h"
#include "WizardSample.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns the value of the first row whose label matches; a missing label yields "<no row>", so an
// absent row fails the comparison instead of matching an empty value.
std::string ValueOf(const std::vector<ProfileRow>& rows, const std::string& label) {
    for (const auto& row : rows)
        if (row.label == label) return row.value;
    return "<no row>";
}

}  // namespace

TEST(ConfirmProfileTest, RowsByNetworkType) {
    // One case is a network type and addressing flag applied to the same completed wizard. Type 3
    // picks between the two Infrastructure texts by ipAuto. Type 2 always shows Ad-hoc and adds an
    // RF Channel row at the end, giving 16 rows instead of 15.
    struct RowsCase {
        int networkType;
        int ipAuto;
        const char* createType;
        bool channelRow;
    };
    const RowsCase cases[] = {
        {3, 1, "Infrastructure Auto", false},
        {3, 0, "Infrastructure Manua|", false},
        {2, 0, "Ad-hoc", true},
        {2, 1, "Ad-hoc", true},  // ad-hoc whatever the addressing flag says
    };
    for (const auto& c : cases) {
        WizardProfile w = CompletedWizard(3, 0);
        w.networkType = c.networkType;
        w.ipAuto = c.ipAuto;
        // The channel is set in every case, so only the network type decides whether its row
        // appears.
        w.rfChannel = "6";
        std::vector<ProfileRow> rows = ConfirmRows(w);
        SCOPED_TRACE(c.createType);
        // ASSERT rather than EXPECT, because with a wrong count the front and back rows would be
        // other rows.
        ASSERT_EQ(rows.size(), c.channelRow ? 16u : 15u);
        EXPECT_EQ(rows.front().label, "Create Type");
        EXPECT_EQ(rows.front().value, c.createType);
        EXPECT_EQ(rows.back().label, c.channelRow ? "RF Channel" : "Pelu File Server Upload Path");
        if (c.channelRow) {
            EXPECT_EQ(rows.back().value, "6");
        }
    }
}

TEST(ConfirmProfileTest, RowsShowTheWizardsNames) {
    struct NameCase {
        const char* security;
        const char* shown;
    };
    const NameCase cases[] = {
        {"WPA2-Personal", "WPA2-PSK"}, {"WPA-Personal", "WPA-PSK"}, {"open", "open"}, {"Shared", "Shared"}};
    for (const auto& c : cases) {
        // Only the security field changes, so each row shows one name mapping: the two Personal
        // names become PSK names, and other names pass through unchanged.
        WizardProfile w = CompletedWizard(3, 0);
        w.security = c.security;
        EXPECT_EQ(ValueOf(ConfirmRows(w), "Security"), c.shown);
    }
    WizardProfile w = CompletedWizard(3, 0);
    w.encryption = "none";
    w.keyType = "";
    w.key = "";
    // A server flag of 1 turns the Server Type row to "FTP Server"; the upload path row still
    // shows the wizard's backslash path.
    w.ftpServer = 1;
    w.ftpId = "bob";
    w.ftpPassword = "pw";
    std::vector<ProfileRow> rows = ConfirmRows(w);
    EXPECT_EQ(ValueOf(rows, "Encryption"), "none");
    EXPECT_EQ(ValueOf(rows, "Key Type"), "");
    EXPECT_EQ(ValueOf(rows, "Server Type"), "FTP Server");
    EXPECT_EQ(ValueOf(rows, "Password"), "pw");  // shown in clear
    EXPECT_EQ(ValueOf(rows, "Pelu File Server Upload Path"), "C:\\Received\\");  // as chosen
}

TEST(ConfirmProfileTest, FileTextByNetworkTypeAndServer) {
    struct TextCase {
        int networkType;
        int ipAuto;
        int ftpServer;
        const char* text;
    };
    // Each expected text is semicolon-joined fields, each ending in a semicolon, led by the create
    // code. Type 3 with ipAuto 0 gives 4, with ipAuto 1 gives 3, and type 2 gives 2. With
    // ftpServer 1 the path field becomes "/" and the field before 8000 becomes 1. The ad-hoc case
    // also appends the channel 6 as a last field.
    const TextCase cases[] = {
        {3, 0, 0, "4;Office;192.168.1.100;;;192.168.1.99;C:/Received;Secret12;Office;5;3;1;255.255.255.0;"
                  "192.168.1.254;0;8000;"},
        {3, 1, 0, "3;Office;192.168.1.100;;;192.168.1.99;C:/Received;Secret12;Office;5;3;1;255.255.255.0;"
                  "192.168.1.254;0;8000;"},
        {2, 0, 1, "2;Office;192.168.1.100;;;192.168.1.99;/;Secret12;Office;5;3;1;255.255.255.0;"
                  "192.168.1.254;1;8000;6;"},
    };
    for (const auto& c : cases) {
        WizardProfile w = CompletedWizard(3, 0);
        w.networkType = c.networkType;
        w.ipAuto = c.ipAuto;
        w.ftpServer = c.ftpServer;
        w.rfChannel = "6";
        Profile p = ProfileOf(w);
        ProfileCodes codes;
        // Formatting is only compared once ProfileCodesOf reports success; a false result ends the
        // test here.
        ASSERT_TRUE(ProfileCodesOf(p, codes));
        EXPECT_EQ(FormatProfileText(p, codes), c.text);
    }
}
