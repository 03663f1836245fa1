// The framed reader's assembler, fed read by read as the port delivers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LinkFrames.h"
#include "ReplyFrame.h"

namespace {

using Read = std::string;

// Result of FeedReads. frame stays empty unless a Feed call reported completion.
struct Outcome {
    bool complete = false;
    std::size_t afterReads = 0;  // reads fed until completion (or all of them)
    std::string frame;
};

// Feeds the reads in order, as the framed reader does, and stops at the
// first completed frame.
Outcome FeedReads(const std::vector<Read>& reads, std::size_t capacity) {
    // The assembler writes into this caller-owned buffer. A completed frame is read back from its
    // start.
    std::vector<unsigned char> buffer(capacity, 0xEE);
    LengthFrameAssembler assembler(buffer.data(), buffer.size());
    Outcome outcome;
    for (const Read& read : reads) {
        // Counted before Feed, so the read that completes a frame is included. A frame split over
        // two reads therefore gives 2.
        ++outcome.afterReads;
        // Stops at the first read that completes a frame. Later reads are never fed, mirroring the
        // framed reader.
        if (assembler.Feed(reinterpret_cast<const unsigned char*>(read.data()), read.size())) {
            outcome.complete = true;
            // Copies exactly FrameLength bytes from the buffer's start. Bytes beyond that are not
            // part of the frame.
            outcome.frame.assign(reinterpret_cast<const char*>(buffer.data()), assembler.FrameLength());
            return outcome;
        }
    }
    // No read completed a frame, so afterReads equals the number of reads and frame is empty.
    return outcome;
}

TEST(LengthFrameAssembler, AssemblesFramesAsTheyArrive) {
    // The explicit length of 9 keeps the trailing zero byte. The frame is 14 bytes: ESC, '@', '3',
    // a length field of 0x00 0x0E, then the payload.
    const std::string version = Frame('3', std::string("01020415\0", 9));
    const std::string noPayload = Frame('1', "");
    struct {
        const char* name;
        std::vector<Read> reads;
        bool complete;
        std::size_t afterReads;
        std::string frame;
    } cases[] = {
        {"whole frame in one read", {version}, true, 1, version},
        {"length 5 ends after the header", {noPayload}, true, 1, noPayload},
        {"length field below 5 still ends after the header",
         {std::string("\x1b@1\x00\x02", 5)}, true, 1, std::string("\x1b@1\x00\x02", 5)},
        {"split over two reads", {version.substr(0, 4), version.substr(4)}, true, 2, version},
        {"split inside the payload", {version.substr(0, 7), version.substr(7)}, true, 2, version},
        {"nothing arrives", {"", "", ""}, false, 3, ""},
        {"garbage before the frame", {"xyz\n\r" + version}, true, 1, version},
        {"garbage read, then the frame", {"noise", version}, true, 2, version},
        {"line feed after the frame in the same read drops it", {version + "\n", "", ""}, false, 3, ""},
        {"dropped frame replaced by a later frame of the same read",
         {noPayload + "\n" + version}, true, 1, version},
        {"dropped frame replaced by a frame of a later read", {version + "\n", noPayload}, true, 2, noPayload},
        {"two frames in one read: the later one counts", {noPayload + version}, true, 1, version},
        {"ESC inside a frame is payload", {Frame('5', "a\x1b" "b")}, true, 1, Frame('5', "a\x1b" "b")},
        {"frame cut short by the end of the reads", {version.substr(0, 8)}, false, 1, ""},
    };
    // Each case gets a fresh assembler and a 256-byte buffer, so no state carries over between
    // cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = FeedReads(c.reads, 256);
        EXPECT_EQ(outcome.complete, c.complete);
        EXPECT_EQ(outcome.afterReads, c.afterReads);
        EXPECT_EQ(outcome.frame, c.frame);
    }
}

// longFrame is 5 + 300 + 3 + 292 = 600 bytes, with length field 0x02 0x58. The "\x1b@3" inside its
// payload looks like a header that must not restart assembly. The 514/86 split ends the frame in
// the second read.
TEST(LengthFrameAssembler, FrameLongerThanTheBufferIsDiscardedWithoutOverrun) {
    // A 600-byte frame against a 256-byte buffer: nothing is written past the
    // buffer (the sanitizers watch the vector), the frame is read to its end
    // so its payload is not taken for a new frame, and a later frame is read.
    const std::string longFrame = Frame('3', std::string(300, 'A') + "\x1b@3" + std::string(292, 'B'));
    const std::string good = Frame('3', "01020415");
    struct {
        const char* name;
        std::vector<Read> reads;
        bool complete;
        std::string frame;
    } cases[] = {
        {"alone", {longFrame.substr(0, 514), longFrame.substr(514)}, false, ""},
        {"followed by a frame in a later read", {longFrame.substr(0, 514), longFrame.substr(514), good}, true, good},
        {"followed by a frame in the same read", {longFrame + good}, true, good},
        {"exactly the buffer size fits", {Frame('2', std::string(251, 'x'))}, true, Frame('2', std::string(251, 'x'))},
        {"one byte more does not", {Frame('2', std::string(252, 'x'))}, false, ""},
    };
    // The framed sizes make the boundary exact: 5 + 251 = 256 bytes fills the buffer, while 5 +
    // 252 = 257 is one byte too many.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> exact(256);
        LengthFrameAssembler assembler(exact.data(), exact.size());
        // Only the last Feed result is kept. A case counts as complete only if its final read
        // finishes a frame.
        bool complete = false;
        for (const Read& read : c.reads)
            complete = assembler.Feed(reinterpret_cast<const unsigned char*>(read.data()), read.size());
        EXPECT_EQ(complete, c.complete);
        if (complete) {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(exact.data()), assembler.FrameLength()), c.frame);
        }
    }
}

// A command is ESC, '@', the code, any payload, then a line feed. IsReply needs the three header
// bytes with the matching code. ReplyText(data, length, start) reads from offset start up to a
// zero byte or length, whichever comes first.
TEST(LinkFrames, CommandFrameAndReplyText) {
    EXPECT_EQ(CommandFrame('3'), "\x1b@3\n");
    EXPECT_EQ(CommandFrame('1', "3;Office;"), "\x1b@13;Office;\n");

    // The length field 0x00 0x09 matches the 9 bytes of this reply.
    const unsigned char reply[] = {0x1B, '@', '5', 0, 9, 'a', 'b', 0, 'c'};
    EXPECT_TRUE(IsReply(reply, sizeof reply, '5'));
    EXPECT_FALSE(IsReply(reply, sizeof reply, '6'));
    EXPECT_FALSE(IsReply(reply, 2, '5'));
    EXPECT_EQ(ReplyText(reply, sizeof reply, 5), "ab");   // stops at the zero byte
    EXPECT_EQ(ReplyText(reply, 6, 5), "a");                // never past the length
    EXPECT_EQ(ReplyText(reply, 4, 5), "");
}

}  // namespace
