// One transfer over an accepted connection: header, "ReadyImg" reply, the
// file's bytes with a progress reply after each receive, then storing.
#pragma once

#include <winsock2.h>

#include <string>

namespace receiver {

struct TransferOutcome {
    bool cannotSave = false;
    std::string path;  // the stored path that could not be saved
};

// A peer that sends nothing for `idleMs`, before its header or within the
// file, or that takes none of the replies for `idleMs`, is treated as one
// that closed the connection there. `connection` is non-blocking.
TransferOutcome ReceiveOneFile(SOCKET connection, unsigned idleMs);

}  // namespace receiver
