/*
 * Builds command frames and reads replies of the transmitter's serial link. CommandFrame, IsReply
 * and ReplyText each work on one buffer. LengthFrameAssembler keeps its walk state across
 * successive Feed calls: whether it is inside a frame, the position, the bytes still expected and
 * the header count. It reports a frame only when a read ends exactly on that frame's last byte.
 */
#include "LinkFrames.h"

using namespace linkframe;

std::string CommandFrame(char command, const std::string& payload) {
    std::string frame;
    frame.reserve(payload.size() + 4);
    frame += static_cast<char>(kEsc);
    frame += static_cast<char>(kAt);
    frame += command;
    frame += payload;
    frame += static_cast<char>(kLineFeed);
    return frame;
}

bool IsReply(const unsigned char* reply, std::size_t length, char code) {
    return length >= 3 && reply[0] == kEsc && reply[1] == kAt &&
           reply[2] == static_cast<unsigned char>(code);
}

std::string ReplyText(const unsigned char* reply, std::size_t length, std::size_t offset) {
    std::string text;
    for (std::size_t i = offset; i < length && reply[i] != 0; ++i)
        text += static_cast<char>(reply[i]);
    return text;
}

LengthFrameAssembler::LengthFrameAssembler(unsigned char* buffer, std::size_t capacity)
    : buffer_(buffer), capacity_(capacity) {}

void LengthFrameAssembler::LeaveFrame() {
    inside_ = false;
    position_ = 0;
    expected_ = kHeaderSize;
}

bool LengthFrameAssembler::Feed(const unsigned char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char byte = bytes[i];
        if (!inside_) {
            if (byte != kEsc) continue;
            buffer_[0] = byte;
            position_ = 1;
            // Four header bytes remain after the ESC: "@", the code and the two length bytes.
            expected_ = kHeaderSize - 1;
            headerCount_ = 0;
            inside_ = true;
            continue;
        }
        if (position_ < capacity_) buffer_[position_] = byte;
        ++position_;
        --expected_;
        if (headerCount_ == 3) {
            // headerCount_ is 3 on the low length byte, so both length bytes are in the buffer by
            // now. The length counts the whole frame, header included: 0x0010 leaves 11 payload
            // bytes to read after the header, and a length of 5 or less ends the frame with its
            // header.
            const std::size_t length = (static_cast<std::size_t>(buffer_[3]) << 8) | buffer_[4];
            if (length > kHeaderSize) expected_ = length - kHeaderSize;
        }
        ++headerCount_;
        if (expected_ != 0) continue;

        const bool lastOfRead = i + 1 == count;
        const bool fits = position_ <= capacity_;
        if (lastOfRead && fits) {
            frameLength_ = position_;
            inside_ = false;
            return true;
        }
        LeaveFrame();
    }
    return false;
}
