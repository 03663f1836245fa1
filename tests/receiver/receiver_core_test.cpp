// The rules of the receiving programs that need no Windows: reading the
// transfer header, recognising the announcement, building the stored path,
// and the server's bounded waits.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "NotifyDatagram.h"
#include "ReceiverBounds.h"
#include "StoredLocation.h"
#include "TransferHeader.h"

using namespace receiver;

namespace {

// Fixed date for every parse, so tagged names land in "20261207_<tag>" and the path-length cases
// can count that folder exactly.
const UtcDate kDay = {2026, 12, 7};

// The size is passed alongside the bytes, so embedded NULs and the bytes after them reach the
// reader.
HeaderFault Read(const std::string& bytes, TransferHeader* header) {
    return ReadTransferHeader(bytes.data(), bytes.size(), kDay, header);
}

}  // namespace

// Empty fields are skipped and text after the folder is ignored, so ";;SendImg;;;a.jpg;;5;;C:\P;;"
// parses like the plain header.
TEST(TransferHeader, AcceptsWellFormedHeaders) {
    struct {
        std::string bytes;
        // sizeText is the field exactly as sent, echoed in the reply; size is its parsed value:
        // "abc" gives 0, " +42kB" gives 42, and 19 nines saturate at LLONG_MAX.
        std::string name, sizeText;
        long long size;
        std::string folder;
    } cases[] = {
        {"SendImg;IMG_0001.JPG;12345;C:\\Pictures;", "IMG_0001.JPG", "12345", 12345, "C:\\Pictures"},
        {"SendImg;AB12@IMG_0001.JPG;10;C:\\Pictures", "AB12@IMG_0001.JPG", "10", 10, "C:\\Pictures"},
        {";;SendImg;;;a.jpg;;5;;C:\\P;;", "a.jpg", "5", 5, "C:\\P"},
        {"SendImg;a.jpg;5;C:\\P;extra;more", "a.jpg", "5", 5, "C:\\P"},
        // File data sent with the header is dropped with the text after the folder.
        {std::string("SendImg;a.jpg;3;C:\\P;\x01\x02\x03", 24), "a.jpg", "3", 3, "C:\\P"},
        // The text ends at the first NUL.
        {std::string("SendImg;a.jpg;3;C:\\P\0;junk", 26), "a.jpg", "3", 3, "C:\\P"},
        // The size is read from its leading digits, as atoi would.
        {"SendImg;a.jpg;abc;C:\\P;", "a.jpg", "abc", 0, "C:\\P"},
        {"SendImg;a.jpg; +42kB;C:\\P;", "a.jpg", " +42kB", 42, "C:\\P"},
        {"SendImg;a.jpg;0;C:\\P;", "a.jpg", "0", 0, "C:\\P"},
        {"SendImg;a.jpg;9999999999999999999;C:\\P;", "a.jpg", "9999999999999999999", LLONG_MAX, "C:\\P"},
        // Capacities: name 31, command and size 19 characters.
        {"SendImg;" + std::string(31, 'n') + ";1;C:\\P;", std::string(31, 'n'), "1", 1, "C:\\P"},
        {"SendImg;a;0000000000000000001;C:\\P;", "a", "0000000000000000001", 1, "C:\\P"},
        // "@" elsewhere than fifth is part of a plain name; tag dots are harmless.
        {"SendImg;ABC@x.jpg;1;C:\\P;", "ABC@x.jpg", "1", 1, "C:\\P"},
        {"SendImg;user@example.com;1;C:\\P;", "user@example.com", "1", 1, "C:\\P"},
        {"SendImg;..ab@x.jpg;1;C:\\P;", "..ab@x.jpg", "1", 1, "C:\\P"},
        // The folder stays as the transmitter sends it.
        {"SendImg;a.jpg;1;..\\..\\Up;", "a.jpg", "1", 1, "..\\..\\Up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        TransferHeader header = {};
        // ASSERT stops this case on a refusal, so the field checks never read a header the reader
        // rejected.
        ASSERT_EQ(HeaderFault::kNone, Read(c.bytes, &header));
        EXPECT_EQ(c.name, header.name);
        EXPECT_EQ(c.sizeText, header.sizeText);
        EXPECT_EQ(c.size, header.size);
        EXPECT_EQ(c.folder, header.folder);
        // The reply repeats the name and the size text untouched, so "SendImg;a.jpg;abc;C:\P;" is
        // answered "ReadyImg;a.jpg;abc;".
        EXPECT_EQ("ReadyImg;" + c.name + ";" + c.sizeText + ";", ReadyReply(header));
    }
}

TEST(TransferHeader, RefusesBadHeaders) {
    // Sized for the 119-character path limit: 110 + "/" + "abcd.jpg" fits and "abcde.jpg" does
    // not; a tagged name also counts its dated folder, so 96 + "/20261207_AB12" + "/abcd.jpg" is
    // the most that fits.
    const std::string folder110(110, 'f');
    struct {
        std::string bytes;
        // The capacity cases show the limits: a 32-character name, a 20-character command or a
        // 20-digit size text is kFieldTooLong, while one character less fits.
        HeaderFault fault;
    } cases[] = {
        {"", HeaderFault::kTooFewFields},
        {";;;;", HeaderFault::kTooFewFields},
        {"SendImg;a.jpg;5;", HeaderFault::kTooFewFields},
        {"SendImg;a.jpg;5", HeaderFault::kTooFewFields},
        {"sendimg;a.jpg;5;C:\\P;", HeaderFault::kNotSendImg},
        {"SendImgX;a.jpg;5;C:\\P;", HeaderFault::kNotSendImg},
        {"SendImg;" + std::string(32, 'n') + ";1;C:\\P;", HeaderFault::kFieldTooLong},
        {std::string(20, 'S') + ";a;1;C:\\P;", HeaderFault::kFieldTooLong},
        {"SendImg;a;00000000000000000001;C:\\P;", HeaderFault::kFieldTooLong},
        {"SendImg;a.jpg;-1;C:\\P;", HeaderFault::kNegativeSize},
        {"SendImg;a.jpg;-999999999999999999;C:\\P;", HeaderFault::kNegativeSize},
        // Names that would leave the folder the transmitter names.
        {"SendImg;..;1;C:\\P;", HeaderFault::kUnsafeName},
        {"SendImg;.;1;C:\\P;", HeaderFault::kUnsafeName},
        {"SendImg;..\\win.ini;1;C:\\P;", HeaderFault::kUnsafeName},
        {"SendImg;../win.ini;1;C:\\P;", HeaderFault::kUnsafeName},
        {"SendImg;C:win.ini;1;C:\\P;", HeaderFault::kUnsafeName},
        {"SendImg;a.jpg:stream;1;C:\\P;", HeaderFault::kUnsafeName},
        {"SendImg;a\tb.jpg;1;C:\\P;", HeaderFault::kUnsafeName},
        {"SendImg;a\x1f.jpg;1;C:\\P;", HeaderFault::kUnsafeName},
        {"SendImg;AB12@..;1;C:\\P;", HeaderFault::kUnsafeName},
        {"SendImg;AB12@.;1;C:\\P;", HeaderFault::kUnsafeName},
        {"SendImg;AB12@;1;C:\\P;", HeaderFault::kUnsafeName},
        {"SendImg;AB12@x\\y.jpg;1;C:\\P;", HeaderFault::kUnsafeName},
        {"SendImg;a/..@x.jpg;1;C:\\P;", HeaderFault::kUnsafeName},
        {"SendImg;A\\B1@x.jpg;1;C:\\P;", HeaderFault::kUnsafeName},
        {"SendImg;AB:1@x.jpg;1;C:\\P;", HeaderFault::kUnsafeName},
        // 110 + "/" + 8 = 119 characters fit; one more does not.
        {"SendImg;abcd.jpg;1;" + folder110 + ";", HeaderFault::kNone},
        {"SendImg;abcde.jpg;1;" + folder110 + ";", HeaderFault::kPathTooLong},
        // Tagged: 96 + "/20261207_AB12" (14) + "/" + 8 = 119.
        {"SendImg;AB12@abcd.jpg;1;" + std::string(96, 'f') + ";", HeaderFault::kNone},
        {"SendImg;AB12@abcd.jpg;1;" + std::string(97, 'f') + ";", HeaderFault::kPathTooLong},
        {"SendImg;AB12@Sub.fld;1;" + std::string(97, 'f') + ";", HeaderFault::kNone},
        {"SendImg;AB12@Sub.fld;1;" + std::string(98, 'f') + ";", HeaderFault::kPathTooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        TransferHeader header = {};
        // EXPECT, not ASSERT, so one wrong case doesn't hide the rest.
        EXPECT_EQ(c.fault, Read(c.bytes, &header));
    }
}

TEST(TransferHeader, ProgressReplyCountsOneReceive) {
    // The count is the bytes of one receive, here 4000, followed by ";Receiving bytes"; the
    // refusal reply is a fixed text.
    EXPECT_EQ("4000;Receiving bytes", ProgressReply(4000));
    EXPECT_STREQ("RecvErr;error;error;", kRefusalReply);
}

// Names whose fifth character is "@" go into a dated subfolder named after the four characters
// before it; other names go straight into the folder.
TEST(StoredLocation, PlacesFilesByTheirName) {
    struct {
        std::string folder, name;
        // Per-case date; {2027, 1, 5} becomes "20270105", month and day zero-padded.
        UtcDate date;
        std::string directory, path;
        bool folderOnly;
    } cases[] = {
        {"C:\\Pictures", "IMG_0001.JPG", kDay, "C:\\Pictures", "C:\\Pictures/IMG_0001.JPG", false},
        {"C:\\Pictures", "AB12@IMG_0001.JPG", kDay, "C:\\Pictures/20261207_AB12",
         "C:\\Pictures/20261207_AB12/IMG_0001.JPG", false},
        // The fifth character decides: the tag is "user", the file "example.com".
        {"C:\\Pictures", "user@example.com", kDay, "C:\\Pictures/20261207_user",
         "C:\\Pictures/20261207_user/example.com", false},
        {"C:\\Pictures", "AB12@Sub.fld", kDay, "C:\\Pictures/20261207_AB12",
         "C:\\Pictures/20261207_AB12/Sub.fld", true},
        {"C:\\Pictures", "Sub.fld", kDay, "C:\\Pictures", "C:\\Pictures/Sub.fld", false},
        {"C:\\Pictures", "AB12@sub.fld", kDay, "C:\\Pictures/20261207_AB12",
         "C:\\Pictures/20261207_AB12/sub.fld", false},
        {"D:/up", "Q9zz@a", {2027, 1, 5}, "D:/up/20270105_Q9zz", "D:/up/20270105_Q9zz/a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto location = PlanStoredLocation(c.folder, c.name, c.date);
        ASSERT_TRUE(location);
        // For a tagged name, directory is the folder + "/" + date + "_" + tag, and path adds "/"
        // and the rest of the name; untagged, directory is the folder itself. The separator is "/"
        // even after a backslash folder.
        EXPECT_EQ(c.directory, location->directory);
        EXPECT_EQ(c.path, location->path);
        EXPECT_EQ(c.folderOnly, location->folderOnly);
    }
}

TEST(NotifyDatagram, RecognisesOnlyTheAnnouncement) {
    struct {
        std::string bytes;
        // True only when, after empty fields are skipped, "NtfyImg" is followed by exactly
        // "ZEL904"; a different case, a seven-character id or a NUL inside the command all fail.
        bool announces;
    } cases[] = {
        {"NtfyImg;ZEL904;", true},
        {"NtfyImg;ZEL904", true},
        {"NtfyImg;ZEL904;extra", true},
        {";;NtfyImg;;ZEL904", true},
        {"NtfyImg;ZEL904;" + std::string(80, 'x'), true},
        {"NtfyImg;zel904;", false},
        {"ntfyimg;ZEL904;", false},
        {"", false},
        {";;;", false},
        {"NtfyImg", false},
        {"NtfyImg;", false},
        {"NtfyImg;ZEL9040;", false},
        {"NtfyImg;" + std::string(20, 'Z') + ";", false},
        {std::string("NtfyImg\0;ZEL904;", 16), false},
        {"SendImg;ZEL904;", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(c.announces, IsFileAnnouncement(c.bytes.data(), c.bytes.size()));
    }
}

// Tests may only shorten the server's waits; anything else leaves the
// shipped bound.
TEST(ReceiverBounds, TestSettingsOnlyShortenTheShippedBounds) {
    struct {
        const char* text;  // null: not set
        // Expected accept wait: only whole decimal numbers from 1 to 60000 take effect, while 0,
        // empty text, a sign, a suffix, a leading space or anything above keep 60000.
        unsigned acceptMs;
    } cases[] = {
        {nullptr, 60000},
        {"1500", 1500},
        {"1", 1},
        {"60000", 60000},
        {"60001", 60000},
        {"99999999999999999999999", 60000},
        {"0", 60000},
        {"", 60000},
        {"-5", 60000},
        {"15s", 60000},
        {" 15", 60000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(not set)");
        // A null value here means the setting is unset.
        std::map<std::string, const char*> settings = {{kAcceptSetting, c.text}};
        // The lookup returns null for any other name, so the idle and box bounds must stay at
        // their 30000 and 60000 defaults.
        ReceiverBounds bounds = BoundsFromSettings([&](const char* name) {
            auto it = settings.find(name);
            return it == settings.end() ? nullptr : it->second;
        });
        EXPECT_EQ(c.acceptMs, bounds.acceptMs);
        EXPECT_EQ(30000u, bounds.idleMs);
        EXPECT_EQ(60000u, bounds.boxMs);
    }
}

// Each setting names its own bound, so 100, 200 and 300 must land in accept, idle and box
// respectively.
TEST(ReceiverBounds, EachSettingShortensItsOwnBound) {
    std::map<std::string, const char*> settings = {
        {kAcceptSetting, "100"}, {kIdleSetting, "200"}, {kBoxSetting, "300"}};
    // operator[] yields null for a name not in the map, which reads as unset.
    ReceiverBounds bounds = BoundsFromSettings([&](const char* name) { return settings[name]; });
    EXPECT_EQ(100u, bounds.acceptMs);
    EXPECT_EQ(200u, bounds.idleMs);
    EXPECT_EQ(300u, bounds.boxMs);
}
