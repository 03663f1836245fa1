// Any folder, name and date: the stored path never exceeds its buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "StoredLocation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first 12 bytes are copied into three ints for the date, which fills sizeof fields where
    // int is 4 bytes.
    if (size < 12) return 0;
    int fields[3];
    std::memcpy(fields, data, sizeof fields);
    receiver::UtcDate date = {fields[0], fields[1], fields[2]};
    std::string_view rest(reinterpret_cast<const char*>(data) + 12, size - 12);
    // The rest splits at its first line break into folder and name; without one it is all folder
    // and the name is empty.
    size_t split = rest.find('\n');
    std::string_view folder = rest.substr(0, split);
    std::string_view name = split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);
    auto location = receiver::PlanStoredLocation(folder, name, date);
    // A planned location must fit kStoredPathCapacity and begin with both the given folder and its
    // own directory.
    if (location) {
        if (location->path.size() > receiver::kStoredPathCapacity) abort();
        if (location->path.compare(0, folder.size(), folder) != 0) abort();
        if (location->path.compare(0, location->directory.size(), location->directory) != 0) abort();
    }
    return 0;
}
