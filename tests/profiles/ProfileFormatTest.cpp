// The profile file: writing, the two checks, reading back and the display rows.
#include <gtest/gtest.h>

#include "ProfileFiles.h"
#include "ProfileFormat.h"
#include "ProfileStore.h"
#include "TestFolder.h"

namespace {

// Access point, automatic addressing, WPA2 with an ASCII key, the kit's own server.
Profile OfficeProfile() {
    // Starts from a default-constructed Profile, so rfChannel, ftpId and ftpPassword stay empty.
    // That is why each access-point line expected below has two empty fields after the IP and no
    // channel at the end.
    Profile p;
    p.createType = "3";
    p.ssid = "Office";
    p.ipAddress = "0.0.0.0";
    p.serverIp = "192.168.1.10";
    // Held with backslashes and a trailing one. UploadPathField turns this into "D:/Pictures" in
    // the file, and reading gives back that converted form, not this one.
    p.uploadPath = "D:\\Pictures\\";
    p.key = "K";
    p.securityCode = "5";
    p.encryptionCode = "3";
    p.keyTypeCode = "1";
    p.subnetMask = "0.0.0.0";
    p.gateway = "0.0.0.0";
    // Server type 0 selects the folder form of the upload path. Type 1 writes "/" instead, as the
    // "codes written as numbers" case shows.
    p.ftpServer = "0";
    p.serverPort = "8000";
    return p;
}

// Ad-hoc variant. Create type "2" is the one that makes the writer add the RF channel as the
// seventeenth field, so rfChannel is set only here.
Profile AdHocProfile() {
    // Copies every office field first, so the expected ad-hoc line differs from the access-point
    // line only in type, SSID and the trailing channel.
    Profile p = OfficeProfile();
    p.createType = "2";
    p.ssid = "Cam";
    p.rfChannel = "6";
    return p;
}

// Each case writes into a fresh folder and compares the whole file. Every field ends with ";", in
// this order: create type, SSID, IP, FTP id, FTP password, server IP, upload path, key, the SSID
// again, security, encryption, key type, mask, gateway, server type and port. The channel follows
// only for ad-hoc.
TEST(ProfileWrite, WritesTheFieldsInFileOrder) {
    struct {
        const char* what;
        Profile profile;
        const char* expected;
    } cases[] = {
        {"access point", OfficeProfile(),
         "3;Office;0.0.0.0;;;192.168.1.10;D:/Pictures;K;Office;5;3;1;0.0.0.0;0.0.0.0;0;8000;"},
        {"ad-hoc ends with port and channel", AdHocProfile(),
         "2;Cam;0.0.0.0;;;192.168.1.10;D:/Pictures;K;Cam;5;3;1;0.0.0.0;0.0.0.0;0;8000;6;"},
        {"channel dropped for access point",
         [] { Profile p = OfficeProfile(); p.rfChannel = "6"; return p; }(),
         "3;Office;0.0.0.0;;;192.168.1.10;D:/Pictures;K;Office;5;3;1;0.0.0.0;0.0.0.0;0;8000;"},
        {"codes written as numbers",
         [] { Profile p = OfficeProfile(); p.createType = "04"; p.securityCode = "00"; p.ftpServer = "1";
              // Server type 1 makes the upload path field "/" whatever the folder, and writes the
              // FTP id and password. "04" and "00" come out as "4" and "0" because the codes are
              // written as numbers, not copied as text.
              p.ftpId = "me"; p.ftpPassword = "pw"; return p; }(),
         "4;Office;0.0.0.0;me;pw;192.168.1.10;/;K;Office;0;3;1;0.0.0.0;0.0.0.0;1;8000;"},
        {"no key type written as 0",
         [] { Profile p = OfficeProfile(); p.keyTypeCode = ""; return p; }(),
         "3;Office;0.0.0.0;;;192.168.1.10;D:/Pictures;K;Office;5;3;0;0.0.0.0;0.0.0.0;0;8000;"},
    };
    // A new TestFolder per case keeps a file written by one case from being read by the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder dir;
        const std::string path = dir / "p.txt";
        ASSERT_TRUE(WriteProfileFile(path, c.profile));
        EXPECT_EQ(ReadText(path), c.expected);
        // A successful write must leave no file named path plus ".tmp" behind.
        EXPECT_FALSE(PathExists(path + ".tmp"));
    }
}

