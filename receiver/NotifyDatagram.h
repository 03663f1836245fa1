// The transmitter's announcement on UDP port 8001: "NtfyImg;ZEL904;".
#pragma once

#include <cstddef>

namespace receiver {

// Bytes a datagram may carry; a longer one is no announcement.
constexpr size_t kNotifyDatagramCapacity = 100;

// True when the received bytes announce a file: command "NtfyImg" and model
// "ZEL904", each at most 19 characters, text after the model ignored.
bool IsFileAnnouncement(const char* bytes, size_t count);

}  // namespace receiver
