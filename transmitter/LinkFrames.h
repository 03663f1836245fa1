#pragma once
// Frames of the transmitter's serial link. The PC sends ESC "@" command
// [payload] LF; the transmitter answers ESC "@" code, then either a 16-bit
// big-endian total length and the payload (length framing) or the payload
// straight away (plain framing). Nothing here touches a port.
#include <cstddef>
#include <string>

namespace linkframe {
constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kAt = 0x40;
constexpr unsigned char kLineFeed = 0x0A;
// ESC, "@", code and the two length bytes.
constexpr std::size_t kHeaderSize = 5;
// What one read of the framed reader asks the port for.
constexpr std::size_t kReadChunk = 514;
// Reads without a complete frame before the framed reader gives up.
constexpr int kReadAttempts = 21;
}  // namespace linkframe

// The bytes of one command frame: ESC "@" command payload LF.
std::string CommandFrame(char command, const std::string& payload = std::string());

// True when `reply` (of `length` bytes) begins with ESC "@" and `code`.
bool IsReply(const unsigned char* reply, std::size_t length, char code);

// Text of a reply from `offset` up to its first zero byte, never past
// `length`. Empty when the reply is shorter than `offset`.
std::string ReplyText(const unsigned char* reply, std::size_t length, std::size_t offset);

// Collects one length-framed reply from the bytes of successive reads.
//
// Outside a frame it skips everything up to an ESC; inside, it counts down
// the five header bytes and then the payload that the length field announces.
// A frame counts only when its last byte is the last byte of a read: a frame
// followed by more bytes in the same read is dropped and the walk goes on
// outside a frame, so a later frame can still take its place.
//
// The caller's buffer is never written past its capacity. A frame whose
// length field is larger than the buffer is read to its end (so its payload
// is not mistaken for a new frame), then discarded like a dropped frame.
class LengthFrameAssembler {
public:
    // `capacity` must hold at least the five header bytes.
    LengthFrameAssembler(unsigned char* buffer, std::size_t capacity);

    // Walks the bytes of one read. True when a frame ended exactly with the
    // last of them; the frame then fills FrameLength() bytes of the buffer.
    bool Feed(const unsigned char* bytes, std::size_t count);

    std::size_t FrameLength() const { return frameLength_; }

private:
    void LeaveFrame();

    unsigned char* buffer_;
    std::size_t capacity_;
    bool inside_ = false;
    std::size_t position_ = 0;      // next byte of the frame (also past the buffer)
    std::size_t expected_ = linkframe::kHeaderSize;
    int headerCount_ = 0;
    std::size_t frameLength_ = 0;
};