// For server type 0, backslashes become slashes and one trailing backslash is cut, so "C:\\" gives
// "C:". A path ending in another character, like "D:/x", keeps it. For server type 1 the result is
// "/" even for an empty folder.
TEST(ProfileWrite, UploadPathRule) {
    struct {
        const char* folder;
        int serverType;
        const char* expected;
    } cases[] = {
        {"D:\\Pictures\\", 0, "D:/Pictures"},
        {"C:\\", 0, "C:"},
        {"D:\\a\\\\", 0, "D:/a/"},  // only the one final character is left out
        {"D:/x", 0, "D:/x"},
        {"", 0, ""},
        {"D:\\Pictures", 1, "/"},
        {"", 1, "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UploadPathField(c.folder, c.serverType), c.expected) << c.folder << " type " << c.serverType;
}

// Each profile here can't be held by the format. They are a create type that isn't a number or
// lies above "4", an empty code, a code with a blank, an eleven-digit server type, and a ";"
// inside a text field, which would shift every later position.
TEST(ProfileWrite, RefusesWhatTheFileCannotHoldAndLeavesTheOldFile) {
    struct {
        const char* what;
        Profile profile;
    } cases[] = {
        {"create type not a number", [] { Profile p = OfficeProfile(); p.createType = "x"; return p; }()},
        {"create type out of range", [] { Profile p = OfficeProfile(); p.createType = "5"; return p; }()},
        {"empty security code", [] { Profile p = OfficeProfile(); p.securityCode = ""; return p; }()},
        {"key type with a blank", [] { Profile p = OfficeProfile(); p.keyTypeCode = "1 "; return p; }()},
        {"server type too large", [] { Profile p = OfficeProfile(); p.ftpServer = "99999999999"; return p; }()},
        {"separator in the key", [] { Profile p = OfficeProfile(); p.key = "a;b"; return p; }()},
        {"separator in the SSID", [] { Profile p = OfficeProfile(); p.ssid = "a;"; return p; }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder dir;
        const std::string path = dir / "p.txt";
        // The old content proves that a refused write doesn't truncate or replace the target.
        ASSERT_TRUE(WriteText(path, "old"));
        EXPECT_FALSE(WriteProfileFile(path, c.profile));
        EXPECT_EQ(ReadText(path), "old");
        // A refused write also leaves no scratch file.
        EXPECT_FALSE(PathExists(path + ".tmp"));
    }
}

// A regular file named "Profile" stands where the folder should be, so nothing can be created
// below it.
TEST(ProfileWrite, FolderThatCannotBeWrittenCreatesNothing) {
    TestFolder dir;
    // A file where the folder should be: nothing can be created below it.
    ASSERT_TRUE(WriteText(dir / "Profile", "x"));
    const std::string path = JoinPath(dir / "Profile", "p.txt");
    // The write must fail as a whole, with no file at the target path afterwards.
    EXPECT_FALSE(WriteProfileFile(path, OfficeProfile()));
    EXPECT_FALSE(PathExists(path));
    // The blocking file itself is left as it was.
    EXPECT_EQ(ReadText(dir / "Profile"), "x");
}

// The old content is 500 bytes, longer than the new line, so any leftover tail would show in the
// comparison. The stale ".tmp" from before must not make the write fail and must be gone
// afterwards.
TEST(ProfileWrite, ReplacesAnExistingProfileWhole) {
    TestFolder dir;
    const std::string path = dir / "Office.txt";
    ASSERT_TRUE(WriteText(path, std::string(500, 'z')));
    ASSERT_TRUE(WriteText(path + ".tmp", "left from an earlier crash"));
    ASSERT_TRUE(WriteProfileFile(path, OfficeProfile()));
    EXPECT_EQ(ReadText(path), "3;Office;0.0.0.0;;;192.168.1.10;D:/Pictures;K;Office;5;3;1;0.0.0.0;0.0.0.0;0;8000;");
    EXPECT_FALSE(PathExists(path + ".tmp"));
}

// A round trip through the file with a blank in the SSID and an FTP id set, on an ad-hoc profile
// so the channel is written and read too.
TEST(ProfileRead, WritesAndReadsBackAnAdHocProfile) {
    TestFolder dir;
    const std::string path = dir / "Cam.txt";
    Profile written = AdHocProfile();
    written.ssid = "My Net";
    written.ftpId = "user";
    ASSERT_TRUE(WriteProfileFile(path, written));
    Profile read;
    ASSERT_TRUE(ReadProfileFile(path, read));
    Profile expected = written;
    expected.uploadPath = "D:/Pictures";  // stored form
    // Compares display rows instead of the structs. Each row becomes one "label=value" line, so a
    // single string comparison shows any displayed field that differs.
    const auto rows = [](const Profile& p) {
        std::string all;
        for (const ProfileRow& r : DisplayProfile(p)) all += r.label + "=" + r.value + "\n";
        return all;
    };
    EXPECT_EQ(rows(read), rows(expected));
    // The single blank in "My Net" survives, since the reader keeps one space of each run.
    EXPECT_EQ(read.ssid, "My Net");
    EXPECT_EQ(read.rfChannel, "6");
}

// A missing file makes ReadProfileFile return false.
TEST(ProfileRead, MissingFileIsAFailure) {
    TestFolder dir;
    Profile p;
    EXPECT_FALSE(ReadProfileFile(dir / "none.txt", p));
}

TEST(ProfileRead, FieldSplittingAndWhiteSpace) {
    struct {
        const char* what;
        const char* text;
        const char* ssid;
        const char* ip;
        const char* key;
        const char* port;
        const char* channel;
    } cases[] = {
        {"plain", "3;Office;1.2.3.4;;;;;K;Office;5;3;1;;;0;8000;", "Office", "1.2.3.4", "K", "8000", ""},
        {"one space kept", "3;My Net;1.2.3.4;;;;;K;x;5;3;1;;;0;8000;", "My Net", "1.2.3.4", "K", "8000", ""},
        {"two spaces folded", "3;My  Net;1.2.3.4;;;;;K;x;5;3;1;;;0;8000;", "My Net", "1.2.3.4", "K", "8000", ""},
        {"tab and line break folded", "3;My\t\r\nNet;1.2.3.4;;;;;a  b;x;5;3;1;;;0;8000;", "My Net", "1.2.3.4",
         "a b", "8000", ""},
        {"value after white space gets one leading space", "3;A;  1.2.3.4;;;;;K;x;5;3;1;;;0;8000;", "A",
         " 1.2.3.4", "K", "8000", ""},
        {"position 9 ignored", "3;A;ip;;;;;K;Other;5;3;1;;;0;8000;", "A", "ip", "K", "8000", ""},
        {"ad-hoc channel, beyond 17 dropped", "2;A;ip;;;;;K;A;5;3;1;;;0;8000;6;99;", "A", "ip", "K", "8000", "6"},
        {"fields never reached stay empty", "3;A;ip;", "A", "ip", "", "", ""},
        {"text glued after the last separator ignored", "3;A;ip;;;;;K;A;5;3;1;;;0;8000;tail", "A", "ip", "K",
         "8000", ""},
        {"separate text after the last separator ignored", "3;A;ip;;;;;K;A;5;3;1;;;0;8000; tail\r\n", "A", "ip",
         "K", "8000", ""},
        {"leading white space of the file", "\n  3;A;ip;", "A", "ip", "", "", ""},
        {"empty", "", "", "", "", "", ""},
    };
    // Each case checks only five fields, enough to catch a shifted position and the channel rule.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p = ParseProfileText(c.text);
        EXPECT_EQ(p.ssid, c.ssid);
        EXPECT_EQ(p.ipAddress, c.ip);
        EXPECT_EQ(p.key, c.key);
        EXPECT_EQ(p.serverPort, c.port);
        EXPECT_EQ(p.rfChannel, c.channel);
    }
}

// Positions are counted from 1. Position 9 maps to no field, so "i" is the only letter not stored
// and the sixteen fields get "1" and "b" through "q" without it.
TEST(ProfileRead, EveryPositionLandsInItsField) {
    Profile p = ParseProfileText("1;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;");
    const std::string fields[] = {p.createType,  p.ssid,           p.ipAddress,  p.ftpId,    p.ftpPassword,
                                  p.serverIp,    p.uploadPath,     p.key,        p.securityCode,
                                  p.encryptionCode, p.keyTypeCode, p.subnetMask, p.gateway,  p.ftpServer,
                                  p.serverPort,  p.rfChannel};
    const char* expected[] = {"1", "b", "c", "d", "e", "f", "g", "h", "j", "k", "l", "m", "n", "o", "p", "q"};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(fields[i], expected[i]) << "field " << i;
    // ProfileFieldAt gives nullptr for position 0, for the skipped position 9 and for 18, one past
    // the channel.
    for (int position : {0, 9, 18}) EXPECT_EQ(ProfileFieldAt(p, position), nullptr) << position;
    EXPECT_EQ(ProfileFieldAt(p, 17), &p.rfChannel);
}

// CheckProfileHead looks only at the first non-white characters. One character followed by ";" is
// Profile and that character is reported. A longer first field or a lone ";" is NotProfile, and an
// empty, all-white or missing file is Skip. CheckImportFile is stricter: it also rejects a blank
// inside a later value.
TEST(ProfileCheck, QuickCheckAgainstImportCheck) {
    struct {
        const char* what;
        const char* content;  // nullptr: no file
        ProfileHead head;
        char createType;
        bool importable;
    } cases[] = {
        {"complete profile", "3;Office;0.0.0.0;;;192.168.1.10;D:/Pictures;K;Office;5;3;1;0.0.0.0;0.0.0.0;0;8000;",
         ProfileHead::Profile, '3', true},
        {"ad-hoc", "2;Cam;", ProfileHead::Profile, '2', true},
        {"blank in a value", "3;My Net;", ProfileHead::Profile, '3', false},
        {"two-character first field", "12;Office;", ProfileHead::NotProfile, 0, false},
        {"single character", ";", ProfileHead::NotProfile, 0, false},
        {"later token without separator second", "3;A; xy", ProfileHead::Profile, '3', false},
        {"leading white space", "\n\t 4;A;", ProfileHead::Profile, '4', true},
        {"empty file", "", ProfileHead::Skip, 0, false},
        {"only white space", " \n\t\n", ProfileHead::Skip, 0, false},
        {"no file", nullptr, ProfileHead::Skip, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder dir;
        const std::string path = dir / "p.txt";
        if (c.content) {
            ASSERT_TRUE(WriteText(path, c.content));
        }
        // type is checked only when the head is Profile, since the other outcomes are not expected
        // to set it.
        char type = 0;
        EXPECT_EQ(CheckProfileHead(path, type), c.head);
        if (c.head == ProfileHead::Profile) {
            EXPECT_EQ(type, c.createType);
        }
        EXPECT_EQ(CheckImportFile(path), c.importable);
    }
}

// Rows 0, 5, 7 and 9 hold the create type, security, key type and server type. Encryption code "0"
// blanks the key type row. Security code "2" and any unknown code are shown exactly as stored.
TEST(ProfileDisplay, CodesBecomeTexts) {
    struct {
        const char* what;
        const char* createType;
        const char* security;
        const char* encryption;
        const char* keyType;
        const char* server;
        const char* expected[4];  // create type, security, key type, server type
    } cases[] = {
        {"known codes", "3", "5", "3", "1", "0", {"Infrastructure Auto", "WPA2-PSK", "ASCII", "Pelu File Server"}},
        {"manual, WPA, hex, FTP", "4", "3", "2", "0", "1", {"Infrastructure Manual", "WPA-PSK", "HEX", "FTP Server"}},
        {"ad-hoc shared", "2", "1", "1", "0", "0", {"Ad-hoc", "Shared", "HEX", "Pelu File Server"}},
        {"read-only type, open", "1", "0", "0", "2", "0", {"904SI", "Open", "", "Pelu File Server"}},
        {"unused security code shown as stored", "3", "2", "1", "1", "0",
         {"Infrastructure Auto", "2", "ASCII", "Pelu File Server"}},
        {"no encryption hides the key type", "3", "0", "0", "1", "0", {"Infrastructure Auto", "Open", "", "Pelu File Server"}},
        {"unknown codes as stored", "7", "9", "8", "5", "3", {"7", "9", "5", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p = OfficeProfile();
        p.createType = c.createType;
        p.securityCode = c.security;
        p.encryptionCode = c.encryption;
        p.keyTypeCode = c.keyType;
        p.ftpServer = c.server;
        const std::vector<ProfileRow> rows = DisplayProfile(p);
        // A non-ad-hoc profile always gives 15 rows, because only ad-hoc adds the channel row.
        ASSERT_EQ(rows.size(), 15u);
        EXPECT_EQ(rows[0].value, c.expected[0]);
        EXPECT_EQ(rows[5].value, c.expected[1]);
        EXPECT_EQ(rows[7].value, c.expected[2]);
        EXPECT_EQ(rows[9].value, c.expected[3]);
    }
}

// The first part checks every label and value of a full ad-hoc profile in order, including
// encryption code "3" shown as "AES". The second part shows that the channel row appears only when
// the create type is "2" and rfChannel is not empty.
TEST(ProfileDisplay, RowsInLabelOrderWithChannelForAdHocOnly) {
    const char* labels[] = {"Create Type", "SSID",        "IP",        "Mask", "Gateway",  "Security",
                            "Encryption",  "Key Type",    "Key",       "Server Type", "Server IP",
                            "Server Port", "ID",          "Password",  "Pelu File Server Upload Path", "RF Channel"};
    Profile p = AdHocProfile();
    p.ftpId = "id";
    p.ftpPassword = "pw";
    p.uploadPath = "D:/Pictures";
    const char* values[] = {"Ad-hoc", "Cam",         "0.0.0.0", "0.0.0.0", "0.0.0.0", "WPA2-PSK", "AES", "ASCII",
                            "K",      "Pelu File Server", "192.168.1.10", "8000", "id", "pw", "D:/Pictures", "6"};
    std::vector<ProfileRow> rows = DisplayProfile(p);
    ASSERT_EQ(rows.size(), 16u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].label, labels[i]);
        EXPECT_EQ(rows[i].value, values[i]) << labels[i];
    }

    struct {
        const char* what;
        const char* createType;
        const char* channel;
        std::size_t rows;
    } channelCases[] = {
        {"ad-hoc without channel", "2", "", 15},
        {"access point with channel", "3", "6", 15},
        {"ad-hoc with channel", "2", "11", 16},
    };
    // Each channel case starts again from AdHocProfile and changes only the type and channel, so
    // the row count depends on those two alone.
    for (const auto& c : channelCases) {
        Profile q = AdHocProfile();
        q.createType = c.createType;
        q.rfChannel = c.channel;
        EXPECT_EQ(DisplayProfile(q).size(), c.rows) << c.what;
    }
}

// ConfirmCreateTypeText gives the create-type text for confirmation. SecurityWizardName maps a
// security code to the wizard's name. SecurityNameForDisplay maps that name back to the form shown
// in the rows: "WPA-Personal" becomes "WPA-PSK", while "open" and "Shared" are unchanged.
TEST(ProfileDisplay, WizardTexts) {
    EXPECT_EQ(ConfirmCreateTypeText("4"), "Infrastructure Manua|");
    EXPECT_EQ(ConfirmCreateTypeText("3"), "Infrastructure Auto");
    EXPECT_EQ(ConfirmCreateTypeText("2"), "Ad-hoc");
    struct {
        const char* code;
        const char* wizardName;
        const char* shown;
    } cases[] = {
        {"0", "open", "open"},
        {"1", "Shared", "Shared"},
        {"3", "WPA-Personal", "WPA-PSK"},
        {"5", "WPA2-Personal", "WPA2-PSK"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SecurityWizardName(c.code), c.wizardName);
        EXPECT_EQ(SecurityNameForDisplay(c.wizardName), c.shown);
    }
    EXPECT_STREQ(kProfileFieldColumn, "Filed");
    EXPECT_STREQ(kProfileValueColumn, "Value");
}

// ProfileNameAllowed accepts the empty name and up to 15 printable ASCII characters, blanks and
// punctuation included. A sixteenth character, a tab, a byte above the ASCII range or DEL (0x7F)
// makes it fail.
TEST(ProfileName, RuleAndMessage) {
    struct {
        std::string name;
        bool allowed;
    } cases[] = {
        {"", true},
        {"Office", true},
        {"My Net", true},
        {"ABCDEFGHIJKLMNO", true},
        {"ABCDEFGHIJKLMNOP", false},
        {"~!@#$%^&*()_+", true},
        {"tab\there", false},
        {"caf\xe9", false},
        {std::string("a\x7f"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(ProfileNameAllowed(c.name), c.allowed) << c.name;
    EXPECT_STREQ(kProfileNameRuleMessage, "Profile name is limited up to 15 alphanumerical characters");
}

}  // namespace
