// The header that opens a transfer on TCP port 8000,
// "SendImg;" name ";" size ";" folder [";"], and the server's replies.
#pragma once

#include <cstddef>
#include <string>

#include "StoredLocation.h"

namespace receiver {

// The header is read with one receive of at most this many bytes.
constexpr size_t kHeaderCapacity = 200;

struct TransferHeader {
    std::string name;      // as received, tag and "@" included
    std::string sizeText;  // as received; echoed in the reply
    long long size;        // the announced byte count
    std::string folder;    // as the transmitter sends it
};

enum class HeaderFault {
    kNone,
    kTooFewFields,
    kFieldTooLong,   // command or size over 19, name over 31 characters
    kNotSendImg,
    kNegativeSize,
    kUnsafeName,     // see IsSafeName
    kPathTooLong,    // the stored path would not fit its buffer
};

// Reads the received bytes (up to a NUL) as a header; text after the fourth
// field is dropped. `today` sizes the stored path of a tagged name.
HeaderFault ReadTransferHeader(const char* bytes, size_t count, const UtcDate& today,
                               TransferHeader* header);

// "ReadyImg;" name ";" size ";"
std::string ReadyReply(const TransferHeader& header);
// "%d;Receiving bytes" after each receive of file data.
std::string ProgressReply(long long count);
extern const char kRefusalReply[];  // "RecvErr;error;error;"

}  // namespace receiver
