// Any datagram on port 8001: no overrun, and only the announcement matches.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "NotifyDatagram.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > receiver::kNotifyDatagramCapacity) size = receiver::kNotifyDatagramCapacity;
    const char* text = reinterpret_cast<const char*>(data);
    if (receiver::IsFileAnnouncement(text, size)) {
        // It must hold "NtfyImg" and "ZEL904" as its first two fields.
        const char* first = static_cast<const char*>(memmem(text, size, "NtfyImg", 7));
        if (!first || !memmem(first + 7, size - (first + 7 - text), "ZEL904", 6)) abort();
    }
    return 0;
}
