// Any bytes a peer can send as the transfer header: the reader must neither
// overrun nor accept a header whose stored path could leave the folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "StoredLocation.h"
#include "TransferHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > receiver::kHeaderCapacity) size = receiver::kHeaderCapacity;
    const receiver::UtcDate today = {2026, 12, 7};
    receiver::TransferHeader header = {};
    if (receiver::ReadTransferHeader(reinterpret_cast<const char*>(data), size, today, &header) !=
        receiver::HeaderFault::kNone)
        return 0;
    if (header.name.size() > 31 || header.size < 0 || !receiver::IsSafeName(header.name)) abort();
    auto location = receiver::PlanStoredLocation(header.folder, header.name, today);
    if (!location || location->path.size() > receiver::kStoredPathCapacity) abort();
    // Below the folder: "/" then one or two components, none of which
    // names another folder or drive.
    std::string below = location->path.substr(header.folder.size());
    if (below.empty() || below[0] != '/') abort();
    size_t levels = 0;
    for (size_t at = 1; at <= below.size(); ++levels) {
        size_t end = below.find('/', at);
        if (end == std::string::npos) end = below.size();
        std::string part = below.substr(at, end - at);
        if (part.empty() || part == "." || part == "..") abort();
        for (unsigned char c : part)
            if (c == '\\' || c == ':' || c < 0x20) abort();
        at = end + 1;
    }
    if (levels > 2) abort();
    receiver::ReadyReply(header);
    return 0;
}
