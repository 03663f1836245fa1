// Storing a received file on disk.
#pragma once

#include <cstddef>
#include <string>

#include "StoredLocation.h"

namespace receiver {

UtcDate TodayUtc();

// Creates the last level of `directory`; an existing one counts as made.
// A missing parent makes it fail.
bool MakeFolder(const std::string& directory);

// Creates or replaces `path` with `count` bytes. A file that could not be
// written in full is removed again, so that no half file is left behind.
bool WriteFileBytes(const std::string& path, const char* bytes, size_t count);

// Stores the received bytes at `location`; false when it cannot be saved.
bool StoreReceivedFile(const StoredLocation& location, const char* bytes, size_t count);

}  // namespace receiver
