// Any bytes as the order file found in the profile folder: every entry is a
// plain file name of that folder, and the entries written back as the store
// writes them read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "OrderFile.h"
#include "ProfileText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> entries = OrderEntriesOf(std::string(reinterpret_cast<const char*>(data), size));
    std::string written;
    for (const std::string& entry : entries) {
        if (entry.empty() || entry == "." || entry == "..") abort();
        if (entry.find_first_of("\n\\/:") != std::string::npos) abort();
        if (IsScanSpace(static_cast<unsigned char>(entry.front())) ||
            IsScanSpace(static_cast<unsigned char>(entry.back())))
            abort();
        written += entry + "\n";
    }
    if (OrderEntriesOf(written) != entries) abort();
    return 0;
}
