#include "FileTransfer.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <new>

#include "FileStore.h"
#include "TransferHeader.h"
#include "Winsock.h"

namespace receiver {

namespace {

// The whole file is held in one buffer of the announced size.
std::unique_ptr<char[]> FileBuffer(long long size) {
    if (static_cast<unsigned long long>(size) > SIZE_MAX) return nullptr;
    return std::unique_ptr<char[]>(new (std::nothrow) char[static_cast<size_t>(size)]);
}

// One receive, unless nothing arrives for `idleMs`: a peer that went silent
// then counts as one that closed (0), so that the server is never held.
int ReceiveWithin(SOCKET connection, char* into, int most, unsigned idleMs) {
    if (WaitReadable(connection, idleMs) == 0) return 0;
    return recv(connection, into, most, 0);
}

// Receives up to `size` bytes into `buffer`, acknowledging each receive;
// returns how many arrived before the announced count, the connection's end,
// a silence of `idleMs`, or a peer that took no acknowledgement for `idleMs`.
size_t ReceiveFileData(SOCKET connection, char* buffer, long long size, unsigned idleMs) {
    size_t total = 0;
    long long remaining = size;
    while (remaining > 0) {
        int want = remaining > INT_MAX ? INT_MAX : static_cast<int>(remaining);
        int got = ReceiveWithin(connection, buffer + total, want, idleMs);
        if (got <= 0) break;
        total += static_cast<size_t>(got);
        remaining -= got;
        // A failed acknowledgement goes unnoticed, as the next receive fails
        // too; one the peer does not take ends the transfer like a silence.
        if (SendWithin(connection, ProgressReply(got), idleMs) == SendResult::kStalled) break;
    }
    return total;
}

}  // namespace

TransferOutcome ReceiveOneFile(SOCKET connection, unsigned idleMs) {
    TransferOutcome outcome;
    char received[kHeaderCapacity];
    int count = ReceiveWithin(connection, received, sizeof received, idleMs);
    if (count <= 0) {
        SendWithin(connection, kRefusalReply, idleMs);
        return outcome;
    }
    TransferHeader header;
    if (ReadTransferHeader(received, static_cast<size_t>(count), TodayUtc(), &header) !=
        HeaderFault::kNone) {
        SendWithin(connection, kRefusalReply, idleMs);
        return outcome;
    }
    std::unique_ptr<char[]> buffer = FileBuffer(header.size);
    if (!buffer) {
        SendWithin(connection, kRefusalReply, idleMs);
        return outcome;
    }
    if (SendWithin(connection, ReadyReply(header), idleMs) != SendResult::kSent) return outcome;

    size_t total = ReceiveFileData(connection, buffer.get(), header.size, idleMs);
    if (total == 0) return outcome;
    // The date is read once the file is in, as a transfer may pass midnight.
    auto location = PlanStoredLocation(header.folder, header.name, TodayUtc());
    if (!location) return outcome;
    if (!StoreReceivedFile(*location, buffer.get(), total)) {
        outcome.cannotSave = true;
        outcome.path = location->path;
    }
    return outcome;
}

}  // namespace receiver
