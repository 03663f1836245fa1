// The edit dialog's rules apart from its window: codes of the shown texts
// and the first failing check of Save, each row one change to a profile
// that would be saved.
#include "EditProfileForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(EditProfileFormTest, ShownTextsBackToCodes) {
    // Each row pairs a converter with a shown text and the code it must give. A text that is
    // already a digit passes through for create type and security ("7" gives "7", "2" gives "2").
    // KeyTypeCodeOfText gives an empty code for anything but HEX or ASCII, including "2".
    const struct {
        std::string (*convert)(const std::string&);
        const char* text;
        const char* code;
    } cases[] = {
        {CreateTypeCodeOfText, "Ad-hoc", "2"},
        {CreateTypeCodeOfText, "Infrastructure Manual", "4"},
        {CreateTypeCodeOfText, "Infrastructure Auto", "3"},
        {CreateTypeCodeOfText, "904SI", "1"},
        {CreateTypeCodeOfText, "7", "7"},
        {SecurityCodeOfText, "Open", "0"},
        {SecurityCodeOfText, "Shared", "1"},
        {SecurityCodeOfText, "WPA-PSK", "3"},
        {SecurityCodeOfText, "WPA2-PSK", "5"},
        {SecurityCodeOfText, "2", "2"},
        {EncryptionCodeOfText, "None", "0"},
        {EncryptionCodeOfText, "WEP", "1"},
        {EncryptionCodeOfText, "TKIP", "2"},
        {EncryptionCodeOfText, "AES", "3"},
        {KeyTypeCodeOfText, "HEX", "0"},
        {KeyTypeCodeOfText, "ASCII", "1"},
        {KeyTypeCodeOfText, "", ""},
        {KeyTypeCodeOfText, "2", ""},
    };
    // The input text is streamed into the failure message, so a failing row names itself.
    for (const auto& c : cases) EXPECT_EQ(c.convert(c.text), c.code) << c.text;
}

// Builds a profile that passes every Save check: manual infrastructure (create type 4), WEP
// (encryption 1) with a 10-digit upper-case hex key (key type 0) equal to its confirmation, no
// FTP, and an upload path that starts with a drive. Each case below changes only what it tests.
EditSaveFields Saveable() {
    EditSaveFields f;
    f.createType = "4";
    f.ssid = "Office";
    f.ipAddress = "192.168.1.20";
    f.serverIp = "192.168.1.10";
    f.gateway = "192.168.1.1";
    f.encryption = "1";
    f.keyType = "0";
    f.key = f.confirmation = "ABCDEF0123";
    f.ftpFlag = 0;
    f.uploadPath = "D:\\Pictures";
    return f;
}

