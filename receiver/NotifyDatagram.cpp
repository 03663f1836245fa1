/*
 * Compares a datagram's first two ";" fields with the transmitter's announcement and limits each
 * field's length.
 */
#include "NotifyDatagram.h"

#include "FieldSplitter.h"

namespace receiver {

namespace {
constexpr size_t kFieldCapacity = 19;
}

bool IsFileAnnouncement(const char* bytes, size_t count) {
    auto fields = SplitFields(AsText(bytes, count), 2);
    if (fields.size() < 2) return false;
    // As runs of ";" are skipped, ";NtfyImg;;ZEL904" also matches.
    for (auto field : fields)
        if (field.size() > kFieldCapacity) return false;
    return fields[0] == "NtfyImg" && fields[1] == "ZEL904";
}

}  // namespace receiver
