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

TransferOutcome ReceiveOneFile(SOCKET connection);

}  // namespace receiver
