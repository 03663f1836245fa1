// The rules applied to what the user types, one table per rule: each row
// a text and the message it must give (nullptr: accepted).
#include "FieldRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One table row: the typed text and the message it must give, or nullptr when accepted.
struct TextCase {
    std::string text;
    const char* message;
};

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

// Messages compared by text: a rule may hand out any pointer to the text.
void ExpectMessage(const char* expected, const char* actual, const std::string& text) {
    if (!expected) {
        EXPECT_EQ(actual, nullptr) << "text \"" << text << "\" gave \"" << actual << "\"";
        return;
    }
    // On an accepted text the ASSERT leaves the function, so EXPECT_STREQ never sees a null
    // actual.
    ASSERT_NE(actual, nullptr) << "text \"" << text << "\" was accepted";
    EXPECT_STREQ(expected, actual) << "text \"" << text << "\"";
}

// These messages are shared by several tables; kWepHex has no blank after the line break, and the
// edit dialog's variant is checked separately below.
const char kOnlyAlnum[] = "Only alphanumeric characters are allowed";
const char kWepHex[] = "Please type 10 or 26 Hexadecimal digitals! \n(A-F,0-9, For example: \xA1\xA7" "ABC1234567\xA1\xA8)";
const char kWepAscii[] = "Please type 5 or 13 ASCII character! \n(a-z, A-Z, 0-9, For example: \xA1\xA7" "Abe2Q\xA1\xA8)";
const char kWpaHex[] = "Please type 64 Hexadecimal digitals! \n(For example\xA1\xA7" "abc12345...\xA1\xA8!)";
const char kWpaAscii[] = "Please type 8~63 ASCII character! \n(For example\xA1\xA7" "abE23Fd22...\xA1\xA8!)";

}  // namespace

TEST(FieldRulesTest, Ssid) {
    const char* length = "SSID name is limited up to 15 alphanumerical characters";
    // SSIDs up to 15 characters pass, blanks and punctuation included, and so does an empty one. A
    // control character or a non-ASCII byte gives the alphanumeric message, but only when the
    // length is within 15.
    const TextCase cases[] = {
        {"", nullptr},
        {"Office", nullptr},
        {"My Net ~!@#$%", nullptr},
        {Repeat('a', 15), nullptr},
        {Repeat('a', 16), length},
        {Repeat('\x80', 16), length},  // the length is checked first
        {"Caf\xE9", kOnlyAlnum},
        {"tab\there", kOnlyAlnum},
        {"del\x7F", kOnlyAlnum},
    };
    for (const auto& c : cases) ExpectMessage(c.message, CheckSsid(c.text), c.text);
    // Presence checks emptiness alone: a single blank counts as a name.
    ExpectMessage("Please key the SSID name!", CheckSsidPresent(""), "");
    ExpectMessage(nullptr, CheckSsidPresent(" "), " ");
}

TEST(FieldRulesTest, SsidThatNamesAFile) {
    // Used when the SSID becomes a file name (as EditTargetPath shows). It refuses the characters
    // that cannot stand in a Windows file name and any leading or trailing blank, while inner
    // blanks and . - _ ~ ! pass.
    const TextCase cases[] = {
        {"Office", nullptr}, {"My Net", nullptr}, {"a.b-c_d~!", nullptr},
        {"a\\b", kOnlyAlnum}, {"a/b", kOnlyAlnum},   {"C:", kOnlyAlnum},  {"a*", kOnlyAlnum},
        {"a?", kOnlyAlnum},   {"\"q\"", kOnlyAlnum},  {"<a>", kOnlyAlnum}, {"a|b", kOnlyAlnum},
        {" Net", kOnlyAlnum}, {"Net ", kOnlyAlnum},
    };
    for (const auto& c : cases) ExpectMessage(c.message, CheckSsidAsFileName(c.text), c.text);
}

