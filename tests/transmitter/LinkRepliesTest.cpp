// What the PC makes of the transmitter's replies, in both framings, read from
// buffers of exactly the reply's size.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LinkReplies.h"
#include "ReplyFrame.h"
#include "TransmitterTexts.h"

namespace {

// The plain framing has no length field: the payload follows the code byte directly.
std::string Plain(char code, const std::string& payload) { return std::string("\x1b@") + code + payload; }

// The reply in a buffer that ends where it ends, as the sanitizers see it.
struct Reply {
    // Copies into a heap array of exactly the reply's size, so any read one byte past the end is
    // caught by the sanitizers.
    explicit Reply(const std::string& bytes) : length(bytes.size()), data(new unsigned char[bytes.size()]) {
        std::copy(bytes.begin(), bytes.end(), data.get());
    }
    std::size_t length;
    std::unique_ptr<unsigned char[]> data;
};

using Kind = TestReply::Kind;

// The cases fix how bytes are read. The framed progress byte 0x32 is 50. The plain 0xC8 reads as
// 200, unsigned and unclamped. A plain failure's text starts at index 4, so "xCard full" shows
// "Card full". A tick is recognised only in the length framing. A missing or malformed header
// gives kCheckLinkOrFirewall in both framings.
TEST(LinkReplies, TestReplies) {
    struct {
        const char* what;
        std::string bytes;
        bool lengthFraming;
        Kind kind;
        int progress;
        std::string text;
    } cases[] = {
        {"framed tick", Frame('T', ""), true, Kind::Tick, 0, ""},
        {"framed progress", Frame('6', "\x32"), true, Kind::Progress, 50, ""},
        {"framed progress without its byte", Frame('6', ""), true, Kind::Progress, 0, ""},
        {"framed result", Frame('5', "101\nx\n104\nAll Success!\n"), true, Kind::Result, 0,
         "101\nx\n104\nAll Success!\n"},
        {"framed result up to a zero byte", Frame('5', std::string("101\0tail", 8)), true, Kind::Result, 0, "101"},
        {"framed other code with text", Frame('E', "Busy"), true, Kind::Failure, 0, "Busy"},
        {"framed other code without text", Frame('E', ""), true, Kind::Failure, 0, txtext::kUnexpectedReply},
        {"framed without @", "\x1bX5\x00\x05", true, Kind::Failure, 0, txtext::kCheckLinkOrFirewall},
        {"plain progress", Plain('6', "\x46"), false, Kind::Progress, 70, ""},
        {"plain progress without its byte", Plain('6', ""), false, Kind::Progress, 0, ""},
        {"plain progress byte above 127", Plain('6', "\xC8"), false, Kind::Progress, 200, ""},
        {"plain result", Plain('5', "102\n00:00:00:00:00:00\n"), false, Kind::Result, 0, "102\n00:00:00:00:00:00\n"},
        {"plain other code from the fifth byte", Plain('E', "xCard full"), false, Kind::Failure, 0, "Card full"},
        {"plain tick is no tick", Plain('T', ""), false, Kind::Failure, 0, ""},
        {"plain nothing read", "", false, Kind::Failure, 0, txtext::kCheckLinkOrFirewall},
        {"plain one byte", "\x1b", false, Kind::Failure, 0, txtext::kCheckLinkOrFirewall},
        {"plain without ESC", "x@5101\n", false, Kind::Failure, 0, txtext::kCheckLinkOrFirewall},
    };
    // Each case is copied into an exact-size buffer before decoding, so the sanitizers see the
    // real reply boundary.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Reply reply(c.bytes);
        // The framing is passed in by the caller because the reply bytes alone do not say which
        // framing is in use.
        const TestReply got = ReadTestReply(reply.data.get(), reply.length, c.lengthFraming);
        EXPECT_EQ(got.kind, c.kind);
        EXPECT_EQ(got.progress, c.progress);
        EXPECT_EQ(got.text, c.text);
    }
}

// ReadVersionReply takes no framing flag. For a non-version reply, its text is the bytes up to the
// first zero, so framed replies stop after the code at the length field's zero high byte. A plain
// read-back has no zero and comes back whole. ReadBackPayload starts at offset 5 when framed and
// at offset 3 when plain.
TEST(LinkReplies, VersionAndReadBack) {
    struct {
        const char* what;
        std::string bytes;
        bool lengthFraming;
        bool isVersion;
        std::string versionText;
        bool isReadBack;
        std::string payload;
    } cases[] = {
        {"version", Frame('3', std::string("01020414\0", 9)), true, true, "1.2.4.14", false, ""},
        {"version without digits", Frame('3', ""), true, true, "", false, ""},
        {"other reply to the version query", "\x1b@X\x00\x05", true, false, "\x1b@X", false, ""},
        {"framed read-back", Frame('2', "3;Net;"), true, false, "\x1b@2", true, "3;Net;"},
        {"plain read-back", Plain('2', "3;Net;"), false, false, "\x1b@23;Net;", true, "3;Net;"},
        {"framed read-back of the header only", Frame('2', ""), true, false, "\x1b@2", true, ""},
        {"nothing read", "", false, false, "", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Reply reply(c.bytes);
        const VersionReply version = ReadVersionReply(reply.data.get(), reply.length);
        EXPECT_EQ(version.isVersion, c.isVersion);
        EXPECT_EQ(version.text, c.versionText);
        // Starts empty so that a reply that is not a read-back can be checked to leave it
        // untouched.
        std::string payload;
        EXPECT_EQ(ReadBackPayload(reply.data.get(), reply.length, c.lengthFraming, payload), c.isReadBack);
        EXPECT_EQ(payload, c.payload);
    }
}

}  // namespace
