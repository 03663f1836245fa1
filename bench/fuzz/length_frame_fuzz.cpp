// Any bytes from the serial line, cut into reads of any size: the framed
// reader never writes past the caller's buffer, and a frame it accepts is a
// whole frame of the length framing that ended with the last byte read.
//
// Input: one byte choosing the buffer size, then reads, each one length
// byte followed by that many bytes (the last read takes what is left).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "LinkFrames.h"

namespace {

// The buffers the callers hand to the reader, and the smallest allowed.
const size_t kCapacities[] = {256, 260, 515, linkframe::kHeaderSize};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t capacity = kCapacities[data[0] % (sizeof kCapacities / sizeof kCapacities[0])];
    // Heap buffers of the exact size, so that the sanitizer sees any overrun.
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[capacity]);
    LengthFrameAssembler assembler(buffer.get(), capacity);

    std::string line;  // every byte the reader was given, in order
    size_t at = 1;
    for (int read = 0; read < linkframe::kReadAttempts && at < size; ++read) {
        size_t count = data[at++];
        if (count > size - at) count = size - at;
        std::unique_ptr<unsigned char[]> chunk(new unsigned char[count]);
        std::memcpy(chunk.get(), data + at, count);
        at += count;
        line.append(reinterpret_cast<const char*>(chunk.get()), count);
        if (!assembler.Feed(chunk.get(), count)) continue;

        const size_t length = assembler.FrameLength();
        if (length < linkframe::kHeaderSize || length > capacity || length > line.size()) abort();
        if (std::memcmp(buffer.get(), line.data() + line.size() - length, length) != 0) abort();
        if (buffer[0] != linkframe::kEsc) abort();
        const size_t announced = (static_cast<size_t>(buffer[3]) << 8) | buffer[4];
        if (length != (announced > linkframe::kHeaderSize ? announced : linkframe::kHeaderSize)) abort();
        return 0;
    }
    return 0;
}