TEST(FieldRulesTest, KeyByEncryptionAndKeyType) {
    struct KeyCase {
        int encryption;
        int keyType;
        std::string key;
        const char* message;
    };
    // WEP hex needs exactly 10 or 26 upper-case hex digits. WEP ASCII needs 5 or 13 printable
    // characters, blanks and punctuation included. TKIP or AES hex needs exactly 64 upper-case
    // digits, and TKIP or AES ASCII needs 8 to 63 characters. With kKeyNone no rule applies, even
    // under WEP.
    const KeyCase cases[] = {
        {kEncryptionWep, kKeyHex, "ABC1234567", nullptr},
        {kEncryptionWep, kKeyHex, Repeat('F', 26), nullptr},
        {kEncryptionWep, kKeyHex, "ABC12345678", kWepHex},
        {kEncryptionWep, kKeyHex, "ABC123456G", kWepHex},  // a letter after F
        {kEncryptionWep, kKeyHex, "abc1234567", kWepHex},  // lower case
        {kEncryptionWep, kKeyHex, "", kWepHex},
        {kEncryptionWep, kKeyAscii, "a b;~", nullptr},
        {kEncryptionWep, kKeyAscii, Repeat('x', 13), nullptr},
        {kEncryptionWep, kKeyAscii, Repeat('x', 6), kWepAscii},
        {kEncryptionTkip, kKeyHex, Repeat('0', 64), nullptr},
        {kEncryptionAes, kKeyHex, Repeat('A', 63), kWpaHex},
        {kEncryptionAes, kKeyHex, Repeat('a', 64), kWpaHex},
        {kEncryptionTkip, kKeyAscii, Repeat('k', 8), nullptr},
        {kEncryptionAes, kKeyAscii, Repeat('k', 63), nullptr},
        {kEncryptionAes, kKeyAscii, Repeat('k', 7), kWpaAscii},
        {kEncryptionTkip, kKeyAscii, Repeat('k', 64), kWpaAscii},
        {kEncryptionNone, kKeyNone, "", nullptr},
        {kEncryptionWep, kKeyNone, "", nullptr},  // no rule for this pair
    };
    for (const auto& c : cases) {
        // The pair is traced because several rows share the same key text under different
        // settings.
        SCOPED_TRACE(testing::Message() << "encryption " << c.encryption << " key type " << c.keyType);
        ExpectMessage(c.message, CheckKey(c.encryption, c.keyType, c.key), c.key);
    }
}

TEST(FieldRulesTest, EditDialogWepHexMessageHasBlankAfterLineBreak) {
    // The KeyMessages argument picks the wording. EditDialog gives the WEP hex message with a
    // blank after the line break, while the WPA ASCII message stays the default one.
    const char* message = CheckKey(kEncryptionWep, kKeyHex, "123", KeyMessages::EditDialog);
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ("Please type 10 or 26 Hexadecimal digitals! \n (A-F,0-9, For example: \xA1\xA7" "ABC1234567\xA1\xA8)",
                 message);
    ExpectMessage(kWpaAscii, CheckKey(kEncryptionAes, kKeyAscii, "123", KeyMessages::EditDialog), "123");
}

TEST(FieldRulesTest, KeyPresenceAndConfirmation) {
    // Whether an empty key is refused depends on the encryption: refused with WEP, accepted with
    // none.
    ExpectMessage("Please key the password!", CheckKeyPresent(kEncryptionWep, ""), "");
    ExpectMessage(nullptr, CheckKeyPresent(kEncryptionNone, ""), "");
    ExpectMessage(nullptr, CheckKeyPresent(kEncryptionAes, "k"), "k");
    const char* mismatch = "Please key the correct password and confirm password!";
    ExpectMessage(nullptr, CheckKeyConfirmation("Secret12", "Secret12"), "Secret12");
    // The confirmation must match exactly, letter case included.
    ExpectMessage(mismatch, CheckKeyConfirmation("Secret12", "secret12"), "secret12");
    ExpectMessage(mismatch, CheckKeyConfirmation("Secret12", ""), "");
}

TEST(FieldRulesTest, KeyTips) {
    struct TipCase {
        int encryption;
        int keyType;
        const char* tip;
    };
    // Tips are the hints shown before typing. The TKIP hex tip keeps the WEP example wording with
    // 64 digits, which differs from kWpaHex, and there is no tip without encryption.
    const TipCase cases[] = {
        {kEncryptionWep, kKeyHex, kWepHex},
        {kEncryptionWep, kKeyAscii, kWepAscii},
        {kEncryptionTkip, kKeyHex,
         "Please type 64 Hexadecimal digitals! \n(A-F,0-9, For example: \xA1\xA7" "ABC1234567\xA1\xA8)"},
        {kEncryptionAes, kKeyAscii, kWpaAscii},
        {kEncryptionNone, kKeyHex, nullptr},
    };
    for (const auto& c : cases) ExpectMessage(c.tip, KeyTipText(c.encryption, c.keyType), "tip");
}

TEST(FieldRulesTest, FtpIdPasswordAndPath) {
    struct RuleCase {
        const char* (*rule)(const std::string&);
        std::string text;
        const char* message;
    };
    const char* idLength = "FTP ID is limited up to 31 alphanumerical characters";
    const char* passwordLength = "FTP Password is limited up to 15 alphanumerical characters";
    const char* pathLength = "The path is limited up to 127 characters";
    // An FTP ID allows up to 31 characters, letters and digits only, and the length is checked
    // before the characters. A password allows up to 15 with the same character rule. An upload
    // path is limited only by length, so 127 characters of any kind pass and an empty path passes
    // while typing.
    const RuleCase cases[] = {
        {CheckFtpId, "", nullptr},
        {CheckFtpId, "Anonymous09az", nullptr},
        {CheckFtpId, Repeat('i', 31), nullptr},
        {CheckFtpId, Repeat('i', 32), idLength},
        {CheckFtpId, Repeat('-', 32), idLength},  // the length first
        {CheckFtpId, "user_1", kOnlyAlnum},
        {CheckFtpId, "user 1", kOnlyAlnum},
        {CheckFtpId, "\xC4rger", kOnlyAlnum},
        {CheckFtpPassword, Repeat('p', 15), nullptr},
        {CheckFtpPassword, Repeat('p', 16), passwordLength},
        {CheckFtpPassword, "pass.word", kOnlyAlnum},
        {CheckUploadPath, "", nullptr},
        {CheckUploadPath, "C:\\Pictures in; any \xE9 way", nullptr},
        {CheckUploadPath, Repeat('p', 127), nullptr},
        {CheckUploadPath, Repeat('p', 128), pathLength},
    };
    for (const auto& c : cases) ExpectMessage(c.message, c.rule(c.text), c.text);
}