// FirstSaveProblem returns the message of the first failing check, or nullptr. The "missing IP
// before an illegal one" row fixes that a missing address wins over one ending in .0, even when
// the .0 address is the first field.
TEST(EditProfileFormTest, SaveChecksInTheirOrder) {
    // The edit dialog's WEP hex wording has a blank after the line break, unlike the constant in
    // the field rules tests.
    const char* wepHex = "Please type 10 or 26 Hexadecimal digitals! \n (A-F,0-9, For example: \xA1\xA7"
                         "ABC1234567\xA1\xA8)";
    const char* wpaHex = "Please type 64 Hexadecimal digitals! \n(For example\xA1\xA7" "abc12345...\xA1\xA8!)";
    const struct {
        const char* change;
        std::function<void(EditSaveFields&)> apply;
        const char* message;  // nullptr: saved
    } cases[] = {
        {"nothing", [](EditSaveFields&) {}, nullptr},
        {"no IP address", [](EditSaveFields& f) { f.ipAddress = "0.0.0.0"; }, "Please key the IP address!"},
        {"no server IP", [](EditSaveFields& f) { f.serverIp = "0.0.0.0"; }, "Please key the IP address!"},
        {"missing IP before an illegal one",
         [](EditSaveFields& f) { f.ipAddress = "10.0.0.0"; f.serverIp = "0.0.0.0"; }, "Please key the IP address!"},
        {"IP ends in .0", [](EditSaveFields& f) { f.ipAddress = "192.168.1.0"; }, "The IP address is illegal!"},
        {"server IP ends in .0", [](EditSaveFields& f) { f.serverIp = "10.0.0.0"; }, "The IP address is illegal!"},
        {"IP ends in .10", [](EditSaveFields& f) { f.ipAddress = "192.168.1.10"; }, nullptr},
        {"automatic addressing without IP", [](EditSaveFields& f) {
             // Create type 3 lets the transmitter's own IP be missing; the next case shows the
             // server IP is still required.
             f.createType = "3";
             f.ipAddress = "0.0.0.0";
         }, nullptr},
        {"automatic addressing without server IP", [](EditSaveFields& f) {
             f.createType = "3";
             f.ipAddress = "0.0.0.0";
             f.serverIp = "0.0.0.0";
         }, "Please key the IP address!"},
        {"no SSID", [](EditSaveFields& f) { f.ssid = ""; }, "Please key the SSID name!"},
        {"SSID with a blank", [](EditSaveFields& f) { f.ssid = "My Net"; }, nullptr},
        {"SSID with a slash", [](EditSaveFields& f) { f.ssid = "a/b"; }, "Only alphanumeric characters are allowed"},
        {"SSID ending in a blank", [](EditSaveFields& f) { f.ssid = "Net "; },
         "Only alphanumeric characters are allowed"},
        {"manual without gateway", [](EditSaveFields& f) { f.gateway = "0.0.0.0"; },
         "Please key the Gateway address!"},
        {"ad-hoc without gateway", [](EditSaveFields& f) { f.createType = "2"; f.gateway = "0.0.0.0"; },
         "Please key the Gateway address!"},
        {"auto without gateway", [](EditSaveFields& f) { f.createType = "3"; f.gateway = "0.0.0.0"; }, nullptr},
        {"904SI without gateway", [](EditSaveFields& f) { f.createType = "1"; f.gateway = "0.0.0.0"; }, nullptr},
        {"WEP hex of 11", [](EditSaveFields& f) { f.key = f.confirmation = "ABCDEF01234"; }, wepHex},
        {"WEP hex lower case", [](EditSaveFields& f) { f.key = f.confirmation = "abcdef0123"; }, wepHex},
        {"TKIP hex of 63", [](EditSaveFields& f) {
             // TKIP needs exactly 64 hex digits, so 63 gives the WPA hex message, while AES with
             // exactly 64 passes.
             f.encryption = "2";
             f.key = f.confirmation = std::string(63, 'A');
         }, wpaHex},
        {"AES hex of 64", [](EditSaveFields& f) {
             f.encryption = "3";
             f.key = f.confirmation = std::string(64, 'A');
         }, nullptr},
        {"WEP without key type", [](EditSaveFields& f) { f.keyType = ""; f.key = f.confirmation = "x"; }, nullptr},
        {"empty key with WEP", [](EditSaveFields& f) { f.keyType = ""; f.key = f.confirmation = ""; },
         "Please key the password!"},
        {"no encryption, no key", [](EditSaveFields& f) {
             // With encryption 0, an empty key type and an empty key pass every key check.
             f.encryption = "0";
             f.keyType = "";
             f.key = f.confirmation = "";
         }, nullptr},
        {"confirmation differs", [](EditSaveFields& f) { f.confirmation = "ABCDEF0124"; },
         "Please key the correct password and confirm password!"},
        {"path without drive", [](EditSaveFields& f) { f.uploadPath = "Pictures"; },
         "Update Path illegal, please select a correct path!"},
        {"FTP path without drive", [](EditSaveFields& f) { f.ftpFlag = 1; f.uploadPath = "/"; }, nullptr},
    };
    for (const auto& c : cases) {
        EditSaveFields fields = Saveable();
        c.apply(fields);
        // Each case starts again from Saveable, so no change leaks from the previous row.
        const char* message = FirstSaveProblem(fields);
        if (!c.message) {
            EXPECT_EQ(message, nullptr) << c.change << ": " << message;
        } else {
            // ASSERT stops the case before EXPECT_STREQ could be handed a null pointer.
            ASSERT_NE(message, nullptr) << c.change;
            EXPECT_STREQ(message, c.message) << c.change;
        }
    }
}

TEST(EditProfileFormTest, TargetFileAndSameFile) {
    // Joins folder and SSID with a backslash and appends ".txt", keeping the blank in the name.
    EXPECT_EQ(EditTargetPath("C:\\P", "My Net"), "C:\\P\\My Net.txt");
    // The comparison ignores letter case across the whole path, but a differing length or a single
    // differing letter gives false.
    EXPECT_TRUE(SameFilePath("C:\\P\\Office.txt", "c:\\p\\OFFICE.TXT"));
    EXPECT_FALSE(SameFilePath("C:\\P\\Office.txt", "C:\\P\\Office2.txt"));
    EXPECT_FALSE(SameFilePath("C:\\P\\Lab.txt", "C:\\P\\Lob.txt"));
}

}  // namespace
