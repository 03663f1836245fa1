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

// Receives up to `size` bytes into `buffer`, acknowledging each receive;
// returns how many arrived before the announced count or the connection's end.
size_t ReceiveFileData(SOCKET connection, char* buffer, long long size) {
    size_t total = 0;
    long long remaining = size;
    while (remaining > 0) {
        int want = remaining > INT_MAX ? INT_MAX : static_cast<int>(remaining);
        int got = recv(connection, buffer + total, want, 0);
        if (got <= 0) break;
        SendAll(connection, ProgressReply(got));
        total += static_cast<size_t>(got);
        remaining -= got;
    }
    return total;
}

}  // namespace

TransferOutcome ReceiveOneFile(SOCKET connection) {
    TransferOutcome outcome;
    char received[kHeaderCapacity];
    int count = recv(connection, received, sizeof received, 0);
    if (count <= 0) {
        SendAll(connection, kRefusalReply);
        return outcome;
    }
    TransferHeader header;
    if (ReadTransferHeader(received, static_cast<size_t>(count), TodayUtc(), &header) !=
        HeaderFault::kNone) {
        SendAll(connection, kRefusalReply);
        return outcome;
    }
    std::unique_ptr<char[]> buffer = FileBuffer(header.size);
    if (!buffer) {
        SendAll(connection, kRefusalReply);
        return outcome;
    }
    if (!SendAll(connection, ReadyReply(header))) return outcome;

    size_t total = ReceiveFileData(connection, buffer.get(), header.size);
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