TEST(FieldRulesTest, UploadPathNeedsDriveAtSave) {
    const char* illegal = "Update Path illegal, please select a correct path!";
    // At Save the path must begin with a drive letter and colon: "C:" alone passes, while an empty
    // path, a bare letter, a UNC path and a slash path fail.
    const TextCase cases[] = {
        {"C:", nullptr}, {"D:\\Pictures", nullptr}, {"", illegal}, {"C", illegal}, {"\\\\server\\in", illegal}, {"/in", illegal},
    };
    for (const auto& c : cases) ExpectMessage(c.message, CheckUploadPathHasDrive(c.text), c.text);
}

TEST(FieldRulesTest, ServerPort) {
    struct PortCase {
        std::string text;
        const char* replacement;  // nullptr: accepted as it is
    };
    // A rejected port comes with a replacement: "1" for empty, zero, negative or unreadable text,
    // and "65535" for anything above, even beyond int range. Leading zeros pass.
    const PortCase cases[] = {
        {"1", nullptr},       {"8000", nullptr},   {"65535", nullptr},  {"021", nullptr},
        {"", "1"},            {"0", "1"},          {"abc", "1"},        {"-5", "1"},
        {"65536", "65535"},   {"70000", "65535"}, {"99999999999999999999", "65535"},
        {" 80", nullptr},     {"80x", nullptr},    // read as far as the digits go
    };
    for (const auto& c : cases) {
        // The sentinel shows whether the rule wrote a replacement; an accepted port must leave it
        // alone.
        std::string replacement = "untouched";
        const char* message = CheckServerPort(c.text, replacement);
        if (!c.replacement) {
            EXPECT_EQ(message, nullptr) << "\"" << c.text << "\"";
            EXPECT_EQ(replacement, "untouched") << "\"" << c.text << "\"";
        } else {
            ExpectMessage("The server port is limited in between 1 to 65535", message, c.text);
            EXPECT_EQ(replacement, c.replacement) << "\"" << c.text << "\"";
        }
    }
}

TEST(FieldRulesTest, IpAddresses) {
    struct AddressCase {
        std::string address;
        bool missing;
        bool endsInZero;
    };
    const AddressCase cases[] = {
        {"0.0.0.0", true, true},          {"", true, false},
        {"192.168.1.0", false, true},     {"192.168.1.10", false, false},
        {"192.168.1.100", false, false},  {"10.0.0.1", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IpAddressMissing(c.address), c.missing) << c.address;
        EXPECT_EQ(IpAddressEndsInZero(c.address), c.endsInZero) << c.address;
    }
}

TEST(FieldRulesTest, ProfileName) {
    const char* length = "Profile name is limited up to 15 alphanumerical characters";
    const char* missing = "Please key the profile name!";
    struct NameCase {
        std::string name;
        const char* whileTyping;
        const char* atSave;
    };
    // Each name is checked twice, while typing and at Save. An empty name passes while typing but
    // is missing at Save; hyphen, blank and parentheses are allowed, and a non-ASCII byte gives
    // the length message.
    const NameCase cases[] = {
        {"Office", nullptr, nullptr},
        {"My Net-2 (old)", nullptr, nullptr},
        {Repeat('n', 15), nullptr, nullptr},
        {Repeat('n', 16), length, length},
        {"Caf\xE9", length, length},
        {"", nullptr, missing},
        {"..\\x", kOnlyAlnum, kOnlyAlnum},
        {"a/b", kOnlyAlnum, kOnlyAlnum},
        {"C:x", kOnlyAlnum, kOnlyAlnum},
        {"a*", kOnlyAlnum, kOnlyAlnum},
        {"a?", kOnlyAlnum, kOnlyAlnum},
        {"\"a\"", kOnlyAlnum, kOnlyAlnum},
        {"<a>", kOnlyAlnum, kOnlyAlnum},
        {"a|b", kOnlyAlnum, kOnlyAlnum},
        {" lead", kOnlyAlnum, kOnlyAlnum},
        // A blank typed at the end may be followed by more: refused only at Save.
        {"My ", nullptr, kOnlyAlnum},
    };
    for (const auto& c : cases) {
        ExpectMessage(c.whileTyping, CheckProfileNameTyping(c.name), c.name);
        ExpectMessage(c.atSave, CheckProfileNameAtSave(c.name), c.name);
    }
}
